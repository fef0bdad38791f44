// Pasting into the code memos: every way in (Ctrl+V, Shift+Insert, the
// context menu, a drop, the insertion all of them end in) with clipboards
// that hold nothing, no text, or text.
#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <functional>
#include <memory>

#include "tests/ui/WindowFixture.h"
#include "ui/CodeMemo.h"

namespace scribant::testing {
namespace {

const QString kTyped = QStringLiteral("unit Unit1;");

struct ClipboardCase {
    const char* what;
    std::function<QMimeData*()> data;  // the clipboard's data; null for a cleared clipboard
    const char* pasted;                // what a paste inserts
};

QMimeData* Empty() { return new QMimeData; }

QMimeData* ImageOnly()
{
    auto* data = new QMimeData;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    data->setImageData(image);
    return data;
}

QMimeData* EmptyText()
{
    auto* data = new QMimeData;
    data->setText(QString());
    return data;
}

QMimeData* HtmlAndText()
{
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<b>粗</b>"));
    data->setText(QStringLiteral(" 员工"));
    return data;
}

// An empty clipboard is what the X11 clipboard gives when no program owns it.
const ClipboardCase kClipboards[] = {
    {"cleared", nullptr, ""},
    {"empty", Empty, ""},
    {"image only", ImageOnly, ""},
    {"empty text", EmptyText, ""},
    {"html and text", HtmlAndText, " 员工"},  // the plain text only
};

void PrintTo(const ClipboardCase& c, std::ostream* out) { *out << c.what; }

// A code memo with its insertion reachable, as a middle click reaches it.
class InsertingMemo : public ui::CodeMemo {
public:
    using CodeMemo::CodeMemo;
    using CodeMemo::canInsertFromMimeData;
    using CodeMemo::insertFromMimeData;
};

class Paste : public WindowTest, public ::testing::WithParamInterface<ClipboardCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ShownWindow();
        Find<QTabWidget>("pgc1")->setCurrentIndex(4);
        memo = Find<QPlainTextEdit>("mmoPas");
        memo->setFocus();
        QTest::keyClicks(memo, kTyped);
        const auto& make = GetParam().data;
        if (make)
            QGuiApplication::clipboard()->setMimeData(make());
        else
            QGuiApplication::clipboard()->clear();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    QString Expected() const { return kTyped + QString::fromUtf8(GetParam().pasted); }

    QPlainTextEdit* memo = nullptr;
};

TEST_P(Paste, KeysInsertOnlyText)
{
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), Expected()) << "Ctrl+V";
    memo->setPlainText(kTyped);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(memo->toPlainText(), Expected()) << "Shift+Insert";
}

TEST_P(Paste, ContextMenuOffersPasteOnlyForText)
{
    std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
    auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->isEnabled(), *GetParam().pasted != '\0');
    paste->trigger();
    EXPECT_EQ(memo->toPlainText(), Expected());
}

TEST_P(Paste, DropInsertsOnlyText)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QMimeData none;
    if (!data) data = &none;
    QWidget* target = memo->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_EQ(enter.isAccepted(), *GetParam().pasted != '\0');
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_EQ(memo->toPlainText(), Expected());
}

// The way a middle click pastes the selection (which this platform lacks).
TEST_P(Paste, InsertionTakesOnlyText)
{
    InsertingMemo inserting(nullptr);
    inserting.setPlainText(kTyped);
    inserting.moveCursor(QTextCursor::End);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(inserting.canInsertFromMimeData(data), *GetParam().pasted != '\0');
    inserting.insertFromMimeData(data);
    EXPECT_EQ(inserting.toPlainText(), Expected());
}

INSTANTIATE_TEST_SUITE_P(CodeMemo, Paste, ::testing::ValuesIn(kClipboards));

}  // namespace
}  // namespace scribant::testing
