#pragma once

#include <stdexcept>
#include <string>

#include "core/FilePath.h"
#include "core/Message.h"

namespace scribant {

// A failure that ends a command and is shown to the user: a message of the
// catalogue, whose arguments name the file, table or field concerned. what()
// is its source wording (code-page text), for logs. Every failure the program
// foresees is one of these or derives from it, so a front end catches one
// family.
class ScribantError : public std::runtime_error {
public:
    explicit ScribantError(Message message) : std::runtime_error(SourceWording(message)), message_(std::move(message))
    {
    }
    // What the failure says, for the front end to word.
    const Message& Said() const { return message_; }

private:
    Message message_;
};

// What the user is told of a failure: a ScribantError's message; for any
// other exception (a fault of the program, such as an index out of range)
// a fixed one, since the library's words mean nothing to the user.
Message UserMessage(const std::exception& e);

// The three file messages every front end shows, with the full path as
// their argument.
Message CannotOpenFile(const FilePath& path);
Message CannotCreateFile(const FilePath& path);
Message UnableToWriteTo(const FilePath& path);

// The error box text: a full stop is added when the last byte sorts after "."
// (letters, digits and double-byte characters get one; ".", ")", "!" or a
// blank do not).
std::string ErrorBoxText(const std::string& message);

}  // namespace scribant
