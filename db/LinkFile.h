#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/FilePath.h"

namespace scribant {

// The init string of a data link: ordered key=value properties. Keys compare
// without regard to ASCII case; values are code-page text.
class InitString {
public:
    std::optional<std::string> Get(std::string_view key) const;
    // Whether a yes-or-no property is on: "True" or "Yes" in any case.
    bool IsTrue(std::string_view key) const;
    // Updates the first property of that key, or adds it at the end.
    void Set(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    const std::vector<std::pair<std::string, std::string>>& Properties() const { return properties_; }

private:
    std::vector<std::pair<std::string, std::string>> properties_;
};

// Parses "Provider=SQLOLEDB.1;Data Source=host;Password=\"a;b\"": pairs
// separated by ";", blanks around keys and values dropped, a value may be
// quoted with " or ' (the quote doubled inside). Throws LinkFileError.
InitString ParseInitString(std::string_view text);
// The inverse: values that need it are quoted, so parsing gives them back.
std::string FormatInitString(const InitString& init);

// The link file or its init string cannot be used. The message never holds
// a password.
class LinkFileError : public ScribantError {
public:
    using ScribantError::ScribantError;
};

// A standard Data Link file: UTF-16LE with BOM, "[oledb]", a comment line,
// then the init string. Throws LinkFileError when the file is missing,
// unreadable, empty or malformed.
InitString ReadLinkFile(const FilePath& path);
InitString ParseLinkFileBytes(std::string_view bytes);
std::string LinkFileBytes(const InitString& init);
// Written atomically with mode 0600: it may hold a password. Throws
// ScribantError "Cannot create file <path>".
void WriteLinkFile(const FilePath& path, const InitString& init);

}  // namespace scribant
