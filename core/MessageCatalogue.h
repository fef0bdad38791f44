#pragma once

#include <cstddef>

namespace scribant {

// Every message the engine can show: errors, notices and confirmations. Each
// has one source text (English, code-page safe ASCII) with numbered holes
// %1..%9 for its arguments; the front ends word it in the user's language.
// Nouns that other messages name ("the %1 ...") are messages too, so they are
// translated with the sentence that holds them.
enum class MessageId {
    AsGiven,  // a text shown as it is in every language: a driver's words, a front end's own message
    InternalError,
    NoConversion,
    InvalidUtf8,
    CannotOpenFile,
    CannotCreateFile,
    UnableToWriteTo,
    ValueHoldsLineBreak,
    CannotCreateDirectory,

    NotAnIdentifier,
    SuffixMakesBadName,
    NameIsAlso,
    NameOfOtherKind,
    ProjectNameNoun,
    UnitNameNoun,
    FormNameNoun,
    FormClassNoun,
    QueryNameNoun,
    ConnectionNameNoun,
    EditSuffixNoun,
    ButtonSuffixNoun,
    ConnectionSuffixNoun,
    QuerySuffixNoun,
    UsedUnitNoun,

    NoColumnSource,
    TableHasNoColumns,
    KeylessTable,

    CodeSaved,
    CannotLoadLibgit2,
    NotInLibgit2,
    CannotCompare,

    ConnectionFailed,
    NotConnected,
    OdbcNotAvailable,
    UnknownDatabaseError,
    WithSqlState,
    CannotRead,
    CannotReadFrom,
    ServerVersionNoun,
    DefaultSchemaNoun,
    TableListNoun,
    DeclaredTableNamesNoun,
    ColumnsOfNoun,
    DeclaredColumnNamesOfNoun,
    KeysOfNoun,
    EveryColumnNoun,
    EveryDeclaredColumnNameNoun,
    EveryKeyNoun,
    SystemTablesNoun,
    CatalogueViewsNoun,
    NoObjectId,

    LinkFileAt,
    UnterminatedQuote,
    LinkNotText,
    PropertyWithoutEquals,
    PropertyWithoutName,
    TextAfterQuotedValue,
    NoOledbHeader,
    NoInitString,
    EmptyLinkFile,
    NotSqlServerProvider,
    NoDataSource,
    NoIntegratedSecurity,
};

inline constexpr size_t kMessageCount = static_cast<size_t>(MessageId::NoIntegratedSecurity) + 1;

// The Qt translation context of the source texts (the window translates them
// in it; the engine itself does not use Qt).
inline constexpr const char* kMessageContext = "Messages";

// The source text of a message, holes unfilled.
const char* SourceTextOf(MessageId id);

}  // namespace scribant
