#pragma once

#include <exception>
#include <string>

namespace scribant::testing {

// The message of the `Error` that `action` throws, to compare with what the
// user is shown. Anything else reads so that the comparison fails clearly.
template <class Error, class Action>
std::string ThrownMessage(Action&& action)
{
    try {
        action();
    } catch (const Error& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("(another exception: ") + e.what() + ")";
    }
    return "(nothing thrown)";
}

}  // namespace scribant::testing
