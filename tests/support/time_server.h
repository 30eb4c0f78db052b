/*
 * Binds a UDP socket to a loopback port and, given a reply, starts a thread that takes one
 * datagram, checks it and sends the reply back to its sender. With an empty reply the port stays
 * bound but no thread runs, so a request goes unanswered.
 */
#pragma once

#include <string>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "platform/system/file_descriptor.h"

namespace marzipan {

/// Listens on loopback and answers one NTP request with `reply`, unless that is empty.
class TimeServer {
public:
    explicit TimeServer(std::string reply) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        // The address asked for port 0, which lets the system pick a free one, so the choice is
        // read back here.
        getsockname(m_socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        if (!reply.empty()) m_thread = std::jthread([this, reply] { Answer(reply); });
    }

    ~TimeServer() { shutdown(m_socket.Get(), SHUT_RDWR); }  // wakes a thread that nobody has asked

    int Port() const { return m_port; }

    /// `seconds` count from 1900.
    static std::string Reply(std::uint32_t seconds, std::uint32_t fraction) {
        const std::uint32_t timestamp[] = {htonl(seconds), htonl(fraction)};
        // Forty zero bytes put the two big-endian words at offset 40 of a 48-byte packet, where
        // NTP carries the transmit timestamp.
        return std::string(40, '\0').append(reinterpret_cast<const char*>(timestamp), sizeof timestamp);
    }

private:
    void Answer(const std::string& reply) const {
        std::string request(100, '?');
        sockaddr client{};
        socklen_t size = sizeof client;
        const ssize_t received = recvfrom(m_socket.Get(), request.data(), request.size(), 0, &client, &size);
        EXPECT_EQ(request.substr(0, received), '\x1B' + std::string(47, '\0'));
        sendto(m_socket.Get(), reply.data(), reply.size(), 0, &client, size);
    }

    FileDescriptor m_socket{socket(AF_INET, SOCK_DGRAM, 0)};
    int m_port = 0;
    // Declared last, so that it is destroyed, and thereby joined, before the socket it reads from
    // is closed.
    std::jthread m_thread;
};

}  // namespace marzipan
