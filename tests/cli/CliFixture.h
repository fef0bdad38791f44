#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "cli/Cli.h"
#include "tests/support/TempDir.h"

namespace scribant::testing {

struct CliRun {
    int status;
    std::string out, err;
};

// scribant-gen run in-process on a data directory with the real templates,
// its messages in English, the engine's source texts (LanguageTest runs the
// program under each locale).
class CliTest : public ::testing::Test {
protected:
    void SetUp() override { CopyTemplates(dataDir); }
    CliRun Gen(std::vector<std::string> args, bool progress = false)
    {
        args.insert(args.begin(), {"--data-dir", dataDir});
        std::ostringstream out, err;
        int status = cli::RunCli(args, out, err, progress, MessageLanguage::English);
        return {status, out.str(), err.str()};
    }
    TempDir dir;
    std::string dataDir = dir.path() + "data";
};

}  // namespace scribant::testing
