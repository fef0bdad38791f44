#pragma once

#include <QRect>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;

namespace scribant::ui {

class SpinEdit;

// Makers of the laid-out controls: each child is named after its control and
// placed at its rectangle (left, top, width, height) in its parent. Captions
// come translated (tr). Creating the controls in tab order gives the tab order.

// A label, widened where its caption's ink would be cut.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect rect);
// A label that takes the size of its text.
QLabel* MakeAutoSizeLabel(QWidget* parent, const char* name, const QString& caption, QPoint position);
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, QRect rect);
// Never a default button: Enter presses no button.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect rect);
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect rect);
// A checked radio button that stays checked (a click or Space changes
// nothing) and is always a stop of the Tab chain.
QRadioButton* MakeCheckedRadio(QWidget* parent, const char* name, const QString& caption, QRect rect);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect rect);
// A sunken horizontal line.
QFrame* MakeLine(QWidget* parent, const char* name, QRect rect);
SpinEdit* MakeSpinEdit(QWidget* parent, const char* name, int value, QRect rect);

}  // namespace scribant::ui
