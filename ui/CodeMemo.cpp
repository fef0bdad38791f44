#include "ui/CodeMemo.h"

#include <QKeyEvent>
#include <QMimeData>

namespace scribant::ui {

namespace {

bool IsPlainEscape(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

bool HoldsText(const QMimeData* source) { return source && source->hasText() && !source->text().isEmpty(); }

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

bool CodeMemo::canInsertFromMimeData(const QMimeData* source) const { return HoldsText(source); }

// Qt 6.4's text control reads the first format of the data unchecked, so
// data without formats (an empty clipboard) crashes it. It only ever gets
// the plain text, wrapped alone, which a code memo would keep anyway.
void CodeMemo::insertFromMimeData(const QMimeData* source)
{
    if (!HoldsText(source)) return;
    QMimeData text;
    text.setText(source->text());
    QPlainTextEdit::insertFromMimeData(&text);
}

}  // namespace scribant::ui
