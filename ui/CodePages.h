#pragma once

#include <QObject>
#include <array>

#include "generate/Commands.h"
#include "core/ProjectSettings.h"

class QTabWidget;

namespace scribant::ui {

class CodeMemo;

// The three code tabs tsDpr, tsPas and tsDfm, each filled by its memo
// (mmoDpr, mmoPas, mmoDfm). The memos show the engine's CR LF texts as lines
// (a long text's lines gathered into fewer paragraphs, see MemoText.h) and
// give them back with CR LF line breaks.
class CodePages : public QObject {
    Q_OBJECT

public:
    // Adds the three tabs, captioned ".Dpr", ".Pas" and ".Dfm".
    explicit CodePages(QTabWidget* tabs);

    ProjectTexts Texts() const;
    // Gives each memo its text where it differs, which raises Changed.
    void ShowTexts(const ProjectTexts& texts);
    // Empties the memos without raising Changed.
    void Clear();
    void ShowCaptions(const TabCaptions& captions);
    // Whether a tab carries the unsaved marker " *".
    bool Unsaved() const;

signals:
    // The text of a memo changed, typed or set.
    void Changed();

private:
    QTabWidget* tabs_;
    std::array<CodeMemo*, 3> memos_{};
    std::array<int, 3> tabIndexes_{};
};

}  // namespace scribant::ui
