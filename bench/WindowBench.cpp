// The window at the largest inputs: the time from pressing generate until
// the unit tab is painted with its text, the time to save, and the peak
// memory of the process. A measurement that reports; it asserts nothing
// about time. Run offscreen: QT_QPA_PLATFORM=offscreen scribant_window_bench
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>

#include "bench/LargestInputs.h"
#include "generate/Commands.h"
#include "core/FileIo.h"
#include "ui/MainWindow.h"
#include "ui/MessageBoxes.h"
#include "ui/SpinEdit.h"
#include "ui/TableGroup.h"

namespace {

using namespace scribant;
namespace fs = std::filesystem;

// Boxes that only remember the last text, so nothing modal blocks the run.
class SilentBoxes : public ui::MessageBoxes {
public:
    void Information(QWidget*, const QString& text) override { last = text; }
    void Error(QWidget*, const QString&, const QString& text) override { last = "error: " + text; }
    bool ConfirmDiscard(QWidget*, const QString&) override { return true; }
    bool ConfirmReplace(QWidget*, const QString&) override { return true; }
    void About(QWidget*, const QString&) override {}
    QString last;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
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
    fs::copy(fs::path(ExecutableDir()) / "data", dir / "data", fs::copy_options::recursive);
    return dir.string() + "/";
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string appDir = ScratchAppDir();
    const Case largest = Largest();
    FixedTable table(largest.table);
    SilentBoxes boxes;
    ui::MainWindow window(ui::MainWindowOptions{appDir, &boxes, nullptr, &table, {}});
    window.show();
    app.processEvents();

    for (const char* spin : {"seTLabelNum", "seTEditNum", "seTButtonNum", "seTAdoConNum", "seTAdoQryNum"})
        Child<ui::SpinEdit>(window, spin)->stepBy(9999);
    Child<QLineEdit>(window, "edtLabelCaption")->setText(QString(60, 'L'));
    Child<ui::TableGroup>(window, "grpTable")->ShowTableNames({"Wide"});
    Child<QListWidget>(window, "lbTable")->setCurrentRow(0);
    const long before = PeakMegabytes();

    auto start = std::chrono::steady_clock::now();
    Child<QPushButton>(window, "btnUpdateCode")->click();
    Child<QTabWidget>(window, "pgc1")->setCurrentIndex(4);
    app.processEvents();
    const double shown = Seconds(start);

    Child<QLineEdit>(window, "edtFileSavePath")->setText(QString::fromStdString(appDir + "out/"));
    start = std::chrono::steady_clock::now();
    Child<QPushButton>(window, "btnSaveFile")->click();
    const double saved = Seconds(start);

    uintmax_t bytes = 0;
    for (const char* name : {"Project1.dpr", "Unit1.pas", "Unit1.dfm"}) bytes += fs::file_size(appDir + "out/" + name);
    std::printf("generate and show: %.3f s\nsave: %.3f s\noutput: %ju bytes\npeak memory: %ld MB (%ld MB before generate)\n",
                shown, saved, bytes, PeakMegabytes(), before);
    std::printf("last box: %s\n", boxes.last.left(60).toUtf8().constData());
    fs::remove_all(appDir);
    return 0;
}
