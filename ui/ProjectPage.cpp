/*
 * Builds the page for the project's names and output profile, and converts between its widgets and
 * the engine's code-page values. Inputs reads all seven controls, while ShowNames fills only five
 * of them and leaves the two uses edits as they are.
 */
#include "ui/ProjectPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/Controls.h"
#include "ui/FocusNextOnEnter.h"
#include "ui/QtText.h"

namespace scribant::ui {

ProjectPage::ProjectPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsSet"));
    QGroupBox* group = MakeGroup(this, "grpPrgSet", QString(), {7, 14, 480, 212});
    MakeLabel(group, "lbl1", tr("工程名称:"), {11, 29, 67, 13});
    MakeLabel(group, "lbl2", tr("单元名称:"), {12, 58, 73, 13});
    MakeLabel(group, "lbl3", tr("窗体名称(Name):"), {11, 89, 103, 13});
    MakeLabel(group, "lbl4", tr("窗体标题(Caption):"), {11, 118, 110, 13});
    MakeLabel(group, "lbl5", tr("添加引用单元：全局Uses区:"), {11, 148, 147, 13});
    MakeLabel(group, "lbl6", tr("添加引用单元：局部Uses区:"), {11, 178, 147, 13});
    // In the free space right of the names. Made before the edits, so it
    // comes first in the tab order and Enter still walks the six edits and
    // then leaves the page.
    MakeLabel(group, "lblProfile", tr("生成目标:"), {262, 29, 55, 13});
    cbProfile_ = new QComboBox(group);
    cbProfile_->setObjectName(QStringLiteral("cbProfile"));
    cbProfile_->setGeometry(320, 22, 151, 20);
    // Each item carries its enum value as data, so Inputs and ShowNames depend on neither the
    // labels nor the order of the items.
    cbProfile_->addItem(QStringLiteral("Delphi 7"), static_cast<int>(OutputProfile::Delphi7));
    cbProfile_->addItem(QStringLiteral("Lazarus (Linux)"), static_cast<int>(OutputProfile::Lazarus));
    edtPrgName_ = MakeEdit(group, "edtPrgName", "", {120, 22, 121, 20});
    edtUnitName_ = MakeEdit(group, "edtUnitName", "", {120, 53, 121, 20});
    edtFormName_ = MakeEdit(group, "edtFormName", "", {120, 84, 121, 20});
    edtFormCaption_ = MakeEdit(group, "edtFormCaption", "", {120, 114, 351, 20});
    edtAddUseGlobal_ = MakeEdit(group, "edtAddUseGlobal", "", {173, 145, 298, 20});
    edtAddUseLocal_ = MakeEdit(group, "edtAddUseLocal", "", {173, 176, 298, 20});


    // One filter object serves all six edits. Installing it does not pass ownership, so the page
    // is its parent and keeps it alive.
    auto* focusNextOnEnter = new FocusNextOnEnter(this);
    for (QLineEdit* edit :
         {edtPrgName_, edtUnitName_, edtFormName_, edtFormCaption_, edtAddUseGlobal_, edtAddUseLocal_})
        edit->installEventFilter(focusNextOnEnter);
}

ProjectSettingsInputs ProjectPage::Inputs() const
{
    // The values go in by position, and the first six have the same type, so swapping two would
    // still compile. The texts are passed on untrimmed.
    return {ToCodePage(edtPrgName_->text()),
            ToCodePage(edtUnitName_->text()),
            ToCodePage(edtFormName_->text()),
            ToCodePage(edtFormCaption_->text()),
            ToCodePage(edtAddUseGlobal_->text()),
            ToCodePage(edtAddUseLocal_->text()),
            static_cast<OutputProfile>(cbProfile_->currentData().toInt())};
}

void ProjectPage::ShowNames(const ProjectNames& names)
{
    edtPrgName_->setText(FromCodePage(names.PrgName));
    edtUnitName_->setText(FromCodePage(names.UnitName));
    edtFormName_->setText(FromCodePage(names.FormName));
    edtFormCaption_->setText(FromCodePage(names.FormCaption));
    // Each profile needs an item in the constructor: findData gives -1 for a value it does not
    // find, and that index clears the selection.
    cbProfile_->setCurrentIndex(cbProfile_->findData(static_cast<int>(names.Profile)));
}

}  // namespace scribant::ui
