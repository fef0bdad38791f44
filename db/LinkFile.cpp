#include "db/LinkFile.h"

#include <algorithm>

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/FileIo.h"
#include "core/Text.h"

namespace scribant {

namespace {

constexpr std::string_view kHeader = "[oledb]";
constexpr std::string_view kComment = "; Everything after this line is an OLE DB initstring";

// Reads a quoted value starting at text[pos] (the quote); moves pos past it.
std::string ReadQuoted(std::string_view text, size_t& pos)
{
    const char quote = text[pos++];
    std::string value;
    while (pos < text.size()) {
        char c = text[pos++];
        if (c != quote) {
            value += c;
        } else if (pos < text.size() && text[pos] == quote) {
            value += quote;
            ++pos;
        } else {
            return value;
        }
    }
    throw LinkFileError(Message(MessageId::UnterminatedQuote));
}

bool NeedsQuotes(std::string_view value)
{
    // Unquoted, a semicolon would end the value, a quote at its start would open a quoted one, and
    // blanks at its ends would be trimmed when read back.
    return value.find_first_of(";\"'") != std::string_view::npos || TrimBlanks(value).size() != value.size();
}

// The file's text as code page: UTF-16LE with BOM as written by Windows, or
// UTF-8 (with or without BOM) as a hand-written file may be.
std::string FileText(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE")) return Utf16ToCodePage(UnpackUtf16Le(bytes.substr(2)));
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    try {
        return Utf8ToCodePage(bytes);
    } catch (const ScribantError&) {
        throw LinkFileError(Message(MessageId::LinkNotText));
    }
}

}  // namespace

std::optional<std::string> InitString::Get(std::string_view key) const
{
    for (const auto& [k, v] : properties_)
        if (EqualsIgnoringAsciiCase(k, key)) return v;
    return std::nullopt;
}

bool InitString::IsTrue(std::string_view key) const
{
    const auto value = Get(key);
    return value && (EqualsIgnoringAsciiCase(*value, "true") || EqualsIgnoringAsciiCase(*value, "yes"));
}

void InitString::Set(std::string_view key, std::string_view value)
{
    for (auto& [k, v] : properties_)
        if (EqualsIgnoringAsciiCase(k, key)) {
            // The property keeps its place and the spelling of its key. When a link names a key
            // twice, the later value therefore wins, in the place of the first.
            v = value;
            return;
        }
    properties_.emplace_back(key, value);
}

void InitString::Remove(std::string_view key)
{
    std::erase_if(properties_, [&](const auto& p) { return EqualsIgnoringAsciiCase(p.first, key); });
}

InitString ParseInitString(std::string_view text)
{
    InitString init;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eq = text.find('=', pos);
        size_t semi = text.find(';', pos);
        if (eq == std::string_view::npos || (semi != std::string_view::npos && semi < eq)) {
            std::string_view rest = TrimBlanks(text.substr(pos, semi == std::string_view::npos ? semi : semi - pos));
            if (!rest.empty()) throw LinkFileError(Message(MessageId::PropertyWithoutEquals));
            if (semi == std::string_view::npos) break;
            pos = semi + 1;
            continue;
        }
        std::string key(TrimBlanks(text.substr(pos, eq - pos)));
        if (key.empty()) throw LinkFileError(Message(MessageId::PropertyWithoutName));
        pos = eq + 1;
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
        std::string value;
        if (pos < text.size() && IsQuote(text[pos])) {
            value = ReadQuoted(text, pos);
            size_t end = text.find(';', pos);
            if (!TrimBlanks(text.substr(pos, end == std::string_view::npos ? end : end - pos)).empty())
                throw LinkFileError(Message(MessageId::TextAfterQuotedValue, {key}));
            pos = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            size_t end = text.find(';', pos);
            value = TrimBlanks(text.substr(pos, end == std::string_view::npos ? end : end - pos));
            pos = end == std::string_view::npos ? text.size() : end + 1;
        }
        init.Set(key, value);
    }
    return init;
}

std::string FormatInitString(const InitString& init)
{
    std::string text;
    for (const auto& [key, value] : init.Properties()) {
        if (!text.empty()) text += ';';
        text += key;
        text += '=';
        if (!NeedsQuotes(value)) {
            text += value;
            continue;
        }
        // Double quotes are used for each value that needs them, with inner ones doubled, which is
        // the form ReadQuoted undoes.
        text += '"';
        for (char c : value) {
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

InitString ParseLinkFileBytes(std::string_view bytes)
{
    const std::string text = FileText(bytes);
    bool header = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line = TrimBlanks(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        if (line.empty()) continue;
        if (!header) {
            if (!EqualsIgnoringAsciiCase(line, kHeader)) throw LinkFileError(Message(MessageId::NoOledbHeader));
            header = true;
        } else if (line.front() != ';') {
            return ParseInitString(line);
        }
    }
    throw LinkFileError(Message(header ? MessageId::NoInitString : MessageId::EmptyLinkFile));
}

InitString ReadLinkFile(const FilePath& path)
{
    auto bytes = ReadFileBytes(path);
    if (!bytes) throw LinkFileError(CannotOpenFile(path));
    try {
        return ParseLinkFileBytes(*bytes);
    } catch (const LinkFileError& e) {
        throw LinkFileError(Message(MessageId::LinkFileAt, {path.EngineText(), e.Said()}));
    }
}

std::string LinkFileBytes(const InitString& init)
{
    const std::string text =
        std::string(kHeader) + "\r\n" + std::string(kComment) + "\r\n" + FormatInitString(init) + "\r\n";
    // FileText recognises UTF-16 by these two bytes, so they must come first for the file to be
    // read back.
    return "\xFF\xFE" + PackUtf16Le(DecodeToUtf16(text));
}

void WriteLinkFile(const FilePath& path, const InitString& init)
{
    WriteFileAtomic(path, LinkFileBytes(init), CannotCreateFile(path), WriteOptions{0600, true});
}

}  // namespace scribant
