#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "core/Settings.h"
#include "ui/CodePages.h"
#include "ui/CompactTabStyle.h"
#include "ui/Controls.h"
#include "ui/ControlsPage.h"
#include "ui/DatabasePage.h"
#include "ui/LinkEditor.h"
#include "ui/MessageBoxes.h"
#include "ui/OperateGroup.h"
#include "ui/ProjectPage.h"
#include "ui/QtText.h"
#include "ui/TableGroup.h"
#include "ui/WindowFont.h"

namespace scribant::ui {

namespace {

constexpr QSize kClientSize(705, 492);

template <class Service, class Default, class... Args>
Service* OwnedUnlessGiven(Service* given, std::unique_ptr<Service>& owned, Args&&... args)
{
    if (given) return given;
    owned = std::make_unique<Default>(std::forward<Args>(args)...);
    return owned.get();
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : messages_(OwnedUnlessGiven<MessageBoxes, QtMessageBoxes>(options.messages, ownMessages_)),
      linkEditor_(OwnedUnlessGiven<LinkEditor, DialogLinkEditor>(options.linkEditor, ownLinkEditor_, options.timeouts)),
      con1_(options.timeouts),
      linkedColumns_(con1_),
      columns_(options.columns ? options.columns : &linkedColumns_)
{
    setObjectName(QStringLiteral("VoMainScribant"));
    // A normal top-level window, so that taskbars and Alt+Tab list it (a dialog
    // would be made transient for a hidden window), framed as a dialog: fixed
    // size, a close button and no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setWindowIcon(QIcon(QStringLiteral(":/scribant/scribant.svg")));  // the boxes and dialogs inherit it
    setFont(ScribantFont());  // before the controls, so that labels sized to their text measure this font
    BuildControls();
    BindCommands();
    FormCreate(options.appDir);
    CentreOnScreen();
}

MainWindow::~MainWindow() = default;

// Created in tab order, which makes the focus chain the window's tab order.
void MainWindow::BuildControls()
{
    tableGroup_ = new TableGroup(this);
    pgc1_ = new QTabWidget(this);
    pgc1_->setObjectName(QStringLiteral("pgc1"));
    pgc1_->setGeometry(198, 11, 502, 390);
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(pgc1_);  // a widget does not own its style
    pgc1_->tabBar()->setStyle(tabStyle);
    projectPage_ = new ProjectPage(pgc1_);
    pgc1_->addTab(projectPage_, tr("工程设置(&P)"));
    controlsPage_ = new ControlsPage(pgc1_);
    pgc1_->addTab(controlsPage_, tr("控件设置(&C)"));
    databasePage_ = new DatabasePage(pgc1_);
    pgc1_->addTab(databasePage_, tr("数据库设置(&D)"));
    codePages_ = new CodePages(pgc1_);
    pgc1_->setCurrentIndex(0);
    operateGroup_ = new OperateGroup(this);
    btnClose_ = MakeButton(this, "BtnClose", tr("关闭(&C)"), {624, 461, 75, 21});
    // Esc presses the close button. Replacing the button's mnemonic leaves
    // Alt+C to the tab "控件设置(&C)", which is asked first on the layout's platform.
    btnClose_->setShortcut(QKeySequence(Qt::Key_Escape));
    btnHelp_ = MakeButton(this, "btnHelp", tr("帮助(&H)"), {545, 461, 75, 21});
}

void MainWindow::BindCommands()
{
    actions_ = CreateActions(this);
    Bind(actions_.actGenCode, &MainWindow::actGenCodeExecute);
    Bind(actions_.actSaveFile, &MainWindow::actSaveFileExecute);
    Bind(actions_.actDBLinkSet, &MainWindow::actDBLinkSetExecute);
    Bind(actions_.actPrgSet, &MainWindow::actPrgSetExecute);
    Bind(actions_.actLinkDB, &MainWindow::actLinkDBExecute);
    Bind(actions_.actInit, &MainWindow::actInitExecute);
    Bind(actions_.actCodeWinStatus, &MainWindow::actCodeWinStatusExecute);
    Bind(actions_.actCodeSaved, &MainWindow::actCodeSavedExecute);

    const std::pair<QPushButton*, QAction*> buttons[] = {
        {operateGroup_->SaveButton(), actions_.actSaveFile},
        {operateGroup_->GenerateButton(), actions_.actGenCode},
        {databasePage_->LinkButton(), actions_.actLinkDB},
        {databasePage_->LinkSetButton(), actions_.actDBLinkSet},
    };
    for (const auto& [button, action] : buttons) connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(codePages_, &CodePages::Changed, actions_.actCodeWinStatus, &QAction::trigger);
    connect(tableGroup_, &TableGroup::TableChosen, this, &MainWindow::lbTableClick);
    connect(btnHelp_, &QPushButton::clicked, this, &MainWindow::btnHelpClick);
    connect(btnClose_, &QPushButton::clicked, this, &MainWindow::close);  // BtnCloseClick
}

void MainWindow::Bind(QAction* action, Handler handler)
{
    connect(action, &QAction::triggered, this, [this, handler] { RunCommand(handler); });
}

void MainWindow::FormCreate(const FilePath& appDir)
{
    InitSession(state_, appDir);
    UseUserDataDirWhenReadOnly(state_);
    LoadSettings(state_);
    generated_.names = state_.Names;
    ShowTitleAndPath();
    projectPage_->ShowNames(state_.Names);
    databasePage_->ShowTableButtons(state_.TableButtons);
}

void MainWindow::ShowTitleAndPath()
{
    operateGroup_->ShowSavePath(FromPath(state_.SavePath));
    const QString title = FromCodePage(state_.AppTitle);
    setWindowTitle(title);
    // No display name: on X11 Qt would append it to every box's title.
    QApplication::setApplicationName(title);
}

void MainWindow::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (codePages_->Unsaved() &&
        !messages_->ConfirmDiscard(this, tr("生成的代码尚未保存，确定放弃并关闭吗？")))
        event->ignore();
    else
        event->accept();
}

}  // namespace scribant::ui
