#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace scribant::fuzz {

// Splits the fuzzer's bytes into pieces at a separator byte, so one input
// feeds several arguments.
inline std::vector<std::string> Pieces(const uint8_t* data, size_t size, char separator = '\x01')
{
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < size; ++i) {
        if (static_cast<char>(data[i]) == separator)
            pieces.emplace_back();
        else
            pieces.back() += static_cast<char>(data[i]);
    }
    return pieces;
}

// A property that failed: abort so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            __builtin_fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);   \
            std::abort();                                                                       \
        }                                                                                       \
    } while (0)

}  // namespace scribant::fuzz
