#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scribant {

// What the generated project is for: Delphi 7 on Windows (VCL and ADO), or
// Lazarus on Linux (LCL and SQLdb).
enum class OutputProfile { Delphi7, Lazarus };

// What a generated connection starts with, from the link file. A Lazarus
// connection: the server as SQLdb names it ("host" or "host:port"), the
// database and the login. A Delphi one: the link's ADO connection string
// without its password (empty without a link), and whether it logs in with
// the user's Windows account, so that no password is asked for. The password
// is never generated into a project.
struct ConnectionDefaults {
    std::string hostName;
    std::string databaseName;
    std::string userName;
    std::string adoConnectionString;
    std::string adoProvider;
    bool integratedSecurity = false;
};

// The files of a profile: where its templates lie below the data directory
// and the extensions of what it writes.
struct ProfileFiles {
    std::string_view templateDir;  // "SBTemplates/"
    std::string_view programExt;   // ".dpr"
    std::string_view formExt;      // ".dfm"
    std::string_view projectExt;   // Lazarus's ".lpi"; empty when the profile has none
};

const ProfileFiles& FilesOf(OutputProfile profile);

// "delphi7" or "lazarus", as the settings file and the command line spell it.
std::string_view ProfileName(OutputProfile profile);
std::optional<OutputProfile> ProfileNamed(std::string_view name);

// The bytes a file of the profile holds for a text of the engine (code page,
// CR LF): Delphi 7 reads them as they are; Lazarus reads UTF-8, with the
// line breaks of Linux.
std::string FileBytes(OutputProfile profile, std::string_view text);
// The engine's text of a file's bytes, the reverse of FileBytes.
std::string EngineText(OutputProfile profile, std::string_view bytes);

}  // namespace scribant
