/*
 * Converts paths to and from engine text and splits or joins them at "/", working on the bytes
 * alone without asking the file system.
 */
#include "core/FilePath.h"

#include "core/CodePage.h"

namespace scribant {

FilePath FilePath::FromEngineText(std::string_view text) { return FilePath(CodePageToUtf8(text)); }

std::string FilePath::EngineText() const { return SystemTextToCodePage(bytes_); }

FilePath FilePath::AsDirectory() const { return bytes_.ends_with('/') ? *this : FilePath(bytes_ + '/'); }

// Without a slash, npos + 1 wraps to 0 and the whole name is kept; "a/" gives an empty name.
FilePath FilePath::FileName() const { return FilePath(bytes_.substr(bytes_.rfind('/') + 1)); }

FilePath FilePath::Directory() const
{
    const size_t slash = bytes_.rfind('/');
    return FilePath(slash == std::string::npos ? std::string() : bytes_.substr(0, slash + 1));
}

FilePath Join(const FilePath& dir, const FilePath& name)
{
    const std::string& bytes = dir.Utf8();
    if (bytes.empty() || bytes.ends_with('/')) return FilePath::FromUtf8(bytes + name.Utf8());
    return FilePath::FromUtf8(bytes + '/' + name.Utf8());
}

}  // namespace scribant
