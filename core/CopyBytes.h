#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace scribant {

namespace copy_bytes {

// Copies 1 to 2 chunks' worth of bytes as two chunks, one at each end; they
// overlap in the middle when n is less than two chunks.
template <typename Chunk>
inline void BothEnds(char* out, const char* in, size_t n)
{
    Chunk head, tail;
    std::memcpy(&head, in, sizeof(Chunk));
    std::memcpy(&tail, in + n - sizeof(Chunk), sizeof(Chunk));
    std::memcpy(out, &head, sizeof(Chunk));
    std::memcpy(out + n - sizeof(Chunk), &tail, sizeof(Chunk));
}

struct Chunk16 {
    uint64_t a, b;
};

}  // namespace copy_bytes

// Copies `n` bytes that do not overlap, returning the end of the copy. Short
// runs, the usual case in generated lines, are copied with a few fixed-size
// loads and stores in place of a library call.
inline char* CopyBytes(char* out, const char* in, size_t n)
{
    using namespace copy_bytes;
    if (n > 32)
        std::memcpy(out, in, n);
    else if (n >= 16)
        BothEnds<Chunk16>(out, in, n);
    else if (n >= 8)
        BothEnds<uint64_t>(out, in, n);
    else if (n >= 4)
        BothEnds<uint32_t>(out, in, n);
    else if (n > 0) {
        out[0] = in[0];
        out[n / 2] = in[n / 2];
        out[n - 1] = in[n - 1];
    }
    return out + n;
}

}  // namespace scribant
