// scribant-tds-server: runs the TDS test server by hand, e.g. to try a query
// with tsql or isql. Prints the port, then serves until SIGINT or SIGTERM.
#include "TdsTestServer.h"

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Printed on stderr after any error. There is no help flag, but a lone --help fails for want of a
// value and so shows this text.
constexpr char kUsage[] =
    "usage: scribant-tds-server [--port N] [--fixture FILE.sql]... [--user NAME] [--password TEXT]\n"
    "                           [--catalogue sqlserver2000|systemviews] [--date-format mdy|dmy|ymd|ydm|myd|dym]\n"
    "                           [--code-page CP1252]\n"
    "  --port 0 (the default) picks a free port; the port is printed on stdout.\n"
    "  --fixture takes a path, or a name from tests/tdsserver/fixtures (catalogue.sql first).\n"
    "  --catalogue systemviews answers as a 2005-or-later server with the sys.* views.\n"
    "  --date-format is every session's date order at login (mdy, as us_english, by default).\n"
    "  --code-page gives the database a collation of that code page (CP1252: Latin1_General).\n";

// A script by path, or by name from the server's own fixtures directory; a
// ".tsql" script is read as T-SQL DDL either way.
std::string ReadFixture(const std::string& path)
{
    // An existing path wins, so a file in the working directory hides a fixture of the same name.
    return std::filesystem::exists(path) ? scribant::tds::LoadFixtureFile(path) : scribant::tds::LoadFixture(path);
}

scribant::tds::CatalogueMode ParseMode(const std::string& value)
{
    // The match is exact and case-sensitive; anything else throws, which ends the program with the
    // usage text.
    if (value == "sqlserver2000") return scribant::tds::CatalogueMode::SqlServer2000;
    if (value == "systemviews") return scribant::tds::CatalogueMode::SystemViews;
    throw std::runtime_error("unknown catalogue " + value);
}

scribant::tds::DateOrder ParseDateOrder(const std::string& value)
{
    using scribant::tds::DateOrder;
    static const std::pair<const char*, DateOrder> kOrders[] = {
        {"mdy", DateOrder::Mdy}, {"dmy", DateOrder::Dmy}, {"ymd", DateOrder::Ymd},
        {"ydm", DateOrder::Ydm}, {"myd", DateOrder::Myd}, {"dym", DateOrder::Dym},
    };
    // Comparing a std::string with the table's char pointer compares the characters, not the
    // addresses.
    for (const auto& [name, order] : kOrders)
        if (value == name) return order;
    throw std::runtime_error("unknown date format " + value);
}

scribant::tds::ServerOptions Parse(int argc, char** argv)
{
    scribant::tds::ServerOptions options;
    // Arguments are read in pairs, and the second is taken as the value even if it looks like a
    // flag: "--user --port" sets the user to "--port".
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Checked before the flag is recognised, so an unknown flag in last place is also reported
        // as lacking a value.
        if (i + 1 >= argc) throw std::runtime_error(flag + " needs a value");
        std::string value = argv[++i];
        // A repeated --fixture adds a script in the order given, while for the other options the
        // last value wins. Fixtures are read here, so one that fails to load stops the program
        // before a server exists.
        if (flag == "--port")
            options.port = std::stoi(value);
        else if (flag == "--fixture")
            options.fixtureSql.push_back(ReadFixture(value));
        else if (flag == "--user")
            options.user = value;
        else if (flag == "--password")
            options.password = value;
        else if (flag == "--catalogue")
            options.catalogueMode = ParseMode(value);
        else if (flag == "--date-format")
            options.dateFormat = ParseDateOrder(value);
        else if (flag == "--code-page")
            options.codePage = value;
        else
            throw std::runtime_error("unknown option " + flag);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        scribant::tds::ServerOptions options = Parse(argc, argv);
        // Block the stop signals before any thread starts, so only sigwait sees them.
        sigset_t stopSignals;
        // A sigset_t has no defined content until it is initialised, so it is emptied before
        // signals are added.
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

        scribant::tds::TdsTestServer server(options);
        server.Start();
        // Printed after Start has returned, and flushed by endl, so a script reading a pipe gets
        // the port before the wait below begins.
        std::cout << server.Port() << std::endl;
        int signal = 0;
        // Takes the pending signal instead of letting it kill the process, so Stop runs as
        // ordinary code and not in a signal handler. A signal that came during Start is still
        // pending and ends the wait at once.
        sigwait(&stopSignals, &signal);
        server.Stop();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Bad arguments and exceptions from the server both end here.
        std::cerr << "scribant-tds-server: " << error.what() << "\n" << kUsage;
        return EXIT_FAILURE;
    }
}
