#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scribant::tds {

// Whether two names are one under the server's collation, which ignores
// ASCII case.
bool SameName(std::string_view a, std::string_view b);

enum class ColumnRole { Plain, Identity, Computed, Timestamp };

// A column of a user table as syscolumns describes it: its role and its
// type (the base type's xtype, with precision and scale).
struct TableColumn {
    std::string name;
    ColumnRole role = ColumnRole::Plain;
    int xtype = 0;
    int prec = 0;
    int scale = 0;
};

// The user tables of the fixture database and the SQLite tables behind them.
// dbo's table T is the SQLite table "T"; schema S's table T is "S.T", so two
// schemas may each hold a table of one name. Names compare without regard to
// ASCII case, as under the server's collation.
struct TableName {
    int64_t id = 0;
    std::string schema;
    std::string name;
    std::vector<TableColumn> columns{};  // in column order

    std::string Internal() const;  // the SQLite table's name
    const TableColumn* Column(std::string_view columnName) const;
};

class ObjectNames {
public:
    ObjectNames() = default;
    // `loginSchema`: the schema a bare name reaches first (dbo for sa).
    ObjectNames(std::vector<TableName> tables, std::string loginSchema)
        : tables_(std::move(tables)), loginSchema_(std::move(loginSchema))
    {
    }

    const TableName* Find(std::string_view schema, std::string_view name) const;
    // A bare name: the login's own table first, then dbo's.
    const TableName* FindBare(std::string_view name) const;
    const TableName* FindInternal(std::string_view internal) const;

private:
    std::vector<TableName> tables_;
    std::string loginSchema_ = "dbo";
};

}  // namespace scribant::tds
