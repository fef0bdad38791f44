#pragma once

#include <string>
#include <string_view>

#include "core/FragmentBuffers.h"
#include "core/ProjectNames.h"

namespace scribant {

// Replaces every "<#name>" (letters compared without regard to ASCII case)
// by `value`, inserted unchanged and not searched again by this call.
std::string ReplacePlaceholder(std::string_view text, std::string_view name, std::string_view value);

// The three fills: each a function of the template text, the project's names
// and the texts written for it. Placeholders a fill does not handle stay as
// they are. The unit and form fills may move a buffer's text into the result
// rather than copy it, leaving that buffer empty: they do so when the buffer
// alone fills one placeholder and has room for the whole result.
std::string FillDpr(std::string_view text, const ProjectNames& names);
std::string FillPas(std::string_view text, const ProjectNames& names, FragmentBuffers& buffers);
std::string FillDfm(std::string_view text, const ProjectNames& names, FragmentBuffers& buffers);

// Where the control buffers' texts begin in the filled unit and form file:
// the size of the filled text before the template's first <#AddControl> or
// <#AddControlDfm>, 0 when it has none. A head of that size in the buffer
// lets the fill move no byte of it; the hint only saves work, the text does
// not depend on it.
size_t UnitControlsOffset(std::string_view text, const ProjectNames& names, const FragmentBuffers& buffers);
size_t FormControlsOffset(std::string_view text, const ProjectNames& names, const FragmentBuffers& buffers);

}  // namespace scribant
