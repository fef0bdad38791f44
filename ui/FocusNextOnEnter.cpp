#include "ui/FocusNextOnEnter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace scribant::ui {

bool FocusNextOnEnter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // The edit gets a Tab instead, which moves the focus through the window's tab order.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &tab);
    return true;
}

}  // namespace scribant::ui
