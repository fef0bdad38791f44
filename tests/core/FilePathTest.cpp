// Paths: a type of their own, made from engine text or the system's bytes
// only on purpose, and joined and taken apart as the save and the session do.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "core/Error.h"
#include "core/FileIo.h"
#include "core/FilePath.h"
#include "tests/support/TestText.h"

namespace scribant {
namespace {

using testing::Cp;
using testing::Fp;

// An engine text never silently becomes a path, and a path never silently
// becomes a text: every crossing is a named conversion.
static_assert(!std::is_convertible_v<std::string, FilePath>);
static_assert(!std::is_convertible_v<const char*, FilePath>);
static_assert(!std::is_convertible_v<std::string_view, FilePath>);
static_assert(!std::is_constructible_v<FilePath, std::string>);
static_assert(!std::is_constructible_v<FilePath, const char*>);
static_assert(!std::is_convertible_v<FilePath, std::string>);
static_assert(!std::is_convertible_v<FilePath, std::string_view>);
static_assert(!std::is_constructible_v<std::string, FilePath>);
static_assert(!std::is_assignable_v<FilePath&, std::string>);  // such as the session's SavePath
// Nor does the file API, or a file message, take a text.
static_assert(!std::is_invocable_v<decltype(&ReadFileBytes), std::string>);
static_assert(!std::is_invocable_v<decltype(&IsDirectory), const char*>);
static_assert(!std::is_invocable_v<decltype(&WriteFileAtomic), std::string, std::string_view, Message, WriteOptions>);
static_assert(!std::is_invocable_v<decltype(&CannotOpenFile), std::string>);
static_assert(!std::is_invocable_v<decltype(&Join), FilePath, std::string>);
static_assert(std::is_invocable_v<decltype(&Join), FilePath, FilePath>);

// The code page's bytes become UTF-8 on disk, and a message reads the path
// in the code page again; a name in GBK bytes (not UTF-8) keeps its bytes on
// disk and still reads as its characters.
TEST(FilePath, CrossesBetweenEngineTextAndTheFileSystemByName)
{
    const FilePath fromText = FilePath::FromEngineText(Cp("/srv/代码/"));
    EXPECT_EQ(fromText.Utf8(), "/srv/代码/");
    EXPECT_EQ(fromText, Fp("/srv/代码/"));
    EXPECT_EQ(fromText.EngineText(), Cp("/srv/代码/"));

    const FilePath gbkName = Fp(Cp("/tmp/输出"));
    EXPECT_EQ(gbkName.Utf8(), Cp("/tmp/输出"));
    EXPECT_EQ(gbkName.EngineText(), Cp("/tmp/输出"));
    EXPECT_EQ(FilePath::FromEngineText("a\x80").Utf8(), "a\xEF\xBF\xBD");
}

TEST(FilePath, JoinsWithOneSlashAndAnEmptyDirectoryIsTheCurrentOne)
{
    struct Case {
        const char* dir;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/out", "Unit1.pas", "/out/Unit1.pas"},
        {"/out/", "Unit1.pas", "/out/Unit1.pas"},
        {"", "Unit1.pas", "Unit1.pas"},
        {"/", "Unit1.pas", "/Unit1.pas"},
        {"输出", "员工", "输出/员工"},
        {"/data/", "SBTemplates/", "/data/SBTemplates/"},
    };
    for (const auto& c : cases) EXPECT_EQ(Join(Fp(c.dir), Fp(c.name)), Fp(c.joined)) << c.dir << " + " << c.name;
}

TEST(FilePath, SplitsIntoDirectoryAndFileName)
{
    struct Case {
        const char* path;
        const char* directory;
        const char* fileName;
    } cases[] = {
        {"/out/Unit1.pas", "/out/", "Unit1.pas"},
        {"Unit1.pas", "", "Unit1.pas"},
        {"/out/", "/out/", ""},
        {"/Unit1.pas", "/", "Unit1.pas"},
        {"输出/.scribant/员工.pas", "输出/.scribant/", "员工.pas"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fp(c.path).Directory(), Fp(c.directory)) << c.path;
        EXPECT_EQ(Fp(c.path).FileName(), Fp(c.fileName)) << c.path;
        EXPECT_EQ(Join(Fp(c.path).Directory(), Fp(c.path).FileName()), Fp(c.path)) << c.path;
    }
}

TEST(FilePath, AsDirectoryEndsInOneSlash)
{
    EXPECT_EQ(Fp("/opt/scribant").AsDirectory(), Fp("/opt/scribant/"));
    EXPECT_EQ(Fp("/opt/scribant/").AsDirectory(), Fp("/opt/scribant/"));
    EXPECT_TRUE(FilePath().Empty());
}

}  // namespace
}  // namespace scribant
