#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "dataaccess/TableColumns.h"
#include "tests/support/ServerTypes.h"

namespace scribant::testing {

// Tables as real databases have them, each with what makes methods hard to
// get right: keys of several columns or none, columns the server fills,
// NULL, bytes, schemas and the types later servers added.
struct RealTable {
    std::string name;  // the name the table is asked by
    TableColumns table;
};

// The table's name as a test name: letters and digits only.
inline std::string TestName(const std::string& table)
{
    std::string name;
    for (char c : table)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

inline Column Nullable(std::string name, std::string type) { return {std::move(name), std::move(type), true}; }
inline Column Identity(std::string name, std::string type) { return {std::move(name), std::move(type), false, true}; }
inline Column Computed(std::string name, std::string type)
{
    return {std::move(name), std::move(type), true, false, true};
}

inline std::vector<RealTable> RealTables()
{
    std::vector<Column> nullableTypes;
    for (const std::string& type : ServerTypeNames()) nullableTypes.push_back(Nullable("n_" + type, type));
    nullableTypes.insert(nullableTypes.begin(), Identity("ID", "int"));
    return {
        {"Order Details",
         {{{"OrderID", "int"}, {"ProductID", "int"}, {"UnitPrice", "money"}, {"Quantity", "smallint"},
           {"Discount", "real"}},
          {"OrderID", "ProductID"}}},
        {"Orders",
         {{Identity("OrderID", "int"), Nullable("CustomerID", "nchar"), Nullable("EmployeeID", "int"),
           Nullable("OrderDate", "datetime"), Nullable("Freight", "money"), Nullable("ShipName", "nvarchar")},
          {"OrderID"}}},
        {"Ledger",
         {{Identity("EntryID", "bigint"), {"Amount", "float"}, Nullable("Rate", "real"), Computed("Total", "float"),
           {"RowVer", "timestamp"}, Nullable("Memo", "ntext")},
          {"EntryID"}}},
        {"Tickets", {{Identity("TicketNo", "decimal"), {"Title", "varchar"}}, {"TicketNo"}}},
        // Columns named like what the method bodies use.
        {"Shadows",
         {{Identity("ID", "bigint"), {"StrToInt64", "varbinary"}, Nullable("ftBlob", "image"), {"FloatText", "float"},
           {"NewID", "int"}, {"Value", "real"}, {"Field", "image"}},
          {"ID"}}},
        {"roysched", {{{"title_id", "varchar"}, Nullable("lorange", "int"), Nullable("royalty", "int")}, {}}},
        {"Counter", {{Identity("ID", "int"), Computed("Twice", "int"), {"Stamp", "rowversion"}}, {"ID"}}},
        {"Blobs", {{{"Hash", "binary"}, {"Body", "varbinary"}, Nullable("Thumb", "image")}, {"Hash"}}},
        {"Production.Document",
         {{{"DocumentNode", "hierarchyid"}, Computed("DocumentLevel", "smallint"), {"Title", "nvarchar"},
           Nullable("Document", "varbinary"), Nullable("Spot", "geography"), Nullable("Notes", "xml"),
           {"Day", "date"}, Nullable("At", "time"), Nullable("Stamp2", "datetime2"),
           Nullable("Zoned", "datetimeoffset"), {"rowguid", "uniqueidentifier"}},
          {"DocumentNode"},
          "Production",
          "Document"}},
        {"EveryNullableType", {nullableTypes, {"ID"}}},
    };
}

}  // namespace scribant::testing
