#pragma once

#include <stdexcept>
#include <string>

namespace scribant {

// A failure that ends a command and is shown to the user. The message is
// code-page text and names the file, table or field concerned. Every failure
// the program foresees is one of these or derives from it, so a front end
// catches one family.
class ScribantError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the user is told of a failure: a ScribantError's message; for any
// other exception (a fault of the program, such as an index out of range)
// a fixed text, since the library's words mean nothing to the user.
std::string UserMessage(const std::exception& e);

// The three file messages every front end shows, with the full path (as the
// file system spells it) filled in.
std::string CannotOpenFile(const std::string& path);
std::string CannotCreateFile(const std::string& path);
std::string UnableToWriteTo(const std::string& path);

// The error box text: a full stop is added when the last byte sorts after "."
// (letters, digits and double-byte characters get one; ".", ")", "!" or a
// blank do not).
std::string ErrorBoxText(const std::string& message);

}  // namespace scribant
