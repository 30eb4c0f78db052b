#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marzipan {

/// A length of time, to the millisecond; it may be negative.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * 1000 + (seconds < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }

    /// The fields of a countdown: whole days, then hours below 24, minutes and seconds below 60.
    constexpr int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    constexpr int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

/// What a clock and a calendar read, either in UTC or on the wall. Comparisons look at the reading alone.
/// The default is the earliest there is: midnight on 1 January of the year 1.
class DateTime {
public:
    enum class Kind { WallClock, Utc };

    constexpr DateTime() = default;
    static DateTime FromDate(int year, int month, int day, Kind kind = Kind::WallClock);
    /// Reads what `ToString` writes; a fraction of a second is allowed and dropped.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2026-03-05T09:00:00", with a "Z" after it in UTC.
    std::string ToString() const;

    bool IsUtc() const { return m_kind == Kind::Utc; }
    DateTime As(Kind kind) const { return {m_milliseconds, kind}; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    TimeSpan TimeOfDay() const { return {m_milliseconds % TimeSpan::FromDays(1).milliseconds}; }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    friend DateTime operator+(DateTime time, TimeSpan span) {
        return {time.m_milliseconds + span.milliseconds, time.m_kind};
    }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + TimeSpan{-span.milliseconds}; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return {a.m_milliseconds - b.m_milliseconds}; }
    friend bool operator==(DateTime a, DateTime b) { return a.m_milliseconds == b.m_milliseconds; }
    friend auto operator<=>(DateTime a, DateTime b) { return a.m_milliseconds <=> b.m_milliseconds; }

private:
    constexpr DateTime(std::int64_t milliseconds, Kind kind) : m_milliseconds(milliseconds), m_kind(kind) {}

    std::int64_t m_milliseconds = 0;
    Kind m_kind = Kind::WallClock;
};

/// The device's clock, or a virtual one in its place.
namespace Clock {

DateTime UtcNow();
DateTime LocalNow();

/// From now on the clock starts at `start`, in UTC and locally alike, and advances with the game's frames.
void UseVirtual(DateTime start);
void UseSystem();
bool IsVirtual();
/// Moves the virtual clock, forwards or back.
void Jump(TimeSpan span);

}  // namespace Clock
}  // namespace marzipan
