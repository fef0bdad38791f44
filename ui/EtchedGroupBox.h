#pragma once

#include <QGroupBox>

namespace scribant::ui {

// A group box drawn as the layout's platform draws one: an etched frame whose
// top line runs through the middle of the caption, which starts 8 pixels in.
// (Fusion puts the caption above the frame, crowding the controls below it.)
class EtchedGroupBox : public QGroupBox {
public:
    EtchedGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace scribant::ui
