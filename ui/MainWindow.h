#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "core/SessionState.h"
#include "generate/Generate.h"
#include "db/DatabaseLink.h"
#include "ui/Actions.h"

class QPushButton;
class QTabWidget;

namespace scribant::ui {

class CodePages;
class ControlsPage;
class DatabasePage;
class LinkEditor;
class MessageBoxes;
class OperateGroup;
class ProjectPage;
class TableGroup;

struct MainWindowOptions {
    FilePath appDir;                    // the executable's directory when empty
    MessageBoxes* messages = nullptr;   // QMessageBox when null
    LinkEditor* linkEditor = nullptr;   // the link editor dialog when null
    ColumnSource* columns = nullptr;    // the columns of the window's database link when null
    DatabaseTimeouts timeouts;          // the bounds of the window's database link
};

// The main window VoMainScribant: every input of the generator, the table
// list, the three code tabs with their unsaved markers, and the command
// buttons. It owns the one session of the process and the database link,
// fills the engine's inputs from its controls and shows the results.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowOptions options = {});
    ~MainWindow() override;

protected:
    // Asks before unsaved code texts are discarded.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BindCommands();
    void FormCreate(const FilePath& appDir);
    void ShowTitleAndPath();
    void CentreOnScreen();

    // The commands, each run by its action (WindowCommands.cpp).
    void actGenCodeExecute();
    void actSaveFileExecute();
    void actDBLinkSetExecute();
    void actPrgSetExecute();
    void actLinkDBExecute();
    void actInitExecute();
    void actCodeWinStatusExecute();
    void actCodeSavedExecute();
    void lbTableClick(const QString& name);
    void btnHelpClick();

    using Handler = void (MainWindow::*)();
    void Bind(QAction* action, Handler handler);
    // Runs a command; a failure ends it and shows the error box.
    void RunCommand(Handler handler);
    // Runs a stage of the generate command through its action; false when it failed.
    void ShowError(const Message& message);
    FilePath SaveDirectory() const;

    SessionState state_;
    std::unique_ptr<MessageBoxes> ownMessages_;
    MessageBoxes* messages_;
    std::unique_ptr<LinkEditor> ownLinkEditor_;
    LinkEditor* linkEditor_;
    DatabaseLink con1_;
    LinkedColumns linkedColumns_;
    ColumnSource* columns_;
    // The last generate: the names the tabs are saved under, and the texts as
    // generated, which a save keeps as the base of the next merge.
    GeneratedProject generated_;
    // The Lazarus project file as the last generate or merge left it: the
    // text of a tab that is not shown.
    std::string lpi_;

    WindowActions actions_{};
    TableGroup* tableGroup_ = nullptr;
    QTabWidget* pgc1_ = nullptr;
    ProjectPage* projectPage_ = nullptr;
    ControlsPage* controlsPage_ = nullptr;
    DatabasePage* databasePage_ = nullptr;
    CodePages* codePages_ = nullptr;
    OperateGroup* operateGroup_ = nullptr;
    QPushButton* btnClose_ = nullptr;
    QPushButton* btnHelp_ = nullptr;
};

}  // namespace scribant::ui
