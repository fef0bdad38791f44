#pragma once

#include <QString>
#include <string>

#include "core/FilePath.h"

namespace scribant::ui {

// The engine's texts are code-page bytes; the window converts at its edge.
QString FromCodePage(const std::string& bytes);
std::string ToCodePage(const QString& text);

// A path as the window shows it, and the path the user typed (UTF-8 on disk).
QString FromPath(const FilePath& path);
FilePath ToPath(const QString& text);

// A text with CR LF line breaks as a plain-text editor shows it ("\n"), and
// an editor's lines joined with CR LF again.
QString CrLfToLines(const QString& text);
QString LinesToCrLf(const QString& text);

}  // namespace scribant::ui
