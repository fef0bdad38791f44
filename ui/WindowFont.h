#pragma once

#include <QFont>

namespace scribant::ui {

// The font of every control: a Song face, 12 pixels high.
QFont ScribantFont();

}  // namespace scribant::ui
