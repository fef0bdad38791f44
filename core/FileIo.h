#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/FilePath.h"
#include "core/Message.h"

namespace scribant {

// Paths are FilePath (the file system's own bytes from end to end); only at
// the edges where people read or type text is a path converted.

// The whole file as bytes; nothing when it cannot be opened or read (missing,
// a directory, no permission).
std::optional<std::string> ReadFileBytes(const FilePath& path);

// Whether anything (file, directory, ...) exists at the path.
bool PathExists(const FilePath& path);

// Whether the file or directory may be written: permitted, and with some
// write bit set (so read-only stays read-only for root too).
bool IsWritablePath(const FilePath& path);

// Whether WriteFileAtomic may replace the file (links followed): its directory
// is writable and it is missing or a writable regular file.
bool IsReplaceable(const FilePath& path);

// Whether a regular file (or a directory) is there, following symbolic links.
bool IsRegularFile(const FilePath& path);
bool IsDirectory(const FilePath& path);

// The permission bits of the file (links followed); nothing when absent.
std::optional<unsigned> FileMode(const FilePath& path);

// Makes the directory unless it is one already; its parent must exist.
// Returns whether a directory is there afterwards.
bool MakeDirectory(const FilePath& path);

struct WriteOptions {
    // Mode of a newly created file; an existing file keeps its own mode.
    unsigned newFileMode = 0666;  // reduced by the umask
    bool forceMode = false;       // apply newFileMode even over an existing file's mode, ignoring the umask
};

// Replaces the file's content atomically: the bytes go to a temporary file in
// the same directory, which is then renamed over the target, so a failed
// write leaves the previous file whole; when a file is replaced, its new
// bytes are on the disk before the rename. A target that is a symbolic link is
// written through: the file it points to is replaced, in its own directory,
// and the link stays. An existing file that is not writable is not replaced.
// Throws ScribantError with `failureMessage` on any failure.
void WriteFileAtomic(const FilePath& path, std::string_view bytes, const Message& failureMessage,
                     const WriteOptions& options = {});

// Directory of the running executable, ending in "/".
FilePath ExecutableDir();

}  // namespace scribant
