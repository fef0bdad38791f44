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
// The same two, except that a buffer's text may be moved into the result
// instead of copied, leaving that buffer empty: for generate, which needs
// the buffers no more. A buffer is used so when it alone fills one
// placeholder and has room for the whole result.
std::string TakingFillPas(std::string_view text, SessionState& state);
std::string TakingFillDfm(std::string_view text, SessionState& state);

// Where the control buffers' texts begin in the filled unit and form file:
// the size of the filled text before the template's first <#AddControl> or
// <#AddControlDfm>, 0 when it has none. A head of that size in the buffer
// lets the taking fill move no byte of it; the hint only saves work, the
// text does not depend on it.
size_t UnitControlsOffset(std::string_view text, const SessionState& state);
size_t FormControlsOffset(std::string_view text, const SessionState& state);

}  // namespace scribant
