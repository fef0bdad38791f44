// The commands of the main window: each fills the engine's inputs from the
// controls, runs the engine and shows the results.
#include <QAction>

#include "generate/Commands.h"
#include "core/Error.h"
#include "core/ProjectSettings.h"
#include "dataaccess/DataAccessStage.h"
#include "db/ConnectCommand.h"
#include "db/LinkDefaults.h"
#include "fragments/ControlSet.h"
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

void MainWindow::ShowError(const std::string& message)
{
    messages_->Error(this, FromCodePage(state_.AppTitle), FromCodePage(ErrorBoxText(message)));
}

// The engine's generate, showing the emptied tabs and the new captions as it
// goes; when it stops, the tabs show what it filled so far (a template that
// could not be loaded leaves those before it), unless it stopped before the
// reset, having changed nothing.
void MainWindow::actGenCodeExecute()
{
    const BusyCursor busy;
    CodeTabs tabs;
    bool reset = false;
    const GenerateEvents events{[&] {
                                    reset = true;
                                    codePages_->Clear();
                                },
                                [&](const TabCaptions& captions) { codePages_->ShowCaptions(captions); }};
    MainWindowInputs inputs{projectPage_->Inputs(), controlsPage_->Inputs(), databasePage_->Inputs(), {}};
    if (inputs.project.cbProfile == OutputProfile::Lazarus)
        inputs.connection = ConnectionDefaultsFromFile(LinkFilePath(state_));
    try {
        scribant::actGenCodeExecute(state_, inputs, tabs, columns_, events);
    } catch (...) {
        if (reset) codePages_->ShowTexts(tabs);
        throw;
    }
    codePages_->ShowTexts(tabs);
    lpi_ = std::move(tabs.lpi);
    if (!tabs.notice.empty()) messages_->Information(this, EngineMessage(tabs.notice));
}

void MainWindow::actInitExecute()
{
    CodeTabs emptied;
    scribant::actInitExecute(state_, emptied);
    codePages_->Clear();
}

void MainWindow::actPrgSetExecute()
{
    codePages_->ShowCaptions(scribant::actPrgSetExecute(state_, projectPage_->Inputs()));
}

void MainWindow::actCtrlsSetExecute() { scribant::actCtrlsSetExecute(state_.Buffers, controlsPage_->Inputs()); }

// Its column labels follow the control set the controls page asks for.
void MainWindow::actDBSetExecute()
{
    const BusyCursor busy;
    const PlacedComponents placed(TrimmedTexts(controlsPage_->Inputs()));
    scribant::actDBSetExecute(state_, databasePage_->Inputs(), columns_, placed);
}

// Files that differ from the tabs are replaced only when the user agrees; a
// refusal leaves the files, the tabs and their markers as they were.
void MainWindow::actSaveFileExecute()
{
    const auto askToReplace = [this](const std::vector<std::string>& differing) {
        return messages_->ConfirmReplace(this, ReplaceQuestionText(differing));
    };
    CodeTabs tabs = codePages_->Texts();
    tabs.lpi = lpi_;
    const auto confirmation = scribant::actSaveFileExecute(state_, SaveDirectory(), tabs, askToReplace);
    if (!confirmation) return;
    actions_.actCodeSaved->trigger();
    messages_->Information(this, EngineMessage(*confirmation));
}

// The path edit as typed; while it still shows the session's save path, that
// path byte for byte, so a directory whose name is not UTF-8 (which the edit
// cannot hold) is still saved into.
std::string MainWindow::SaveDirectory() const
{
    const QString typed = operateGroup_->SavePath();
    return typed == FromPath(state_.SavePath) ? state_.SavePath : ToPath(typed);
}

void MainWindow::actCodeWinStatusExecute() { codePages_->ShowCaptions(CodeTabCaptions(state_, true)); }

void MainWindow::actCodeSavedExecute() { codePages_->ShowCaptions(CodeTabCaptions(state_, false)); }

// Connect: on success the list shows the tables; on failure "连接失败" and
// then the link editor. Either way the group caption counts the tables. A
// failing table query leaves the list empty and the caption as it was.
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
    if (!outcome.message.empty()) messages_->Information(this, EngineMessage(outcome.message));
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
