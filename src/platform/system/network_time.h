#pragma once

#include <optional>
#include <string>

#include "platform/system/clock.h"

namespace marzipan::NetworkTime {

/// Asks an NTP server once and blocks until it answers. Any failure gives nothing, silently.
std::optional<DateTime> Request(const std::string& host, int port, TimeSpan timeout);

/// The time according to the setting "timeServer": "host", "host:port", or empty for none.
/// A virtual clock answers in the server's place, so that nothing leaves the machine.
std::optional<DateTime> Fetch();

}  // namespace marzipan::NetworkTime
