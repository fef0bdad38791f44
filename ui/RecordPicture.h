#pragma once

#include <QPixmap>

namespace scribant::ui {

// A 100 x 98 picture of a small single-record form: a title bar, three
// labelled fields and two buttons.
QPixmap RecordPicture();

}  // namespace scribant::ui
