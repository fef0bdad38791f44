/*
 * Converts between civil dates and day numbers, where 1970-01-01 is day 0. DayNumber and DateOfDay
 * undo each other for valid dates, but neither checks its input; IsValidDate does that.
 */
#include "Calendar.h"

namespace scribant::tds {

namespace {

// The calendar repeats every 400 years, 146097 days. Counting years from
// March puts the leap day last, so a month's first day follows from its
// number alone.
constexpr int64_t kDaysPerEra = 146'097;
constexpr int64_t kMarchFirstOfYearZero = 719'468;  // days from 0000-03-01 to 1970-01-01

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be 1 to 12, since it indexes the table; IsValidDate tests it first.
int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool IsValidDate(const CivilDate& date)
{
    return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

int64_t DayNumber(const CivilDate& date)
{
    int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted to round down: year -1 falls
    // in era -1 as its year 399.
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    // March to July have 153 days, a pattern that repeats every five months; April, month 1 from
    // March, starts at (153 + 2) / 5 = 31.
    int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - kMarchFirstOfYearZero;
}

CivilDate DateOfDay(int64_t dayNumber)
{
    int64_t days = dayNumber + kMarchFirstOfYearZero;
    int64_t era = (days >= 0 ? days : days - kDaysPerEra + 1) / kDaysPerEra;
    int64_t dayOfEra = days - era * kDaysPerEra;
    // The corrections keep a leap day in its own year: day 1460 gives 1459 / 365 = 3, where plain
    // division would give 4.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// An exponent of zero or less gives 1; above 18 the result no longer fits in int64_t.
int64_t PowerOfTen(int exponent)
{
    int64_t value = 1;
    while (exponent-- > 0) value *= 10;
    return value;
}

}  // namespace scribant::tds
