/*
 * Decides whether a table or column name can stand bare in generated T-SQL and puts delimiters
 * around it when it cannot. Both public writers share one routine, which copies a regular name
 * unchanged after testing its length, its characters and the reserved word list. Any other name is
 * walked in GB18030 characters, so a byte equal to the closing delimiter is doubled only where it
 * is a character by itself. No state is kept between calls.
 */
#include "fragments/SqlNames.h"

#include "fragments/AsciiWords.h"

namespace scribant {

namespace {

// Sorted as LessIgnoringAsciiCase orders them.
constexpr std::string_view kReservedWords[] = {
    "add", "all", "alter", "and", "any", "as", "asc", "authorization", "backup", "begin", "between",
    "break", "browse", "bulk", "by", "cascade", "case", "check", "checkpoint", "close", "clustered",
    "coalesce", "collate", "column", "commit", "compute", "constraint", "contains", "containstable",
    "continue", "convert", "create", "cross", "current", "current_date", "current_time",
    "current_timestamp", "current_user", "cursor", "database", "dbcc", "deallocate", "declare",
    "default", "delete", "deny", "desc", "disk", "distinct", "distributed", "double", "drop", "dummy",
    "dump", "else", "end", "errlvl", "escape", "except", "exec", "execute", "exists", "exit",
    "external", "fetch", "file", "fillfactor", "for", "foreign", "freetext", "freetexttable", "from",
    "full", "function", "goto", "grant", "group", "having", "holdlock", "identity", "identity_insert",
    "identitycol", "if", "in", "index", "inner", "insert", "intersect", "into", "is", "join", "key",
    "kill", "left", "like", "lineno", "load", "merge", "national", "nocheck", "nonclustered", "not",
    "null", "nullif", "of", "off", "offsets", "on", "open", "opendatasource", "openquery",
    "openrowset", "openxml", "option", "or", "order", "outer", "over", "percent", "pivot", "plan",
    "precision", "primary", "print", "proc", "procedure", "public", "raiserror", "read", "readtext",
    "reconfigure", "references", "replication", "restore", "restrict", "return", "revert", "revoke",
    "right", "rollback", "rowcount", "rowguidcol", "rule", "save", "schema", "securityaudit", "select",
    "semantickeyphrasetable", "semanticsimilaritydetailstable", "semanticsimilaritytable",
    "session_user", "set", "setuser", "shutdown", "some", "statistics", "system_user", "table",
    "tablesample", "textsize", "then", "to", "top", "tran", "transaction", "trigger", "truncate",
    "try_convert", "tsequal", "union", "unique", "unpivot", "update", "updatetext", "use", "user",
    "values", "varying", "view", "waitfor", "when", "where", "while", "with", "writetext",
};
// The build stops if a word is added out of order. "_" (0x5F) sorts below the lower-case letters,
// so "identity_insert" has to stand before "identitycol".
static_assert(std::ranges::is_sorted(kReservedWords, LessIgnoringAsciiCase{}));

bool IsNameCharacter(char c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c == '@' || c == '$' || c == '#';
}

// A position past the end counts as out of range, so CharacterLength can look three bytes ahead in
// a text cut off inside a character.
bool InRange(std::string_view text, size_t at, unsigned char low, unsigned char high)
{
    if (at >= text.size()) return false;
    const auto byte = static_cast<unsigned char>(text[at]);
    return byte >= low && byte <= high;
}

// The number of bytes of the GB18030 character at text[at]: one below 0x80;
// a lead byte (0x81-0xFE) takes a trail byte (0x40-0xFE but 0x7F) or, after a
// digit, a lead and a digit more. A byte that starts no valid sequence counts
// alone.
size_t CharacterLength(std::string_view text, size_t at)
{
    if (!InRange(text, at, 0x81, 0xFE)) return 1;
    if (InRange(text, at + 1, 0x40, 0xFE) && text[at + 1] != '\x7F') return 2;
    // Digits lie below the two-byte trail range, so the second byte tells the two forms apart. 81
    // 30 81 30 is one character of four bytes; in 81 30 41 the third byte fails and 0x81 counts
    // alone.
    if (InRange(text, at + 1, 0x30, 0x39) && InRange(text, at + 2, 0x81, 0xFE) && InRange(text, at + 3, 0x30, 0x39))
        return 4;
    return 1;
}

}  // namespace

bool IsTsqlReservedWord(std::string_view word) { return InWordList(kReservedWords, word); }

bool IsRegularSqlIdentifier(std::string_view name)
{
    // The empty test has to come before name[0] is read. The limit counts bytes, which equal
    // characters in a name that gets through, since the loop below admits ASCII only.
    if (name.empty() || name.size() > kSqlMaxNameLength) return false;
    if (!IsAsciiLetter(name[0]) && name[0] != '_') return false;
    for (char c : name)
        if (!IsNameCharacter(c)) return false;
    return !IsTsqlReservedWord(name);
}

namespace {

// A name that is not regular between `open` and `close`, each `close` inside
// doubled (a byte that trails a double-byte character is part of it).
std::string Delimited(std::string_view name, char open, char close)
{
    if (IsRegularSqlIdentifier(name)) return std::string(name);
    std::string delimited(1, open);
    for (size_t at = 0; at < name.size();) {
        const size_t length = CharacterLength(name, at);
        delimited += name.substr(at, length);
        // "]" is 0x5D, inside the trail range: the pair 81 5D is copied whole and gets no second
        // "]", while a]b becomes [a]]b].
        if (length == 1 && name[at] == close) delimited += close;
        at += length;
    }
    return delimited + close;
}

}  // namespace

std::string SqlName(std::string_view name) { return Delimited(name, '[', ']'); }

std::string QuotedSqlName(std::string_view name) { return Delimited(name, '"', '"'); }

}  // namespace scribant
