#pragma once

#include <cstddef>
#include <string_view>

#include "core/SessionState.h"

namespace scribant {

// Each writer appends the component's field declaration to ControlDecls (one
// line, never cut) and its object block to ControlDfm. Captions and edit texts
// go into the form file as form-file string literals; names are used as given
// (callers make them valid identifiers). An edit's text is its name, and its
// declaration may carry a comment (the column name it was spelled from).

// Makes room for `count` more components in ControlDecls and ControlDfm, so
// placing many of them grows each list once instead of many times.
void ReserveComponents(FragmentBuffers& buffers, size_t count);

void AddLabel(FragmentBuffers& buffers, int number, int left, int top, std::string_view caption);
void AddEdit(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view comment = {});
void AddButton(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view caption);
// The same two with the caption already a form-file value (DfmStringValue),
// for callers that make many captions from one text.
void AddLabelWithValue(FragmentBuffers& buffers, int number, int left, int top, std::string_view captionValue);
void AddButtonWithValue(FragmentBuffers& buffers, int left, int top, std::string_view name,
                        std::string_view captionValue);
void AddAdoConnection(FragmentBuffers& buffers, int left, int top, std::string_view name);
// The query's block is preceded by one empty line of ControlDfm.
void AddAdoQuery(FragmentBuffers& buffers, int left, int top, std::string_view name,
                 std::string_view connectionName);

}  // namespace scribant
