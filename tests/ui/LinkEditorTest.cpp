// The link editor dialog over a link file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <sys/stat.h>

#include "core/FileIo.h"
#include "db/LinkFile.h"
#include "tests/support/TempDir.h"
#include "ui/LinkEditorDialog.h"
#include "tests/support/TestText.h"

namespace scribant::testing {
namespace {

// A link with a property the dialog does not show (Application Name).
const char* const kOriginal =
    "Provider=SQLOLEDB.1;Application Name=Scribant;Data Source=(local);Initial Catalog=Shop;User ID=sa;Password=pw;"
    "Persist Security Info=True";

// Each test prepares the file at path first and only then touches a control, because the first
// lookup builds the dialog on that path.
class LinkEditorDialogTest : public ::testing::Test {
protected:
    ui::LinkEditorDialog& Dialog()
    {
        // Built on first use and kept, so a later change to path or to the file does not reach a
        // dialog that already exists.
        if (!dialog) dialog = std::make_unique<ui::LinkEditorDialog>(Fp(path), DatabaseTimeouts{5, 1}, nullptr);
        return *dialog;
    }
    template <class Widget>
    Widget* Find(const char* name)
    {
        auto* widget = Dialog().findChild<Widget*>(QString::fromLatin1(name));
        // ADD_FAILURE records the miss without returning, which an ASSERT could not do in a
        // function that returns a value.
        if (!widget) ADD_FAILURE() << "no control " << name;
        return widget;
    }
    QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }

    // Declared first because path is initialised from it; destruction runs in reverse, so the
    // dialog goes before the directory.
    TempDir dir;
    std::string path = dir.path() + "DbLink.udl";
    std::unique_ptr<ui::LinkEditorDialog> dialog;
};

TEST_F(LinkEditorDialogTest, ShowsTheLinkWithThePasswordHidden)
{
    WriteLinkFile(Fp(path), ParseInitString(kOriginal));
    EXPECT_EQ(Find<QComboBox>("cmbProvider")->currentText(), "SQLOLEDB.1");
    // The link says (local), which reaches the field as 127.0.0.1.
    EXPECT_EQ(Text("edtServer"), "127.0.0.1");
    EXPECT_EQ(Text("edtDatabase"), "Shop");
    EXPECT_EQ(Text("edtUser"), "sa");
    EXPECT_EQ(Find<QLineEdit>("edtPassword")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(Find<QCheckBox>("chkSavePassword")->isChecked());
    // The dialog is never shown, so isVisible would be false whatever the label's state;
    // isVisibleTo tells whether the label would appear along with the dialog.
    EXPECT_FALSE(Find<QLabel>("lblLinkWarning")->isVisibleTo(&Dialog()));
}

TEST_F(LinkEditorDialogTest, OkWritesTheFileForTheOwnerOnly)
{
    WriteLinkFile(Fp(path), ParseInitString(kOriginal));
    Find<QLineEdit>("edtServer")->setText("db.example");
    Find<QCheckBox>("chkSavePassword")->setChecked(false);
    Dialog().accept();
    EXPECT_EQ(Dialog().result(), QDialog::Accepted);
    // Application Name has no control, yet survives in its place. Clearing the check box drops the
    // Password entry and turns Persist Security Info to False.
    EXPECT_EQ(FormatInitString(ReadLinkFile(Fp(path))),
              "Provider=SQLOLEDB.1;Application Name=Scribant;Data Source=db.example;Initial Catalog=Shop;User ID=sa;"
              "Persist Security Info=False");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask strips the file type bits from st_mode, leaving read and write for the owner and
    // nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(LinkEditorDialogTest, MissingFileOpensEmptyAndOkCreatesIt)
{
    EXPECT_EQ(Text("edtServer"), "");
    EXPECT_FALSE(Find<QLabel>("lblLinkWarning")->isVisibleTo(&Dialog()));
    Find<QLineEdit>("edtServer")->setText("srv");
    Dialog().accept();
    // Database and user were left empty and get no entry, while the provider is written without
    // having been chosen.
    EXPECT_EQ(FormatInitString(ReadLinkFile(Fp(path))), "Provider=SQLOLEDB.1;Data Source=srv;Persist Security Info=False");
}

TEST_F(LinkEditorDialogTest, MalformedFileOpensEmptyWithAWarning)
{
    // Written as raw bytes, since the closing quote has to be missing.
    WriteFile(path, "[oledb]\r\n; comment\r\nProvider=\"unterminated");
    EXPECT_TRUE(Find<QLabel>("lblLinkWarning")->isVisibleTo(&Dialog()));
    EXPECT_NE(Find<QLabel>("lblLinkWarning")->text().indexOf(QString::fromStdString(path)), -1);
    EXPECT_EQ(Text("edtServer"), "");
}

// A write that fails keeps the dialog open and says why.
TEST_F(LinkEditorDialogTest, FailedWriteKeepsTheDialogOpen)
{
    // The directory missing is never made, so creating the file fails. The path must change before
    // the first Dialog() call.
    path = dir.path() + "missing/DbLink.udl";
    Dialog().accept();
    EXPECT_NE(Dialog().result(), QDialog::Accepted);
    EXPECT_TRUE(Find<QLabel>("lblLinkStatus")->text().startsWith("Cannot create file"));
}

// Nothing listens on port 1 here: the test fails at once, and the reason
// shown never holds the password.
TEST_F(LinkEditorDialogTest, TestConnectionReportsTheFailureWithoutThePassword)
{
    WriteLinkFile(Fp(path), ParseInitString("Data Source=127.0.0.1,1;User ID=sa;Password=Sekrit42"));
    Find<QPushButton>("btnTestLink")->click();
    // Read straight after the click, so the attempt has to be finished by the time click()
    // returns.
    const QString status = Find<QLabel>("lblLinkStatus")->text();
    EXPECT_TRUE(status.startsWith("连接失败：")) << status.toStdString();
    EXPECT_EQ(status.indexOf("Sekrit42"), -1);
}

}  // namespace
}  // namespace scribant::testing
