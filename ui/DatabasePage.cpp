/*
 * Lays out the database settings and reads them back as DataAccessInputs. The constructor calls
 * MakeCodeSettings midway, because the order of creation sets the tab order. The page does no
 * database work itself: its two buttons are handed out through accessors, and the chosen table's
 * name comes in through ShowChosenTable and leaves again with Inputs.
 */
#include "ui/DatabasePage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/RecordPicture.h"

namespace scribant::ui {

// The radio group is a frame without items; the radio button and the two
// buttons lie on it as its siblings, which gives the page's tab order:
// rbMsSql, the code settings, the chosen table, then the two buttons.
DatabasePage::DatabasePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsDB"));
    // The frame has to be made before the controls that lie on it: later siblings are stacked
    // above earlier ones, so a frame made last would cover them and take their clicks.
    MakeGroup(this, "rgDbChoose", tr("数据库连接设置"), {7, 14, 480, 51});
    MakeCheckedRadio(this, "rbMsSql", QStringLiteral("MsSqlServer2000"), {17, 35, 111, 17});
    MakeCodeSettings();
    QGroupBox* tableInfo = MakeGroup(this, "grpTableInfo", tr("当前选择的数据表"), {7, 74, 480, 60});
    MakeLabel(tableInfo, "lbl20", tr("表名:"), {7, 26, 37, 13});
    edtTabName_ = MakeEdit(tableInfo, "edtTabName", "", {49, 22, 144, 20});
    // The user can't type a name here, but setText still works, which ShowChosenTable needs.
    edtTabName_->setReadOnly(true);
    btnLinkDB_ = MakeButton(this, "btnLinkDB", tr("连接数据库(&L)"), {235, 31, 120, 21});
    btnDBLinkSet_ = MakeButton(this, "btnDBLinkSet", tr("数据库连接设置(&K)"), {359, 31, 120, 21});
}

void DatabasePage::MakeCodeSettings()
{
    const DataAccessInputs start;
    QGroupBox* group = MakeGroup(this, "grpDBSet", tr("代码配置"), {7, 142, 480, 199});
    QGroupBox* mode = MakeGroup(group, "grp1", tr("数据表维护（显示、添、更、删）模式"), {249, 15, 221, 136});
    MakeCheckedRadio(mode, "rbRecordOne", tr("单记录模式"), {9, 33, 92, 15});
    // The empty caption has no ink, so MakeLabel keeps the width of 105 for the picture.
    QLabel* picture = MakeLabel(mode, "imgRecordOne", QString(), {107, 22, 105, 105});
    picture->setPixmap(RecordPicture());
    picture->setToolTip(tr("单记录模式"));
    MakeLabel(group, "lbl24", tr("代码中使用的查询控件名称:"), {11, 28, 181, 13});
    edtFuncQryName_ = MakeEdit(group, "edtFuncQryName", FromCodePage(start.edtFuncQryName), {192, 20, 51, 20});
    MakeLabel(group, "lbl27", tr("代码中使用的事务控件名称:"), {12, 58, 179, 13});
    edtFuncConName_ = MakeEdit(group, "edtFuncConName", FromCodePage(start.edtFuncConName), {192, 50, 51, 20});
    cbTableButtons_ = MakeCheckBox(group, "cbTableButtons", tr("生成查询、新增、修改、删除按钮"), {12, 88, 232, 17});
    cbTableButtons_->setChecked(start.cbTableButtons);
    MakeLabel(group, "lbl25", tr("注：生成数据库代码时, 会自动生成与字段对应的TLabel和TEdit控件"), {9, 171, 437, 13});
}

DataAccessInputs DatabasePage::Inputs() const
{
    // Filled by position: the first three values are all strings, so a swapped pair would go
    // unnoticed by the compiler.
    return {ToCodePage(edtTabName_->text()), ToCodePage(edtFuncQryName_->text()), ToCodePage(edtFuncConName_->text()),
            cbTableButtons_->isChecked()};
}

void DatabasePage::ShowChosenTable(const QString& name) { edtTabName_->setText(name); }

void DatabasePage::ShowTableButtons(bool checked) { cbTableButtons_->setChecked(checked); }

}  // namespace scribant::ui
