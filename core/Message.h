#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageCatalogue.h"

namespace scribant {

struct Message;

// What fills one hole of a message: a text as it is (code-page text: a path,
// a table's name, a driver's words), or a message, worded in the same
// language as the one that holds it.
class MessageArgument {
public:
    MessageArgument(std::string text) : text_(std::move(text)) {}
    MessageArgument(const char* text) : text_(text) {}
    MessageArgument(const Message& message);

    bool operator==(const MessageArgument& other) const;

private:
    friend std::string Worded(const Message& message, const std::function<std::string(MessageId)>& texts);
    std::string text_;
    std::shared_ptr<const Message> message_;  // set when the argument is a message
};

// A message as the engine gives it: which one, and its arguments in the
// order of its holes. Front ends word it; the engine keeps it as it is.
struct Message {
    Message(MessageId messageId, std::vector<MessageArgument> messageArguments = {})
        : id(messageId), arguments(std::move(messageArguments))
    {
    }
    bool operator==(const Message&) const = default;

    MessageId id;
    std::vector<MessageArgument> arguments;
};

// Each message's text in one language, as code-page text with its holes.
using MessageTexts = std::function<std::string(MessageId)>;

// The message in the language of `texts`: each hole %n filled with its
// argument, in one pass, so an argument's own "%2" stays as it is.
std::string Worded(const Message& message, const MessageTexts& texts);

// The message in its source text, which errors give as what().
std::string SourceWording(const Message& message);

// A text shown as it is in every language (MessageId::AsGiven).
Message AsGiven(std::string text);

// The source wording, for logs and test failures.
std::ostream& operator<<(std::ostream& out, const Message& message);

}  // namespace scribant
