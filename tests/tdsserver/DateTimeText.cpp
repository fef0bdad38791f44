#include "DateTimeText.h"

#include "DateTimeForm.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace scribant::tds {

namespace {

using Failure = DateTimeFailure;

using Written = WrittenMoment;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}


// 1 to `most` digits at `pos` as a number, advancing `pos`; `count` says how
// many there were.
std::optional<int64_t> Digits(std::string_view text, size_t& pos, size_t most, size_t* count = nullptr)
{
    size_t start = pos;
    int64_t value = 0;
    while (pos < text.size() && IsDigit(text[pos]) && pos - start < most) value = value * 10 + (text[pos++] - '0');
    if (count) *count = pos - start;
    if (pos == start || (pos < text.size() && IsDigit(text[pos]))) return std::nullopt;
    return value;
}

char Upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Steps over `c` (a capital letter matches either case) if it comes next.
bool Take(std::string_view text, size_t& pos, char c)
{
    if (pos >= text.size() || Upper(text[pos]) != c) return false;
    ++pos;
    return true;
}

// Steps over AM or PM, giving which.
std::string_view TakeMeridiem(std::string_view text, size_t& pos)
{
    bool found = pos + 1 < text.size() && (Upper(text[pos]) == 'A' || Upper(text[pos]) == 'P') && Upper(text[pos + 1]) == 'M';
    if (!found) return {};
    pos += 2;
    return text.substr(pos - 2, 2);
}

// A year as written: two digits (or one) by the 2049 cutoff, else as is.
int FullYear(int64_t year, size_t digits)
{
    if (digits > 2) return static_cast<int>(year);
    return static_cast<int>(year <= 49 ? 2000 + year : 1900 + year);
}

// [+-]hh:mm from `pos` to the end, in minutes.
std::optional<int> Offset(std::string_view text, size_t pos)
{
    int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    std::optional<int64_t> hours = Digits(text, pos, 2);
    if (!hours || !Take(text, pos, ':')) return std::nullopt;
    std::optional<int64_t> minutes = Digits(text, pos, 2);
    if (!minutes || pos != text.size() || *minutes > 59 || *hours * 60 + *minutes > 14 * 60) return std::nullopt;
    return sign * static_cast<int>(*hours * 60 + *minutes);
}

// The fraction after the seconds: ".fff" (at most 3 digits for datetime and
// smalldatetime, 7 for the rest) or, for those two, ":mmm" milliseconds.
std::optional<int64_t> FractionTicks(std::string_view text, size_t& pos, DateTimeType type)
{
    size_t count = 0;
    if (Take(text, pos, '.')) {
        std::optional<int64_t> value = Digits(text, pos, IsOldDateTimeType(type) ? 3 : 7, &count);
        return value ? std::optional(*value * PowerOfTen(7 - static_cast<int>(count))) : std::nullopt;
    }
    if (IsOldDateTimeType(type) && Take(text, pos, ':')) {
        std::optional<int64_t> milliseconds = Digits(text, pos, 3);
        return milliseconds ? std::optional(*milliseconds * 10'000) : std::nullopt;
    }
    return 0;
}

// hh:mi[:ss[fraction]], then perhaps AM or PM, then perhaps an offset or Z.
bool ReadTime(std::string_view text, DateTimeType type, Written& written, std::string_view& meridiem)
{
    size_t pos = 0;
    std::optional<int64_t> hour = Digits(text, pos, 2);
    if (!hour || !Take(text, pos, ':')) return false;
    std::optional<int64_t> minute = Digits(text, pos, 2);
    std::optional<int64_t> second = 0, fraction = 0;
    if (minute && Take(text, pos, ':')) {
        second = Digits(text, pos, 2);
        if (second) fraction = FractionTicks(text, pos, type);
    }
    if (!minute || !second || !fraction || *hour > 23 || *minute > 59 || *second > 59) return false;
    if (std::string_view suffix = TakeMeridiem(text, pos); !suffix.empty()) meridiem = suffix;
    written.ticks = ((*hour * 60 + *minute) * 60 + *second) * kTicksPerSecond + *fraction;
    if (Take(text, pos, 'Z')) written.zulu = true;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        written.offsetMinutes = Offset(text, pos);
        return written.offsetMinutes.has_value();
    }
    return pos == text.size();
}

// AM and PM on a 12-hour time: 12 AM is midnight, PM adds 12 hours.
bool ApplyMeridiem(std::string_view meridiem, Written& written)
{
    if (meridiem.empty()) return true;
    int64_t hour = written.ticks / (3600 * kTicksPerSecond);
    if (hour > 12) return false;
    bool pm = Upper(meridiem[0]) == 'P';
    if (pm && hour < 12) written.ticks += 12 * 3600 * kTicksPerSecond;
    if (!pm && hour == 12) written.ticks -= 12 * 3600 * kTicksPerSecond;
    return true;
}

// The letters of the order, positions of the year, month and day in a date
// of three numbers.
std::string Letters(DateOrder order, DateTimeType type)
{
    switch (order) {
    case DateOrder::Mdy: return "mdy";
    case DateOrder::Dmy: return "dmy";
    case DateOrder::Ymd: return "ymd";
    case DateOrder::Ydm: return IsOldDateTimeType(type) ? "ydm" : "ymd";
    case DateOrder::Myd: return "myd";
    case DateOrder::Dym: return "dym";
    }
    return "mdy";
}

// Where each of three numbers goes, when the one at `yearAt` has four
// digits: there the year, in the others month and day as the order has them.
std::string LettersWithYearAt(std::string letters, size_t yearAt, DateTimeType type)
{
    if (yearAt == 0 && !IsOldDateTimeType(type)) return "ymd";
    letters.erase(letters.find('y'), 1);
    return letters.insert(yearAt, 1, 'y');
}

std::optional<CivilDate> DateFromParts(const std::vector<std::string_view>& parts, const std::string& letters)
{
    CivilDate date;
    for (size_t i = 0; i < parts.size(); ++i) {
        size_t pos = 0, count = 0;
        std::optional<int64_t> value = Digits(parts[i], pos, 4, &count);
        if (!value || count == 3 || pos != parts[i].size()) return std::nullopt;
        if (letters[i] == 'y') date.year = FullYear(*value, count);
        if (letters[i] == 'm') date.month = static_cast<int>(*value);
        if (letters[i] == 'd') date.day = static_cast<int>(*value);
    }
    return date;
}

// Three numbers between '/', '-' or '.', in the session's order.
std::optional<CivilDate> NumericDate(std::string_view text, DateTimeType type, DateOrder order)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '/' && text[i] != '-' && text[i] != '.') continue;
        parts.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (parts.size() != 3) return std::nullopt;
    std::string letters = Letters(order, type);
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].size() > 2) letters = LettersWithYearAt(Letters(order, type), i, type);
    return DateFromParts(parts, letters);
}

// yyyymmdd, yymmdd or yyyy; otherwise a numeric date.
std::optional<CivilDate> ReadDate(std::string_view text, DateTimeType type, DateOrder order)
{
    bool allDigits = !text.empty() && std::ranges::all_of(text, IsDigit);
    if (!allDigits) return NumericDate(text, type, order);
    if (text.size() == 8) return DateFromParts({text.substr(0, 4), text.substr(4, 2), text.substr(6, 2)}, "ymd");
    if (text.size() == 6) return DateFromParts({text.substr(0, 2), text.substr(2, 2), text.substr(4, 2)}, "ymd");
    if (text.size() == 4) return DateFromParts({text, "1", "1"}, "ymd");
    return std::nullopt;
}

bool IsIsoForm(std::string_view text)
{
    return text.size() > 11 && IsStoredDateTime(text.substr(0, 10)) && Upper(text[10]) == 'T';
}

std::optional<Written> ReadIso(std::string_view text, DateTimeType type)
{
    Written written;
    written.iso = true;
    written.date = DateFromParts({text.substr(0, 4), text.substr(5, 2), text.substr(8, 2)}, "ymd");
    std::string_view meridiem;
    if (!ReadTime(text.substr(11), type, written, meridiem) || !meridiem.empty()) return std::nullopt;
    return written;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = std::min(text.find(' ', pos), text.size());
        if (end > pos) words.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

// A date, a time, AM or PM and an offset, each at most once, in any order,
// between blanks.
std::optional<Written> ReadWords(std::string_view text, DateTimeType type, DateOrder order)
{
    Written written;
    std::string_view meridiem;
    bool timeRead = false;
    for (std::string_view word : Words(text)) {
        size_t pos = 0;
        if (meridiem.empty() && word.size() == 2 && !TakeMeridiem(word, pos).empty()) {
            meridiem = word;
        } else if ((word[0] == '+' || word[0] == '-') && !written.offsetMinutes) {
            written.offsetMinutes = Offset(word, 0);
            if (!written.offsetMinutes) return std::nullopt;
        } else if (word.find(':') != std::string_view::npos && !timeRead) {
            if (!ReadTime(word, type, written, meridiem)) return std::nullopt;
            timeRead = true;
        } else if (!written.date) {
            written.date = ReadDate(word, type, order);
            if (!written.date) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!ApplyMeridiem(meridiem, written)) return std::nullopt;
    return written;
}

std::string_view Trimmed(std::string_view text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::variant<std::string, DateTimeFailure> ReadDateTime(std::string_view text, DateTimeType type, DateOrder order)
{
    text = Trimmed(text);
    if (text.empty()) return IsOldDateTimeType(type) ? KeptMoment(Written{}, type) : Failure::Syntax;
    std::optional<Written> written = IsIsoForm(text) ? ReadIso(text, type) : ReadWords(text, type, order);
    if (!written) return Failure::Syntax;
    return KeptMoment(*written, type);
}

bool IsStoredDateTime(std::string_view text)
{
    if (text.size() < 10 || (text.size() > 10 && text[10] != ' ')) return false;
    for (size_t i = 0; i < 10; ++i)
        if ((i == 4 || i == 7) ? text[i] != '-' : !IsDigit(text[i])) return false;
    return true;
}

}  // namespace scribant::tds
