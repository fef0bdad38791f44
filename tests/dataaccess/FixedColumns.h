#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dataaccess/TableColumns.h"

namespace scribant::testing {

// A column source that gives the same columns for any table and records the
// tables it was asked for.
class FixedColumns : public ColumnSource {
public:
    explicit FixedColumns(TableColumns table) : table_(std::move(table)) {}
    TableColumns ReadColumns(const std::string& tableName) override
    {
        requested.push_back(tableName);
        return table_;
    }

    std::vector<std::string> requested;

private:
    TableColumns table_;
};

}  // namespace scribant::testing
