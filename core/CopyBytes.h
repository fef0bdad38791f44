#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace scribant {

// Copies `n` bytes that do not overlap, returning the end of the copy. Short
// runs, the usual case in generated lines, are copied with a few fixed-size
// loads and stores in place of a library call; each of the two chunks of a
// size class covers one end, and they overlap in the middle.
inline char* CopyBytes(char* out, const char* in, size_t n)
{
    const auto pair = [&]<typename Chunk>(Chunk) {
        Chunk head, tail;
        std::memcpy(&head, in, sizeof(Chunk));
        std::memcpy(&tail, in + n - sizeof(Chunk), sizeof(Chunk));
        std::memcpy(out, &head, sizeof(Chunk));
        std::memcpy(out + n - sizeof(Chunk), &tail, sizeof(Chunk));
    };
    if (n >= 16) {
        if (n > 32) return static_cast<char*>(std::memcpy(out, in, n)) + n;
        struct Chunk16 {
            uint64_t a, b;
        };
        pair(Chunk16{});
    } else if (n >= 8) {
        pair(uint64_t{});
    } else if (n >= 4) {
        pair(uint32_t{});
    } else if (n > 0) {
        out[0] = in[0];
        out[n / 2] = in[n / 2];
        out[n - 1] = in[n - 1];
    }
    return out + n;
}

}  // namespace scribant
