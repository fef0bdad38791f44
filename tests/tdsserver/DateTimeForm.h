#pragma once

#include "Calendar.h"
#include "DateTimeText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace scribant::tds {

// A moment as a string writes it, before a type keeps what it can of it.
struct WrittenMoment {
    std::optional<CivilDate> date;     // none: 1900-01-01
    int64_t ticks = 0;                 // the time of day in 100 ns
    std::optional<int> offsetMinutes;  // +hh:mm or -hh:mm
    bool zulu = false;                 // Z
    bool iso = false;                  // 'yyyy-mm-ddThh:mi...'
};

// datetime and smalldatetime, the types older than SQL Server 2008.
bool IsOldDateTimeType(DateTimeType type);

// What `type` keeps of a written moment, as ReadDateTime gives it: the
// date checked, the time rounded (which may carry into the next day), the
// type's range checked, an offset kept or dropped; or why it cannot.
std::variant<std::string, DateTimeFailure> KeptMoment(const WrittenMoment& written, DateTimeType type);

}  // namespace scribant::tds
