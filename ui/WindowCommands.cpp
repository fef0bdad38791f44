// The commands of the main window: each fills the engine's inputs from the
// controls, runs the engine and shows the results.
#include <QAction>
#include <algorithm>

#include "generate/Commands.h"
#include "core/Error.h"
#include "core/ProjectSettings.h"
#include "core/Text.h"
#include "generate/SavePlan.h"
#include "db/ConnectCommand.h"
#include "db/LinkDefaults.h"
#include "ui/BusyCursor.h"
#include "ui/CodePages.h"
#include "ui/ControlsPage.h"
#include "ui/DatabasePage.h"
#include "ui/EngineTexts.h"
#include "ui/LinkEditor.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/OperateGroup.h"
#include "ui/ProjectPage.h"
#include "ui/QtText.h"
#include "ui/TableGroup.h"

namespace scribant::ui {

void MainWindow::RunCommand(Handler handler)
{
    try {
        (this->*handler)();
        return;
    } catch (const std::exception& e) {
        ShowError(UserMessage(e));
    }
}

void MainWindow::ShowError(const Message& message)
{
    messages_->Error(this, FromCodePage(state_.AppTitle), ErrorBoxMessage(message));
}

// The engine's generate, showing the emptied tabs and the new captions as it
// goes; when it stops, the tabs show what it filled so far (a template that
// could not be loaded leaves those before it), unless it stopped before the
// reset, having changed nothing.
void MainWindow::actGenCodeExecute()
{
    const BusyCursor busy;
    GeneratedProject project;
    bool reset = false;
    const GenerateEvents events{[&] {
                                    reset = true;
                                    codePages_->Clear();
                                },
                                [&](const TabCaptions& captions) { codePages_->ShowCaptions(captions); }};
    MainWindowInputs inputs{projectPage_->Inputs(), controlsPage_->Inputs(), databasePage_->Inputs(), {}};
    // A Lazarus connection starts with the link's settings; a Delphi one when
    // the table is read through the link.
    if (inputs.project.cbProfile == OutputProfile::Lazarus || !Trim(inputs.dataAccess.edtTabName).empty())
        inputs.connection = ConnectionDefaultsFromFile(LinkFilePath(state_));
    try {
        scribant::actGenCodeExecute(state_, inputs, project, columns_, events);
    } catch (...) {
        if (reset) codePages_->ShowTexts(project.texts);
        throw;
    }
    generated_ = std::move(project);  // first: showing the texts marks the tabs with its names
    lpi_ = generated_.texts.projectFile;
    codePages_->ShowTexts(generated_.texts);
    if (generated_.notice) messages_->Information(this, Translated(*generated_.notice));
}

void MainWindow::actInitExecute() { codePages_->Clear(); }

void MainWindow::actPrgSetExecute()
{
    codePages_->ShowCaptions(scribant::actPrgSetExecute(state_, projectPage_->Inputs()));
}

// Files that differ from the tabs are replaced, or merged when the last save
// kept their base, only when the user agrees; a refusal leaves the files, the
// tabs and their markers as they were. Merged files are shown as saved, with
// the user's edits and any conflict markers.
void MainWindow::actSaveFileExecute()
{
    const auto ask = [this](const SavePlan& plan) {
        const QString question = ReplaceQuestionText(plan);
        const auto& targets = plan.targets;
        if (std::any_of(targets.begin(), targets.end(), [](const SaveTarget& t) { return t.base.has_value(); }))
            return messages_->AskMergeOrReplace(this, question);
        return messages_->ConfirmReplace(this, question) ? SaveChoice::Replace : SaveChoice::Cancel;
    };
    ProjectTexts tabs = codePages_->Texts();
    tabs.projectFile = lpi_;
    const bool generated = !generated_.texts.unit.empty();
    const auto outcome = scribant::actSaveFileExecute(
        state_, SaveDirectory(), {generated_.names, tabs, generated ? &generated_.texts : nullptr}, ask);
    if (!outcome) return;
    if (!outcome->merged.empty()) {
        std::string* texts[] = {&tabs.program, &tabs.unit, &tabs.form, &tabs.projectFile};
        for (const MergedFile& file : outcome->merged) *texts[file.index] = file.text;
        codePages_->ShowTexts(tabs);
        lpi_ = std::move(tabs.projectFile);
    }
    actions_.actCodeSaved->trigger();
    messages_->Information(this, SaveConfirmationText(*outcome));
}

// The path edit as typed; while it still shows the session's save path, that
// path byte for byte, so a directory whose name is not UTF-8 (which the edit
// cannot hold) is still saved into.
FilePath MainWindow::SaveDirectory() const
{
    const QString typed = operateGroup_->SavePath();
    return typed == FromPath(state_.SavePath) ? state_.SavePath : ToPath(typed);
}

void MainWindow::actCodeWinStatusExecute() { codePages_->ShowCaptions(CodeTabCaptions(generated_.names, true)); }

void MainWindow::actCodeSavedExecute() { codePages_->ShowCaptions(CodeTabCaptions(generated_.names, false)); }

// Connect: on success the list shows the tables; on failure "Connection
// failed" and then the link editor. Either way the group caption counts the
// tables. A failing table query leaves the list empty and the caption as it
// was.
void MainWindow::actLinkDBExecute()
{
    ConnectOutcome outcome;
    {
        const BusyCursor busy;
        try {
            outcome = scribant::actLinkDBExecute(state_, con1_, LinkFilePath(state_));
        } catch (...) {
            tableGroup_->ShowTableNames(state_.TableNames);
            throw;
        }
    }
    if (outcome.connected) tableGroup_->ShowTableNames(state_.TableNames);
    if (outcome.message) messages_->Information(this, Translated(*outcome.message));
    if (outcome.editLink) actions_.actDBLinkSet->trigger();
    tableGroup_->setTitle(TableCountText(state_.TableNames.size()));
}

void MainWindow::actDBLinkSetExecute() { linkEditor_->Edit(this, LinkFilePath(state_)); }

void MainWindow::lbTableClick(const QString& name) { databasePage_->ShowChosenTable(name); }

void MainWindow::btnHelpClick()
{
    messages_->About(this, FromCodePage(state_.AppTitle) + QStringLiteral("\r\nMorvane Tallowick"));
}

}  // namespace scribant::ui
