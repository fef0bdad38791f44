#pragma once

#include <string>
#include <utility>

#include "core/Inputs.h"
#include "dataaccess/TableColumns.h"

namespace scribant {

// A column source that always answers with one table.
class FixedTable : public ColumnSource {
public:
    explicit FixedTable(TableColumns table) : table_(std::move(table)) {}
    TableColumns ReadColumns(const std::string&) override { return table_; }

private:
    TableColumns table_;
};

struct Case {
    std::string name;
    MainWindowInputs inputs;
    TableColumns table;
};

// 1,024 columns with 60-byte names, types cycling through the server's.
TableColumns WideTable();

// The largest output the inputs allow: every count 9999, long captions and
// the wide table.
Case Largest();

}  // namespace scribant
