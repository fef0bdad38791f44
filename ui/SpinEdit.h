#pragma once

#include <QLineEdit>

class QToolButton;

namespace scribant::ui {

// A whole number from 0 to 9999 in an edit with up and down arrows. At most
// four characters can be typed, and only digits, "+", "-" and the decimal
// separator; any other character, and Enter, is refused with a beep. The text
// is kept as typed; on leaving, a number outside the range becomes the nearer
// bound. value() and stepBy() are named as QSpinBox's.
class SpinEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 9999;

    SpinEdit(int value, QWidget* parent);

    // The whole number the text holds, or 0 when it holds none.
    int value() const;
    // Moves the value by `steps`, kept within the range.
    void stepBy(int steps);

signals:
    // A key was refused (the widget beeps).
    void Refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static bool IsAcceptedCharacter(QChar c);
    bool IsRefusedKey(const QKeyEvent& event) const;
    QToolButton* MakeArrow(Qt::ArrowType arrow, int step);

    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace scribant::ui
