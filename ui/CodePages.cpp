/*
 * Builds the three code tabs and carries text between their memos and the engine's project texts,
 * converting from and to the code page on the way. Tabs, memos and texts are matched by position
 * alone: program, unit, form. Whether a tab is unsaved is kept nowhere but in its caption, so what
 * ShowCaptions last set decides what Unsaved answers.
 */
#include "ui/CodePages.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ui/CodeMemo.h"
#include "ui/MemoText.h"
#include "ui/QtText.h"

namespace scribant::ui {

namespace {

struct CodePageNames {
    const char* page;
    const char* memo;
    const char* caption;
};

// The order here fixes the indexes into memos_ and tabIndexes_ that the other methods write out as
// 0, 1 and 2.
constexpr std::array<CodePageNames, 3> kPages{{
    {"tsDpr", "mmoDpr", ".Dpr"},
    {"tsPas", "mmoPas", ".Pas"},
    {"tsDfm", "mmoDfm", ".Dfm"},
}};

const QString kUnsavedMarker = QStringLiteral(" *");

// Compares the lengths first: reading a document's whole text costs a copy.
bool Holds(const QTextDocument& document, const QString& text)
{
    // A document counts one closing paragraph separator beyond its text, hence the + 1: "abc"
    // counts 4, an empty memo 1.
    return document.characterCount() == text.size() + 1 && document.toRawText() == text;
}

void ShowText(CodeMemo& memo, const std::string& bytes)
{
    const QString text = MemoTextFromCodePage(bytes);
    // Setting equal text again would still reset the cursor and undo history and raise Changed.
    if (!Holds(*memo.document(), text)) memo.setPlainText(text);
}

}  // namespace

CodePages::CodePages(QTabWidget* tabs) : QObject(tabs), tabs_(tabs)
{
    for (size_t i = 0; i < kPages.size(); ++i) {
        auto* page = new QWidget(tabs);
        page->setObjectName(QString::fromLatin1(kPages[i].page));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        memos_[i] = new CodeMemo(page);
        memos_[i]->setObjectName(QString::fromLatin1(kPages[i].memo));
        layout->addWidget(memos_[i]);
        // Tabs may already stand before these, so the index addTab returns is kept; inserting or
        // removing an earlier tab later would make it stale.
        tabIndexes_[i] = tabs->addTab(page, QString::fromLatin1(kPages[i].caption));
        connect(memos_[i], &CodeMemo::textChanged, this, &CodePages::Changed);
    }
}

ProjectTexts CodePages::Texts() const
{
    auto bytes = [](const CodeMemo* memo) { return CodePageFromMemo(*memo->document()); };
    return {bytes(memos_[0]), bytes(memos_[1]), bytes(memos_[2]), {}};
}

void CodePages::ShowTexts(const ProjectTexts& texts)
{
    ShowText(*memos_[0], texts.program);
    ShowText(*memos_[1], texts.unit);
    ShowText(*memos_[2], texts.form);
}

void CodePages::Clear()
{
    for (CodeMemo* memo : memos_) {
        // Blocks textChanged for this memo until the end of the pass, so the connection to Changed
        // stays silent.
        const QSignalBlocker quiet(memo);
        memo->clear();
    }
}

void CodePages::ShowCaptions(const TabCaptions& captions)
{
    tabs_->setTabText(tabIndexes_[0], FromCodePage(captions.tsDpr));
    tabs_->setTabText(tabIndexes_[1], FromCodePage(captions.tsPas));
    tabs_->setTabText(tabIndexes_[2], FromCodePage(captions.tsDfm));
}

bool CodePages::Unsaved() const
{
    for (int index : tabIndexes_)
        if (tabs_->tabText(index).endsWith(kUnsavedMarker)) return true;
    return false;
}

}  // namespace scribant::ui
