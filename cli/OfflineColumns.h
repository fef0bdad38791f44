#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dataaccess/TableColumns.h"

namespace scribant::cli {

// Columns given on the command line instead of read from a database. The key
// is the named columns (none for an empty list), else the first column.
class OfflineColumns : public ColumnSource {
public:
    OfflineColumns(std::vector<Column> columns, std::optional<std::string> key);
    TableColumns ReadColumns(const std::string& tableName) override;

private:
    std::vector<Column> columns_;
    std::optional<std::string> key_;
};

}  // namespace scribant::cli
