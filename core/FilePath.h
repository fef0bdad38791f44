#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace scribant {

// A file system path: the bytes the kernel takes, UTF-8 by convention but
// kept as given, so a directory whose name is not UTF-8 works as any other.
// It is a type of its own so that an engine text (code page) never reaches
// the file system, nor a path a message, without one of the conversions
// below: the front ends make paths from what the user typed or the system
// gave (FromUtf8), the settings file's save path is a code-page text
// (FromEngineText), and a message or the window shows a path as engine text
// (EngineText).
class FilePath {
public:
    FilePath() = default;  // empty: a save directory left empty is the current one

    // Bytes from the system or a UTF-8 front end (the command line, the
    // environment, Qt), taken as they are.
    static FilePath FromUtf8(std::string bytes) { return FilePath(std::move(bytes)); }
    // A code-page text naming a path; invalid bytes become U+FFFD.
    static FilePath FromEngineText(std::string_view text);

    // The bytes for the file system and for a terminal.
    const std::string& Utf8() const { return bytes_; }
    // The path as engine text, for a message; bytes that are not UTF-8 are
    // kept, so a name written in GBK reads as its characters.
    std::string EngineText() const;

    bool Empty() const { return bytes_.empty(); }
    // The same path ending in "/", as the session keeps its directories.
    FilePath AsDirectory() const;
    // What follows the last "/" (all of it when there is none).
    FilePath FileName() const;
    // What comes before the file name, with its "/"; empty for a bare name.
    FilePath Directory() const;

    auto operator<=>(const FilePath&) const = default;

private:
    explicit FilePath(std::string bytes) : bytes_(std::move(bytes)) {}
    std::string bytes_;
};

// `name` inside `dir`: joined with one "/" unless `dir` ends in one; an
// empty `dir` means the current directory, giving `name` as it is.
FilePath Join(const FilePath& dir, const FilePath& name);

}  // namespace scribant
