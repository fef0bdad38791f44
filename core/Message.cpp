/*
 * Turns a message into text by wording nested message arguments first, in the same language, then
 * filling the holes of the outer text in one pass.
 */
#include "core/Message.h"

#include <ostream>

namespace scribant {

namespace {

// `text` with each %1..%9 replaced by its argument; a hole without one stays.
std::string FilledHoles(std::string_view text, const std::vector<std::string>& arguments)
{
    std::string filled;
    for (size_t i = 0; i < text.size(); ++i) {
        // "%2" gives index 1. "%0" wraps to a huge size_t, and "%5" with two arguments gives 4, so
        // both fail the range test and are copied unchanged. Only one digit is read: "%12" is hole
        // 1, then a "2".
        const size_t hole = i + 1 < text.size() && text[i] == '%' ? size_t(text[i + 1] - '1') : arguments.size();
        if (hole < arguments.size()) {
            filled += arguments[hole];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace

MessageArgument::MessageArgument(const Message& message) : message_(std::make_shared<const Message>(message)) {}

bool MessageArgument::operator==(const MessageArgument& other) const
{
    // Messages compare by content, not by pointer, and a message never equals a plain text.
    if (message_ || other.message_) return message_ && other.message_ && *message_ == *other.message_;
    return text_ == other.text_;
}

std::string Worded(const Message& message, const MessageTexts& texts)
{
    std::vector<std::string> arguments;
    for (const MessageArgument& argument : message.arguments)
        arguments.push_back(argument.message_ ? Worded(*argument.message_, texts) : argument.text_);
    return FilledHoles(texts(message.id), arguments);
}

std::string SourceWording(const Message& message)
{
    return Worded(message, [](MessageId id) { return std::string(SourceTextOf(id)); });
}

Message AsGiven(std::string text) { return Message(MessageId::AsGiven, {std::move(text)}); }

std::ostream& operator<<(std::ostream& out, const Message& message) { return out << SourceWording(message); }

}  // namespace scribant
