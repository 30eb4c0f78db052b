/*
 * Tells the time from the system clock or, while a virtual origin is set, from that origin plus
 * the game time.
 */
#include "platform/system/clock.h"

#include <ctime>

#include "platform/scene/game_time.h"

namespace marzipan::Clock {
namespace {

/// What the virtual clock reads at game time 0.
std::optional<DateTime> virtualOrigin;

TimeSpan GameTime() {
    return TimeSpan::FromSeconds(Time::Now());
}

DateTime Now(DateTime::Kind kind) {
    // `As` changes the label and not the digits, so UTC and local time read alike.
    if (virtualOrigin) return virtualOrigin->As(kind) + GameTime();
    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    tm local{};
    if (kind == DateTime::Kind::WallClock) localtime_r(&now.tv_sec, &local);
    // The offset stays 0 for UTC; two hours east it adds 7200 seconds.
    return DateTime::FromDate(1970, 1, 1, kind) +
           TimeSpan{(now.tv_sec + local.tm_gmtoff) * 1000 + now.tv_nsec / 1'000'000};
}

}  // namespace

DateTime UtcNow() {
    return Now(DateTime::Kind::Utc);
}

DateTime LocalNow() {
    return Now(DateTime::Kind::WallClock);
}

void UseVirtual(DateTime start) {
    // Starting at 09:00:00 when 30 seconds have been played stores 08:59:30.
    virtualOrigin = start - GameTime();
}

void UseSystem() {
    virtualOrigin.reset();
}

bool IsVirtual() {
    return virtualOrigin.has_value();
}

void Jump(TimeSpan span) {
    if (virtualOrigin) virtualOrigin = *virtualOrigin + span;
}

}  // namespace marzipan::Clock
