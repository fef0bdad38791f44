#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/OutputProfile.h"
#include "dataaccess/ColumnTypes.h"
#include "dataaccess/TableColumns.h"

namespace scribant {

class FormScope;

// One column as the generated code writes it.
struct ColumnCode {
    std::string name;              // as the catalogue gives it
    std::string type;
    const ValueKind* kind = nullptr;
    std::string sqlName;           // in a statement's Format text: [Order Date], "%" doubled
    std::string param;             // the insert and update parameter: Order_Date
    std::string edit;              // the edit that shows it: edtOrder_Date
};

// A table as the generated code writes it. Every name is made once, here,
// so the four methods and the form agree on it.
struct TableCode {
    std::string name;
    std::string sqlName;
    std::string keySqlName;
    std::string showMethod, insertMethod, updateMethod, delMethod;
    std::vector<ColumnCode> columns;

    bool HasFloat() const;
};

// The components a data-access method works through, and its table.
struct MethodTarget {
    std::string_view formName;
    std::string_view queryName;
    std::string_view connectionName;
    const TableCode& table;
};

// The helper method that writes a floating value into a statement.
inline constexpr std::string_view kSqlFloatMethod = "SqlFloat";

// Names the methods and edits in `formScope` (the form's components and
// methods, which share one scope in Delphi) and the parameters in a scope of
// their own that keeps clear of everything a method body names.
// SQL names are bracketed for Delphi's Format texts, quoted for SQLdb.
TableCode NameTable(std::string_view tableName, const TableColumns& table, FormScope& formScope,
                    std::string_view queryName, std::string_view connectionName,
                    OutputProfile profile = OutputProfile::Delphi7);

// A comment with the real name after a declaration whose identifier was not
// spelled as prefix + name; empty when it was.
std::string RenamedComment(std::string_view identifier, std::string_view prefix, std::string_view name);

}  // namespace scribant
