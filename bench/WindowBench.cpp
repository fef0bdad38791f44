// The window at the largest inputs, step by step as a user goes: generate
// with the unit tab in view, switch to the form tab (the largest text),
// generate again with it in view, save; each timed until the window has
// handled what the step posted and painted itself. Then the peak memory of
// the run against the idle window before the first generate. A measurement
// that reports; it asserts nothing about time.
// Run offscreen: QT_QPA_PLATFORM=offscreen scribant_window_bench
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench/LargestInputs.h"
#include "core/FileIo.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/SpinEdit.h"
#include "ui/TableGroup.h"

namespace {

using namespace scribant;
namespace fs = std::filesystem;

constexpr int kPasTab = 4;
constexpr int kDfmTab = 5;

// Boxes that only remember the last text, so nothing modal blocks the run.
class SilentBoxes : public ui::MessageBoxes {
public:
    void Information(QWidget*, const QString& text) override { last = text; }
    void Error(QWidget*, const QString&, const QString& text) override { last = "error: " + text; }
    bool ConfirmDiscard(QWidget*, const QString&) override { return true; }
    bool ConfirmReplace(QWidget*, const QString&) override { return true; }
    SaveChoice AskMergeOrReplace(QWidget*, const QString&) override { return SaveChoice::Replace; }
    void About(QWidget*, const QString&) override {}
    QString last;
};

// A field of /proc/self/status in megabytes: VmRSS now, VmHWM the peak.
long StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long kilobytes = 0;
    while (status >> key) {
        if (key == field + ":" && status >> kilobytes) return kilobytes / 1024;
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// Seconds from the start of a step until the window is idle again: the
// events the step posted handled and the window painted.
double TimedStep(QWidget& window, const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    QCoreApplication::processEvents();
    window.repaint();
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class W>
W* Child(QWidget& window, const char* name)
{
    return window.findChild<W*>(QString::fromLatin1(name));
}

// A scratch application directory with the program's data beside it.
std::string ScratchAppDir()
{
    fs::path dir = fs::temp_directory_path() / "scribant-window-bench";
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    fs::copy(fs::path(ExecutableDir().Utf8()) / "data", dir / "data", fs::copy_options::recursive);
    return dir.string() + "/";
}

void EnterLargestInputs(QWidget& window)
{
    for (const char* spin : {"seTLabelNum", "seTEditNum", "seTButtonNum", "seTAdoConNum", "seTAdoQryNum"})
        Child<ui::SpinEdit>(window, spin)->stepBy(9999);
    Child<QLineEdit>(window, "edtLabelCaption")->setText(QString(60, 'L'));
    Child<ui::TableGroup>(window, "grpTable")->ShowTableNames({"Wide"});
    Child<QListWidget>(window, "lbTable")->setCurrentRow(0);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string appDir = ScratchAppDir();
    FixedTable table(Largest().table);
    SilentBoxes boxes;
    ui::MainWindow window(ui::MainWindowOptions{FilePath::FromUtf8(appDir), &boxes, nullptr, &table, {}});
    window.show();
    EnterLargestInputs(window);
    Child<QLineEdit>(window, "edtFileSavePath")->setText(QString::fromStdString(appDir + "out/"));
    auto* tabs = Child<QTabWidget>(window, "pgc1");
    auto* generate = Child<QPushButton>(window, "btnUpdateCode");
    TimedStep(window, [&] { tabs->setCurrentIndex(kPasTab); });
    const long idle = StatusMegabytes("VmRSS");

    const double generated = TimedStep(window, [&] { generate->click(); });
    const double switched = TimedStep(window, [&] { tabs->setCurrentIndex(kDfmTab); });
    const double regenerated = TimedStep(window, [&] { generate->click(); });
    const double saved = TimedStep(window, [&] { Child<QPushButton>(window, "btnSaveFile")->click(); });
    const long peak = StatusMegabytes("VmHWM");

    uintmax_t bytes = 0;
    for (const char* name : {"Project1.dpr", "Unit1.pas", "Unit1.dfm"}) bytes += fs::file_size(appDir + "out/" + name);
    std::printf("output: %ju bytes; last box: %s\n", bytes, boxes.last.section('\r', 0, 0).toUtf8().constData());
    std::printf("generate, unit tab in view, to idle:  %.3f s (target 0.5 s)\n", generated);
    std::printf("switch to the form tab, to idle:      %.3f s (target 0.5 s)\n", switched);
    std::printf("generate, form tab in view, to idle:  %.3f s\n", regenerated);
    std::printf("save:                                 %.3f s\n", saved);
    std::printf("peak memory: %ld MB, %ld MB above the idle window's %ld MB (target 100 MB)\n", peak, peak - idle,
                idle);
    fs::remove_all(appDir);
    return 0;
}
