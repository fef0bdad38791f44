/*
 * Gives tests a scratch directory and the file operations to fill and inspect it. The directory
 * lives as long as its TempDir object, while the free functions work on whatever path they are
 * given and throw when a file cannot be opened.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace scribant::testing {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "scribant-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in place, so pattern holds the real
    // path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Tests make files and directories read-only; give write access back first.
    for (auto& entry : fs::recursive_directory_iterator(path_, ec))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The loop visits only what lies below path_, so the directory itself needs its own call;
    // without write access its entries could not be removed.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps CR LF pairs as they are, so comparisons see the exact bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << bytes;
}

// Missing parents are made too, and a directory that already exists is no error.
void MakeDir(const std::string& path) { fs::create_directories(path); }

void CopyTemplates(const std::string& dataDir)
{
    const char* source = std::getenv("SCRIBANT_SOURCE_DIR");
    if (!source) throw std::runtime_error("SCRIBANT_SOURCE_DIR is not set");
    fs::create_directories(dataDir);
    for (const char* templates : {"SBTemplates", "LazarusTemplates"})
        fs::copy(fs::path(source) / "data" / templates, fs::path(dataDir) / templates,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace scribant::testing
