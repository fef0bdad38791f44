#include "core/FileIo.h"

#include <algorithm>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Error.h"

namespace scribant {

namespace {

// Writes in pieces of 1 MiB: on ext4, 10 MB written in 64 KiB pieces took a
// fifth longer, and in one piece of 10 MB no less.
constexpr size_t kWritePiece = 1024 * 1024;

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), std::min(bytes.size(), kWritePiece));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

mode_t CurrentUmask()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The mode the replaced file should carry.
mode_t TargetMode(const std::string& path, const WriteOptions& options)
{
    if (options.forceMode) return options.newFileMode;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    return options.newFileMode & ~CurrentUmask();
}

// Writable for us: permitted, and with some write bit set. Root passes every
// permission check, so without the second test a read-only file or directory
// would not stay read-only when the program runs as root.
bool IsWritable(const std::string& path, const struct stat& st)
{
    return ::access(path.c_str(), W_OK) == 0 && (st.st_mode & 0222) != 0;
}

std::string ParentDir(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names once symbolic links are followed, so that a write
// replaces the file a link points to instead of the link. A dangling link
// gives the path it points to (the file is made there); a loop ends after 40
// links, on a path the write then refuses.
std::string FollowLinks(std::string path)
{
    for (int links = 0; links < 40; ++links) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::string target(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0) break;
        target.resize(static_cast<size_t>(n));
        path = target.front() == '/' ? target : ParentDir(path) + "/" + target;
    }
    return path;
}

// The target may be replaced when its directory is writable and it is either
// missing or a writable regular file.
bool TargetReplaceable(const std::string& path)
{
    struct stat dir {};
    const std::string parent = ParentDir(path);
    if (::stat(parent.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode) || !IsWritable(parent, dir)) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode) && IsWritable(path, st);
}

}  // namespace

std::optional<std::string> ReadFileBytes(const FilePath& path)
{
    int fd = ::open(path.Utf8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // A directory opens but does not read; a file without any read bit stays
    // unreadable for root too, as a read-only one stays unwritable.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0444) == 0) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool IsWritablePath(const FilePath& path)
{
    struct stat st {};
    return ::stat(path.Utf8().c_str(), &st) == 0 && IsWritable(path.Utf8(), st);
}

bool PathExists(const FilePath& path)
{
    struct stat st {};
    return ::lstat(path.Utf8().c_str(), &st) == 0;
}

bool IsReplaceable(const FilePath& path) { return TargetReplaceable(FollowLinks(path.Utf8())); }

bool IsRegularFile(const FilePath& path)
{
    struct stat st {};
    return ::stat(path.Utf8().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const FilePath& path)
{
    struct stat st {};
    return ::stat(path.Utf8().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<unsigned> FileMode(const FilePath& path)
{
    struct stat st {};
    if (::stat(path.Utf8().c_str(), &st) != 0) return std::nullopt;
    return st.st_mode & 07777;
}

bool MakeDirectory(const FilePath& path)
{
    ::mkdir(path.Utf8().c_str(), 0777);
    return IsDirectory(path);
}

void WriteFileAtomic(const FilePath& path, std::string_view bytes, const Message& failureMessage,
                     const WriteOptions& options)
{
    const std::string target = FollowLinks(path.Utf8());
    if (!TargetReplaceable(target)) throw ScribantError(failureMessage);
    const mode_t mode = TargetMode(target, options);
    // The new bytes reach the disk before they replace a file, so a crash
    // can never leave an emptied file where a whole one was. A new file has
    // nothing to lose and is not waited for.
    const bool replacing = PathExists(FilePath::FromUtf8(target));

    std::string tempPath = target + ".XXXXXX";
    int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) throw ScribantError(failureMessage);

    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && (!replacing || ::fsync(fd) == 0);
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        throw ScribantError(failureMessage);
    }
}

FilePath ExecutableDir()
{
    std::string target(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", target.data(), target.size());
    if (n <= 0) return FilePath::FromUtf8("./");
    target.resize(static_cast<size_t>(n));
    return FilePath::FromUtf8(std::move(target)).Directory();
}

}  // namespace scribant
