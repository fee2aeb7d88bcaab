#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace test {

/// A port of 127.0.0.1 that counts the connections it is offered and closes each at once, so that
/// the one who connected fails without waiting. Named as the proxy for http and https, it shows
/// whether a program tries to reach any host at all.
class CountingPort {
public:
    CountingPort();
    CountingPort(const CountingPort&) = delete;
    CountingPort& operator=(const CountingPort&) = delete;
    ~CountingPort();

    /// "http://127.0.0.1:PORT".
    std::string url() const;
    int connections() const { return connections_; }

private:
    void acceptUntilStopped(const std::stop_token& stop);

    int socket_ = -1;
    int port_ = 0;
    std::atomic<int> connections_ = 0;
    std::jthread acceptor_;
};

} // namespace test
