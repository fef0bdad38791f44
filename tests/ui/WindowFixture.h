#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"
#include "tests/ui/Fakes.h"
#include "ui/MainWindow.h"
#include "ui/Translation.h"

// Failure messages show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace scribant::testing {

// A main window on a temporary data directory holding the real templates,
// with its message boxes, link editor and table columns faked, in the
// programs' own language: with the translation a Chinese locale installs.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CopyTemplates(DataPath(""));
        Translate(ui::LoadTranslation("zh_CN.UTF-8"));
    }

    // Installs `loaded` in place of the translation installed before.
    void Translate(std::unique_ptr<QTranslator> loaded)
    {
        translation = std::move(loaded);  // the one it replaces removes itself from the application
        if (translation) QCoreApplication::installTranslator(translation.get());
    }

    // The window, created at first use so that a test can prepare data/ first.
    ui::MainWindow& Window()
    {
        if (!window)
            window = std::make_unique<ui::MainWindow>(
                ui::MainWindowOptions{Fp(dir.path()), &messages, &linkEditor, &columns, DatabaseTimeouts{5, 1}});
        return *window;
    }

    // Shown and active, so that keyboard shortcuts reach it.
    ui::MainWindow& ShownWindow()
    {
        Window().show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    template <class Widget>
    Widget* Find(const char* name)
    {
        auto* widget = Window().findChild<Widget*>(QString::fromLatin1(name));
        if (!widget) ADD_FAILURE() << "no control " << name;
        return widget;
    }

    std::string DataPath(const std::string& name) const { return dir.path() + "data/" + name; }

    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }

    // The captions of the tabs .Dpr, .Pas and .Dfm.
    QStringList CodeTabCaptions()
    {
        auto* pgc1 = Find<QTabWidget>("pgc1");
        return {pgc1->tabText(3), pgc1->tabText(4), pgc1->tabText(5)};
    }

    TempDir dir;
    std::vector<Shown> shown;
    FakeMessageBoxes messages{shown};
    FakeLinkEditor linkEditor{shown};
    FakeColumns columns;
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<QTranslator> translation;
};

}  // namespace scribant::testing
