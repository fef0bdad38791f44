#pragma once

// Table and column names in generated T-SQL (code-page text).

#include <string>
#include <string_view>

namespace scribant {

// SQL Server keeps identifiers to 128 characters.
inline constexpr size_t kSqlMaxNameLength = 128;

// Whether a word is one of SQL Server's reserved keywords (any case), those
// of SQL Server 2000 and of every later version.
bool IsTsqlReservedWord(std::string_view word);

// Whether a name may stand bare in a statement on every server: an ASCII
// letter or "_", then ASCII letters, digits, "_", "@", "$" and "#"; not a
// reserved keyword; 1 to 128 characters. Names with other characters,
// Chinese ones included, are not, so they are always bracketed, whatever the
// server's own idea of a letter.
bool IsRegularSqlIdentifier(std::string_view name);

// The name as a statement writes it: a regular name bare (Staff), any other
// in brackets with each "]" doubled ([Order Details], [a]]b], [select]).
// A "]" byte that trails a double-byte character is part of that character
// and is not doubled.
std::string SqlName(std::string_view name);

// The same with the standard delimiter: any other name in double quotes with
// each '"' doubled ("Order Details"), for clients such as SQLdb that look for
// ":name" parameters in a statement and skip only quoted text. Needs
// QUOTED_IDENTIFIER ON, which SQLdb's connection sets.
std::string QuotedSqlName(std::string_view name);

}  // namespace scribant
