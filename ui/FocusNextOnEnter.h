#pragma once

#include <QObject>

namespace scribant::ui {

// Installed on an edit: Enter moves the focus to the next control in tab
// order, as Tab does (controls on hidden tabs are skipped), and inserts nothing.
class FocusNextOnEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace scribant::ui
