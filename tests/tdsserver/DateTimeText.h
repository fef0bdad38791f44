#pragma once

#include "TdsTestServer.h"

#include <string>
#include <string_view>
#include <variant>

namespace scribant::tds {

enum class DateTimeKind { DateTime, SmallDateTime, Date, Time, DateTime2, DateTimeOffset };

// A date or time type; `digits` are the fractional seconds that time,
// datetime2 and datetimeoffset keep (0 to 7).
struct DateTimeType {
    DateTimeKind kind = DateTimeKind::DateTime;
    int digits = 7;
};

// Why a string is no value of the type: its form (SQL Server's error 241),
// or, for datetime and smalldatetime, a date that cannot be or lies outside
// the type's range (242; the other types give 241 for those as well).
enum class DateTimeFailure { Syntax, OutOfRange };

// Reads a string as SQL Server converts it to `type` for a session whose
// date order is `order`:
//  - 'yyyy-mm-ddThh:mi:ss[.fff]' and the unseparated 'yyyymmdd' and
//    'yymmdd' (each with or without a time) read alike under every order;
//  - a date of three numbers between '/', '-' or '.' follows the order. A
//    four-digit year may stand anywhere, the other two numbers keeping the
//    order's month-day sequence, so '2030-05-01' is 5 January under dmy.
//    date, datetime2 and datetimeoffset read a leading four-digit year as
//    yyyy-mm-dd under every order, and ydm, which they lack, as ymd;
//  - a two-digit year up to 49 is 20yy, from 50 on 19yy;
//  - the time is hh:mi[:ss[.fff]] (datetime also takes ':mmm' as
//    milliseconds), AM or PM after it; datetime keeps 1/300 s (.000, .003,
//    .007), smalldatetime whole minutes (29.998 s rounds down, 29.999 s up),
//    the others `digits`, rounding half up;
//  - an offset (+hh:mm, -hh:mm, or Z) may follow the time: datetimeoffset
//    keeps it, date, time and datetime2 drop it, datetime and smalldatetime
//    take only the Z of the ISO form;
//  - a missing date is 1900-01-01, a missing time midnight, and an empty
//    string is 1900-01-01 00:00 for datetime and smalldatetime.
// Month names are not read. Gives the value as FreeTDS's ODBC driver shows
// the type's values: '2030-01-05 13:45:07.000' (datetime), '2030-01-05
// 13:45:00' (smalldatetime), '2030-01-05', '13:45:07.1234567',
// '2030-01-05 13:45:07.1234567' and '2030-01-05 13:45:07.1234567 +08:00'.
std::variant<std::string, DateTimeFailure> ReadDateTime(std::string_view text, DateTimeType type, DateOrder order);

// Whether text begins as ReadDateTime writes dates: 'yyyy-mm-dd' followed by
// its end or a space.
bool IsStoredDateTime(std::string_view text);

}  // namespace scribant::tds
