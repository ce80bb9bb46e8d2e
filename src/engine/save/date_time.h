// DateTime: a moment as the save file stores it, either UTC or a local wall-clock reading without a zone.
// A plain value; the text form is ISO 8601, ending in "Z" for UTC and with no zone for local.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Utc, Local };

struct DateTime {
  using Micros = std::chrono::microseconds;
  // For a local reading, the wall-clock fields held as if they were UTC.
  std::chrono::sys_time<Micros> fields{};
  DateTimeKind kind = DateTimeKind::Utc;

  static DateTime Utc(std::chrono::sys_time<Micros> moment) { return {moment, DateTimeKind::Utc}; }
  static DateTime Local(std::chrono::local_time<Micros> reading) {
    return {std::chrono::sys_time<Micros>(reading.time_since_epoch()), DateTimeKind::Local};
  }
  std::chrono::local_time<Micros> AsLocal() const { return std::chrono::local_time<Micros>(fields.time_since_epoch()); }
  bool operator==(const DateTime&) const = default;
};

// The earliest and latest moments a save file can hold (years 1 to 9999); others are brought into range.
DateTime MinDateTime(DateTimeKind kind);
DateTime MaxDateTime(DateTimeKind kind);

// "2026-12-29T14:56:08Z", "2026-12-29T14:56:08.250000" (fractions only when present).
std::string FormatIso8601(const DateTime& value);
// Also reads a numeric zone ("+02:00"), giving the UTC moment; anything malformed gives nothing.
std::optional<DateTime> ParseIso8601(std::string_view text);

}  // namespace engine
