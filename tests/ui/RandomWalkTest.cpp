// A random walk through the window (see RandomWalker) against the TDS test
// server, every box and the link editor answered at random. It fails on a
// crash, a sanitizer report or a broken invariant, naming the seed and step.
// CI walks a short fixed walk; a longer one, with each step printed:
//   SCRIBANT_WALK_SEED=7 SCRIBANT_WALK_SECONDS=600 SCRIBANT_WALK_TRACE=1
//     ctest --test-dir build -R RandomWalk -V
// SCRIBANT_WALK_STEPS bounds the steps (400 by default, none with SECONDS).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <climits>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>

#include "db/LinkFile.h"
#include "tests/support/TempDir.h"
#include "tests/tdsserver/TdsTestServer.h"
#include "tests/ui/Fakes.h"
#include "tests/ui/RandomWalker.h"
#include "ui/CodePages.h"
#include "ui/MainWindow.h"
#include "tests/support/TestText.h"

namespace scribant::testing {
namespace {

struct WalkSettings {
    uint64_t seed = 1;
    long steps = 400;
    double seconds = 0;  // no bound when 0
    bool trace = false;
};

WalkSettings SettingsFromEnvironment()
{
    WalkSettings settings;
    if (qEnvironmentVariableIsSet("SCRIBANT_WALK_SEED"))
        settings.seed = qEnvironmentVariable("SCRIBANT_WALK_SEED").toULongLong();
    if (qEnvironmentVariableIsSet("SCRIBANT_WALK_SECONDS")) {
        settings.seconds = qEnvironmentVariable("SCRIBANT_WALK_SECONDS").toDouble();
        settings.steps = LONG_MAX;
    }
    if (qEnvironmentVariableIsSet("SCRIBANT_WALK_STEPS"))
        settings.steps = qEnvironmentVariable("SCRIBANT_WALK_STEPS").toLong();
    settings.trace = qEnvironmentVariableIntValue("SCRIBANT_WALK_TRACE") != 0;
    return settings;
}

std::string ServerLink(int port, const char* password)
{
    return "Provider=SQLOLEDB.1;Data Source=127.0.0.1," + std::to_string(port) +
           ";Initial Catalog=Staff;User ID=sa;Password=" + password;
}

// The close question and the question before replacing files answered Yes
// or No at random.
class RandomBoxes : public FakeMessageBoxes {
public:
    RandomBoxes(std::vector<Shown>& log, RandomWalker& walker) : FakeMessageBoxes(log), walker_(walker) {}
    bool ConfirmDiscard(QWidget* parent, const QString& text) override
    {
        discard = walker_.Chance(0.5);
        return FakeMessageBoxes::ConfirmDiscard(parent, text);
    }
    bool ConfirmReplace(QWidget* parent, const QString& text) override
    {
        replace = walker_.Chance(0.5);
        return FakeMessageBoxes::ConfirmReplace(parent, text);
    }

private:
    RandomWalker& walker_;
};

// The link editor answered at random: cancelled, or the link set to the
// test server (with the right password or a wrong one), to a closed port,
// to a file that cannot be read, or removed.
class RandomLinkEditor : public ui::LinkEditor {
public:
    RandomLinkEditor(std::vector<Shown>& log, RandomWalker& walker, const int& port)
        : log_(log), walker_(walker), port_(port)
    {
    }
    void Edit(QWidget*, const FilePath& path) override
    {
        log_.push_back({"link editor", {}, QString::fromStdString(path.Utf8())});
        switch (walker_.Below(7)) {
        case 0: break;
        case 1:
        case 2: WriteLinkFile(path, ParseInitString(ServerLink(port_, "Secret#1"))); break;
        case 3: WriteLinkFile(path, ParseInitString(ServerLink(port_, "wrong"))); break;
        case 4: WriteLinkFile(path, ParseInitString("Data Source=127.0.0.1,1;User ID=sa;Password=x")); break;
        case 5: WriteFile(path.Utf8(), "not a link file"); break;
        default: std::filesystem::remove(path.Utf8()); break;
        }
    }

private:
    std::vector<Shown>& log_;
    RandomWalker& walker_;
    const int& port_;
};

// The server's faults, none most of the time.
const tds::Fault kFaults[] = {
    tds::Fault::None,          tds::Fault::None,          tds::Fault::None,           tds::Fault::None,
    tds::Fault::RejectQueries, tds::Fault::DropMidResult, tds::Fault::CloseDuringLogin, tds::Fault::MalformedPacket,
    tds::Fault::RefuseConnections, tds::Fault::NeverAnswer,
};

class RandomWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        CopyTemplates(dir.path() + "data/");
        for (const QString& path : savePaths) MakeDir(path.toStdString());
        MakeDir(dir.path() + "cwd/");
        previousDir = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir.path() + "cwd/"));  // where relative save paths lead
        server.Start();
        port = server.Port();
        WriteLinkFile(Fp(dir.path() + "data/DbLink.udl"), ParseInitString(ServerLink(port, "Secret#1")));
        QGuiApplication::clipboard()->setMimeData(new QMimeData);  // empty, as X11 starts
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(previousDir);
        QGuiApplication::clipboard()->clear();
    }

    void OpenWindow()
    {
        window = std::make_unique<ui::MainWindow>(
            ui::MainWindowOptions{Fp(dir.path()), &boxes, &linkEditor, nullptr, DatabaseTimeouts{2, 1}});
        ShowWindow();
    }
    void ShowWindow()
    {
        window->show();
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(window.get(), 1000));
    }

    void KeepWindowOpen();
    void Count(std::map<std::string, int>& boxesShown) const;
    // What must hold after every step; empty when it does.
    std::string BrokenInvariant();
    std::string SavedFilesDiffer(const QString& confirmation);

    TempDir dir;
    const QStringList savePaths = {QString::fromStdString(dir.path() + "out/"),
                                   QString::fromStdString(dir.path() + "输出 目录/"),
                                   QString::fromStdString(dir.path() + "out")};
    WalkSettings settings = SettingsFromEnvironment();
    RandomWalker walker{settings.seed, QString::fromStdString(dir.path()), savePaths};
    std::vector<Shown> shown;
    RandomBoxes boxes{shown, walker};
    int port = 0;
    RandomLinkEditor linkEditor{shown, walker, port};
    tds::TdsTestServer server{{.fixtureSql = {tds::LoadFixture("catalogue.sql"), tds::LoadFixture("staff.sql")}}};
    QString previousDir;
    std::unique_ptr<ui::MainWindow> window;
};

// A save's confirmation names the three files; each holds its tab's text.
std::string RandomWalk::SavedFilesDiffer(const QString& confirmation)
{
    const QStringList lines = confirmation.split(QStringLiteral("\r\n"));
    const ProjectTexts tabs = window->findChild<ui::CodePages*>()->Texts();
    const std::string* texts[] = {&tabs.program, &tabs.unit, &tabs.form};
    if (lines.size() != 4) return "the confirmation names no three files: " + confirmation.toStdString();
    for (int i = 0; i < 3; ++i) {
        const std::string file = ReadFile(lines[i + 1].toStdString());
        if (file == *texts[i]) continue;
        const auto differ = std::mismatch(file.begin(), file.end(), texts[i]->begin(), texts[i]->end());
        return lines[i + 1].toStdString() + " (" + std::to_string(file.size()) + " bytes) differs from its tab (" +
               std::to_string(texts[i]->size()) + " bytes) from byte " + std::to_string(differ.first - file.begin());
    }
    return {};
}

std::string RandomWalk::BrokenInvariant()
{
    if (window->size() != QSize(705, 492)) return "the window's size changed";
    for (const char* radio : {"rbMsSql", "rbRecordOne"})
        if (!window->findChild<QRadioButton*>(QString::fromLatin1(radio))->isChecked())
            return std::string(radio) + " is unchecked";
    if (window->findChild<QTabWidget*>(QStringLiteral("pgc1"))->count() != 6) return "a tab went missing";
    for (const Shown& box : shown)
        if (box.kind == "information" && box.text.startsWith(QStringLiteral("代码保存成功")))
            if (std::string differ = SavedFilesDiffer(box.text); !differ.empty()) return differ;
    return {};
}

// A closed window is shown again, or made anew from the settings the last
// save stored, so that the walk goes on.
void RandomWalk::KeepWindowOpen()
{
    if (window->isVisible()) return;
    if (walker.Chance(0.3))
        OpenWindow();
    else
        ShowWindow();
}

// The boxes of a step, counted by kind (information boxes by their first line).
void RandomWalk::Count(std::map<std::string, int>& boxesShown) const
{
    for (const Shown& box : shown) {
        const bool information = box.kind == "information";
        ++boxesShown[information ? box.text.section(QStringLiteral("\r\n"), 0, 0).toStdString() : box.kind];
    }
}

TEST_F(RandomWalk, WindowSurvivesAnythingAUserDoes)
{
    std::cerr << "random walk: seed " << settings.seed << "\n";
    OpenWindow();
    std::deque<std::string> recent;
    std::map<std::string, int> boxesShown;
    QElapsedTimer clock;
    clock.start();
    long step = 0;
    for (; step < settings.steps && (settings.seconds <= 0 || clock.elapsed() < settings.seconds * 1000); ++step) {
        if (walker.Chance(0.01)) server.SetFault(kFaults[walker.Below(std::size(kFaults))]);
        shown.clear();
        const qint64 started = clock.elapsed();
        recent.push_back(std::to_string(step) + ": " + walker.Step(*window));
        if (settings.trace) std::cerr << recent.back() << " (" << clock.elapsed() - started << " ms)" << std::endl;
        if (recent.size() > 20) recent.pop_front();
        Count(boxesShown);
        if (const std::string broken = BrokenInvariant(); !broken.empty()) {
            std::string last;
            for (const std::string& done : recent) last += "\n  " + done;
            FAIL() << "seed " << settings.seed << ", step " << step << ": " << broken << "; the last steps:" << last;
        }
        KeepWindowOpen();
    }
    std::cerr << "random walk: seed " << settings.seed << ", " << step << " steps in " << clock.elapsed() / 1000.0
              << " s; shown:";
    for (const auto& [kind, count] : boxesShown) std::cerr << " " << kind << " " << count;
    std::cerr << "\n";
}

}  // namespace
}  // namespace scribant::testing
