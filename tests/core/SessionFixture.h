#pragma once

#include <gtest/gtest.h>

#include "core/SessionState.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

namespace scribant::testing {

// A session whose AppDir is a fresh temporary directory holding data/ with
// the real templates and no settings file.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CopyTemplates(dir.path() + "data");
        InitSession(state, testing::Fp(dir.path()));
    }
    std::string DataPath(const std::string& name) const { return dir.path() + "data/" + name; }
    std::string SettingsText() const { return ReadFile(DataPath("sbset.ini")); }

    TempDir dir;
    SessionState state;
};

}  // namespace scribant::testing
