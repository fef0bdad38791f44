#pragma once

#include <string_view>

namespace scribant {

// The Pascal the data-access generators write, as it stands in
// dataaccess/pascal/ (the build compiles the files in): snippets with named
// holes, read by PascalSnippet.
extern const std::string_view kAdoMethodsPascal;     // AdoMethods.pas: the Delphi profile's methods
extern const std::string_view kSqldbMethodsPascal;   // SqldbMethods.pas: the Lazarus profile's methods
extern const std::string_view kTableButtonsPascal;   // TableButtons.pas: the buttons' handlers
extern const std::string_view kTextReadersPascal;    // TextReaders.pas: the handlers' readers of edit texts
extern const std::string_view kValueHelpersPascal;   // ValueHelpers.pas: the methods' value writers

}  // namespace scribant
