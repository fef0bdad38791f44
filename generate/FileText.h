#pragma once

#include <memory>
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
    explicit FileText(std::string bytes)
        : owned_(std::make_shared<const std::string>(std::move(bytes))), bytes_(*owned_)
    {
    }
    // The bytes of a text that outlives this one and every copy of it (a
    // tab's): megabytes at the largest inputs, so neither copied here nor
    // when the text is copied.
    static FileText Viewing(const std::string& bytes)
    {
        FileText text;
        text.bytes_ = bytes;
        return text;
    }

    std::string_view Bytes() const { return bytes_; }
    bool operator==(const FileText& other) const { return bytes_ == other.bytes_; }

private:
    std::shared_ptr<const std::string> owned_;  // shared by the copies
    std::string_view bytes_;
};

struct CodePageEncoding;
struct Utf8Encoding;
using CodePageFileText = FileText<CodePageEncoding>;  // a Delphi 7 file
using Utf8FileText = FileText<Utf8Encoding>;          // a Lazarus file

// A file's bytes as its profile holds them.
using AnyFileText = std::variant<CodePageFileText, Utf8FileText>;

// Bytes read from a file of the profile.
AnyFileText FileTextOf(OutputProfile profile, std::string bytes);
// The bytes a file of the profile holds for a text of the engine; for
// Delphi 7, which writes engine text as it is, a view of `engineText`,
// which must outlive it.
AnyFileText WrittenFileText(OutputProfile profile, const std::string& engineText);

std::string_view BytesOf(const AnyFileText& text);
// The text as engine text (code page, CR LF), for the window.
std::string EngineTextOf(const AnyFileText& text);

// The text in UTF-8, for a terminal.
std::string TerminalText(const CodePageFileText& text);
inline std::string TerminalText(const Utf8FileText& text) { return std::string(text.Bytes()); }
std::string TerminalText(const AnyFileText& text);

}  // namespace scribant
