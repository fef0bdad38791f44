#pragma once

#include <string>

namespace scribant::testing {

// A fresh directory below /tmp, removed with its content at the end of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory's path (UTF-8 on disk), ending in "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// File helpers for tests; paths are UTF-8.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
void MakeDir(const std::string& path);

// A data directory for a test session: the real templates copied into
// dir/data/SBTemplates and dir/data/LazarusTemplates, no settings file.
void CopyTemplates(const std::string& dataDir);

}  // namespace scribant::testing
