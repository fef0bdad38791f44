// How the server reads text into date and time, money and decimal values,
// and what code page text keeps: the rules SQL Server applies when it
// converts a string, case by case; and how it writes the numbers it keeps.
#include "DateTimeText.h"
#include "NumberText.h"
#include "StoredNumbers.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace scribant::tds {
namespace {

// Folds both outcomes of ReadDateTime into one string, so a table row needs a single expected
// value. Syntax shows as "error 241" and any other failure as "error 242".
std::string Shown(const std::variant<std::string, DateTimeFailure>& read)
{
    if (const auto* text = std::get_if<std::string>(&read)) return *text;
    return std::get<DateTimeFailure>(read) == DateTimeFailure::Syntax ? "error 241" : "error 242";
}

TEST(DateTimeText, ReadsStringsAsSqlServerConvertsThem)
{
    constexpr DateTimeType kDateTime{DateTimeKind::DateTime};
    constexpr DateTimeType kDate{DateTimeKind::Date};
    // The type's second member, where a row gives one, is the number of fractional digits the
    // expected text shows; the order is part of each row because the same text can give different
    // dates.
    struct Case {
        const char* text;
        DateTimeType type;
        DateOrder order;
        const char* expected;
    };
    // The datetime fractions follow from rounding to 1/300 s: .005 is 1.5 ticks, goes to 2 and
    // shows as .007; .994 is 298.2, goes to 298 and shows as .993; .999 is 299.7, goes to 300 and
    // carries, here into the next year. A fraction after a colon counts milliseconds, so ":5" is
    // also .007, while ".5" is half a second. A carry past midnight wraps for time, which has no
    // date to move, and pushes the last smalldatetime minute out of range.
    const Case cases[] = {
        // A leading four-digit year: year-day-month for datetime under dmy
        // and ydm, year-month-day for date under every order.
        {"2030-05-01 13:45:07", kDateTime, DateOrder::Mdy, "2030-05-01 13:45:07.000"},
        {"2030-05-01 13:45:07", kDateTime, DateOrder::Dmy, "2030-01-05 13:45:07.000"},
        {"2030/05/01", kDateTime, DateOrder::Ydm, "2030-01-05 00:00:00.000"},
        {"2030-05-01", kDate, DateOrder::Dmy, "2030-05-01"},
        {"2030-05-13", kDateTime, DateOrder::Dmy, "error 242"},
        {"2030-05-13", kDate, DateOrder::Dmy, "2030-05-13"},
        // ISO 8601 with T and the unseparated forms fix the order.
        {"2030-05-01T13:45:07", kDateTime, DateOrder::Dmy, "2030-05-01 13:45:07.000"},
        {"2030-05-01t13:45:07.5Z", kDateTime, DateOrder::Ydm, "2030-05-01 13:45:07.500"},
        {"20300501 13:45", kDateTime, DateOrder::Dmy, "2030-05-01 13:45:00.000"},
        {"300501", kDateTime, DateOrder::Ydm, "2030-05-01 00:00:00.000"},
        // Numbers of one or two digits follow the order; four-digit years
        // stand anywhere; two-digit years change century after 49.
        {"5-1-30", kDateTime, DateOrder::Mdy, "2030-05-01 00:00:00.000"},
        {"5.1.30", kDateTime, DateOrder::Dmy, "2030-01-05 00:00:00.000"},
        {"30/1/5", kDateTime, DateOrder::Ydm, "2030-05-01 00:00:00.000"},
        {"5/30/1", kDateTime, DateOrder::Myd, "2030-05-01 00:00:00.000"},
        {"01/05/2030", kDate, DateOrder::Dmy, "2030-05-01"},
        {"01/2030/05", kDateTime, DateOrder::Myd, "2030-01-05 00:00:00.000"},
        {"1/5/49", kDateTime, DateOrder::Mdy, "2049-01-05 00:00:00.000"},
        {"1/5/50", kDateTime, DateOrder::Mdy, "1950-01-05 00:00:00.000"},
        // Times: 12-hour clocks, milliseconds after a colon, a time alone.
        {"2030-05-01 1:45 PM", kDateTime, DateOrder::Mdy, "2030-05-01 13:45:00.000"},
        {"12:30am", kDateTime, DateOrder::Mdy, "1900-01-01 00:30:00.000"},
        {"13:45:07:5", kDateTime, DateOrder::Mdy, "1900-01-01 13:45:07.007"},
        {"", kDateTime, DateOrder::Mdy, "1900-01-01 00:00:00.000"},
        {"", kDate, DateOrder::Mdy, "error 241"},
        // datetime keeps 1/300 s and no more than three digits.
        {"2030-05-01 13:45:07.001", kDateTime, DateOrder::Mdy, "2030-05-01 13:45:07.000"},
        {"2030-05-01 13:45:07.005", kDateTime, DateOrder::Mdy, "2030-05-01 13:45:07.007"},
        {"2030-05-01 13:45:07.994", kDateTime, DateOrder::Mdy, "2030-05-01 13:45:07.993"},
        {"2030-12-31 23:59:59.999", kDateTime, DateOrder::Mdy, "2031-01-01 00:00:00.000"},
        {"2030-05-01 13:45:07.1234", kDateTime, DateOrder::Mdy, "error 241"},
        {"2030-05-01 13:45:29.998", {DateTimeKind::SmallDateTime}, DateOrder::Mdy, "2030-05-01 13:45:00"},
        {"2030-05-01 13:45:29.999", {DateTimeKind::SmallDateTime}, DateOrder::Mdy, "2030-05-01 13:46:00"},
        {"2030-05-01 13:45:07.1234567", {DateTimeKind::DateTime2, 3}, DateOrder::Mdy, "2030-05-01 13:45:07.123"},
        {"23:59:59.95", {DateTimeKind::Time, 1}, DateOrder::Mdy, "00:00:00.0"},
        {"2030-05-01 13:45:07 +08:00", {DateTimeKind::DateTimeOffset, 0}, DateOrder::Mdy, "2030-05-01 13:45:07 +08:00"},
        {"2030-05-01T13:45:07-05:30", {DateTimeKind::DateTimeOffset, 2}, DateOrder::Mdy, "2030-05-01 13:45:07.00 -05:30"},
        {"2030-05-01 13:45:07 +08:00", kDateTime, DateOrder::Mdy, "error 241"},
        // Dates that cannot be, or lie outside the type's range.
        {"2030-02-29", kDateTime, DateOrder::Mdy, "error 242"},
        {"2028-02-29", kDateTime, DateOrder::Mdy, "2028-02-29 00:00:00.000"},
        {"2030-02-29", kDate, DateOrder::Mdy, "error 241"},
        {"1752-12-31", kDateTime, DateOrder::Mdy, "error 242"},
        {"1752-12-31", kDate, DateOrder::Mdy, "1752-12-31"},
        {"2079-06-06 23:59:30", {DateTimeKind::SmallDateTime}, DateOrder::Mdy, "error 242"},
        {"24:00", kDateTime, DateOrder::Mdy, "error 241"},
        {"13:45 PM", kDateTime, DateOrder::Mdy, "error 241"},
        {"May 1 2030", kDateTime, DateOrder::Mdy, "error 241"},
        {"2030-05", kDateTime, DateOrder::Mdy, "error 241"},
    };
    // The failure text includes the order as a number, since some texts appear in several rows and
    // could not be told apart by the text alone.
    for (const Case& c : cases)
        EXPECT_EQ(Shown(ReadDateTime(c.text, c.type, c.order)), c.expected)
            << "'" << c.text << "' order " << static_cast<int>(c.order);
}

TEST(NumberText, ReadsMoneyAndDecimalsAsSqlServerConvertsThem)
{
    struct Case {
        const char* text;
        std::variant<int64_t, NumberFailure> money;  // ten-thousandths
        std::variant<std::string, NumberFailure> decimal;  // as decimal(8, 2)
    };
    const NumberFailure syntax = NumberFailure::Syntax, overflow = NumberFailure::Overflow;
    const Case cases[] = {
        {"1234,5", int64_t{123'450'000}, syntax},  // a comma groups thousands in money only
        {"1,234.5", int64_t{12'345'000}, syntax},
        {" 1234.5 ", int64_t{12'345'000}, "1234.50"},
        {"$12.34565", int64_t{123'457}, syntax},
        {"-$1.5", int64_t{-15'000}, syntax},
        {"\xE2\x82\xAC-1.5", int64_t{-15'000}, syntax},  // €-1.5
        {"-1.005", int64_t{-10'050}, "-1.01"},           // half away from zero
        {"-0.001", int64_t{-10}, "0.00"},
        {".5", int64_t{5'000}, "0.50"},
        {"+7.", int64_t{70'000}, "7.00"},
        {"", int64_t{0}, syntax},
        {"1e3", syntax, syntax},
        {"1.2.3", syntax, syntax},
        {"999999.995", int64_t{9'999'999'950}, overflow},  // rounds up to seven whole digits
        {"922337203685477.5807", int64_t{9'223'372'036'854'775'807}, overflow},
        {"922337203685477.5808", overflow, overflow},
        {"-922337203685477.5808", std::numeric_limits<int64_t>::min(), overflow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadMoney(c.text, false), c.money) << "'" << c.text << "' as money";
        EXPECT_EQ(ReadDecimal(c.text, 8, 2), c.decimal) << "'" << c.text << "' as decimal(8, 2)";
    }
    EXPECT_EQ(ReadMoney("214748.3647", true), (std::variant<int64_t, NumberFailure>{int64_t{2'147'483'647}}));
    EXPECT_EQ(ReadMoney("214748.3648", true), (std::variant<int64_t, NumberFailure>{overflow}));
    EXPECT_EQ(ReadDecimal("99999.5", 5, 0), (std::variant<std::string, NumberFailure>{overflow}));
    EXPECT_EQ(ReadDecimal("1234.5", 5, 0), (std::variant<std::string, NumberFailure>{"1235"}));
    // All 38 digits, rounded at the last.
    const std::string nines(38, '9');
    EXPECT_EQ(ReadDecimal(nines + ".4", 38, 0), (std::variant<std::string, NumberFailure>{nines}));
    EXPECT_EQ(ReadDecimal(nines + ".5", 38, 0), (std::variant<std::string, NumberFailure>{overflow}));
    EXPECT_EQ(ReadDecimal("-1234567890123456789012345678.12345678905", 38, 10),
              (std::variant<std::string, NumberFailure>{"-1234567890123456789012345678.1234567891"}));
    EXPECT_EQ(MoneyText(std::numeric_limits<int64_t>::min()), "-922337203685477.5808");
    EXPECT_EQ(MoneyText(-5), "-0.0005");
}

// What exact columns keep, as plain text with every digit: integers, the
// floats SQLite computes, and text, SQLite's exponents included.
TEST(StoredNumbers, WriteNumbersWithEveryDigit)
{
    struct Case {
        SqlValue value;
        std::optional<std::string> plain;
    };
    const Case cases[] = {
        {int64_t{std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {0.1, "0.1"},
        {1e25, "10000000000000000000000000"},
        {-2.5e-7, "-0.00000025"},
        {std::string("1.0e-05"), "0.00001"},
        {std::string("-0012.3400"), "-12.34"},
        {std::string("+.50"), "0.5"},
        {std::string("-0.000"), "0"},
        {std::string("12345678901234567890123456789012345678"), "12345678901234567890123456789012345678"},
        {std::string("1e"), std::nullopt},
        {std::string("1,5"), std::nullopt},
        {std::string(" 1"), std::nullopt},
        {std::string("."), std::nullopt},
        {std::monostate{}, std::nullopt},
        {Binary{'1'}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainNumber(c.value), c.plain) << c.value.index();
}

TEST(TextCodec, KeepsWhatTheCodePageHoldsAndMarksTheRest)
{
    // A character the page lacks becomes one question mark for each UTF-16 unit: one for 汉 and two
    // for U+20000, three in all. The euro sign survives because CP1252 has a place for it.
    EXPECT_EQ(ThroughCodePage("é汉𠀀 O'Brien €", "CP1252"), "é??? O'Brien €");  // U+20000 is two UTF-16 units
    // CP936 holds accented pinyin letters beside the Chinese characters, so the whole text comes
    // back unchanged.
    EXPECT_EQ(ThroughCodePage("é汉ā", "CP936"), "é汉ā");
    // CP1251 is Cyrillic and has no é; the expected result is a question mark, not the similar
    // letter e.
    EXPECT_EQ(ThroughCodePage("Жé", "CP1251"), "Ж?");
    EXPECT_EQ(CollationLocaleOf("CP1252"), 0x0409u);
    // A code page without a known locale gives nullopt instead of a default, so callers have to
    // handle that case.
    EXPECT_EQ(CollationLocaleOf("CP437"), std::nullopt);
}

}  // namespace
}  // namespace scribant::tds
