#pragma once

#include <string>
#include <string_view>

#include "core/SessionState.h"

namespace scribant {

// Replaces every "<#name>" (letters compared without regard to ASCII case)
// by `value`, inserted unchanged and not searched again by this call.
std::string ReplacePlaceholder(std::string_view text, std::string_view name, std::string_view value);

// The three fills: each a function of the template text and the session.
// Placeholders a fill does not handle stay as they are.
std::string FillDpr(std::string_view text, const SessionState& state);
std::string FillPas(std::string_view text, const SessionState& state);
std::string FillDfm(std::string_view text, const SessionState& state);
// The same, except that the control buffer's text may be moved into the
// result instead of copied, leaving the buffer empty: for generate, which
// needs the buffers no more, and whose form file is mostly that buffer.
std::string TakingFillDfm(std::string_view text, SessionState& state);

}  // namespace scribant
