#include "ui/CodeMemo.h"

#include <QKeyEvent>

namespace scribant::ui {

namespace {

bool IsPlainEscape(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

}  // namespace

CodeMemo::CodeMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

bool CodeMemo::event(QEvent* event)
{
    // Claiming Esc before shortcuts are matched keeps it from the close button.
    if (event->type() == QEvent::ShortcutOverride && IsPlainEscape(event)) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void CodeMemo::keyPressEvent(QKeyEvent* event)
{
    if (IsPlainEscape(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace scribant::ui
