#pragma once

#include <cstdint>

namespace scribant::tds {

// A day of the proleptic Gregorian calendar, as date and time types count
// them.
struct CivilDate {
    int year = 1900;
    int month = 1;
    int day = 1;
};

inline constexpr int64_t kTicksPerSecond = 10'000'000;  // 100 ns, the finest fraction any type keeps
inline constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Whether the date exists (year 1 on, months of their length, 29 February
// in leap years only).
bool IsValidDate(const CivilDate& date);

// Days since 1970-01-01, negative before it; and the date of such a count.
int64_t DayNumber(const CivilDate& date);
CivilDate DateOfDay(int64_t dayNumber);

int64_t PowerOfTen(int exponent);

}  // namespace scribant::tds
