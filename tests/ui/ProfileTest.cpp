// The Lazarus profile from the window: chosen on the project page, kept in
// the settings file, and saved as Lazarus's four files.
#include <QComboBox>

#include "tests/ui/WindowFixture.h"
#include "ui/SpinEdit.h"

namespace scribant::testing {
namespace {

class WindowProfile : public WindowTest {};

TEST_F(WindowProfile, LazarusIsChosenKeptAndSavedAsItsFourFiles)
{
    auto* profile = Find<QComboBox>("cbProfile");
    EXPECT_EQ(profile->currentText(), "Delphi 7");
    profile->setCurrentIndex(profile->findText("Lazarus (Linux)"));
    Find<ui::SpinEdit>("seTAdoConNum")->stepBy(1);
    Click("btnUpdateCode");
    ASSERT_TRUE(shown.empty()) << shown[0].text.toStdString();
    EXPECT_EQ(CodeTabCaptions(), (QStringList{"Project1.lpr *", "Unit1.pas *", "Unit1.lfm *"}));

    Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(dir.path()));
    Click("btnSaveFile");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "information");
    for (const char* file : {"Project1.lpr", "Project1.lpi", "Unit1.pas", "Unit1.lfm"})
        EXPECT_EQ(ReadFile(dir.path() + file).find('\r'), std::string::npos) << file;  // Linux line breaks
    EXPECT_NE(ReadFile(dir.path() + "Unit1.pas").find("con1: TMSSQLConnection;"), std::string::npos);
    EXPECT_NE(ReadFile(dir.path() + "data/sbset.ini").find("Profile=lazarus\r\n"), std::string::npos);

    // A new window starts with the profile of the settings file.
    window.reset();
    EXPECT_EQ(Find<QComboBox>("cbProfile")->currentText(), "Lazarus (Linux)");
}

}  // namespace
}  // namespace scribant::testing
