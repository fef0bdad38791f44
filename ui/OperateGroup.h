#pragma once

#include "ui/EtchedGroupBox.h"

class QLineEdit;
class QPushButton;

namespace scribant::ui {

// The group "操作中心" (grpOP): the save directory and the save and generate buttons.
class OperateGroup : public EtchedGroupBox {
    Q_OBJECT

public:
    explicit OperateGroup(QWidget* parent);

    QString SavePath() const;
    void ShowSavePath(const QString& path);
    QPushButton* SaveButton() const { return btnSaveFile_; }
    QPushButton* GenerateButton() const { return btnUpdateCode_; }

private:
    QLineEdit* edtFileSavePath_;
    QPushButton* btnSaveFile_;
    QPushButton* btnUpdateCode_;
};

}  // namespace scribant::ui
