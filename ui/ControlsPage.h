#pragma once

#include <QWidget>

#include "core/Inputs.h"

class QLineEdit;

namespace scribant::ui {

class SpinEdit;

// The tab "控件设置(&C)" (tsControls): how many labels, edits, buttons, ADO
// connections and queries the control set places, where, and how they are
// named and captioned; below them three explanatory lines.
class ControlsPage : public QWidget {
    Q_OBJECT

public:
    explicit ControlsPage(QWidget* parent);

    ControlSetInputs Inputs() const;

private:
    void MakeCounts(QWidget* group);
    void MakeComments();

    SpinEdit* seTLabelNum_;
    SpinEdit* seLeft_;
    SpinEdit* seTop_;
    QLineEdit* edtLabelCaption_;
    SpinEdit* seTEditNum_;
    SpinEdit* seTEditLeftAdd_;
    QLineEdit* edtEdtAppend_;
    SpinEdit* seTButtonNum_;
    QLineEdit* edtBtnAppend_;
    QLineEdit* edtBtnCaption_;
    SpinEdit* seTAdoConNum_;
    QLineEdit* edtAdoConName_;
    SpinEdit* seTAdoQryNum_;
    QLineEdit* edtAdoQryName_;
};

}  // namespace scribant::ui
