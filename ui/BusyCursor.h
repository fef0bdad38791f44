#pragma once

#include <QApplication>
#include <QCursor>

namespace scribant::ui {

// The wait cursor for the lifetime of the object (database work blocks the window).
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace scribant::ui
