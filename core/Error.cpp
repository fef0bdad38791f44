#include "core/Error.h"

namespace scribant {

std::string CannotOpenFile(const std::string& path) { return "Cannot open file " + path; }
std::string CannotCreateFile(const std::string& path) { return "Cannot create file " + path; }
std::string UnableToWriteTo(const std::string& path) { return "Unable to write to " + path; }

std::string ErrorBoxText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace scribant
