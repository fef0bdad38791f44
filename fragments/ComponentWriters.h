#pragma once

#include <cstddef>
#include <string_view>

#include "core/OutputProfile.h"
#include "core/FragmentBuffers.h"

namespace scribant {

// Each writer appends the component's field declaration to ControlDecls (one
// line, never cut) and its object block to ControlDfm. Captions and edit texts
// go into the form file as form-file string literals; names are used as given
// (callers make them valid identifiers). An edit's text is its name, or
// empty, and its declaration may carry a comment (the column name it was
// spelled from). A label's stored width is at least kLabelWidth; it sizes
// itself to its caption when the form runs.

// The sizes the writers give labels, edits and buttons.
inline constexpr int kLabelWidth = 50;
inline constexpr int kEditWidth = 121;
inline constexpr int kButtonWidth = 75;
inline constexpr int kButtonHeight = 25;

// Makes room for `count` more components in ControlDecls and ControlDfm, so
// placing many of them grows each list once instead of many times.
void ReserveComponents(FragmentBuffers& buffers, size_t count);

enum class EditText { Name, Empty };

void AddLabel(FragmentBuffers& buffers, int number, int left, int top, std::string_view caption,
              OutputProfile profile = OutputProfile::Delphi7, int width = kLabelWidth);
void AddEdit(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view comment = {},
             OutputProfile profile = OutputProfile::Delphi7, EditText text = EditText::Name);
void AddButton(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view caption,
               OutputProfile profile = OutputProfile::Delphi7);
// The same two with the caption already a form-file value (DfmStringValue),
// for callers that make many captions from one text.
void AddLabelWithValue(FragmentBuffers& buffers, int number, int left, int top, std::string_view captionValue,
                       OutputProfile profile = OutputProfile::Delphi7, int width = kLabelWidth);
void AddButtonWithValue(FragmentBuffers& buffers, int left, int top, std::string_view name,
                        std::string_view captionValue, OutputProfile profile = OutputProfile::Delphi7);
// A button whose OnClick event runs the form's method `handler`; the caller
// declares and writes the method.
void AddClickButton(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view caption,
                    std::string_view handler, OutputProfile profile = OutputProfile::Delphi7);
// A connection with the link's connection string when `defaults` has one:
// ADO then asks for the password when it connects (LoginPrompt, which
// DBLogDlg gives its dialog), unless Windows logs the user in.
void AddAdoConnection(FragmentBuffers& buffers, int left, int top, std::string_view name,
                      const ConnectionDefaults& defaults = {});
// The query's block is preceded by one empty line of ControlDfm.
void AddAdoQuery(FragmentBuffers& buffers, int left, int top, std::string_view name,
                 std::string_view connectionName);

// The Lazarus profile's database components. A connection comes with its
// transaction, named after it (TransactionName); a query is tied to both.
// Every connection connects through kBeforeConnectHandler, which the form
// declares once.
inline constexpr std::string_view kBeforeConnectHandler = "ConnectionBeforeConnect";
std::string TransactionName(std::string_view connectionName);  // con1 -> trn1, conMain1 -> trnMain1
void AddSqlConnection(FragmentBuffers& buffers, int left, int top, std::string_view name,
                      const ConnectionDefaults& defaults);
void AddSqlQuery(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view connectionName);

// How a profile writes its components.
struct ComponentStyle {
    OutputProfile profile = OutputProfile::Delphi7;
    ConnectionDefaults connection;  // the Lazarus profile's connections start with these
};

// The profile's connection (ADO, or SQLdb with its transaction) and query.
void AddConnection(FragmentBuffers& buffers, const ComponentStyle& style, int left, int top, std::string_view name);
void AddQuery(FragmentBuffers& buffers, const ComponentStyle& style, int left, int top, std::string_view name,
              std::string_view connectionName);

}  // namespace scribant
