#pragma once

#include <QString>
#include <string>

class QTextDocument;

namespace scribant::ui {

// A code memo's document costs time and memory per paragraph (block) when it
// is filled and laid out, and little per character: the largest form file
// has 334,000 lines. So a long text comes with its lines gathered into about
// this many paragraphs, the lines inside one parted by U+2028, which the memo
// shows, wraps and copies as a line break like any other.
inline constexpr qsizetype kMemoParagraphs = 8192;

// The engine's CR LF code-page text as a memo's document holds it: each CR LF
// becomes a line separator (U+2028), or a paragraph separator (U+2029) after
// every n-th line, n the least that keeps to kMemoParagraphs. A text of fewer
// lines keeps one line per paragraph.
QString MemoTextFromCodePage(const std::string& bytes);

// A memo's text as code-page bytes: every line and paragraph break becomes
// CR LF, every other character stays (no-break spaces too, which
// toPlainText would make spaces). Reading it lays nothing out.
std::string CodePageFromMemo(const QTextDocument& document);

}  // namespace scribant::ui
