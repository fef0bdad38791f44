// The connection details a link editor shows, read from a link and applied
// back to it.
#include "db/LinkFields.h"

#include <gtest/gtest.h>

namespace scribant::testing {
namespace {

// An init string and the fields it should show, listed in the order provider, server, port or
// instance, database, user, password, savePassword.
struct FieldsCase {
    const char* initString;
    LinkFields fields;
};

// A link without a provider shows SQLOLEDB.1, and one without a database or user shows empty text.
// Port and instance share one field: "db.example,1433" gives "1433", "srv\SQLEXPRESS" gives
// "SQLEXPRESS".
const FieldsCase kFieldsCases[] = {
    {"Provider=SQLOLEDB.1;Persist Security Info=True;User ID=sa;Password=pw;Initial Catalog=Shop;"
     "Data Source=db.example,1433",
     {"SQLOLEDB.1", "db.example", "1433", "Shop", "sa", "pw", true}},
    {"Provider=SQLNCLI11;Data Source=srv\\SQLEXPRESS;User ID=app", {"SQLNCLI11", "srv", "SQLEXPRESS", "", "app", "", false}},
    {"Data Source=(local)", {"SQLOLEDB.1", "127.0.0.1", "", "", "", "", false}},
    {"", {"SQLOLEDB.1", "", "", "", "", "", false}},
    // "Persist Security Info" is a yes-or-no property, in any case.
    {"Persist Security Info=yes", {"SQLOLEDB.1", "", "", "", "", "", true}},
    {"Persist Security Info=SSPI", {"SQLOLEDB.1", "", "", "", "", "", false}},
};

// GoogleTest finds this overload by the argument's namespace and prints the init string for a
// failing case instead of the struct's raw bytes.
void PrintTo(const FieldsCase& c, std::ostream* out) { *out << '"' << c.initString << '"'; }

class FieldsFromLink : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(FieldsFromLink, ReadsTheConnectionDetails)
{
    const LinkFields expected = GetParam().fields;
    // The fixture class has the same name as the function under test and hides it here, so the
    // call needs the scribant:: qualifier.
    const LinkFields got = scribant::FieldsFromLink(ParseInitString(GetParam().initString));
    EXPECT_EQ(got.provider, expected.provider);
    EXPECT_EQ(got.server, expected.server);
    EXPECT_EQ(got.portOrInstance, expected.portOrInstance);
    EXPECT_EQ(got.database, expected.database);
    EXPECT_EQ(got.user, expected.user);
    EXPECT_EQ(got.password, expected.password);
    EXPECT_EQ(got.savePassword, expected.savePassword);
}

INSTANTIATE_TEST_SUITE_P(LinkFields, FieldsFromLink, ::testing::ValuesIn(kFieldsCases));

// The edit is a plain function pointer, so the lambdas in the table cannot capture anything. The
// stored text is the whole expected link, which pins the order of the properties as well as their
// values.
struct StoreCase {
    const char* what;
    void (*edit)(LinkFields&);
    const char* stored;
};

const char* const kOriginal =
    "Provider=SQLOLEDB.1;Application Name=Scribant;Data Source=(local);Initial Catalog=Shop;User ID=sa;Password=pw;"
    "Persist Security Info=True";

const StoreCase kStoreCases[] = {
    {"unchanged: the data source keeps its spelling", [](LinkFields&) {},
     "Provider=SQLOLEDB.1;Application Name=Scribant;Data Source=(local);Initial Catalog=Shop;User ID=sa;Password=pw;"
     "Persist Security Info=True"},
    {"a port", [](LinkFields& f) { f.portOrInstance = "1433"; },
     "Provider=SQLOLEDB.1;Application Name=Scribant;Data Source=127.0.0.1,1433;Initial Catalog=Shop;User ID=sa;"
     "Password=pw;Persist Security Info=True"},
    {"an instance and another provider", [](LinkFields& f) { f.server = "srv"; f.portOrInstance = "SQLEXPRESS"; f.provider = "MSOLEDBSQL"; },
     "Provider=MSOLEDBSQL;Application Name=Scribant;Data Source=srv\\SQLEXPRESS;Initial Catalog=Shop;User ID=sa;"
     "Password=pw;Persist Security Info=True"},
    {"the password not saved", [](LinkFields& f) { f.savePassword = false; },
     "Provider=SQLOLEDB.1;Application Name=Scribant;Data Source=(local);Initial Catalog=Shop;User ID=sa;"
     "Persist Security Info=False"},
    {"no database", [](LinkFields& f) { f.database.clear(); },
     "Provider=SQLOLEDB.1;Application Name=Scribant;Data Source=(local);User ID=sa;Password=pw;"
     "Persist Security Info=True"},
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.what; }

class StoredLink : public ::testing::TestWithParam<StoreCase> {};

// Every property the fields do not show stays in its place.
TEST_P(StoredLink, AppliesTheFieldsAndKeepsTheRest)
{
    const InitString original = ParseInitString(kOriginal);
    // The edit starts from the fields read out of the original, so a case changes only what its
    // lambda touches.
    LinkFields fields = scribant::FieldsFromLink(original);
    GetParam().edit(fields);
    EXPECT_EQ(FormatInitString(scribant::StoredLink(original, fields)), GetParam().stored) << GetParam().what;
    // This must hold for the case that does not save the password too: StoredLink leaves it out
    // there, while LinkWithFields still carries it.
    EXPECT_EQ(scribant::LinkWithFields(original, fields).Get("Password"), "pw") << "a test connection uses the password";
}

// Cases are numbered from 0 in table order, so a failure in /3 is the one where the password is
// not saved.
INSTANTIATE_TEST_SUITE_P(LinkFields, StoredLink, ::testing::ValuesIn(kStoreCases));

}  // namespace
}  // namespace scribant::testing
