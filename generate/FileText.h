#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/OutputProfile.h"

namespace scribant {

// The bytes of a saved file, typed by their encoding. A Delphi 7 file holds
// code-page bytes with CR LF breaks, a Lazarus file UTF-8 with LF breaks;
// shown on a terminal, compared or merged, each needs its own handling, so
// the two are distinct types and a function written for one does not take
// the other.
template <typename Encoding>
class FileText {
public:
    FileText() = default;
    explicit FileText(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes_; }
    bool operator==(const FileText&) const = default;

private:
    std::string bytes_;
};

struct CodePageEncoding;
struct Utf8Encoding;
using CodePageFileText = FileText<CodePageEncoding>;  // a Delphi 7 file
using Utf8FileText = FileText<Utf8Encoding>;          // a Lazarus file

// A file's bytes as its profile holds them.
using AnyFileText = std::variant<CodePageFileText, Utf8FileText>;

// Bytes read from a file of the profile.
AnyFileText FileTextOf(OutputProfile profile, std::string bytes);
// The bytes a file of the profile holds for a text of the engine.
AnyFileText WrittenFileText(OutputProfile profile, std::string_view engineText);

std::string_view BytesOf(const AnyFileText& text);
// The text as engine text (code page, CR LF), for the window.
std::string EngineTextOf(const AnyFileText& text);

// The text in UTF-8, for a terminal.
std::string TerminalText(const CodePageFileText& text);
inline const std::string& TerminalText(const Utf8FileText& text) { return text.Bytes(); }
std::string TerminalText(const AnyFileText& text);

}  // namespace scribant
