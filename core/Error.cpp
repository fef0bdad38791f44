/*
 * Builds the shared file messages from a path's engine text and turns exceptions into messages fit
 * for users.
 */
#include "core/Error.h"

namespace scribant {

Message CannotOpenFile(const FilePath& path) { return {MessageId::CannotOpenFile, {path.EngineText()}}; }
Message CannotCreateFile(const FilePath& path) { return {MessageId::CannotCreateFile, {path.EngineText()}}; }
Message UnableToWriteTo(const FilePath& path) { return {MessageId::UnableToWriteTo, {path.EngineText()}}; }

Message UserMessage(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const ScribantError*>(&e)) return error->Said();
    return Message(MessageId::InternalError);
}

std::string ErrorBoxText(const std::string& message)
{
    // Compared unsigned, so bytes from 0x80 up count as above ".": "Done" gains a full stop,
    // "Done!" does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace scribant
