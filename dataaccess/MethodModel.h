#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/OutputProfile.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// One value a method's statement carries: a written column's, or the key's
// that finds the row.
struct StatementValue {
    const ColumnCode* column;  // the column it is written to or compared with
    std::string_view param;    // the method's parameter that holds it
    std::string_view sqlName;  // the column in the statement
    const ValueKind* kind;     // how it travels
    bool nullable = false;     // a Variant that may be Null
    bool national = false;     // Unicode text, N'...' in SQL text

    bool Binary() const { return kind == &kBinaryValue; }
};

enum class MethodKind { Show, Insert, Update, Delete };

// One data-access method of a table, the same in every profile.
struct MethodModel {
    MethodKind kind;
    std::string_view name;                // ShowStaff, InsertStaff, ...
    std::vector<StatementValue> key;      // show, update, delete: what finds the row
    std::vector<StatementValue> written;  // insert, update: the columns written, in column order
    const ColumnCode* identity = nullptr; // insert: the identity value it hands back
    bool reportsRowsTouched = false;      // update, delete: False when no row had the key
};

// The data-access methods of a table, described once from its columns and
// key, for the emitters of both profiles to write:
// - show reads the row the key finds, every column; insert writes every
//   column the server does not fill and hands back an identity value;
//   update writes the same columns of the row the key finds; delete removes
//   it; update and delete say whether a row had the key;
// - a table without a key that finds one row gets show (by its first
//   column) and insert only, and one without a column to write no update;
// - the key's values are texts, which the server converts to the column's
//   type, but for bytes, which it does not convert and which go as bytes;
// - a column value that may be NULL is a Variant written as NULL for Null.
struct TableMethods {
    const TableCode* table = nullptr;
    std::vector<MethodModel> methods;  // in the order show, insert, update, delete
    // Why methods or columns are left out: the table has no key, a column is
    // filled by the server; one sentence each.
    std::vector<std::string> omissions;

    const MethodModel* Find(MethodKind kind) const;
};

TableMethods ModelMethods(const TableCode& table);

// The helper methods (kValueHelpers) the methods call in `profile`, directly
// or through another helper, in the order of kValueHelpers.
std::vector<std::string_view> HelpersCalled(const TableMethods& methods, OutputProfile profile);

}  // namespace scribant
