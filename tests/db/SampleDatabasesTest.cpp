// Northwind and pubs, the sample databases of SQL Server 2000, read through
// the FreeTDS driver as Scribant reads any database: connect to the database
// the link names, list its tables, then read each table's columns and key.
#include "generate/Commands.h"
#include "db/Catalogue.h"
#include "db/CatalogueSql.h"
#include "db/ConnectCommand.h"
#include "tests/db/ServerFixture.h"

#include <span>

namespace scribant {
namespace {

using testing::SampleDatabase;

// A table as the database declares it: its primary key's columns (none: "")
// and its columns as "name:base type", both in order.
struct Declared {
    const char* table;
    const char* key;
    const char* columns;
};

const Declared kNorthwind[] = {
    {"Categories", "CategoryID", "CategoryID:int CategoryName:nvarchar Description:ntext Picture:image"},
    {"CustomerCustomerDemo", "CustomerID CustomerTypeID", "CustomerID:nchar CustomerTypeID:nchar"},
    {"CustomerDemographics", "CustomerTypeID", "CustomerTypeID:nchar CustomerDesc:ntext"},
    {"Customers", "CustomerID",
     "CustomerID:nchar CompanyName:nvarchar ContactName:nvarchar ContactTitle:nvarchar Address:nvarchar "
     "City:nvarchar Region:nvarchar PostalCode:nvarchar Country:nvarchar Phone:nvarchar Fax:nvarchar"},
    {"Employees", "EmployeeID",
     "EmployeeID:int LastName:nvarchar FirstName:nvarchar Title:nvarchar TitleOfCourtesy:nvarchar "
     "BirthDate:datetime HireDate:datetime Address:nvarchar City:nvarchar Region:nvarchar PostalCode:nvarchar "
     "Country:nvarchar HomePhone:nvarchar Extension:nvarchar Photo:image Notes:ntext ReportsTo:int "
     "PhotoPath:nvarchar"},
    {"EmployeeTerritories", "EmployeeID TerritoryID", "EmployeeID:int TerritoryID:nvarchar"},
    {"Order Details", "OrderID ProductID",
     "OrderID:int ProductID:int UnitPrice:money Quantity:smallint Discount:real"},
    {"Orders", "OrderID",
     "OrderID:int CustomerID:nchar EmployeeID:int OrderDate:datetime RequiredDate:datetime ShippedDate:datetime "
     "ShipVia:int Freight:money ShipName:nvarchar ShipAddress:nvarchar ShipCity:nvarchar ShipRegion:nvarchar "
     "ShipPostalCode:nvarchar ShipCountry:nvarchar"},
    {"Products", "ProductID",
     "ProductID:int ProductName:nvarchar SupplierID:int CategoryID:int QuantityPerUnit:nvarchar UnitPrice:money "
     "UnitsInStock:smallint UnitsOnOrder:smallint ReorderLevel:smallint Discontinued:bit"},
    {"Region", "RegionID", "RegionID:int RegionDescription:nchar"},
    {"Shippers", "ShipperID", "ShipperID:int CompanyName:nvarchar Phone:nvarchar"},
    {"Suppliers", "SupplierID",
     "SupplierID:int CompanyName:nvarchar ContactName:nvarchar ContactTitle:nvarchar Address:nvarchar "
     "City:nvarchar Region:nvarchar PostalCode:nvarchar Country:nvarchar Phone:nvarchar Fax:nvarchar "
     "HomePage:ntext"},
    {"Territories", "TerritoryID", "TerritoryID:nvarchar TerritoryDescription:nchar RegionID:int"},
};

// Columns of the alias types id, tid and empid read as their base types.
const Declared kPubs[] = {
    {"authors", "au_id",
     "au_id:varchar au_lname:varchar au_fname:varchar phone:char address:varchar city:varchar state:char "
     "zip:char contract:bit"},
    {"discounts", "", "discounttype:varchar stor_id:char lowqty:smallint highqty:smallint discount:decimal"},
    {"employee", "emp_id",
     "emp_id:char fname:varchar minit:char lname:varchar job_id:smallint job_lvl:tinyint pub_id:char "
     "hire_date:datetime"},
    {"jobs", "job_id", "job_id:smallint job_desc:varchar min_lvl:tinyint max_lvl:tinyint"},
    {"pub_info", "pub_id", "pub_id:char logo:image pr_info:text"},
    {"publishers", "pub_id", "pub_id:char pub_name:varchar city:varchar state:char country:varchar"},
    {"roysched", "", "title_id:varchar lorange:int hirange:int royalty:int"},
    {"sales", "stor_id ord_num title_id",
     "stor_id:char ord_num:varchar ord_date:datetime qty:smallint payterms:varchar title_id:varchar"},
    {"stores", "stor_id", "stor_id:char stor_name:varchar stor_address:varchar city:varchar state:char zip:char"},
    {"titleauthor", "au_id title_id", "au_id:varchar title_id:varchar au_ord:tinyint royaltyper:int"},
    {"titles", "title_id",
     "title_id:varchar title:varchar type:char pub_id:char price:money advance:money royalty:int "
     "ytd_sales:int notes:varchar pubdate:datetime"},
};

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

class SampleDatabases : public testing::EachCatalogue {
protected:
    // Connects to `database`, expects exactly the tables `declared` lists and
    // reads each one's columns and key as declared.
    void ExpectEveryTableAsDeclared(const SampleDatabase& database, std::span<const Declared> declared)
    {
        StartDatabase(database);
        ConnectOutcome outcome = actLinkDBExecute(state, link, LinkPath());
        ASSERT_TRUE(outcome.connected) << *outcome.failureReason;
        std::vector<std::string> names;
        for (const Declared& table : declared) names.push_back(table.table);
        EXPECT_EQ(state.TableNames, names) << database.name;
        EXPECT_EQ(testing::FixtureTableNames(database), names) << database.name;

        for (const Declared& table : declared) {
            TableColumns read = ReadTableColumns(link.Connection(), table.table);
            std::vector<std::string> columns;
            for (const auto& column : read.columns) columns.push_back(column.name + ":" + column.type);
            EXPECT_EQ(Joined(columns), table.columns) << table.table;
            // The methods' key: every column of the primary key, in key order.
            EXPECT_EQ(Joined(read.keyColumns), table.key) << table.table;
        }
    }
};

TEST_P(SampleDatabases, NorthwindEveryTableWithItsColumnsAndKey)
{
    ExpectEveryTableAsDeclared(testing::Northwind(), kNorthwind);
}

TEST_P(SampleDatabases, PubsEveryTableWithItsColumnsAndKey)
{
    ExpectEveryTableAsDeclared(testing::Pubs(), kPubs);
}

// colorder is 0 for every column from SQL Server 2005 on, and the rows may
// come in any order: colid still gives the declared order.
TEST_P(SampleDatabases, ColumnsInDeclaredOrderWhenColorderIsZero)
{
    SCRIBANT_TEST_SERVER_ONLY("a catalogue whose colorder is 0, as colorder-zero.sql makes it");
    SampleDatabase northwind = testing::Northwind();
    northwind.fixtures.push_back("colorder-zero.sql");
    ExpectEveryTableAsDeclared(northwind, kNorthwind);
    SampleDatabase pubs = testing::Pubs();
    pubs.fixtures.push_back("colorder-zero.sql");
    ExpectEveryTableAsDeclared(pubs, kPubs);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, SampleDatabases, testing::kEachCatalogue, testing::CatalogueName);

}  // namespace
}  // namespace scribant
