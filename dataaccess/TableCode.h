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
    bool nullable = false;         // its parameter is a Variant that may be Null
    bool national = false;         // text written N'...' (nchar, nvarchar, ntext)
    std::string_view notWritten;   // why insert and update leave it out; empty when they write it
    std::string sqlName;           // in a statement's Format text: [Order Date], "%" doubled
    std::string param;             // the insert and update parameter: Order_Date
    std::string edit;              // the edit that shows it: edtOrder_Date

    bool Written() const { return notWritten.empty(); }
};

// One column of the key the methods find their row by, and the string
// parameter that carries its value: SID for a one-column key, S and the
// column's name for each column of a longer one.
struct KeyCode {
    std::string sqlName;
    std::string param;
    const ValueKind* kind = nullptr;  // its column's
    size_t column = 0;  // its column's index in TableCode::columns
    bool national = false;
};

// A table as the generated code writes it. Every name is made once, here,
// so the four methods and the form agree on it.
struct TableCode {
    std::string name;     // what the methods are named after
    std::string sqlName;  // schema-qualified where needed: Sales.Store
    std::string showMethod, insertMethod, updateMethod, delMethod;
    std::vector<ColumnCode> columns;
    // The key show, update and delete find their row by. A table without a
    // key that finds one row (keyed false) is shown by its first column and
    // gets no update or delete.
    std::vector<KeyCode> key;
    bool keyed = true;
    // The index of the identity column, which insert hands back; -1 when
    // there is none.
    int identity = -1;

    const ColumnCode* Identity() const { return identity < 0 ? nullptr : &columns[static_cast<size_t>(identity)]; }
    bool HasWrittenColumns() const;
    // Which of the methods that need a key the table gets: update needs a
    // column to write too.
    bool HasUpdate() const { return keyed && HasWrittenColumns(); }
    bool HasDelete() const { return keyed; }
};

// The components a data-access method works through, and its table.
struct MethodTarget {
    std::string_view formClass;
    std::string_view queryName;
    std::string_view connectionName;
    const TableCode& table;
};

// Names the methods and edits in `formScope` (the form's components and
// methods, which share one scope in Delphi) and the parameters in a scope of
// their own that keeps clear of everything a method body names.
// SQL names are bracketed for Delphi's Format texts, quoted for SQLdb.
// `tableName` is the name the table was asked by.
TableCode NameTable(std::string_view tableName, const TableColumns& table, FormScope& formScope,
                    std::string_view queryName, std::string_view connectionName,
                    OutputProfile profile = OutputProfile::Delphi7);

// A comment with the real name after a declaration whose identifier was not
// spelled as prefix + name; empty when it was.
std::string RenamedComment(std::string_view identifier, std::string_view prefix, std::string_view name);

}  // namespace scribant
