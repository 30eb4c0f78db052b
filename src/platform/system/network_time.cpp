/*
 * Asks a time server for the time with a single UDP packet and turns the transmit time in its
 * reply into a `DateTime`. `Fetch` takes the server from the settings and calls `Request`, which
 * lets `Exchange` overwrite the question with the answer in the same buffer.
 */
#include "platform/system/network_time.h"

#include <array>
#include <memory>

#include <netdb.h>
#include <sys/socket.h>

#include "platform/system/file_descriptor.h"
#include "platform/system/parse.h"
#include "platform/system/settings.h"

namespace marzipan::NetworkTime {
namespace {

using Packet = std::array<std::uint8_t, 48>;

constexpr int kPort = 123;
constexpr TimeSpan kTimeout = TimeSpan::FromSeconds(3);
constexpr std::uint8_t kVersion3Client = 0x1B;
constexpr std::size_t kTransmitSeconds = 40, kTransmitFraction = 44;

/// Sends `packet` over UDP and receives a whole reply into it.
bool Exchange(const std::string& host, int port, TimeSpan timeout, Packet& packet) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    const FileDescriptor udp(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // Splits milliseconds into seconds and microseconds: 2500 becomes 2 and 500000. The limit
    // covers the wait for the reply, not the name lookup, and zero would mean no limit.
    const timeval wait{.tv_sec = timeout.milliseconds / 1000, .tv_usec = timeout.milliseconds % 1000 * 1000};
    // Connecting a UDP socket sends nothing; it fixes the peer, so that `recv` takes packets from
    // that address only. The timeout must be set before `recv`, and a shorter reply counts as a
    // failure.
    return udp.IsOpen() && connect(udp.Get(), address->ai_addr, address->ai_addrlen) == 0 &&
           setsockopt(udp.Get(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait) == 0 &&
           send(udp.Get(), packet.data(), packet.size(), 0) == std::ssize(packet) &&
           recv(udp.Get(), packet.data(), packet.size(), 0) == std::ssize(packet);
}

// The wide result keeps a value with its top bit set positive.
std::int64_t BigEndianAt(const Packet& packet, std::size_t at) {
    std::int64_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | packet[i];
    return value;
}

}  // namespace

std::optional<DateTime> Request(const std::string& host, int port, TimeSpan timeout) {
    // Sets the first byte and leaves the other 47 at zero.
    Packet packet{kVersion3Client};
    if (!Exchange(host, port, timeout, packet)) return std::nullopt;

    std::int64_t seconds = BigEndianAt(packet, kTransmitSeconds);
    const std::int64_t fraction = BigEndianAt(packet, kTransmitFraction);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    // The counter wraps in February 2036; a small value means after that, not before 1968.
    if (seconds < std::int64_t{1} << 31) seconds += std::int64_t{1} << 32;
    // The fraction counts 2^-32 parts of a second: 2^31 * 1000 >> 32 gives 500 milliseconds.
    return DateTime::FromDate(1900, 1, 1, DateTime::Kind::Utc) + TimeSpan{seconds * 1000 + (fraction * 1000 >> 32)};
}

std::optional<DateTime> Fetch() {
    const std::string server = Settings::String("timeServer");
    // Comes before the clock check, so without a server even a virtual clock gives nothing.
    if (server.empty()) return std::nullopt;
    if (Clock::IsVirtual()) return Clock::UtcNow();
    const auto parts = Split(server, ':');
    return Request(std::string(parts[0]), parts.size() > 1 ? ParseNumber<int>(parts[1]).value_or(kPort) : kPort,
                   kTimeout);
}

}  // namespace marzipan::NetworkTime
