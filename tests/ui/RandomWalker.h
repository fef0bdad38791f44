#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <random>
#include <string>

class QMimeData;
class QWidget;

namespace scribant::testing {

// Uses a window at random, as a user who presses anything would: keys and
// text (ASCII, Chinese, typed or committed by an input method) to the
// focused control, clicks anywhere, tabs, list rows, spin arrows, the command
// buttons, the clipboard, drops and context menus. Popup menus and modal
// dialogs that open are answered at random. One seed gives one walk.
class RandomWalker {
public:
    // Every file the window saves stays below `root` (the working directory
    // is expected there too). `savePaths` are what the save path is set to.
    RandomWalker(uint64_t seed, QString root, QStringList savePaths);

    // One random act on the window; returns what it did.
    std::string Step(QWidget& window);

    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

private:
    using Act = std::string (RandomWalker::*)(QWidget&);
    struct WeightedAct {
        int weight;
        Act act;
    };
    static const WeightedAct kActs[];

    std::string PressKey(QWidget& window);
    std::string PressEditKey(QWidget& window);
    std::string TypeText(QWidget& window);
    std::string CommitText(QWidget& window);
    std::string ClickAnywhere(QWidget& window);
    std::string ClickTab(QWidget& window);
    std::string ClickListRow(QWidget& window);
    std::string ClickSpinArrow(QWidget& window);
    std::string PressCommand(QWidget& window);
    std::string FillClipboard(QWidget& window);
    std::string Drop(QWidget& window);
    std::string OpenContextMenu(QWidget& window);
    std::string ChooseSavePath(QWidget& window);
    std::string Wait(QWidget& window);

    void FinishStep(QWidget& window);
    void AnswerPopupOrDialog();
    void StripSlashesFromClipboard();
    QString RandomText(int maxLength);
    QMimeData* RandomMimeData(std::string& what);
    QWidget* AnyVisibleControl(QWidget& window);
    QWidget* FocusOr(QWidget& window);

    // Typed text and the clipboard never hold a slash, so file names stay in
    // the save directory. Before the save button acts (a click, Space, its
    // shortcut's delayed click), a save path leading outside the root, as a
    // shortened one can, is set back to the first of the save paths.
    class SavePathGuard : public QObject {
    public:
        SavePathGuard(QString root, QString safePath) : root_(std::move(root)), safePath_(std::move(safePath)) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        QString root_;
        QString safePath_;
    };

    std::mt19937_64 random_;
    QStringList savePaths_;
    SavePathGuard guard_;
    QTimer answerer_;
};

}  // namespace scribant::testing
