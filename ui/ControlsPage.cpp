/*
 * Lays out the inputs for the control set and reads them back as ControlSetInputs. The constructor
 * builds two groups: MakeCounts creates the inputs and stores their pointers in the members, and
 * MakeComments adds fixed explanatory labels. The members have no initializers, so Inputs depends
 * on MakeCounts having run. Text is converted from the code page when an input is filled and back
 * to it when it is read.
 */
#include "ui/ControlsPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/Controls.h"
#include "ui/QtText.h"
#include "ui/SpinEdit.h"

namespace scribant::ui {

ControlsPage::ControlsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsControls"));
    // The rectangle is in the page's coordinates, while those in MakeCounts are relative to this
    // group.
    MakeCounts(MakeGroup(this, "grpCtrls", tr("生成控件的数量及位置"), {7, 14, 480, 199}));
    MakeComments();
}

// The inputs in tab order, each row's labels and line beside them, each
// input showing its default.
void ControlsPage::MakeCounts(QWidget* group)
{
    // A default-constructed value supplies the starting numbers and texts, so no default is
    // repeated in this page.
    const ControlSetInputs start;
    MakeLabel(group, "lbl7", tr("TLabel 个数:"), {9, 29, 69, 13});
    MakeLabel(group, "lbl11", QStringLiteral("Left:"), {146, 29, 30, 13});
    MakeAutoSizeLabel(group, "lbl12", QStringLiteral("Top:"), {236, 29});
    MakeLabel(group, "lbl10", tr("Caption前导符:"), {321, 29, 88, 13});
    // The row's labels can be made first because they take no focus; only the order in which the
    // inputs are created decides the Tab chain.
    seTLabelNum_ = MakeSpinEdit(group, "seTLabelNum", start.seTLabelNum, {87, 20, 53, 21});
    seLeft_ = MakeSpinEdit(group, "seLeft", start.seLeft, {177, 20, 53, 21});
    seTop_ = MakeSpinEdit(group, "seTop", start.seTop, {264, 20, 53, 21});
    edtLabelCaption_ = MakeEdit(group, "edtLabelCaption", FromCodePage(start.edtLabelCaption), {409, 21, 58, 20});
    // Rows are placed by hand. The last input ends at 164 + 21 = 185 of the group's 199 pixels, so
    // a sixth row needs a taller group and a lower grpComment.
    MakeLine(group, "bvl1", {8, 47, 459, 2});

    MakeLabel(group, "lbl8", tr("TEdit 个数:"), {10, 64, 73, 13});
    MakeLabel(group, "Label1", QStringLiteral("Left+:"), {147, 64, 34, 13});
    MakeLabel(group, "lbl15", tr("Name = edt + 后缀符:"), {287, 64, 117, 13});
    seTEditNum_ = MakeSpinEdit(group, "seTEditNum", start.seTEditNum, {87, 55, 53, 21});
    seTEditLeftAdd_ = MakeSpinEdit(group, "seTEditLeftAdd", start.seTEditLeftAdd, {178, 55, 53, 21});
    edtEdtAppend_ = MakeEdit(group, "edtEdtAppend", FromCodePage(start.edtEdtAppend), {409, 56, 58, 20});
    MakeLine(group, "bvl5", {10, 83, 459, 2});

    MakeLabel(group, "lbl9", tr("TButton 个数:"), {11, 102, 77, 13});
    MakeLabel(group, "lbl16", tr("Name  = btn + 后缀符:"), {147, 102, 123, 13});
    MakeLabel(group, "lbl17", tr("Caption前导符:"), {325, 102, 84, 13});
    seTButtonNum_ = MakeSpinEdit(group, "seTButtonNum", start.seTButtonNum, {87, 93, 53, 21});
    edtBtnAppend_ = MakeEdit(group, "edtBtnAppend", FromCodePage(start.edtBtnAppend), {273, 95, 48, 20});
    edtBtnCaption_ = MakeEdit(group, "edtBtnCaption", FromCodePage(start.edtBtnCaption), {409, 94, 58, 20});
    MakeLine(group, "bvl2", {10, 120, 459, 2});

    MakeLabel(group, "lbl21", tr("TAdoConnection个数:"), {11, 139, 116, 13});
    MakeLabel(group, "lbl18", tr("Name = con + 后缀符:"), {184, 139, 132, 13});
    seTAdoConNum_ = MakeSpinEdit(group, "seTAdoConNum", start.seTAdoConNum, {125, 130, 53, 21});
    // The edit starts at 303, inside the rectangle of lbl18, which runs from 184 to 184 + 132 =
    // 316. Being created later, it is stacked above the label and stays fully visible.
    edtAdoConName_ = MakeEdit(group, "edtAdoConName", FromCodePage(start.edtAdoConName), {303, 131, 58, 20});
    MakeLine(group, "bvl4", {10, 156, 459, 2});

    MakeLabel(group, "lbl22", tr("TAdoQuery 个数:"), {11, 173, 105, 13});
    MakeLabel(group, "lbl19", tr("Name = qry + 后缀符:"), {184, 173, 117, 13});
    seTAdoQryNum_ = MakeSpinEdit(group, "seTAdoQryNum", start.seTAdoQryNum, {125, 164, 53, 21});
    edtAdoQryName_ = MakeEdit(group, "edtAdoQryName", FromCodePage(start.edtAdoQryName), {304, 165, 58, 20});
}

void ControlsPage::MakeComments()
{
    // Starts 9 pixels below the counts group, which ends at 14 + 199 = 213.
    QGroupBox* group = MakeGroup(this, "grpComment", tr("说明"), {7, 222, 480, 93});
    MakeLabel(group, "lbl13", tr("1. 多个同类型控件生成位置: Left 相同, Top = Top * N (N 为第几个) "), {29, 23, 404, 13});
    MakeLabel(group, "lbl14", tr("2. TEdit.Left  = TLabel.Left  +  设置值, TButton 固定为 400, 25 * N"), {29, 44, 422, 13});
    MakeLabel(group, "lbl23", tr("3. TAdoQuery 默认与第一个TAdoConnection 连接"), {29, 64, 286, 13});
}

ControlSetInputs ControlsPage::Inputs() const
{
    // A field not assigned below keeps its default whatever the page shows, so a new input needs a
    // line here as well as one in MakeCounts.
    ControlSetInputs inputs;
    inputs.seTLabelNum = seTLabelNum_->value();
    inputs.seTEditNum = seTEditNum_->value();
    inputs.seTButtonNum = seTButtonNum_->value();
    inputs.seTAdoConNum = seTAdoConNum_->value();
    inputs.seTAdoQryNum = seTAdoQryNum_->value();
    inputs.seLeft = seLeft_->value();
    inputs.seTop = seTop_->value();
    inputs.seTEditLeftAdd = seTEditLeftAdd_->value();
    // The texts are taken as typed, with no trimming or check here; an empty edit is passed on
    // too.
    inputs.edtLabelCaption = ToCodePage(edtLabelCaption_->text());
    inputs.edtEdtAppend = ToCodePage(edtEdtAppend_->text());
    inputs.edtBtnAppend = ToCodePage(edtBtnAppend_->text());
    inputs.edtBtnCaption = ToCodePage(edtBtnCaption_->text());
    inputs.edtAdoConName = ToCodePage(edtAdoConName_->text());
    inputs.edtAdoQryName = ToCodePage(edtAdoQryName_->text());
    return inputs;
}

}  // namespace scribant::ui
