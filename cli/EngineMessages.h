#pragma once

#include <string>

#include "core/MessageLocale.h"

namespace scribant::cli {

// A message of the engine (code-page text) as scribant-gen prints it: UTF-8,
// and in English each line that is one of the engine's fixed (Chinese) texts;
// the other lines (paths, names) stay as they are.
std::string EngineMessage(const std::string& codePageText, MessageLanguage language);

}  // namespace scribant::cli
