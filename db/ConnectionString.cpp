/*
 * Turns a link's init string into a bounded FreeTDS login. MapLinkToOdbc first refuses links it
 * cannot use, then takes the server apart with ParseDataSource, braces text values with OdbcValue
 * and limits both time-outs with Seconds. Nothing here opens a connection, and no state is kept
 * between calls.
 */
#include "db/ConnectionString.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <unistd.h>

#include "core/Text.h"

namespace scribant {

namespace {

// TDS 7.1 is the protocol of SQL Server 2000; every later server accepts it.
constexpr const char* kTdsVersion = "7.1";
constexpr int kDefaultLoginTimeout = 15;
constexpr int kMaxLoginTimeout = 300;
constexpr int kDefaultCommandTimeout = 60;
constexpr int kMaxCommandTimeout = 3600;

bool IsSqlServerProvider(std::string_view provider)
{
    // "SQLOLEDB.1", "SQLNCLI11", "MSOLEDBSQL19": the family matters, not the version.
    std::string upper;
    // Folded by hand so that the locale plays no part: "sqloledb.1" becomes "SQLOLEDB.1" and
    // matches by its prefix.
    for (char c : provider) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    for (std::string_view family : {"SQLOLEDB", "SQLNCLI", "MSOLEDBSQL"})
        if (upper.starts_with(family)) return true;
    return false;
}

// A time-out property in seconds: a positive number, at most `most`; any
// other value (ADO's 0, "wait for ever", among them) gives `fallback`, so no
// call waits without bound.
int Seconds(const InitString& link, const char* property, int fallback, int most)
{
    auto text = link.Get(property);
    int seconds = 0;
    // from_chars stops at the first non-digit, so "30s" counts as 30. For a connect time-out,
    // "900" is cut to 300, while a number too large for int fails to parse and gives 15.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), seconds).ec != std::errc() || seconds <= 0)
        return fallback;
    return std::min(seconds, most);
}

}  // namespace

bool UsesIntegratedSecurity(const InitString& link)
{
    const auto value = link.Get("Integrated Security");
    return (value && EqualsIgnoringAsciiCase(*value, "SSPI")) || link.IsTrue("Integrated Security");
}

ServerAddress ParseDataSource(std::string_view source)
{
    std::string text = Trim(source);
    if (text.size() > 4 && EqualsIgnoringAsciiCase(std::string_view(text).substr(0, 4), "tcp:")) text.erase(0, 4);
    ServerAddress address;
    // The port is cut off first, so that it doesn't end up in the instance name: "db\inst,1433"
    // gives port 1433, then instance "inst", then host "db". Text after the comma that is no port
    // from 1 to 65535 is dropped, and port stays unset.
    if (size_t comma = text.rfind(','); comma != std::string::npos) {
        int port = 0;
        const std::string digits = Trim(std::string_view(text).substr(comma + 1));
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (ec == std::errc() && end == digits.data() + digits.size() && port > 0 && port < 65536) address.port = port;
        text.resize(comma);
    }
    if (size_t slash = text.find('\\'); slash != std::string::npos) {
        address.instance = text.substr(slash + 1);
        text.resize(slash);
    }
    address.host = Trim(text);
    // The sources ".\inst" and ",1433" leave "." and nothing as the host here; both mean this
    // machine.
    if (address.host == "." || EqualsIgnoringAsciiCase(address.host, "(local)") ||
        EqualsIgnoringAsciiCase(address.host, "localhost") || address.host.empty())
        address.host = "127.0.0.1";
    return address;
}

std::string OdbcValue(std::string_view value)
{
    std::string braced = "{";
    for (char c : value) {
        braced += c;
        // A closing brace is doubled, so "a}b;c" becomes "{a}}b;c}" and its semicolon ends no
        // value.
        if (c == '}') braced += '}';
    }
    return braced + "}";
}

OdbcLogin MapLinkToOdbc(const InitString& link, const std::string& driver)
{
    if (auto provider = link.Get("Provider"); provider && !provider->empty() && !IsSqlServerProvider(*provider))
        throw LinkFileError(Message(MessageId::NotSqlServerProvider, {*provider}));
    auto source = link.Get("Data Source");
    if (!source || Trim(*source).empty()) throw LinkFileError(Message(MessageId::NoDataSource));
    auto user = link.Get("User ID").value_or("");
    auto password = link.Get("Password");
    // A password beside integrated security is enough: the login then goes on with User ID and
    // password.
    if (UsesIntegratedSecurity(link) && (!password || password->empty()))
        throw LinkFileError(Message(MessageId::NoIntegratedSecurity));

    const ServerAddress address = ParseDataSource(*source);
    std::string host = address.host;
    // A port already picks out the instance, so the instance name is sent only without one.
    if (!address.instance.empty() && !address.port) host += "\\" + address.instance;
    std::string cs = "DRIVER=" + OdbcValue(driver) + ";SERVER=" + OdbcValue(host);
    if (address.port) cs += ";PORT=" + std::to_string(*address.port);
    if (auto database = link.Get("Initial Catalog"); database && !database->empty())
        cs += ";DATABASE=" + OdbcValue(*database);
    cs += ";UID=" + OdbcValue(user) + ";PWD=" + OdbcValue(password.value_or(""));
    cs += std::string(";TDS_Version=") + kTdsVersion + ";ClientCharset=GB18030";
    return {cs, Seconds(link, "Connect Timeout", kDefaultLoginTimeout, kMaxLoginTimeout),
            Seconds(link, "Command Timeout", kDefaultCommandTimeout, kMaxCommandTimeout)};
}

std::string FreeTdsDriver()
{
    // A variable set to nothing counts as unset; any other value is returned without checking that
    // it can be read.
    if (const char* configured = std::getenv("SCRIBANT_ODBC_DRIVER"); configured && *configured) return configured;
    for (const char* path : {"/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so", "/usr/lib/aarch64-linux-gnu/odbc/libtdsodbc.so",
                             "/usr/lib/odbc/libtdsodbc.so", "/usr/local/lib/libtdsodbc.so"})
        if (::access(path, R_OK) == 0) return path;
    return "FreeTDS";
}

}  // namespace scribant
