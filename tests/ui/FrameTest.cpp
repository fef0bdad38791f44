// What the window system is given for the window and its boxes: titles that
// stand alone, and the program's icon.
#include <QDialog>
#include <QIcon>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "ui/LinkEditor.h"
#include "ui/MessageBoxes.h"
#include "tests/ui/WindowFixture.h"

namespace scribant::testing {
namespace {

const QString kAppTitle = QStringLiteral("Morvane Delphi Scribant V1.0");

// Whether the application has a display name of its own; without one, the
// display name follows the application name.
bool DisplayNameSet()
{
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name + QStringLiteral(" (probe)"));
    const bool set = QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(name);
    return set;
}

// The title Qt hands an X11 window manager: the window's own, followed by
// " — " and the display name when one is set and the title does not already
// end with it.
QString TitleAsShown(const QWindow& window)
{
    const QString title = window.title();
    const QString name = QGuiApplication::applicationDisplayName();
    if (!DisplayNameSet() || title.endsWith(name)) return title;
    return title.isEmpty() ? name : title + QStringLiteral(" — ") + name;
}

struct ModalShown {
    QString title;
    qint64 iconKey = 0;
};

// Runs `open`, which shows a modal box and returns when it closes; the box
// is closed as soon as it shows.
ModalShown ShowModal(const std::function<void()>& open)
{
    ModalShown shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->isVisible()) return;
        shown = {TitleAsShown(*box->windowHandle()), box->windowIcon().cacheKey()};
        box->done(QDialog::Rejected);
    });
    poll.start(10);
    open();
    return shown;
}

struct BoxCase {
    const char* what;
    std::function<void(QWidget* parent, const FilePath& linkPath)> open;
    const char* title;
};

ui::QtMessageBoxes boxes;

const BoxCase kBoxes[] = {
    {"information", [](QWidget* p, auto&) { boxes.Information(p, "代码保存成功"); }, "提示信息"},
    {"error", [](QWidget* p, auto&) { boxes.Error(p, kAppTitle, "Cannot open file."); }, "Morvane Delphi Scribant V1.0"},
    {"question", [](QWidget* p, auto&) { boxes.ConfirmDiscard(p, "放弃？"); }, "提示信息"},
    {"about", [](QWidget* p, auto&) { boxes.About(p, kAppTitle); }, "提示信息"},
    {"link editor", [](QWidget* p, auto& link) { ui::DialogLinkEditor({5, 1}).Edit(p, link); }, "数据库连接设置"},
};

TEST_F(WindowTest, TitlesStandAloneAndTheWindowKeepsTheProgramTitle)
{
    ui::MainWindow& w = ShownWindow();
    EXPECT_EQ(TitleAsShown(*w.windowHandle()), kAppTitle);
    for (const BoxCase& box : kBoxes) {
        const ModalShown shown = ShowModal([&] { box.open(&w, Fp(DataPath("DbLink.udl"))); });
        EXPECT_EQ(shown.title, QString::fromUtf8(box.title)) << box.what;
        EXPECT_EQ(shown.iconKey, w.windowIcon().cacheKey()) << box.what << " has the window's icon";
    }
    EXPECT_EQ(TitleAsShown(*w.windowHandle()), kAppTitle);
}

// The icon is drawn at every size a window system asks for, not blank.
TEST_F(WindowTest, WindowHasTheProgramIcon)
{
    const QIcon icon = Window().windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << "the SVG plugins are missing";
        const QRgb middle = image.pixel(size / 2, size / 2);
        EXPECT_EQ(qAlpha(middle), 255) << size;
        EXPECT_NE(middle, image.pixel(size / 2, size * 3 / 16)) << size << ": the title bar is drawn";
    }
}

}  // namespace
}  // namespace scribant::testing
