/*
 * Edits a bounded whole number whose only store is the line's text: value() parses it afresh and
 * stepBy() writes it back. Keys are refused, turned into steps or left to QLineEdit, and the arrow
 * buttons share stepBy(). The range is applied on stepping and on losing focus, so value() can be
 * outside it, say -5, during typing.
 */
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>

namespace scribant::ui {

namespace {

constexpr int kMaxTypedLength = 4;
constexpr int kArrowWidth = 15;

}  // namespace

SpinEdit::SpinEdit(int value, QWidget* parent)
    : QLineEdit(QString::number(value), parent),
      up_(MakeArrow(Qt::UpArrow, 1)),
      down_(MakeArrow(Qt::DownArrow, -1))
{
    setMaxLength(kMaxTypedLength);
    setTextMargins(0, 0, kArrowWidth, 0);
    connect(this, &SpinEdit::Refused, this, [] { QApplication::beep(); });
}

QToolButton* SpinEdit::MakeArrow(Qt::ArrowType arrow, int step)
{
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    // Focus stays in the edit, so clicking an arrow does not run focusOutEvent.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setCursor(Qt::ArrowCursor);
    connect(button, &QToolButton::clicked, this, [this, step] { stepBy(step); });
    return button;
}

int SpinEdit::value() const
{
    // Stricter than toInt(), which also takes surrounding spaces: "+12" gives 12, while "-", "1.5"
    // and empty text give 0.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (!wholeNumber.match(text()).hasMatch()) return 0;
    bool ok = false;
    const int number = text().toInt(&ok);
    return ok ? number : 0;
}

void SpinEdit::stepBy(int steps)
{
    setText(QString::number(std::clamp(value() + steps, kMinimum, kMaximum)));
}

bool SpinEdit::IsAcceptedCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           QString(c) == QLocale().decimalPoint();
}

bool SpinEdit::IsRefusedKey(const QKeyEvent& event) const
{
    // Tested by key, since Enter's text is a control character, which the check below lets pass.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return true;
    const QString typed = event.text();
    // Control keys (Backspace, Delete, Ctrl+V, ...) pass; printable characters are checked.
    return std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint() && !IsAcceptedCharacter(c); });
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsRefusedKey(*event)) {
        // Accepted, so Enter does not travel on to the parent, where it could press a dialog's
        // default button.
        event->accept();
        emit Refused();
    } else if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->accept();
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    const int number = value();
    // Only out-of-range numbers are rewritten: "-5" becomes "0", but "007" and "1.5" (read as 0)
    // stay.
    if (number != std::clamp(number, kMinimum, kMaximum)) setText(QString::number(std::clamp(number, kMinimum, kMaximum)));
    QLineEdit::focusOutEvent(event);
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int frame = 1;
    // The down arrow takes an odd pixel: at height 23 half is 10 and it gets 11.
    const int half = (height() - 2 * frame) / 2;
    up_->setGeometry(width() - frame - kArrowWidth, frame, kArrowWidth, half);
    down_->setGeometry(width() - frame - kArrowWidth, frame + half, kArrowWidth, height() - 2 * frame - half);
}

}  // namespace scribant::ui
