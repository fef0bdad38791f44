#pragma once

#include <string>

#include "core/Message.h"
#include "core/MessageLocale.h"

namespace scribant::cli {

// The Chinese text of an engine message (UTF-8, with the source text's
// holes), worded as the window's Chinese translation words it.
const char* ChineseTextOf(MessageId id);

// An engine message as scribant-gen prints it, UTF-8: in Chinese for the
// programs' own language, else in the engine's source text, which is English.
std::string Shown(const Message& message, MessageLanguage language);

}  // namespace scribant::cli
