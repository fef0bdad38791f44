/*
 * Implements the SQL functions that SQLite calls back for session values, identity and row version
 * counters, raised errors, the clock and new ids. AddSessionFunctions registers each with the
 * address of one EngineState, and the bodies get it back through State(). Its session pointer
 * decides whose values are read or updated, so it has to be set before a session's statement runs.
 * With no session, the readers return defaults and the counters still advance.
 */
#include "SessionFunctions.h"

#include "DateTimeText.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <stdexcept>
#include <string>

namespace scribant::tds {

namespace {

EngineState& State(sqlite3_context* context)
{
    return *static_cast<EngineState*>(sqlite3_user_data(context));
}

void ResultText(sqlite3_context* context, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because callers pass
    // temporaries and local buffers.
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// NULL until NextIdentity has stored a value for this session.
void ScopeIdentity(sqlite3_context* context, int, sqlite3_value**)
{
    SessionState* session = State(context).session;
    if (session && session->lastIdentity)
        sqlite3_result_int64(context, *session->lastIdentity);
    else
        sqlite3_result_null(context);
}

void RowCount(sqlite3_context* context, int, sqlite3_value**)
{
    SessionState* session = State(context).session;
    sqlite3_result_int64(context, session ? session->rowCount : 0);
}

void DbName(sqlite3_context* context, int, sqlite3_value**)
{
    SessionState* session = State(context).session;
    ResultText(context, session ? session->database : "master");
}

void Language(sqlite3_context* context, int, sqlite3_value**)
{
    SessionState* session = State(context).session;
    ResultText(context, session ? session->language : "us_english");
}

// The next value of a table's identity: the seed first, unless rows already
// hold larger values, then each time one increment on.
void NextIdentity(sqlite3_context* context, int, sqlite3_value** arguments)
{
    EngineState& state = State(context);
    // A table not yet in the map gets a counter with seed 1 and increment 1.
    IdentityCounter& counter = state.identities[sqlite3_value_int64(arguments[0])];
    // The table's largest value counts only while the counter has given out nothing. With seed 1
    // and increment 1, a largest value of 7 leads to 8, while NULL from an empty table leads to
    // the seed, 1.
    if (!counter.last && sqlite3_value_type(arguments[1]) != SQLITE_NULL)
        counter.last = sqlite3_value_int64(arguments[1]);
    int64_t value = counter.last ? *counter.last + counter.increment : counter.seed;
    counter.last = value;
    // Rows inserted while fixtures load have no session, so they leave scope_identity() untouched.
    if (state.session) state.session->lastIdentity = value;
    sqlite3_result_int64(context, value);
}

// Eight bytes, most significant first, as SQL Server's timestamps read.
void NextRowVersion(sqlite3_context* context, int, sqlite3_value**)
{
    // Incremented before use: from the initial 2000 the first result is 2001, stored as six zero
    // bytes, then 07 D1.
    uint64_t value = static_cast<uint64_t>(++State(context).lastRowVersion);
    unsigned char bytes[8];
    for (int i = 7; i >= 0; --i, value >>= 8) bytes[i] = static_cast<unsigned char>(value & 0xFF);
    sqlite3_result_blob(context, bytes, sizeof bytes, SQLITE_TRANSIENT);
}

// Fails the running statement with text the engine can parse back: 50000 and "stop" give "SQL
// Server error 50000: stop". A NULL text leaves nothing after the colon and space.
void Raise(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const unsigned char* text = sqlite3_value_text(arguments[1]);
    std::string message = std::string(kRaisedErrorPrefix) + std::to_string(sqlite3_value_int64(arguments[0])) + ": " +
                          (text ? reinterpret_cast<const char*>(text) : "");
    sqlite3_result_error(context, message.c_str(), -1);
}

// The time as a datetime, "2024-05-01 13:45:10.250" (milliseconds in the
// type's steps of 1/300 s), local or UTC.
void Now(sqlite3_context* context, bool utc)
{
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts{};
    if (utc)
        gmtime_r(&seconds, &parts);
    else
        localtime_r(&seconds, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(millis));
    // Parsed as Ymd to match the year-first text built above, whatever date order the session
    // uses.
    ResultText(context, std::get<std::string>(ReadDateTime(text, {DateTimeKind::DateTime}, DateOrder::Ymd)));
}

void LocalNow(sqlite3_context* context, int, sqlite3_value**)
{
    Now(context, false);
}

void UtcNow(sqlite3_context* context, int, sqlite3_value**)
{
    Now(context, true);
}

// A random (version 4) uniqueidentifier in SQL Server's upper-case form.
void NewId(sqlite3_context* context, int, sqlite3_value**)
{
    // One generator per thread, so concurrent sessions need no lock.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    uint64_t high = random(), low = random();
    // Puts the version digit 4 at the start of the third group.
    high = (high & ~0xF000ull) | 0x4000ull;
    // Sets the top two bits to 10, so the fourth group starts with 8, 9, A or B.
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    char text[40];
    std::snprintf(text, sizeof text, "%08llX-%04llX-%04llX-%04llX-%012llX", static_cast<unsigned long long>(high >> 32),
                  static_cast<unsigned long long>((high >> 16) & 0xFFFF), static_cast<unsigned long long>(high & 0xFFFF),
                  static_cast<unsigned long long>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    ResultText(context, text);
}

}  // namespace

// SQLite keeps the address of `state`, not a copy, so the state has to outlive the functions' use
// on this connection.
void AddSessionFunctions(sqlite3* db, EngineState& state)
{
    struct Function {
        const char* name;
        int arguments;
        void (*body)(sqlite3_context*, int, sqlite3_value**);
    };
    // SQLite enforces the argument counts given here, which lets the bodies index their arguments
    // unchecked.
    static constexpr Function kFunctions[] = {
        {"scope_identity", 0, ScopeIdentity}, {"scribant_rowcount", 0, RowCount},
        {"db_name", 0, DbName},               {"scribant_language", 0, Language},
        {"scribant_next_identity", 2, NextIdentity},
        {"scribant_next_rowversion", 0, NextRowVersion}, {"scribant_raise", 2, Raise},
        {"getdate", 0, LocalNow},             {"sysdatetime", 0, LocalNow},
        {"getutcdate", 0, UtcNow},            {"newid", 0, NewId},
    };
    for (const Function& f : kFunctions) {
        // SQLITE_DETERMINISTIC is left off because the counters, the clock and newid() can differ
        // between calls, so SQLite must not treat repeated calls as one.
        if (sqlite3_create_function_v2(db, f.name, f.arguments, SQLITE_UTF8, &state, f.body, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error(std::string("cannot add the function ") + f.name + ": " + sqlite3_errmsg(db));
    }
}

}  // namespace scribant::tds
