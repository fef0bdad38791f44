#pragma once

// Regenerating an edited project as a user does it: generate Staff and save;
// edit the unit (a unit added to the uses clause, a private field, a method
// with its body) and the form (an edit moved, the caption changed) on disk;
// add a column; generate and save again with merging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SessionState.h"
#include "generate/Commands.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/support/SavedProjectEdits.h"
#include "tests/support/TestText.h"

namespace scribant::testing {

class RegenerateScenario : public SavedProjectEdits {
public:
    RegenerateScenario(SessionState& state, std::string dir, OutputProfile profile)
        : SavedProjectEdits(std::move(dir), profile), state_(state)
    {
        inputs_.project.cbProfile = profile;
        inputs_.controls.seTAdoConNum = 1;
        inputs_.controls.seTAdoQryNum = 1;
        inputs_.dataAccess.edtTabName = "Staff";
        // The server the merged project's round trip runs on.
        inputs_.connection = {"127.0.0.1", "Staff", "sa"};
    }

    // Generates Staff with `columns` and saves it, merging any file that
    // differs. Returns the outcome.
    SaveOutcome GenerateAndSave(const std::vector<Column>& columns)
    {
        FixedColumns table{{columns, {"ID"}}};
        GeneratedProject project;
        actGenCodeExecute(state_, inputs_, project, &table);
        auto outcome = actSaveFileExecute(state_, Fp(Path("")), {project.names, project.texts, &project.texts},
                                          [](const SavePlan&) { return SaveChoice::Merge; });
        EXPECT_TRUE(outcome);
        return outcome.value_or(SaveOutcome{});
    }

private:
    SessionState& state_;
    MainWindowInputs inputs_;
};

}  // namespace scribant::testing
