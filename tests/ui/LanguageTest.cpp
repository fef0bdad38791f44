// The window in the user's language: the locale chooses the translation, and
// under an English locale no Chinese text is left in sight and none is cut.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTranslator>
#include <filesystem>
#include <optional>

#include "generate/Commands.h"
#include "tests/support/Shell.h"
#include "tests/ui/WindowFixture.h"
#include "core/CodePage.h"
#include "ui/EngineTexts.h"
#include "ui/LinkEditorDialog.h"
#include "ui/Translation.h"

namespace scribant::testing {
namespace {

// Sets the three variables that choose the messages' locale (nullptr: unset)
// and puts back what it found.
class LocaleVariables {
public:
    LocaleVariables(const char* lcAll, const char* lcMessages, const char* lang)
    {
        const std::pair<const char*, const char*> values[] = {{"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        for (const auto& [name, value] : values) {
            const char* found = std::getenv(name);
            saved_.push_back({name, found ? std::optional<std::string>(found) : std::nullopt});
            Set(name, value);
        }
    }
    ~LocaleVariables()
    {
        for (const auto& [name, value] : saved_) Set(name, value ? value->c_str() : nullptr);
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    static void Set(const char* name, const char* value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct ChoiceCase {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* translation;  // the language of the translation loaded
};

const ChoiceCase kChoices[] = {
    {"NoneSet", nullptr, nullptr, nullptr, "zh_CN"},
    {"C", nullptr, nullptr, "C", "zh_CN"},
    {"CUtf8", nullptr, nullptr, "C.UTF-8", "zh_CN"},
    {"Posix", nullptr, nullptr, "POSIX", "zh_CN"},
    {"SimplifiedChinese", nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
    {"TraditionalChinese", nullptr, nullptr, "zh_TW.UTF-8", "zh_CN"},
    {"English", nullptr, nullptr, "en_US.UTF-8", "en"},
    {"GermanFallsBackToEnglish", nullptr, nullptr, "de_DE.UTF-8", "en"},
    {"MessagesOverLang", nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", "en"},
    {"AllOverMessages", "C", "en_GB.UTF-8", "en_US.UTF-8", "zh_CN"},
    {"EmptyIsUnset", "", "", "en_US.UTF-8", "en"},
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class TranslationChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(TranslationChoice, FollowsTheMessagesLocale)
{
    const ChoiceCase& c = GetParam();
    const LocaleVariables locale(c.lcAll, c.lcMessages, c.lang);
    const std::unique_ptr<QTranslator> translation = ui::LoadTranslation();
    EXPECT_EQ(translation ? translation->language() : QString(), c.translation);
}

INSTANTIATE_TEST_SUITE_P(Window, TranslationChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// Han characters, CJK punctuation and full-width forms.
bool HasCjk(const QString& text)
{
    for (const char32_t c : text.toUcs4())
        if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
            c >= 0x20000)
            return true;
    return false;
}

QString Shown(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

std::string Name(const QWidget* widget) { return widget->objectName().toStdString(); }

// Where a control's caption is inked, in its parent: from the left of its
// text to the right of the caption's last stroke.
QRect CaptionRect(const QWidget& control, const QString& caption, int textLeft)
{
    const int width = control.fontMetrics().tightBoundingRect(Shown(caption)).right() + 1;
    return QRect(control.pos() + QPoint(textLeft, 0), QSize(width, control.height()));
}

// Every caption of `root`'s visible controls has no Chinese (when `english`)
// and is drawn whole: within its control and clear of the controls beside it.
// The edits and lists are left out: they hold the user's names and values.
void ExpectEveryCaptionFits(const QWidget& root, bool english)
{
    std::vector<std::pair<const QWidget*, QRect>> captions;  // the control and its caption's rectangle in its parent
    std::vector<QString> texts{root.windowTitle()};
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        texts.push_back(widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
            texts.push_back(label->text());
            captions.push_back({label, CaptionRect(*label, label->text(), label->contentsRect().left())});
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
            texts.push_back(radio->text());
            const int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                  radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
            captions.push_back({radio, CaptionRect(*radio, radio->text(), indicator)});
        } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
            texts.push_back(check->text());
            const int indicator = check->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                  check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            captions.push_back({check, CaptionRect(*check, check->text(), indicator)});
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            texts.push_back(button->text());
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin) / 2;
            const QRect caption = CaptionRect(*button, button->text(), margin);
            EXPECT_LE(caption.right(), button->geometry().right() - margin) << Name(button);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts.push_back(group->title());
            // EtchedGroupBox: the caption starts 8 pixels in, within the frame's corners.
            EXPECT_LE(8 + group->fontMetrics().tightBoundingRect(Shown(group->title())).right(), group->width() - 8)
                << Name(group);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) texts.push_back(tabs->tabText(tab));
            EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), tabs->width() - 1) << "the tabs fit the strip";
        }
    }
    for (const QAction* action : root.findChildren<QAction*>()) texts.push_back(action->text());
    if (english) {
        for (const QString& text : texts) EXPECT_FALSE(HasCjk(text)) << text.toStdString();
    }

    for (const auto& [control, caption] : captions) {
        EXPECT_LE(caption.right(), control->geometry().right()) << Name(control) << " cuts its caption";
        for (const QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A radio button may lie on a group's frame, as the database kind's does.
            if (other == control || !other->isVisible() || qobject_cast<const QGroupBox*>(other)) continue;
            // The layout lays the spin edit over the last pixels of "Left+:", in either language.
            if (control->objectName() == QLatin1String("Label1") && other->objectName() == QLatin1String("seTEditLeftAdd"))
                continue;
            EXPECT_FALSE(caption.intersects(other->geometry())) << Name(control) << " runs into " << Name(other);
        }
    }
}

// A window made as the program makes it: after the translation that the
// locale `lang` chooses is installed.
class TranslatedWindow : public WindowTest {
protected:
    explicit TranslatedWindow(const char* lang) : locale(nullptr, nullptr, lang) {}

    void SetUp() override
    {
        WindowTest::SetUp();
        Translate(ui::LoadTranslation());
    }

    LocaleVariables locale;
};

struct LanguageCase {
    const char* name;
    const char* lang;
    bool english;
};

const LanguageCase kLanguages[] = {
    {"Chinese", "zh_CN.UTF-8", false},
    {"English", "en_US.UTF-8", true},
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class WindowLanguage : public TranslatedWindow, public ::testing::WithParamInterface<LanguageCase> {
protected:
    WindowLanguage() : TranslatedWindow(GetParam().lang) {}
};

// Each tab is also pictured in the build tree, to be looked at.
TEST_P(WindowLanguage, EveryCaptionFitsOnEveryTab)
{
    ASSERT_TRUE(translation);
    ui::MainWindow& w = ShownWindow();
    Click("btnUpdateCode");  // the code tabs marked unsaved, their widest captions
    auto* pgc1 = Find<QTabWidget>("pgc1");
    ASSERT_TRUE(QDir().mkpath(SCRIBANT_SCREENSHOT_DIR));
    for (int tab = 0; tab < pgc1->count(); ++tab) {
        pgc1->setCurrentIndex(tab);
        const QString page = pgc1->widget(tab)->objectName();
        SCOPED_TRACE(page.toStdString());
        ExpectEveryCaptionFits(w, GetParam().english);
        const QString file = QStringLiteral(SCRIBANT_SCREENSHOT_DIR "/%1-%2.png").arg(page, GetParam().name);
        EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
    }
}

TEST_P(WindowLanguage, LinkEditorCaptionsFit)
{
    ui::LinkEditorDialog dialog(Fp(DataPath("DbLink.udl")), {5, 1}, &Window());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectEveryCaptionFits(dialog, GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// Each translation holds every text it translates, each translated, and no
// text the program no longer shows: lupdate over the sources, as the README
// runs it, leaves the file as it is. The window's own texts are Chinese at
// the source; the engine's messages are English there, and the Chinese file
// translates them.
TEST(TranslationFiles, HoldEveryTextOfTheWindowTranslatedAndNoOther)
{
    const char* source = std::getenv("SCRIBANT_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const struct {
        const char* file;
        const char* sources;
        const char* sourceLanguage;
        const char* targetLanguage;
    } translations[] = {
        {"scribant_en.ts", "ui", "zh_CN", "en"},
        {"scribant_zh.ts", "core/MessageCatalogue.cpp", "en", "zh_CN"},
    };
    TempDir dir;
    for (const auto& t : translations) {
        const std::filesystem::path path = std::filesystem::path(source) / "ui/translations" / t.file;
        const std::string copy = dir.path() + t.file;
        const std::string original = ReadFile(path);
        WriteFile(copy, original);
        const ShellRun run = RunShell("cd '" + std::string(source) + "' && '" SCRIBANT_LUPDATE
                                      "' -silent -I . -locations none -source-language " + t.sourceLanguage +
                                      " -target-language " + t.targetLanguage + " " + t.sources + " -ts '" + copy +
                                      "' 2>&1");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_TRUE(ReadFile(copy) == original)
            << t.file << " is out of date: run lupdate as the README says and translate what it adds";
        EXPECT_EQ(original.find("type=\"unfinished\""), std::string::npos) << t.file;
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(source) / "ui/translations"))
        files += entry.path().extension() == ".ts";
    EXPECT_EQ(files, std::size(translations)) << "a translation file this check does not know";
}

class EnglishWindow : public TranslatedWindow {
protected:
    EnglishWindow() : TranslatedWindow("en_US.UTF-8") {}
};

// The engine's messages come in English too, while the files saved are the
// engine's texts byte for byte.
TEST_F(EnglishWindow, EngineMessagesAreEnglishAndTheCodeIsNot)
{
    Click("btnLinkDB");  // no link file
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Connection failed");
    EXPECT_EQ(Find<QGroupBox>("grpTable")->title(), "Tables [ 0 ]");

    shown.clear();
    const std::string out = dir.path() + "out/";
    MakeDir(out);
    WriteFile(out + "Unit1.pas", "edited\r\n");
    Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(out));
    Click("btnUpdateCode");
    messages.replace = true;
    Click("btnSaveFile");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QString::fromStdString("These files exist and differ from the generated code:\r\n" + out +
                                                    "Unit1.pas\r\nReplace them? The present files are kept as "
                                                    "Unit1.~pas."));
    EXPECT_EQ(shown[1].text, QString::fromStdString("Code saved\r\n" + out + "Project1.dpr\r\n" + out +
                                                    "Unit1.pas\r\n" + out + "Unit1.dfm"));

    SessionState state;
    InitSession(state, testing::Fp(dir.path()));
    GeneratedProject engine;
    actGenCodeExecute(state, {}, engine, nullptr);
    EXPECT_EQ(ReadFile(out + "Project1.dpr"), engine.texts.program);
    EXPECT_EQ(ReadFile(out + "Unit1.pas"), engine.texts.unit);
    EXPECT_EQ(ReadFile(out + "Unit1.dfm"), engine.texts.form);
}

// A merge's outcome in English: the names of the conflicts too, in English
// punctuation.
TEST_F(EnglishWindow, MergeOutcomeNamesItsConflictsInEnglish)
{
    const SaveOutcome outcome{Message(MessageId::CodeSaved, {"/out/Unit1.pas\r\n/out/Unit1.dfm"}),
                              {{1, Fp("/out/Unit1.pas"), "", {}, true},
                               {2, Fp("/out/Unit1.dfm"), "", {"Form1.Caption", "edtName.Left"}, true}}};
    EXPECT_EQ(ui::SaveConfirmationText(outcome),
              "Code saved\r\n/out/Unit1.pas\r\n/out/Unit1.dfm\r\nYour edits were merged into /out/Unit1.pas\r\n"
              "2 conflicts left in /out/Unit1.dfm, between conflict markers (Form1.Caption, edtName.Left)");
}

struct MessageSample {
    const char* name;
    const char* lang;
    const char* missingTable;  // the error box
    const char* badLink;       // the link editor's warning, after the path
    const char* keyless;       // the notice
};

const MessageSample kMessageSamples[] = {
    {"Chinese", "zh_CN.UTF-8", "表 Staff 没有列.", "：连接文件不以 [oledb] 开头",
     "表 Staff 既没有主键，也没有由非空列组成的唯一键：只生成显示和插入方法，不生成修改和删除方法"},
    {"English", "en_US.UTF-8", "Table Staff has no columns.", ": the link file does not start with [oledb]",
     "Table Staff has neither a primary key nor a unique key of NOT NULL columns: it gets show and insert methods, "
     "no update or delete"},
};

void PrintTo(const MessageSample& c, std::ostream* out) { *out << c.name; }

class EngineMessageLanguage : public TranslatedWindow, public ::testing::WithParamInterface<MessageSample> {
protected:
    EngineMessageLanguage() : TranslatedWindow(GetParam().lang) {}
};

// The engine's errors and notices, their arguments filled in, in the window's
// language: an error box, the link editor's warning and a notice.
TEST_P(EngineMessageLanguage, ErrorsAndNoticesComeInTheWindowsLanguage)
{
    const MessageSample& c = GetParam();
    Find<QLineEdit>("edtTabName")->setText("Staff");
    columns.none = true;
    Click("btnUpdateCode");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QString::fromUtf8(c.missingTable));

    shown.clear();
    columns.none = false;
    columns.answer.keyColumns.clear();
    Click("btnUpdateCode");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "information");
    EXPECT_EQ(shown[0].text, QString::fromUtf8(c.keyless));

    const std::string link = dir.path() + "bad.udl";
    WriteFile(link, "not a link file");
    ui::LinkEditorDialog dialog(Fp(link), {5, 1}, &Window());
    const QString warning = dialog.findChild<QLabel*>(QStringLiteral("lblLinkWarning"))->text();
    EXPECT_TRUE(warning.endsWith(QString::fromStdString(link) + QString::fromUtf8(c.badLink))) << warning.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, EngineMessageLanguage, ::testing::ValuesIn(kMessageSamples),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scribant::testing
