/*
 * Lays out the save path and the save and generate buttons at fixed positions. MainWindow connects
 * the buttons to its actions, and the path passes in and out as plain edit text.
 */
#include "ui/OperateGroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Controls.h"

namespace scribant::ui {

OperateGroup::OperateGroup(QWidget* parent) : EtchedGroupBox(tr("操作中心"), parent)
{
    setObjectName(QStringLiteral("grpOP"));
    setGeometry(8, 407, 692, 48);
    MakeLabel(this, "lblPath", tr("代码文件保存路径:"), {9, 25, 121, 13});
    // Created in tab order: path, save, generate.
    edtFileSavePath_ = MakeEdit(this, "edtFileSavePath", "", {134, 17, 362, 20});
    btnSaveFile_ = MakeButton(this, "btnSaveFile", tr("保存代码(&S)"), {508, 17, 75, 21});
    btnUpdateCode_ = MakeButton(this, "btnUpdateCode", tr("生成代码(&G)"), {587, 17, 75, 21});
}

QString OperateGroup::SavePath() const { return edtFileSavePath_->text(); }

void OperateGroup::ShowSavePath(const QString& path) { edtFileSavePath_->setText(path); }

}  // namespace scribant::ui
