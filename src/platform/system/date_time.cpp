/*
 * Converts between calendar fields and a count of milliseconds since midnight on 1 January of the
 * year 1. The standard library's calendar supplies month lengths and leap years, and the text form
 * is built from and read back into the same fields.
 */
#include <chrono>

#include <fmt/core.h>

#include "platform/system/clock.h"
#include "platform/system/parse.h"

namespace marzipan {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kFirstDay = std::chrono::year(1) / 1 / 1;

year_month_day CalendarDate(DateTime time) {
    return kFirstDay + std::chrono::days((time - DateTime()).Days());
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, Kind kind) {
    // The date is not checked here: 31 April comes out as 1 May. `Parse` therefore tests the date
    // before it calls this.
    const sys_days date = std::chrono::year(year) / month / day;
    return {std::chrono::milliseconds(date - kFirstDay).count(), kind};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const Kind kind = text.ends_with('Z') ? Kind::Utc : Kind::WallClock;
    if (kind == Kind::Utc) text.remove_suffix(1);

    constexpr std::string_view kShape = "0000-00-00T00:00:00.0000000";
    constexpr std::size_t kWithoutFraction = kShape.find('.');
    if (text.size() < kWithoutFraction || text.size() > kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        // A '0' in the shape stands for any digit, and other characters must match exactly. This
        // is why the numbers below are taken without a test for failure.
        if (kShape[i] == '0' ? !isDigit : text[i] != kShape[i]) return std::nullopt;
    }

    const auto number = [&](std::size_t at, std::size_t length) { return *ParseNumber<int>(text.substr(at, length)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The year 0000 lies before the start of the count. 2026-02-29 fails the calendar's own test,
    // and a leap second written as 60 is refused.
    if (year < 1 || !(std::chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    // 09:30:15 becomes (9 * 60 + 30) * 60 + 15 = 34215 seconds after midnight.
    return FromDate(year, month, day, kind) + TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds(), IsUtc() ? "Z" : "");
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

}  // namespace marzipan
