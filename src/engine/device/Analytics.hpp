#pragma once

#include "engine/core/Journal.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files;

/// Named events, kept in a small local file of bounded size. Nothing is sent anywhere, and the
/// application key is not stored.
class Analytics {
public:
    explicit Analytics(const Files& files);

    /// An empty key starts the service too: the local file needs none.
    void start(std::string_view applicationKey);
    bool isStarted() const { return started_; }
    /// Dropped until the service is started.
    void logEvent(std::string_view name);

    /// What was logged since the last call, oldest first; only the latest few thousand are kept.
    std::vector<std::string> takeJournal() { return journal_.take(); }

private:
    void append(std::string_view line);

    const Files& files_;
    bool started_ = false;
    Journal<std::string> journal_;
};

} // namespace engine
