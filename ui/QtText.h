#pragma once

#include <QString>
#include <string>

namespace scribant::ui {

// The engine's texts are code-page bytes; the window converts at its edge.
QString FromCodePage(const std::string& bytes);
std::string ToCodePage(const QString& text);

// A path (the file system's bytes) as the window shows it, and a path the
// user typed as the file system's bytes (UTF-8).
QString FromPath(const std::string& path);
std::string ToPath(const QString& text);

// A text with CR LF line breaks as a plain-text editor shows it ("\n"), and
// an editor's lines joined with CR LF again.
QString CrLfToLines(const QString& text);
QString LinesToCrLf(const QString& text);

}  // namespace scribant::ui
