/*
 * Converts between DateTime and ISO 8601 text, for years 1 to 9999. Parsing moves one cursor,
 * `at`, from left to right and gives nullopt at the first thing that does not fit. Text without a
 * zone becomes Local, while Z or an offset gives Utc.
 */
#include "engine/save/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {

namespace {
using namespace std::chrono;
constexpr int kFirstYear = 1, kLastYear = 9999;
constexpr int kFractionDigits = 6;

sys_time<DateTime::Micros> Earliest() { return sys_days(year(kFirstYear) / January / 1); }
sys_time<DateTime::Micros> Latest() {
  // The start of the following day less one microsecond, so the whole last day is in range.
  return sys_days(year(kLastYear) / December / 31) + days(1) - DateTime::Micros(1);
}

// Reads exactly `digits` decimal digits at `at`.
bool ReadNumber(std::string_view text, size_t& at, size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  // Checked first because from_chars accepts a minus sign and stops quietly at a non-digit. The
  // cursor moves only on success.
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  std::from_chars(text.data() + at, text.data() + at + digits, out);
  at += digits;
  return true;
}
bool Expect(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}
}  // namespace

DateTime MinDateTime(DateTimeKind kind) { return {Earliest(), kind}; }
DateTime MaxDateTime(DateTimeKind kind) { return {Latest(), kind}; }

std::string FormatIso8601(const DateTime& value) {
  // Keeps the year to the four digits that the parser reads.
  auto moment = std::clamp(value.fields, Earliest(), Latest());
  // Rounds towards the past, so moments before 1970 still get a time of day from 00:00 up.
  auto day = floor<days>(moment);
  year_month_day date(day);
  hh_mm_ss<DateTime::Micros> time(moment - day);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 time.hours().count(), time.minutes().count(), time.seconds().count());
  // Padded to six digits, so 1500 microseconds give .001500; whole seconds get no fraction.
  if (time.subseconds().count() != 0) text += fmt::format(".{:06}", time.subseconds().count());
  if (value.kind == DateTimeKind::Utc) text += 'Z';
  return text;
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
  size_t at = 0;
  int y, mo, d, h, mi, s;
  if (!ReadNumber(text, at, 4, y) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, mo) || !Expect(text, at, '-') ||
      !ReadNumber(text, at, 2, d) || !Expect(text, at, 'T') || !ReadNumber(text, at, 2, h) || !Expect(text, at, ':') ||
      !ReadNumber(text, at, 2, mi) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, s)) {
    return std::nullopt;
  }
  year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  constexpr int kHours = 24, kMinutes = 60, kSeconds = 60;
  // ok() refuses days such as 30 February but accepts year 0, hence the separate check. A seconds
  // value of 60 is refused as well.
  if (!date.ok() || y < kFirstYear || h >= kHours || mi >= kMinutes || s >= kSeconds) return std::nullopt;
  long long micros = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    int digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // Digits past the sixth are read but dropped without rounding: .1234567 gives 123456.
      if (digits < kFractionDigits) micros = micros * 10 + (text[at] - '0');
      ++digits;
      ++at;
    }
    if (digits == 0) return std::nullopt;
    // Scales short fractions up to microseconds: .5 is read as 5 and multiplied by ten five times,
    // giving 500000.
    for (int i = digits; i < kFractionDigits; ++i) micros *= 10;
  }
  sys_time<DateTime::Micros> fields = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + DateTime::Micros(micros);
  if (at == text.size()) return DateTime{fields, DateTimeKind::Local};
  if (text[at] == 'Z' && at + 1 == text.size()) return DateTime{fields, DateTimeKind::Utc};
  if (text[at] != '+' && text[at] != '-') return std::nullopt;
  int sign = text[at] == '+' ? 1 : -1;
  ++at;
  int zoneHours, zoneMinutes;
  if (!ReadNumber(text, at, 2, zoneHours) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, zoneMinutes) ||
      at != text.size() || zoneHours >= kHours || zoneMinutes >= kMinutes) {
    return std::nullopt;
  }
  // Local time is ahead of UTC for a plus offset, so it is subtracted: 10:00 at +02:00 becomes
  // 08:00, and at -02:00 it becomes 12:00.
  return DateTime{fields - sign * (hours(zoneHours) + minutes(zoneMinutes)), DateTimeKind::Utc};
}

}  // namespace engine
