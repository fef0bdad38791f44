#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Inputs.h"
#include "db/DatabaseLink.h"
#include "tests/peer/PeerServer.h"
#include "tests/roundtrip/RowValues.h"

namespace scribant {
struct SessionState;
}

namespace scribant::testing {

// One table's round trip: its project, generated through the database path
// with a unit and form of its own (U1/F1, U2/F2, ...) so that one driver
// program can call every table's methods, and what the driver and the checks
// need to know of it.
struct TableTrial {
    int number = 0;            // U<number>, F<number>
    std::string listName;      // as the table list shows it
    std::string bracketed;     // [schema].[name], for the checks' own queries
    std::vector<TrialColumn> columns;
    std::vector<size_t> key;   // the key's columns in key order (the methods' order)
    bool keyed = false;        // update and delete exist
    int identity = -1;         // index of the identity column, or -1
    std::string show, insert, update, del;  // the methods, as the generated unit names them
    std::vector<std::string> edits;         // the column edits, in column order
    std::string pas, form, program, lpi;    // the generated files (code-page text)

    std::string UnitName() const { return "U" + std::to_string(number); }
    std::string FormName() const { return "F" + std::to_string(number); }
    // The key's values of a row: the last key column tells B from A.
    std::vector<Value> KeyOf(RowTag row) const;
    // The value a row has in a column: key columns keep A's in U, and B
    // shares A's but for the last key column.
    Value ValueIn(const TrialColumn& column, RowTag row) const;
};

// Connects through the session's link file, reads every table of the
// database (columns, keys, sizes) and generates each one's project in the
// given profile, with the buttons that run its methods. A table whose project cannot be generated fails the test.
std::vector<TableTrial> PlanTrials(SessionState& state, DatabaseLink& link, const FilePath& linkPath,
                                   OutputProfile profile, const ConnectionDefaults& connection = {});

// A SQL Server client for the checks: runs statements on the server the
// trials use and reads rows with NULL told apart from text.
class TrialClient {
public:
    explicit TrialClient(const Endpoint& server);
    ~TrialClient();
    TrialClient(const TrialClient&) = delete;
    TrialClient& operator=(const TrialClient&) = delete;

    struct Result {
        bool ok = false;
        std::string error;
        std::vector<std::string> columns;
        std::vector<std::vector<Value>> rows;
    };
    // `sql` is code-page text, as generated; the columns' names and the
    // values read are code-page text too (binary values as hex digits).
    Result Run(const std::string& sql);

private:
    struct Impl;
    Impl* impl_;
};

// Every difference between a row as read (columns named by `result`) and
// the values of `row`, one per line; empty when they agree.
std::string RowDifferences(const TableTrial& trial, const TrialClient::Result& result, size_t rowIndex, RowTag row);

// The differences from `row` of the row read that differs least from it
// (rows read in any order); "no row" when none was read.
std::string ClosestRowDifferences(const TableTrial& trial, const TrialClient::Result& result, RowTag row);

}  // namespace scribant::testing
