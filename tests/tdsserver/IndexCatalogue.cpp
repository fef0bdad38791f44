/*
 * Records an index in SQL Server style system tables held in SQLite. AddIndex settles whether the
 * index is clustered, which fixes its indid and status, writes the sysindexes row, then resolves
 * each column through syscolumns to write sysindexkeys. The table's syscolumns rows must therefore
 * exist beforehand.
 */
#include "IndexCatalogue.h"

#include "SqliteCall.h"

#include <sqlite3.h>

#include <stdexcept>

namespace scribant::tds {

namespace {

bool HasClusteredIndex(sqlite3* db, int64_t tableId)
{
    return FirstRow(db, "sysindexes", "select 1 from sysindexes where id = ?1 and indid = 1", {tableId}) != nullptr;
}

int64_t NextNonclusteredIndid(sqlite3* db, int64_t tableId)
{
    // With no rows max gives NULL, which coalesce turns into 1, so the first number is 2 with or
    // without a clustered index; after 1, 2, 3 it is 4.
    StatementPtr row = FirstRow(db, "sysindexes", "select coalesce(max(indid), 1) + 1 from sysindexes where id = ?1",
                                {tableId});
    return sqlite3_column_int64(row.get(), 0);
}

int64_t Status(const IndexEntry& index, bool clustered)
{
    // A unique clustered primary key gives 2 + 16 + 2048 = 2066; primary alone does not set the
    // unique bit.
    return (index.unique ? 2 : 0) | (clustered ? 16 : 0) | (index.primary ? 2048 : 0) |
           (index.uniqueConstraint ? 4096 : 0);
}

}  // namespace

void AddIndex(sqlite3* db, const IndexEntry& index)
{
    bool hasClustered = HasClusteredIndex(db, index.tableId);
    bool clustered = index.clustered.value_or(index.primary && !hasClustered);
    if (clustered && hasClustered) throw std::runtime_error("a second clustered index: " + index.name);
    int64_t indid = clustered ? 1 : NextNonclusteredIndid(db, index.tableId);
    FirstRow(db, "sysindexes", "insert into sysindexes (id, indid, name, status) values (?1, ?2, ?3, ?4)",
             {index.tableId, indid, index.name, Status(index, clustered)});
    int64_t keyno = 0;
    for (const std::string& column : index.columns) {
        StatementPtr colid = FirstRow(db, "syscolumns", "select colid from syscolumns where id = ?1 and name = ?2",
                                      {index.tableId, column});
        if (!colid) throw std::runtime_error("index " + index.name + " names no column " + column);
        FirstRow(db, "sysindexkeys", "insert into sysindexkeys (id, indid, colid, keyno) values (?1, ?2, ?3, ?4)",
                 {index.tableId, indid, sqlite3_column_int64(colid.get(), 0), ++keyno});
    }
}

}  // namespace scribant::tds
