// The window as laid out: every control's rectangle in its parent, the tab
// order, the frame and font, and a picture of each tab for the eye.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

#include "tests/support/TestText.h"
#include "tests/ui/WindowFixture.h"
#include "ui/TableGroup.h"

namespace scribant::testing {
namespace {

struct Placement {
    const char* name;
    const char* parent;
    QRect rect;  // left, top, width, height in the parent
};

// The tab pages (and the memos filling them) are 498 x 364 on this toolkit's
// tab widget, where the layout's tab client area is 494 x 363; controls keep
// their positions relative to the page. Four labels are one pixel wider than
// laid out, so that the Arphic face's last colon is not cut.
const Placement kLayout[] = {
    {"grpTable", "VoMainScribant", {7, 6, 182, 395}},
    {"pgc1", "VoMainScribant", {198, 11, 502, 390}},
    {"grpOP", "VoMainScribant", {8, 407, 692, 48}},
    {"BtnClose", "VoMainScribant", {624, 461, 75, 21}},
    {"btnHelp", "VoMainScribant", {545, 461, 75, 21}},
    {"lbTable", "grpTable", {11, 17, 156, 368}},
    {"lblPath", "grpOP", {9, 25, 121, 13}},
    {"edtFileSavePath", "grpOP", {134, 17, 362, 20}},
    {"btnSaveFile", "grpOP", {508, 17, 75, 21}},
    {"btnUpdateCode", "grpOP", {587, 17, 75, 21}},
    {"grpPrgSet", "tsSet", {7, 14, 480, 212}},
    {"lbl1", "grpPrgSet", {11, 29, 67, 13}},
    {"lbl2", "grpPrgSet", {12, 58, 73, 13}},
    {"lbl3", "grpPrgSet", {11, 89, 103, 13}},
    {"lbl4", "grpPrgSet", {11, 118, 110, 13}},
    {"lbl5", "grpPrgSet", {11, 148, 147, 13}},
    {"lbl6", "grpPrgSet", {11, 178, 147, 13}},
    {"edtPrgName", "grpPrgSet", {120, 22, 121, 20}},
    {"edtUnitName", "grpPrgSet", {120, 53, 121, 20}},
    {"edtFormName", "grpPrgSet", {120, 84, 121, 20}},
    {"edtFormCaption", "grpPrgSet", {120, 114, 351, 20}},
    {"edtAddUseGlobal", "grpPrgSet", {173, 145, 298, 20}},
    {"edtAddUseLocal", "grpPrgSet", {173, 176, 298, 20}},
    {"grpCtrls", "tsControls", {7, 14, 480, 199}},
    {"grpComment", "tsControls", {7, 222, 480, 93}},
    {"lbl7", "grpCtrls", {9, 29, 70, 13}},  // laid out 69
    {"lbl11", "grpCtrls", {146, 29, 30, 13}},
    {"lbl12", "grpCtrls", {236, 29, 24, 12}},  // sized to its text
    {"lbl10", "grpCtrls", {321, 29, 88, 13}},
    {"seTLabelNum", "grpCtrls", {87, 20, 53, 21}},
    {"seLeft", "grpCtrls", {177, 20, 53, 21}},
    {"seTop", "grpCtrls", {264, 20, 53, 21}},
    {"edtLabelCaption", "grpCtrls", {409, 21, 58, 20}},
    {"bvl1", "grpCtrls", {8, 47, 459, 2}},
    {"lbl8", "grpCtrls", {10, 64, 73, 13}},
    {"Label1", "grpCtrls", {147, 64, 34, 13}},
    {"lbl15", "grpCtrls", {287, 64, 118, 13}},  // laid out 117
    {"seTEditNum", "grpCtrls", {87, 55, 53, 21}},
    {"seTEditLeftAdd", "grpCtrls", {178, 55, 53, 21}},
    {"edtEdtAppend", "grpCtrls", {409, 56, 58, 20}},
    {"bvl5", "grpCtrls", {10, 83, 459, 2}},
    {"lbl9", "grpCtrls", {11, 102, 77, 13}},
    {"lbl16", "grpCtrls", {147, 102, 124, 13}},  // laid out 123
    {"lbl17", "grpCtrls", {325, 102, 84, 13}},
    {"seTButtonNum", "grpCtrls", {87, 93, 53, 21}},
    {"edtBtnAppend", "grpCtrls", {273, 95, 48, 20}},
    {"edtBtnCaption", "grpCtrls", {409, 94, 58, 20}},
    {"bvl2", "grpCtrls", {10, 120, 459, 2}},
    {"lbl21", "grpCtrls", {11, 139, 116, 13}},
    {"lbl18", "grpCtrls", {184, 139, 132, 13}},
    {"seTAdoConNum", "grpCtrls", {125, 130, 53, 21}},
    {"edtAdoConName", "grpCtrls", {303, 131, 58, 20}},
    {"bvl4", "grpCtrls", {10, 156, 459, 2}},
    {"lbl22", "grpCtrls", {11, 173, 105, 13}},
    {"lbl19", "grpCtrls", {184, 173, 118, 13}},  // laid out 117
    {"seTAdoQryNum", "grpCtrls", {125, 164, 53, 21}},
    {"edtAdoQryName", "grpCtrls", {304, 165, 58, 20}},
    {"lbl13", "grpComment", {29, 23, 404, 13}},
    {"lbl14", "grpComment", {29, 44, 422, 13}},
    {"lbl23", "grpComment", {29, 64, 286, 13}},
    {"rgDbChoose", "tsDB", {7, 14, 480, 51}},
    {"rbMsSql", "tsDB", {17, 35, 111, 17}},
    {"btnLinkDB", "tsDB", {235, 31, 120, 21}},
    {"btnDBLinkSet", "tsDB", {359, 31, 120, 21}},
    {"grpTableInfo", "tsDB", {7, 74, 480, 60}},
    {"grpDBSet", "tsDB", {7, 142, 480, 199}},
    {"lbl20", "grpTableInfo", {7, 26, 37, 13}},
    {"edtTabName", "grpTableInfo", {49, 22, 144, 20}},
    {"lbl24", "grpDBSet", {11, 28, 181, 13}},
    {"edtFuncQryName", "grpDBSet", {192, 20, 51, 20}},
    {"lbl27", "grpDBSet", {12, 58, 179, 13}},
    {"edtFuncConName", "grpDBSet", {192, 50, 51, 20}},
    {"cbTableButtons", "grpDBSet", {12, 88, 232, 17}},
    {"grp1", "grpDBSet", {249, 15, 221, 136}},
    {"lbl25", "grpDBSet", {9, 171, 437, 13}},
    {"rbRecordOne", "grp1", {9, 33, 92, 15}},
    {"imgRecordOne", "grp1", {107, 22, 105, 105}},
    {"tsSet", "qt_tabwidget_stackedwidget", {0, 0, 498, 364}},
    {"tsControls", "qt_tabwidget_stackedwidget", {0, 0, 498, 364}},
    {"tsDB", "qt_tabwidget_stackedwidget", {0, 0, 498, 364}},
    {"tsDpr", "qt_tabwidget_stackedwidget", {0, 0, 498, 364}},
    {"tsPas", "qt_tabwidget_stackedwidget", {0, 0, 498, 364}},
    {"tsDfm", "qt_tabwidget_stackedwidget", {0, 0, 498, 364}},
    {"mmoDpr", "tsDpr", {0, 0, 498, 364}},
    {"mmoPas", "tsPas", {0, 0, 498, 364}},
    {"mmoDfm", "tsDfm", {0, 0, 498, 364}},
};

TEST_F(WindowTest, EveryControlLiesAtItsRectangleInItsParent)
{
    ShownWindow();
    auto* pgc1 = Find<QTabWidget>("pgc1");
    for (int tab = 0; tab < pgc1->count(); ++tab) pgc1->setCurrentIndex(tab);  // every page laid out
    for (const Placement& expected : kLayout) {
        auto* control = Find<QWidget>(expected.name);
        if (!control) continue;
        EXPECT_EQ(control->parentWidget()->objectName().toStdString(), expected.parent) << expected.name;
        EXPECT_EQ(control->geometry(), expected.rect) << expected.name;
    }
}

TEST_F(WindowTest, TabOrderFollowsTheLayout)
{
    const char* const expected[] = {
        "lbTable", "qt_tabwidget_tabbar",
        "cbProfile", "edtPrgName", "edtUnitName", "edtFormName", "edtFormCaption", "edtAddUseGlobal", "edtAddUseLocal",
        "seTLabelNum", "seLeft", "seTop", "edtLabelCaption", "seTEditNum", "seTEditLeftAdd", "edtEdtAppend",
        "seTButtonNum", "edtBtnAppend", "edtBtnCaption", "seTAdoConNum", "edtAdoConName", "seTAdoQryNum",
        "edtAdoQryName",
        "rbMsSql", "rbRecordOne", "edtFuncQryName", "edtFuncConName", "cbTableButtons", "edtTabName", "btnLinkDB", "btnDBLinkSet",
        "mmoDpr", "mmoPas", "mmoDfm",
        "edtFileSavePath", "btnSaveFile", "btnUpdateCode", "BtnClose", "btnHelp",
    };
    std::vector<std::string> chain;
    for (QWidget* w = ShownWindow().nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !w->isHidden())
            chain.push_back(w->objectName().toStdString());
    EXPECT_EQ(chain, std::vector<std::string>(std::begin(expected), std::end(expected)));
}

// A normal window, which taskbars and Alt+Tab list: neither a dialog nor
// transient for another window (Qt makes a dialog without a parent transient
// for a hidden one).
TEST_F(WindowTest, IsAFixedNormalWindowInTheSongFont)
{
    ui::MainWindow& w = ShownWindow();
    EXPECT_EQ(w.objectName(), "VoMainScribant");
    EXPECT_EQ(w.size(), QSize(705, 492));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowType(), Qt::Window);
    ASSERT_NE(w.windowHandle(), nullptr);
    EXPECT_EQ(w.windowHandle()->type(), Qt::Window);
    EXPECT_EQ(w.windowHandle()->transientParent(), nullptr);
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.font().families(), QStringList({"宋体", "SimSun", "AR PL UMing CN"}));
    EXPECT_EQ(w.font().pixelSize(), 12);
    EXPECT_EQ(Find<QLabel>("lbl13")->font(), w.font());
}

// With the marked captions of a generate, all six tabs still fit the strip.
TEST_F(WindowTest, MarkedTabsFitTheTabStrip)
{
    ShownWindow();
    Click("btnUpdateCode");
    auto* tabBar = Find<QTabWidget>("pgc1")->tabBar();
    EXPECT_EQ(tabBar->tabText(3), "Project1.dpr *");
    EXPECT_LE(tabBar->tabRect(5).right(), tabBar->width() - 1);
    EXPECT_EQ(tabBar->tabAt(QPoint(1, tabBar->height() / 2)), 0);  // the strip is not scrolled
}

// Every label's caption is drawn whole within the label.
TEST_F(WindowTest, NoLabelClipsItsCaption)
{
    for (const QLabel* label : Window().findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        const QRect ink = label->fontMetrics().tightBoundingRect(label->text());
        EXPECT_LE(ink.right(), label->width() - 1) << label->objectName().toStdString();
        EXPECT_LE(ink.height(), label->height()) << label->objectName().toStdString();
    }
}

// Pictures of the six tabs, with tables listed and after a generate, in the
// build tree, to be looked at.
TEST_F(WindowTest, RendersEachTab)
{
    ShownWindow();
    Find<ui::TableGroup>("grpTable")->ShowTableNames({"Customers", "Orders", Cp("员工档案"), "dtLog"});
    Find<QListWidget>("lbTable")->setCurrentRow(2);
    Click("btnUpdateCode");
    auto* pgc1 = Find<QTabWidget>("pgc1");
    ASSERT_TRUE(QDir().mkpath(SCRIBANT_SCREENSHOT_DIR));
    for (int tab = 0; tab < pgc1->count(); ++tab) {
        pgc1->setCurrentIndex(tab);
        const QPixmap picture = window->grab();
        EXPECT_EQ(picture.size(), QSize(705, 492));
        const QString file = QStringLiteral(SCRIBANT_SCREENSHOT_DIR "/%1.png").arg(pgc1->widget(tab)->objectName());
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
    }
}

}  // namespace
}  // namespace scribant::testing
