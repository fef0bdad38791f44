#include "core/Error.h"

#include "core/CodePage.h"

namespace scribant {

Message CannotOpenFile(const std::string& path) { return {MessageId::CannotOpenFile, {SystemTextToCodePage(path)}}; }
Message CannotCreateFile(const std::string& path) { return {MessageId::CannotCreateFile, {SystemTextToCodePage(path)}}; }
Message UnableToWriteTo(const std::string& path) { return {MessageId::UnableToWriteTo, {SystemTextToCodePage(path)}}; }

Message UserMessage(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const ScribantError*>(&e)) return error->Said();
    return Message(MessageId::InternalError);
}

std::string ErrorBoxText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace scribant
