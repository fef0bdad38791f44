#pragma once

// The round trip of the project RegenerateScenario merges after Staff lost
// Pay and gained Hired: its methods insert row 7, update it and delete it on
// a table that holds two rows of its own, and after each step the project's
// show reads rows 1, 2 and 7. Each step touches its row and no other.
#include <string>
#include <vector>

namespace scribant::testing {

// The merged table as the server holds it, with the two rows nobody touches.
inline std::string MergedStaffTableSql()
{
    return "CREATE TABLE Staff (ID int PRIMARY KEY, Name varchar(20), Hired datetime NULL);\n"
           "INSERT INTO Staff VALUES (1, 'Smith', '2001-02-03T04:05:06.789'), (2, 'Jones', NULL);\n";
}

// The keys the show reads after each step.
inline const std::vector<std::string>& MergedStaffShownKeys()
{
    static const std::vector<std::string> keys{"1", "2", "7"};
    return keys;
}

struct MergedStaffStep {
    std::string name;
    std::string call;                // a method of the form, returning True
    std::vector<std::string> shown;  // "ID|Name|Hired" for each shown key, "||" where no row has it
};

inline std::vector<MergedStaffStep> MergedStaffSteps()
{
    const std::string one = "1|Smith|2001-02-03T04:05:06.789", two = "2|Jones|";
    return {
        {"insert", "InsertStaff(7, 'O''Brien', '2020-05-06T07:08:09.123')",
         {one, two, "7|O'Brien|2020-05-06T07:08:09.123"}},
        {"update", "UpdateStaff('7', 7, 'Neil', '2021-01-02T03:04:05.678')", {one, two, "7|Neil|2021-01-02T03:04:05.678"}},
        {"delete", "DelStaff('7')", {one, two, "||"}},
    };
}

// What a driver prints that makes each step's call and then shows each key:
// the call's TRUE, then a line per key.
inline std::string MergedStaffShown()
{
    std::string shown;
    for (const MergedStaffStep& step : MergedStaffSteps()) {
        shown += "TRUE\n";
        for (const std::string& row : step.shown) shown += row + "\n";
    }
    return shown;
}

}  // namespace scribant::testing
