/*
 * Turns a parsed moment into the text a date or time type would hold. KeptMoment leads: it refuses
 * what the type cannot take, rounds the time, carries a full day into the date, checks the range
 * and formats. The range check has to follow the rounding, because a carry can push the last valid
 * day out of range. Times are counted in ticks of 100 ns throughout.
 */
#include "DateTimeForm.h"

#include <cstdio>
#include <cstdlib>

namespace scribant::tds {

bool IsOldDateTimeType(DateTimeType type)
{
    return type.kind == DateTimeKind::DateTime || type.kind == DateTimeKind::SmallDateTime;
}

namespace {

// The time of day as the type keeps it, which may carry into the next day.
int64_t RoundedTicks(int64_t ticks, DateTimeType type)
{
    constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    constexpr int64_t kTicksPerMillisecond = 10'000;
    switch (type.kind) {
    case DateTimeKind::DateTime: {
        int64_t second = ticks / kTicksPerSecond * kTicksPerSecond;
        // In whole milliseconds: .005 gives (15 + 5) / 10 = 2 steps, then 21 / 3 = 7, so .007.
        // .999 gives 300 steps and 1000 ms, the next full second.
        int64_t steps = ((ticks - second) / kTicksPerMillisecond * 3 + 5) / 10;  // of 1/300 s, half up
        return second + (steps * 10 + 1) / 3 * kTicksPerMillisecond;
    }
    case DateTimeKind::SmallDateTime: {
        int64_t minute = ticks / kTicksPerMinute * kTicksPerMinute;
        return minute + (ticks - minute >= 29'999 * kTicksPerMillisecond ? kTicksPerMinute : 0);
    }
    default: {
        // With 3 digits the unit is 10,000 ticks, so .1234567 becomes .123. With 7 it is 1 and
        // nothing changes, which is why a date, left at the default digits, never moves to the
        // next day. Digits must stay within 0 to 7.
        int64_t unit = PowerOfTen(7 - type.digits);
        return (ticks + unit / 2) / unit * unit;
    }
    }
}

bool InRange(int64_t day, DateTimeKind kind)
{
    CivilDate first{1, 1, 1}, last{9999, 12, 31};
    if (kind == DateTimeKind::DateTime) first = {1753, 1, 1};
    if (kind == DateTimeKind::SmallDateTime) first = {1900, 1, 1}, last = {2079, 6, 6};
    return day >= DayNumber(first) && day <= DayNumber(last);
}

std::string Fraction(int64_t ticks, int digits)
{
    if (digits <= 0) return "";
    // The ticks are padded to seven places and then cut: 1230000 with 3 digits gives ".123".
    // Cutting loses nothing, as RoundedTicks has already rounded to that place.
    char text[16];
    std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(ticks));
    return std::string(text, static_cast<size_t>(digits) + 1);
}

std::string Format(const CivilDate& date, int64_t ticks, int offsetMinutes, DateTimeType type)
{
    char day[32], time[32], offset[32];
    int64_t seconds = ticks / kTicksPerSecond;
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.year, date.month, date.day);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    // The sign is written apart from the absolute value; otherwise -30 minutes would lose it, its
    // hours being 0, instead of giving "-00:30".
    std::snprintf(offset, sizeof offset, " %c%02d:%02d", offsetMinutes < 0 ? '-' : '+', std::abs(offsetMinutes) / 60,
                  std::abs(offsetMinutes) % 60);
    std::string fraction = Fraction(ticks % kTicksPerSecond, type.digits);
    switch (type.kind) {
    // datetime shows three places whatever `digits` says.
    case DateTimeKind::DateTime: return std::string(day) + " " + time + Fraction(ticks % kTicksPerSecond, 3);
    case DateTimeKind::SmallDateTime: return std::string(day) + " " + time;
    case DateTimeKind::Date: return day;
    case DateTimeKind::Time: return time + fraction;
    case DateTimeKind::DateTime2: return std::string(day) + " " + time + fraction;
    case DateTimeKind::DateTimeOffset: return std::string(day) + " " + time + fraction + offset;
    }
    return day;
}

}  // namespace

std::variant<std::string, DateTimeFailure> KeptMoment(const WrittenMoment& written, DateTimeType type)
{
    bool old = IsOldDateTimeType(type);
    DateTimeFailure impossible = old ? DateTimeFailure::OutOfRange : DateTimeFailure::Syntax;
    if (old && (written.offsetMinutes || (written.zulu && !written.iso))) return DateTimeFailure::Syntax;
    CivilDate date = written.date.value_or(CivilDate{});
    if (!IsValidDate(date)) return impossible;
    int64_t ticks = RoundedTicks(written.ticks, type);
    // Rounding can give exactly one full day: 2030-01-05 23:59:59.999 as datetime becomes
    // 2030-01-06 00:00:00.000. The quotient moves the date and the remainder below restarts the
    // time.
    int64_t day = DayNumber(date) + ticks / kTicksPerDay;
    ticks %= kTicksPerDay;
    // A time has no date to check, so a carry just wraps it to midnight.
    if (type.kind != DateTimeKind::Time && !InRange(day, type.kind)) return impossible;
    return Format(DateOfDay(day), ticks, written.offsetMinutes.value_or(0), type);
}

}  // namespace scribant::tds
