/*
 * Listens on a loopback port and counts connections on a thread of its own. The constructor has
 * the socket listening before it starts the thread, so a client can connect as soon as the object
 * exists. The thread wakes at short intervals to see whether the destructor has asked it to stop.
 */
#include "support/CountingPort.hpp"

#include "engine/core/Error.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

/// How long the acceptor waits at a time before it looks whether it should stop.
constexpr int kPollMilliseconds = 20;

} // namespace

CountingPort::CountingPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    engine::ensure(socket_ >= 0, "cannot open a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address leaves the port at 0, so the system picks a free one at `bind`, and
    // `getsockname` then writes it back for `url`.
    socklen_t length = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    engine::ensure(::bind(socket_, generic, length) == 0 && ::listen(socket_, SOMAXCONN) == 0 &&
                       ::getsockname(socket_, generic, &length) == 0,
                   "cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::jthread([this](const std::stop_token& stop) { acceptUntilStopped(stop); });
}

CountingPort::~CountingPort() {
    acceptor_.request_stop();
    // The thread must be gone before the socket is closed, as it could otherwise poll a closed
    // descriptor.
    acceptor_.join();
    ::close(socket_);
}

std::string CountingPort::url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void CountingPort::acceptUntilStopped(const std::stop_token& stop) {
    pollfd waiting{.fd = socket_, .events = POLLIN, .revents = 0};
    while (!stop.stop_requested()) {
        // Zero means that the time ran out and a negative value that the call failed; both lead
        // back to the stop check.
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        if (const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
            connection >= 0) {
            ++connections_;
            ::close(connection);
        }
    }
}

} // namespace test
