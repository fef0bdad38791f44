/*
 * Words failures for the user, turning system paths into code-page text so that a message stays in
 * one encoding.
 */
#include "core/Error.h"

#include "core/CodePage.h"

namespace scribant {

std::string CannotOpenFile(const std::string& path) { return "Cannot open file " + SystemTextToCodePage(path); }
std::string CannotCreateFile(const std::string& path) { return "Cannot create file " + SystemTextToCodePage(path); }
std::string UnableToWriteTo(const std::string& path) { return "Unable to write to " + SystemTextToCodePage(path); }

std::string UserMessage(const std::exception& e)
{
    if (dynamic_cast<const ScribantError*>(&e)) return e.what();
    return "Internal error: the command was stopped";
}

std::string ErrorBoxText(const std::string& message)
{
    // Without the cast, where char is signed, a last byte such as 0xD0 would be negative and sort
    // before the full stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace scribant
