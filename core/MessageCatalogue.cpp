/*
 * Keeps the source texts in a constant table indexed directly by the number of the id, so a lookup
 * needs no search and no allocation. That is right only while entry i belongs to the id whose
 * value is i, and a check run during compilation stops the build when the order breaks.
 * SourceWording takes its texts from here, one for the message and one for each message nested in
 * its arguments. The texts leave with %1, %2 still in them, since filling the holes is left to
 * Worded.
 */
#include "core/MessageCatalogue.h"

#include <iterator>

// Marks a source text for Qt's lupdate, which reads this file to list the
// texts the window's translations translate. Named as Qt names it so lupdate
// finds it; it gives the text as it is.
#define QT_TRANSLATE_NOOP(context, text) text

namespace scribant {

namespace {

// Pairs a text with the id it is for. The lookup reads only the text; the id is what lets the
// order be checked, since a bare list of strings could not show that two of them were swapped.
struct SourceText {
    // Must equal the entry's own index: InvalidUtf8 is 3, counted from 0, so it stands fourth in
    // the table.
    MessageId id;
    // Points to a string literal, which lives as long as the program, so nobody frees it. Hole
    // numbers follow the order of the message's arguments, so renumbering them changes which
    // argument lands where. Qt looks a translation up by context and source text, so a reworded
    // text no longer matches its old translations until they are updated too.
    const char* text;
};

// In the order of MessageId, which the check below holds to.
constexpr SourceText kSourceTexts[] = {
    {MessageId::AsGiven, QT_TRANSLATE_NOOP("Messages", "%1")},
    {MessageId::InternalError, QT_TRANSLATE_NOOP("Messages", "Internal error: the command was stopped")},
    {MessageId::NoConversion, QT_TRANSLATE_NOOP("Messages", "No conversion from %1 to %2")},
    {MessageId::InvalidUtf8, QT_TRANSLATE_NOOP("Messages", "Invalid UTF-8 text")},
    {MessageId::CannotOpenFile, QT_TRANSLATE_NOOP("Messages", "Cannot open file %1")},
    {MessageId::CannotCreateFile, QT_TRANSLATE_NOOP("Messages", "Cannot create file %1")},
    {MessageId::UnableToWriteTo, QT_TRANSLATE_NOOP("Messages", "Unable to write to %1")},
    {MessageId::ValueHoldsLineBreak,
     QT_TRANSLATE_NOOP("Messages", "Unable to write to %1: the value of %2 holds a line break")},
    {MessageId::CannotCreateDirectory, QT_TRANSLATE_NOOP("Messages", "Cannot create directory %1")},

    {MessageId::NotAnIdentifier, QT_TRANSLATE_NOOP("Messages", "The %1 \"%2\" is not a valid Delphi identifier")},
    {MessageId::SuffixMakesBadName,
     QT_TRANSLATE_NOOP("Messages", "The %1 \"%2\" makes the name \"%3\", which is not a valid Delphi identifier")},
    {MessageId::NameIsAlso, QT_TRANSLATE_NOOP("Messages", "The %1 \"%2\" is also the %3")},
    {MessageId::NameOfOtherKind, QT_TRANSLATE_NOOP("Messages", "The %1 \"%2\" is the name of another kind of component")},
    {MessageId::ProjectNameNoun, QT_TRANSLATE_NOOP("Messages", "project name")},
    {MessageId::UnitNameNoun, QT_TRANSLATE_NOOP("Messages", "unit name")},
    {MessageId::FormNameNoun, QT_TRANSLATE_NOOP("Messages", "form name")},
    {MessageId::FormClassNoun, QT_TRANSLATE_NOOP("Messages", "form class")},
    {MessageId::QueryNameNoun, QT_TRANSLATE_NOOP("Messages", "query name")},
    {MessageId::ConnectionNameNoun, QT_TRANSLATE_NOOP("Messages", "connection name")},
    {MessageId::EditSuffixNoun, QT_TRANSLATE_NOOP("Messages", "edit name suffix")},
    {MessageId::ButtonSuffixNoun, QT_TRANSLATE_NOOP("Messages", "button name suffix")},
    {MessageId::ConnectionSuffixNoun, QT_TRANSLATE_NOOP("Messages", "connection name suffix")},
    {MessageId::QuerySuffixNoun, QT_TRANSLATE_NOOP("Messages", "query name suffix")},
    {MessageId::UsedUnitNoun, QT_TRANSLATE_NOOP("Messages", "name of a unit the project uses")},

    {MessageId::NoColumnSource, QT_TRANSLATE_NOOP("Messages", "No column source for table %1")},
    {MessageId::TableHasNoColumns, QT_TRANSLATE_NOOP("Messages", "Table %1 has no columns")},
    {MessageId::KeylessTable,
     QT_TRANSLATE_NOOP("Messages", "Table %1 has neither a primary key nor a unique key of NOT NULL columns: it gets "
                                   "show and insert methods, no update or delete")},

    {MessageId::CodeSaved, QT_TRANSLATE_NOOP("Messages", "Code saved\r\n%1")},
    {MessageId::CannotLoadLibgit2, QT_TRANSLATE_NOOP("Messages", "Cannot load %1, which merges and compares texts: %2")},
    {MessageId::NotInLibgit2, QT_TRANSLATE_NOOP("Messages", "Cannot find %1 in libgit2")},
    {MessageId::CannotCompare, QT_TRANSLATE_NOOP("Messages", "Cannot compare %1")},

    {MessageId::ConnectionFailed, QT_TRANSLATE_NOOP("Messages", "Connection failed")},
    {MessageId::NotConnected, QT_TRANSLATE_NOOP("Messages", "Not connected to a database")},
    {MessageId::OdbcNotAvailable, QT_TRANSLATE_NOOP("Messages", "ODBC is not available")},
    {MessageId::UnknownDatabaseError, QT_TRANSLATE_NOOP("Messages", "unknown database error")},
    {MessageId::WithSqlState, QT_TRANSLATE_NOOP("Messages", "%1 (SQLSTATE %2)")},
    {MessageId::CannotRead, QT_TRANSLATE_NOOP("Messages", "Cannot read %1: %2")},
    {MessageId::CannotReadFrom, QT_TRANSLATE_NOOP("Messages", "Cannot read %1 from the %2: %3")},
    {MessageId::ServerVersionNoun, QT_TRANSLATE_NOOP("Messages", "the server's version")},
    {MessageId::DefaultSchemaNoun, QT_TRANSLATE_NOOP("Messages", "the login's default schema")},
    {MessageId::TableListNoun, QT_TRANSLATE_NOOP("Messages", "the table list")},
    {MessageId::DeclaredTableNamesNoun, QT_TRANSLATE_NOOP("Messages", "the declared table names")},
    {MessageId::ColumnsOfNoun, QT_TRANSLATE_NOOP("Messages", "the columns of table %1")},
    {MessageId::DeclaredColumnNamesOfNoun, QT_TRANSLATE_NOOP("Messages", "the declared column names of table %1")},
    {MessageId::KeysOfNoun, QT_TRANSLATE_NOOP("Messages", "the keys of table %1")},
    {MessageId::EveryColumnNoun, QT_TRANSLATE_NOOP("Messages", "the columns of every table")},
    {MessageId::EveryDeclaredColumnNameNoun, QT_TRANSLATE_NOOP("Messages", "the declared column names of every table")},
    {MessageId::EveryKeyNoun, QT_TRANSLATE_NOOP("Messages", "the keys of every table")},
    {MessageId::SystemTablesNoun, QT_TRANSLATE_NOOP("Messages", "SQL Server 2000 system tables")},
    {MessageId::CatalogueViewsNoun, QT_TRANSLATE_NOOP("Messages", "catalogue views")},
    {MessageId::NoObjectId, QT_TRANSLATE_NOOP("Messages", "The server gave no object id for the table, but \"%1\"")},

    {MessageId::LinkFileAt, QT_TRANSLATE_NOOP("Messages", "%1: %2")},
    {MessageId::UnterminatedQuote, QT_TRANSLATE_NOOP("Messages", "unterminated quoted value in the link")},
    {MessageId::LinkNotText, QT_TRANSLATE_NOOP("Messages", "the link file is neither UTF-16 nor UTF-8 text")},
    {MessageId::PropertyWithoutEquals, QT_TRANSLATE_NOOP("Messages", "a property of the link has no \"=\"")},
    {MessageId::PropertyWithoutName, QT_TRANSLATE_NOOP("Messages", "a property of the link has no name")},
    {MessageId::TextAfterQuotedValue, QT_TRANSLATE_NOOP("Messages", "text after the quoted value of %1")},
    {MessageId::NoOledbHeader, QT_TRANSLATE_NOOP("Messages", "the link file does not start with [oledb]")},
    {MessageId::NoInitString, QT_TRANSLATE_NOOP("Messages", "the link file holds no init string")},
    {MessageId::EmptyLinkFile, QT_TRANSLATE_NOOP("Messages", "the link file is empty")},
    {MessageId::NotSqlServerProvider,
     QT_TRANSLATE_NOOP("Messages", "the link's provider %1 is not a SQL Server provider")},
    {MessageId::NoDataSource, QT_TRANSLATE_NOOP("Messages", "the link names no Data Source")},
    {MessageId::NoIntegratedSecurity,
     QT_TRANSLATE_NOOP("Messages",
                       "integrated Windows security is not available here; the link needs a user and password")},
};

// Must stay constexpr, as the static_assert below evaluates it. With NoConversion and InvalidUtf8
// swapped the sizes still agree, but at i = 2 the id found is 3 and the result is false.
constexpr bool InIdOrder()
{
    // Notices an entry left out or one too many. kMessageCount is computed from
    // NoIntegratedSecurity, so an id appended after that one must take its place there to be
    // counted. Past this test the loop's bound is also the table's length, so it covers the whole
    // table and stays inside it.
    if (std::size(kSourceTexts) != kMessageCount) return false;
    // A right count is not enough: one entry repeated in place of another keeps it. Matching each
    // index to its id rules out gaps, repeats and swaps together.
    for (size_t i = 0; i < kMessageCount; ++i)
        if (static_cast<size_t>(kSourceTexts[i].id) != i) return false;
    return true;
}
// An id inserted among the others needs its entry at the same position; otherwise the build stops
// here, instead of later messages showing their neighbour's text.
static_assert(InIdOrder(), "every MessageId has its source text, in the order of the enumeration");

}  // namespace

// CannotOpenFile is 4, so it gives "Cannot open file %1". The order check covers the table, not
// the argument: the id must be one of the enumerators, as another number cast to MessageId would
// index outside the table.
const char* SourceTextOf(MessageId id) { return kSourceTexts[static_cast<size_t>(id)].text; }

}  // namespace scribant
