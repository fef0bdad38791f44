/*
 * Builds a test database from T-SQL DDL: each parsed statement becomes rows in SQL Server style
 * catalogue tables and, for tables and unique keys, real SQLite objects as well. LoadDdlFixture
 * parses the script and sends the statements, in order, to one Loader, whose call operators each
 * handle one kind. Later statements look up what earlier ones left behind, so schemas and alias
 * types must come before the tables that use them, and tables before their indexes. Ids are drawn
 * from the catalogue itself, and identity columns are gathered as seeds for the caller. A lookup
 * or SQLite call that fails throws and ends the load.
 */
#include "DdlLoader.h"

#include "ConversionCalls.h"
#include "DdlStatements.h"
#include "IndexCatalogue.h"
#include "ObjectNames.h"
#include "SqlTranslator.h"
#include "SqliteCall.h"

#include <sqlite3.h>

#include <cctype>
#include <map>
#include <stdexcept>

namespace scribant::tds {

namespace {

// Fixture object ids start here and step by 16, as SQL Server's often do.
constexpr int64_t kFirstObjectId = 1'000'000'007;
// The first alias type gets xusertype 257, the next 258, and so on.
constexpr int kFirstAliasType = 257;

// Used to compare names without regard to case. The cast to unsigned char is needed because
// std::tolower is undefined for negative values, which bytes above 127 can be.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// What a column declared with an alias type inherits; `nullable` applies only where the column
// states neither NULL nor NOT NULL itself.
struct AliasType {
    ColumnTypeFacts facts;
    bool nullable = true;
};

// `definition` points into the CreateTable being loaded, so a ResolvedColumn must not outlive that
// statement.
struct ResolvedColumn {
    const ColumnDefinition* definition;
    ColumnTypeFacts facts;
    bool nullable = true;
};

// A visitor for std::visit that keeps state between statements: aliases found by later tables, and
// seeds that pile up until the load ends. It must therefore be visited as one object, not copied
// for each statement.
class Loader {
public:
    explicit Loader(sqlite3* db) : db_(db) {}

    void operator()(const CreateSchema& schema);
    void operator()(const CreateType& type);
    void operator()(const CreateTable& table);
    void operator()(const CreateIndex& index);

    std::vector<IdentitySeed> seeds;

private:
    int64_t SchemaId(const std::string& schema);
    int64_t NewObjectId();
    int64_t TableId(const std::string& schema, const std::string& name);
    ColumnTypeFacts ColumnType(const TypeSpec& type, bool& nullableByDefault) const;
    std::vector<ResolvedColumn> Resolve(const CreateTable& table) const;
    void CreateSqliteTable(const CreateTable& table, const std::vector<ResolvedColumn>& columns);
    void CatalogueColumns(int64_t tableId, const std::vector<ResolvedColumn>& columns);
    void AddKey(const CreateTable& table, int64_t tableId, int64_t uid, const KeyDefinition& key);
    void AddSqliteUniqueIndex(const TableName& table, const KeyDefinition& key);

    sqlite3* db_;
    std::map<std::string, AliasType> aliases_;  // by lower-case name
};

void Run(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return;
    // The message is copied before the free, as SQLite allocated it and it is still needed for the
    // exception.
    std::string message = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(message + " in: " + sql);
}

int64_t Loader::SchemaId(const std::string& schema)
{
    StatementPtr row = FirstRow(db_, "sysusers", "select uid from sysusers where name = ?1", {schema});
    if (!row) throw std::runtime_error("no schema " + schema);
    return sqlite3_column_int64(row.get(), 0);
}

// Looks only at ids from the base upwards: with none there it gives 1000000007, then 1000000023
// once that row exists. Nothing is reserved, so the caller must insert its sysobjects row before
// asking again, or two objects share an id.
int64_t Loader::NewObjectId()
{
    StatementPtr row = FirstRow(db_, "sysobjects", "select max(?1, coalesce(max(id) + 16, ?1)) from sysobjects where id >= ?1",
                                {kFirstObjectId});
    return sqlite3_column_int64(row.get(), 0);
}

int64_t Loader::TableId(const std::string& schema, const std::string& name)
{
    StatementPtr row = FirstRow(db_, "sysobjects", "select id from sysobjects where uid = ?1 and name = ?2 and type = 'U'",
                                {SchemaId(schema), name});
    if (!row) throw std::runtime_error("no table " + schema + "." + name);
    return sqlite3_column_int64(row.get(), 0);
}

// The new uid is one past the highest in use; SchemaId finds it by name for the types and tables
// that follow.
void Loader::operator()(const CreateSchema& schema)
{
    FirstRow(db_, "sysusers", "insert into sysusers (uid, name) select max(uid) + 1, ?1 from sysusers", {schema.name});
}

void Loader::operator()(const CreateType& type)
{
    // The base must be a built-in type: an alias of another alias is not looked up and throws.
    std::optional<ColumnTypeFacts> base = BuiltInType(type.base);
    if (!base) throw std::runtime_error("unknown base type " + type.base.name);
    StatementPtr row = FirstRow(db_, "systypes", "select max(?1, coalesce(max(xusertype) + 1, ?1)) from systypes",
                                {int64_t{kFirstAliasType}});
    // Only xusertype becomes the alias's own. xtype, length and the other facts stay those of the
    // base, so conversions chosen by xtype treat both alike.
    base->xusertype = static_cast<int>(sqlite3_column_int64(row.get(), 0));
    FirstRow(db_, "systypes", "insert into systypes (name, xtype, xusertype, length, uid) values (?1, ?2, ?3, ?4, ?5)",
             {type.name, int64_t{base->xtype}, int64_t{base->xusertype}, int64_t{base->length}, SchemaId(type.schema)});
    aliases_[Lower(type.name)] = {*base, type.nullable};
}

// A built-in type, or an alias type this fixture created.
ColumnTypeFacts Loader::ColumnType(const TypeSpec& type, bool& nullableByDefault) const
{
    // Aliases are tried first, but only for a name without arguments; one written with a length or
    // precision goes to the built-in types.
    if (auto alias = aliases_.find(Lower(type.name)); alias != aliases_.end() && type.arguments.empty()) {
        nullableByDefault = alias->second.nullable;
        return alias->second.facts;
    }
    std::optional<ColumnTypeFacts> facts = BuiltInType(type);
    if (!facts) throw std::runtime_error("unknown type " + type.name);
    nullableByDefault = facts->nullableByDefault;
    return *facts;
}

// Types and nullability as SQL Server settles them: key and identity columns
// are NOT NULL; a computed column's type is unknown without evaluating it, so
// it is catalogued as sql_variant.
std::vector<ResolvedColumn> Loader::Resolve(const CreateTable& table) const
{
    std::vector<ResolvedColumn> columns;
    for (const ColumnDefinition& column : table.columns) {
        bool nullableByDefault = true;
        // A computed column never reaches ColumnType, so its nullability default stays true.
        ColumnTypeFacts facts = column.computed ? *BuiltInType({"", "sql_variant", {}})
                                                : ColumnType(column.type, nullableByDefault);
        bool inPrimaryKey = false;
        // Only the primary key forces NOT NULL; a column of a UNIQUE constraint may stay nullable.
        for (const KeyDefinition& key : table.keys)
            for (const std::string& name : key.columns)
                inPrimaryKey = inPrimaryKey || (key.primary && Lower(name) == Lower(column.name));
        // The column's own NULL or NOT NULL comes first, then its type's default, but a key or
        // identity column overrides both: `id int NULL` inside the primary key ends up not
        // nullable.
        bool nullable = column.nullable.value_or(nullableByDefault) && !inPrimaryKey && !column.identity;
        columns.push_back({&column, facts, nullable});
    }
    return columns;
}

// A column's default; a money or decimal column's converted as a value
// written into it is, so that it too is stored as text at the column's scale.
std::string DefaultSql(const ResolvedColumn& column)
{
    std::string sql = TranslateToSqlite(column.definition->defaultSql);
    const ColumnTypeFacts& f = column.facts;
    TextConversion conversion = TextConversionOf(f.xtype);
    if (conversion != TextConversion::Money && conversion != TextConversion::Decimal) return sql;
    // The whole default travels as a single token in parentheses, so an expression such as 1 + 2
    // is converted as one value and not torn apart.
    std::vector<SqlToken> value{{SqlToken::Kind::Word, "(" + sql + ")"}};
    return JoinTokens(ExpressionCall(value, {f.xtype, f.prec, f.scale}, 0));
}

void Loader::CreateSqliteTable(const CreateTable& table, const std::vector<ResolvedColumn>& columns)
{
    std::string sql = "CREATE TABLE " + SqliteIdentifier(TableName{0, table.schema, table.name}.Internal()) + " (";
    for (const ResolvedColumn& column : columns) {
        const ColumnDefinition& definition = *column.definition;
        // These columns go without NOT NULL in SQLite, since an INSERT that leaves them out would
        // otherwise be refused before a value could be filled in. The catalogue still records
        // their real nullability.
        bool filledByServer = definition.identity || definition.computed || column.facts.xtype == kTimestampType;
        sql += SqliteIdentifier(definition.name) + " " + column.facts.sqlite;
        if (!column.nullable && !filledByServer) sql += " NOT NULL";
        if (!definition.defaultSql.empty()) sql += " DEFAULT (" + DefaultSql(column) + ")";
        sql += ", ";
    }
    for (const KeyDefinition& key : table.keys) {
        // UNIQUE constraints are left to AddKey, which makes a separate index for each.
        if (!key.primary) continue;
        sql += "PRIMARY KEY (";
        for (const std::string& column : key.columns) sql += SqliteIdentifier(column) + ", ";
        // Each name was followed by a comma and a blank; the last pair goes before the bracket
        // closes. The same trimming ends the column list below.
        sql.resize(sql.size() - 2);
        sql += "), ";
    }
    sql.resize(sql.size() - 2);
    Run(db_, sql + ")");
}

void Loader::CatalogueColumns(int64_t tableId, const std::vector<ResolvedColumn>& columns)
{
    int64_t colid = 0;
    for (const ResolvedColumn& column : columns) {
        // Column ids count from 1 in the order of declaration, and colorder is bound to the same
        // number.
        ++colid;
        const ColumnTypeFacts& f = column.facts;
        // An identity column gives 0x80 and a nullable one 0x08. The two never meet, because
        // Resolve makes identity columns not nullable.
        int64_t status = (column.definition->identity ? 0x80 : 0) | (column.nullable ? 0x08 : 0);
        FirstRow(db_, "syscolumns",
                 "insert into syscolumns (id, name, colid, colorder, xtype, xusertype, prec, scale, length, isnullable, "
                 "status, iscomputed) values (?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                 {tableId, column.definition->name, colid, int64_t{f.xtype}, int64_t{f.xusertype}, int64_t{f.prec},
                  int64_t{f.scale}, int64_t{f.length}, int64_t{column.nullable}, status,
                  int64_t{column.definition->computed}});
    }
}

void Loader::AddSqliteUniqueIndex(const TableName& table, const KeyDefinition& key)
{
    // SQLite index names are unique across a whole database, while SQL Server's need only be
    // unique within a table. Putting the table's name in front lets two tables both have an index
    // called IX_Code.
    std::string sql = "CREATE UNIQUE INDEX " + SqliteIdentifier(table.Internal() + "." + key.name) + " ON " +
                      SqliteIdentifier(table.Internal()) + " (";
    for (const std::string& column : key.columns) sql += SqliteIdentifier(column) + ", ";
    sql.resize(sql.size() - 2);
    Run(db_, sql + ")");
}

// A PRIMARY KEY or UNIQUE constraint: its object, its INFORMATION_SCHEMA
// rows and its index. An unnamed one is named as SQL Server names them,
// PK__Table__ or UQ__Table__ with a number.
void Loader::AddKey(const CreateTable& table, int64_t tableId, int64_t uid, const KeyDefinition& key)
{
    int64_t id = NewObjectId();
    // The id keeps generated names apart: if table Orders took 1000000007, its unnamed primary key
    // is object 1000000023 and is called PK__Orders__1000000023.
    std::string name = key.name.empty() ? (key.primary ? "PK__" : "UQ__") + table.name + "__" + std::to_string(id) : key.name;
    FirstRow(db_, "sysobjects",
             "insert into sysobjects (id, name, xtype, type, uid, info, parent_obj) values (?1, ?2, ?3, 'K ', ?4, 0, ?5)",
             {id, name, key.primary ? "PK" : "UQ", uid, tableId});
    FirstRow(db_, "TABLE_CONSTRAINTS",
             "insert into INFORMATION_SCHEMA.TABLE_CONSTRAINTS (CONSTRAINT_SCHEMA, CONSTRAINT_NAME, TABLE_SCHEMA, "
             "TABLE_NAME, CONSTRAINT_TYPE) values (?1, ?2, ?1, ?3, ?4)",
             {table.schema, name, table.name, key.primary ? "PRIMARY KEY" : "UNIQUE"});
    int64_t position = 0;
    for (const std::string& column : key.columns)
        FirstRow(db_, "KEY_COLUMN_USAGE",
                 "insert into INFORMATION_SCHEMA.KEY_COLUMN_USAGE (CONSTRAINT_SCHEMA, CONSTRAINT_NAME, TABLE_SCHEMA, "
                 "TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION) values (?1, ?2, ?1, ?3, ?4, ?5)",
                 {table.schema, name, table.name, column, ++position});
    AddIndex(db_, {tableId, name, key.primary, !key.primary, true, key.clustered, key.columns});
    // A primary key is already enforced by the clause in CREATE TABLE. The settled name is passed
    // on, not key.name, which is empty for an unnamed constraint and would make two of them on one
    // table collide.
    if (!key.primary) AddSqliteUniqueIndex({tableId, table.schema, table.name}, {name, false, true, {}, key.columns});
}

void Loader::operator()(const CreateTable& table)
{
    // Schema and column types are settled first, so an unknown one throws before the SQLite table
    // is created.
    int64_t uid = SchemaId(table.schema);
    std::vector<ResolvedColumn> columns = Resolve(table);
    CreateSqliteTable(table, columns);
    // The table's row goes in before AddKey runs, because each key draws its own id from
    // sysobjects and records this one as its parent.
    int64_t id = NewObjectId();
    FirstRow(db_, "sysobjects",
             "insert into sysobjects (id, name, xtype, type, uid, info, parent_obj) values (?1, ?2, 'U ', 'U ', ?3, ?4, 0)",
             {id, table.name, uid, static_cast<int64_t>(columns.size())});
    CatalogueColumns(id, columns);
    for (const KeyDefinition& key : table.keys) AddKey(table, id, uid, key);
    // Seeds carry the table's object id, which is how the caller can tell whose identity column
    // each belongs to.
    for (const ColumnDefinition& column : table.columns)
        if (column.identity) seeds.push_back({id, column.seed, column.increment});
}

void Loader::operator()(const CreateIndex& index)
{
    int64_t tableId = TableId(index.schema, index.table);
    const KeyDefinition& key = index.index;
    AddIndex(db_, {tableId, key.name, false, false, key.unique, key.clustered, key.columns});
    // Only uniqueness affects what SQLite accepts, so a plain index gets its catalogue entry and
    // no SQLite index from this method.
    if (key.unique) AddSqliteUniqueIndex({tableId, index.schema, index.table}, key);
}

}  // namespace

std::vector<IdentitySeed> LoadDdlFixture(sqlite3* db, std::string_view tsql)
{
    Loader loader(db);
    // The Loader is passed as an lvalue, so aliases and seeds survive from one statement to the
    // next. No transaction is opened here: if a statement throws, undoing the earlier ones is up
    // to the caller.
    for (const DdlStatement& statement : ParseDdl(tsql)) std::visit(loader, statement);
    return loader.seeds;
}

}  // namespace scribant::tds
