/*
 * Drives a window with one random user action per step and returns a line that says what was done.
 * Step picks an action by weight, runs it, lets its menus and delayed clicks finish, then takes
 * slashes out of the clipboard. A repeating timer answers popups and modal dialogs, also from
 * inside the event loops they run, so an action that blocks on one can return. An event filter on
 * the save button checks the save path just before a click and replaces one that leads outside the
 * root. The random state is seeded once, so an added, dropped or reordered draw changes what a
 * seed replays.
 */
#include "tests/ui/RandomWalker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

#include "ui/SpinEdit.h"

namespace scribant::testing {

namespace {

// Printable ASCII without the path characters "/", "\" and "~".
const QString kAscii = QStringLiteral(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !\"#$%&'()*+,-.:;<=>?@[]^_`{|}");
// Beyond ASCII and the common Chinese block: punctuation, a no-break space,
// Latin letters, half-width katakana and two characters outside the BMP.
const QStringList kOther = {"，", "。", "：", "“", "\u00a0", "é", "ß", "ｱ", "𠀀", "😀"};

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Each entry is equally likely, one in 48. Listing a combination twice would double its odds, as
// kEditKeys does with Ctrl+V.
const KeyChoice kKeys[] = {
    {Qt::Key_Tab, kNone},     {Qt::Key_Backtab, kShift},  {Qt::Key_Return, kNone},   {Qt::Key_Enter, kNone},
    {Qt::Key_Escape, kNone},  {Qt::Key_Space, kNone},     {Qt::Key_Backspace, kNone}, {Qt::Key_Delete, kNone},
    {Qt::Key_Left, kNone},    {Qt::Key_Right, kNone},     {Qt::Key_Up, kNone},       {Qt::Key_Down, kNone},
    {Qt::Key_Home, kNone},    {Qt::Key_End, kNone},       {Qt::Key_PageUp, kNone},   {Qt::Key_PageDown, kNone},
    {Qt::Key_Insert, kNone},  {Qt::Key_Menu, kNone},      {Qt::Key_F1, kNone},       {Qt::Key_V, kCtrl},
    {Qt::Key_C, kCtrl},       {Qt::Key_X, kCtrl},         {Qt::Key_Z, kCtrl},        {Qt::Key_Y, kCtrl},
    {Qt::Key_A, kCtrl},       {Qt::Key_Z, kCtrl | kShift}, {Qt::Key_Insert, kShift},  {Qt::Key_Insert, kCtrl},
    {Qt::Key_Delete, kShift}, {Qt::Key_Backspace, kCtrl}, {Qt::Key_Home, kCtrl},     {Qt::Key_End, kCtrl | kShift},
    {Qt::Key_Left, kShift},   {Qt::Key_Right, kShift},    {Qt::Key_Down, kShift},    {Qt::Key_Up, kShift},
    {Qt::Key_Return, kCtrl},  {Qt::Key_Tab, kCtrl},       {Qt::Key_P, kAlt},         {Qt::Key_C, kAlt},
    {Qt::Key_D, kAlt},        {Qt::Key_S, kAlt},          {Qt::Key_G, kAlt},         {Qt::Key_L, kAlt},
    {Qt::Key_K, kAlt},        {Qt::Key_H, kAlt},          {Qt::Key_W, kAlt},         {Qt::Key_T, kAlt},
};

// The editing keys, pasting the most.
const KeyChoice kEditKeys[] = {
    {Qt::Key_V, kCtrl},     {Qt::Key_V, kCtrl},  {Qt::Key_Insert, kShift}, {Qt::Key_Insert, kCtrl | kShift},
    {Qt::Key_C, kCtrl},     {Qt::Key_X, kCtrl},  {Qt::Key_Z, kCtrl},       {Qt::Key_A, kCtrl},
};

// Object names, matched with their case by findChild. PressCommand uses the button it finds
// without a check, so a renamed button must be renamed here too.
const char* const kCommands[] = {"btnUpdateCode", "btnSaveFile", "btnLinkDB", "btnDBLinkSet", "btnHelp", "BtnClose"};

// Falls back to the class name, since inner widgets such as viewports often have no object name of
// their own.
std::string Name(const QWidget* widget)
{
    if (!widget) return "(none)";
    const QString name = widget->objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name).toStdString();
}

// Gives the portable form of a combination, such as "Ctrl+V", for the step's description.
std::string KeyText(const KeyChoice& choice)
{
    return QKeySequence(choice.key | choice.modifiers).toString().toStdString();
}

}  // namespace

// The weights are relative and need no fixed sum, as Step adds them up. Here they make 73, so
// PressKey comes in 14 of 73 steps, about 19%.
const RandomWalker::WeightedAct RandomWalker::kActs[] = {
    {14, &RandomWalker::PressKey},      {4, &RandomWalker::PressEditKey},    {10, &RandomWalker::TypeText},
    {3, &RandomWalker::CommitText},
    {12, &RandomWalker::ClickAnywhere}, {5, &RandomWalker::ClickTab},        {3, &RandomWalker::ClickListRow},
    {3, &RandomWalker::ClickSpinArrow}, {6, &RandomWalker::PressCommand},    {4, &RandomWalker::FillClipboard},
    {2, &RandomWalker::Drop},           {2, &RandomWalker::OpenContextMenu}, {2, &RandomWalker::ChooseSavePath},
    {3, &RandomWalker::Wait},
};

// savePaths must not be empty and its first entry must lie below root, because the guard falls
// back to it. That entry is read from the member, the parameter having been moved from, so the
// class must declare savePaths_ before guard_.
RandomWalker::RandomWalker(uint64_t seed, QString root, QStringList savePaths)
    : random_(seed), savePaths_(std::move(savePaths)), guard_(std::move(root), savePaths_.front())
{
    // Dialogs run event loops of their own: they are answered from within
    // those loops, so the walk never waits on them.
    QObject::connect(&answerer_, &QTimer::timeout, [this] { AnswerPopupOrDialog(); });
    // The timer fires whenever an event loop turns, so a popup may also be answered during an
    // action's own qWait, not just in FinishStep.
    answerer_.start(5);
}

std::string RandomWalker::Step(QWidget& window)
{
    // Done on every step because the window may be a new one. Installing the same filter again on
    // the same button doesn't make it run twice.
    window.findChild<QAbstractButton*>(QStringLiteral("btnSaveFile"))->installEventFilter(&guard_);
    int total = 0;
    for (const WeightedAct& a : kActs) total += a.weight;
    int pick = static_cast<int>(Below(static_cast<size_t>(total)));
    // The pick is reduced by each weight it passes. A pick of 20 passes PressKey (20 - 14 = 6) and
    // PressEditKey (6 - 4 = 2) and lands on TypeText, as 2 < 10.
    for (const WeightedAct& a : kActs) {
        if (pick < a.weight) {
            std::string done = (this->*a.act)(window);
            FinishStep(window);
            // Comes after FinishStep, because a menu entry chosen there, such as Copy, can put new
            // text on the clipboard.
            StripSlashesFromClipboard();
            return done;
        }
        pick -= a.weight;
    }
    // Not reached, as the pick is below the sum of the weights; it gives the function a value on
    // every path.
    return {};
}

// What a step did is done when it ends: a context menu it opened (which
// stays open) is answered, and a button pressed by its shortcut, which
// clicks 100 ms later, has clicked.
void RandomWalker::FinishStep(QWidget& window)
{
    QCoreApplication::processEvents();
    // Answering one menu may bring up another, so this repeats, but at most five times so that a
    // popup that keeps returning cannot hold up the walk.
    for (int menus = 0; menus < 5 && QApplication::activePopupWidget(); ++menus) {
        AnswerPopupOrDialog();
        QCoreApplication::processEvents();
    }
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    // Waits in 10 ms pieces until no button is down, for about 300 ms at most. A button that stays
    // down past that is left as it is.
    for (int waited = 0; waited < 300; waited += 10) {
        if (std::none_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isDown(); })) return;
        QTest::qWait(10);
    }
}

// Never null: without a focused widget the event goes to the window itself.
QWidget* RandomWalker::FocusOr(QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &window;
}

// isVisible is false for a control on a hidden tab page, so those are left out. Menus and dialogs
// owned by the window are windows themselves and are skipped too. With nothing left, the window is
// the target.
QWidget* RandomWalker::AnyVisibleControl(QWidget& window)
{
    QList<QWidget*> visible;
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->isVisible() && !child->isWindow()) visible << child;
    return visible.isEmpty() ? &window : visible[static_cast<qsizetype>(Below(visible.size()))];
}

// Gives 1 to maxLength characters. A character outside the BMP takes two UTF-16 units, so size()
// can be larger than maxLength. No slash is ever among them.
QString RandomWalker::RandomText(int maxLength)
{
    QString text;
    const int length = 1 + static_cast<int>(Below(static_cast<size_t>(maxLength)));
    for (int i = 0; i < length; ++i) {
        // Of 20 equal outcomes, 11 give ASCII (55%), 7 a Chinese character (35%) and 2 an entry of
        // kOther (10%).
        const size_t kind = Below(20);
        if (kind < 11)
            text += kAscii[static_cast<qsizetype>(Below(kAscii.size()))];
        else if (kind < 18)
            text += QChar(static_cast<char16_t>(0x4E00 + Below(0x9FA5 - 0x4E00)));
        else
            text += kOther[static_cast<qsizetype>(Below(kOther.size()))];
    }
    return text;
}

std::string RandomWalker::PressKey(QWidget& window)
{
    const KeyChoice& choice = kKeys[Below(std::size(kKeys))];
    QWidget* target = FocusOr(window);
    // Built before the key is sent, since the press may close or destroy the target.
    const std::string done = "key " + KeyText(choice) + " to " + Name(target);
    QTest::keyClick(target, choice.key, choice.modifiers);
    return done;
}

std::string RandomWalker::PressEditKey(QWidget& window)
{
    const KeyChoice& choice = kEditKeys[Below(std::size(kEditKeys))];
    QWidget* target = FocusOr(window);
    const std::string done = "key " + KeyText(choice) + " to " + Name(target);
    QTest::keyClick(target, choice.key, choice.modifiers);
    return done;
}

// Each character as a key press carrying it, as a keyboard without an
// input method sends it.
std::string RandomWalker::TypeText(QWidget& window)
{
    const QString text = RandomText(12);
    // A typed character may destroy the target; the guarded pointer then turns null and the loop
    // stops.
    QPointer<QWidget> target = FocusOr(window);
    const std::string done = "type \"" + text.toStdString() + "\" to " + Name(target);
    for (qsizetype i = 0; i < text.size() && target; ++i) {
        QString character(text[i]);
        // The two halves of a surrogate pair go in one event, as half a pair is no character. The
        // index moves past the second half.
        if (text[i].isHighSurrogate() && i + 1 < text.size()) character += text[++i];
        // Qt's key codes for letters are those of the capitals: "a" is sent as Qt::Key_A with the
        // text "a". A pair has no single code unit to use, so only its text identifies it.
        const auto key = character.size() == 1 ? Qt::Key(character[0].toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target.data(), key, character, Qt::NoModifier);
    }
    return done;
}

// What an input method sends: a preedit string, then the committed text
// (or nothing, when the user cancels the composition).
std::string RandomWalker::CommitText(QWidget& window)
{
    QWidget* target = FocusOr(window);
    const QString text = RandomText(6);
    QInputMethodEvent preedit(QStringLiteral("pinyin"), {});
    QApplication::sendEvent(target, &preedit);
    QInputMethodEvent commit;
    // In the other fifth of cases the commit string stays empty, which ends the composition and
    // inserts nothing.
    if (Chance(0.8)) commit.setCommitString(text);
    QApplication::sendEvent(target, &commit);
    return "commit \"" + commit.commitString().toStdString() + "\" to " + Name(target);
}

std::string RandomWalker::ClickAnywhere(QWidget& window)
{
    QWidget* target = AnyVisibleControl(window);
    // A control laid out with no width or height still gets a range of one, so the position is 0
    // there and Below is not asked for a number below zero.
    const QPoint at(static_cast<int>(Below(std::max(1, target->width()))),
                    static_cast<int>(Below(std::max(1, target->height()))));
    // Seven in ten clicks are left, two right and one middle.
    const size_t kind = Below(10);
    const Qt::MouseButton button = kind < 7 ? Qt::LeftButton : kind < 9 ? Qt::RightButton : Qt::MiddleButton;
    const bool twice = Chance(0.1);
    const char* buttonName = kind < 7 ? "left" : kind < 9 ? "right" : "middle";
    const std::string done = std::string(twice ? "double-click " : "click ") + buttonName + " on " + Name(target) +
                             " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    // Either click may destroy the target, so it is checked before the double click and again
    // before the release.
    QPointer<QWidget> alive(target);
    QTest::mouseClick(target, button, {}, at);
    if (twice && alive) {  // the second press arrives as a double click
        QTest::mouseDClick(target, button, {}, at);
        if (alive) QTest::mouseRelease(target, button, {}, at);
    }
    return done;
}

std::string RandomWalker::ClickTab(QWidget& window)
{
    QTabBar* bar = window.findChild<QTabWidget*>(QStringLiteral("pgc1"))->tabBar();
    const int tab = static_cast<int>(Below(static_cast<size_t>(bar->count())));
    // A real click on the tab, so the tab bar's own mouse handling and focus change run, unlike
    // with setCurrentIndex.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    return "tab " + std::to_string(tab);
}

std::string RandomWalker::ClickListRow(QWidget& window)
{
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lbTable"));
    // An empty list has no row to draw, so it gets an arrow key instead; a filled one does in 30%
    // of cases.
    if (list->count() == 0 || Chance(0.3)) {
        const KeyChoice choice{Chance(0.5) ? Qt::Key_Up : Qt::Key_Down, kNone};
        QTest::keyClick(list, choice.key);
        return "list key " + KeyText(choice);
    }
    const int row = static_cast<int>(Below(static_cast<size_t>(list->count())));
    // Must come before visualItemRect, which gives viewport coordinates: a row scrolled out of
    // view would have its centre outside the viewport.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    return "list row " + std::to_string(row);
}

// Pressed and held at times, so that the arrow repeats.
std::string RandomWalker::ClickSpinArrow(QWidget& window)
{
    // The window must hold at least one SpinEdit, and each of them at least one tool button, as
    // both lists are indexed without a check.
    const QList<ui::SpinEdit*> spins = window.findChildren<ui::SpinEdit*>();
    ui::SpinEdit* spin = spins[static_cast<qsizetype>(Below(spins.size()))];
    const QList<QToolButton*> arrows = spin->findChildren<QToolButton*>();
    QToolButton* arrow = arrows[static_cast<qsizetype>(Below(arrows.size()))];
    // One press in twenty is held, for 300 to 599 ms. qWait keeps the event loop running
    // meanwhile, which the repeat timer needs.
    const int held = Chance(0.05) ? 300 + static_cast<int>(Below(300)) : 0;
    QTest::mousePress(arrow, Qt::LeftButton);
    if (held) QTest::qWait(held);
    QTest::mouseRelease(arrow, Qt::LeftButton);
    const char* direction = arrow->arrowType() == Qt::UpArrow ? "up" : "down";
    return std::string("arrow ") + direction + " of " + Name(spin) + " held " + std::to_string(held) + " ms";
}

std::string RandomWalker::PressCommand(QWidget& window)
{
    const char* name = kCommands[Below(std::size(kCommands))];
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    // A hidden button can't be clicked as a user would, so the page with index 2 is brought up
    // first.
    if (!button->isVisible()) window.findChild<QTabWidget*>(QStringLiteral("pgc1"))->setCurrentIndex(2);
    QTest::mouseClick(button, Qt::LeftButton);
    return std::string("press ") + name;
}

// The caller owns the result: FillClipboard hands it to the clipboard, Drop keeps it in a
// unique_ptr. The description is returned through what.
QMimeData* RandomWalker::RandomMimeData(std::string& what)
{
    auto* data = new QMimeData;
    switch (Below(8)) {
    case 0: what = "no formats"; break;
    case 1: {
        what = "an image";
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        data->setImageData(image);
        break;
    }
    case 2: what = "html"; data->setHtml(QStringLiteral("<p>表</p>")); break;
    case 3: what = "a url"; data->setUrls({QUrl(QStringLiteral("mailto:staff@example.com"))}); break;
    // Formats are listed in the order they were set, so a reader that takes the first one meets
    // markdown before plain text.
    case 4: what = "markdown first"; data->setData(QStringLiteral("text/markdown"), "# x"); data->setText("x"); break;
    case 5: what = "empty text"; data->setText(QString()); break;
    // Up to 40 * 200 = 8,000 characters before the ending, which mixes a CR LF break with a lone
    // LF.
    case 6: what = "long text"; data->setText(RandomText(40).repeated(200) + QStringLiteral("\r\nend;\n")); break;
    default: what = "text"; data->setText(RandomText(20)); break;
    }
    return data;
}

// Empty most often: what an X11 clipboard without an owner gives.
std::string RandomWalker::FillClipboard(QWidget&)
{
    // A cleared clipboard may give null mime data, an empty one gives an object without formats;
    // readers must cope with both. Together they make about 45% of the fills: 10% cleared, 27%
    // empty, and an eighth of the remaining 63% from RandomMimeData's first case.
    if (Chance(0.1)) {
        QGuiApplication::clipboard()->clear();
        return "clipboard cleared";
    }
    if (Chance(0.3)) {
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        return "clipboard empty";
    }
    std::string what;
    QGuiApplication::clipboard()->setMimeData(RandomMimeData(what));
    return "clipboard holds " + what;
}

std::string RandomWalker::Drop(QWidget& window)
{
    QWidget* target = AnyVisibleControl(window);
    // A scroll area takes drags on its viewport, so events sent to the frame would miss its drop
    // handling.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
    std::string what;
    // The events hold only a plain pointer to the data, so it must live until the last one is
    // delivered.
    const std::unique_ptr<QMimeData> data(RandomMimeData(what));
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // One drag in five leaves without dropping. Otherwise the drop is sent even if the enter or
    // move was refused.
    if (Chance(0.2)) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
    } else {
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    return "drop " + what + " on " + Name(target);
}

// A scroll area takes a mouse's context menu on its viewport.
std::string RandomWalker::OpenContextMenu(QWidget& window)
{
    QWidget* target = Chance(0.5) ? FocusOr(window) : AnyVisibleControl(window);
    const bool byMouse = Chance(0.5);
    // Built before the target may become the viewport, so the text names the control itself.
    const std::string done = std::string("context menu by ") + (byMouse ? "mouse" : "keyboard") + " on " + Name(target);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target); area && byMouse) target = area->viewport();
    const QPoint at = target->rect().center();
    QContextMenuEvent event(byMouse ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard, at,
                            target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    return done;
}

std::string RandomWalker::ChooseSavePath(QWidget& window)
{
    const QString path = savePaths_[static_cast<qsizetype>(Below(savePaths_.size()))];
    window.findChild<QLineEdit*>(QStringLiteral("edtFileSavePath"))->setText(path);
    return "save path " + path.toStdString();
}

// Lets timers fire: a button's shortcut click, an arrow's repeat.
std::string RandomWalker::Wait(QWidget&)
{
    const int ms = static_cast<int>(Below(150));
    QTest::qWait(ms);
    return "wait " + std::to_string(ms) + " ms";
}

// Answers one thing per call, popups first, because a popup opened from a dialog lies above it and
// takes the input. Does nothing when neither is open.
void RandomWalker::AnswerPopupOrDialog()
{
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QList<QAction*> actions;
        for (QAction* action : menu->actions())
            if (action->isEnabled() && !action->isSeparator()) actions << action;
        // The entry chosen next may be Paste, so slashes must be gone before it is triggered.
        StripSlashesFromClipboard();
        // The triggered action may delete the menu, so it is closed only if it still exists.
        const QPointer<QMenu> open(menu);
        if (!actions.isEmpty() && Chance(0.7)) actions[static_cast<qsizetype>(Below(actions.size()))]->trigger();
        if (open) open->close();
    } else if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->done(Chance(0.5) ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Keeps pasted text from adding path separators to the save path: a copied "/tmp/a" becomes
// "tmpa". Replacing the text drops the clipboard's other formats, so content without a slash is
// left untouched.
void RandomWalker::StripSlashesFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->text().contains(QLatin1Char('/')))
        QGuiApplication::clipboard()->setText(data->text().remove(QLatin1Char('/')));
}

// Sees the button's events before the button does, so the path is corrected before the click reads
// it. It always returns false, so that the button still gets the event.
bool RandomWalker::SavePathGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A click can end a mouse press, a key press or the timer that releases a button pressed by
    // its shortcut.
    if (type != QEvent::MouseButtonRelease && type != QEvent::KeyRelease && type != QEvent::Timer) return false;
    auto* path = static_cast<QWidget*>(watched)->window()->findChild<QLineEdit*>(QStringLiteral("edtFileSavePath"));
    // Relative paths are resolved against the current directory and ".." is folded away before
    // comparing. The added slash lets the root itself match and keeps out siblings: with root
    // "/tmp/w/", "/tmp/w" passes, while "/tmp/wx" and "/tmp/w/../x" do not. This needs a root that
    // ends in a slash.
    const QString target = QDir::cleanPath(QDir::current().absoluteFilePath(path->text())) + QLatin1Char('/');
    if (!target.startsWith(root_)) path->setText(safePath_);
    return false;
}

}  // namespace scribant::testing
