#pragma once

#include "zellibrary/storage/ZelCredits.hpp"

#include <filesystem>
#include <functional>

/// The visit to the game that the checks of the saved files interrupt.

namespace soak {

/// Leaves the files of a player who has coins for everything, and owns nothing yet.
void plantSavings(const std::filesystem::path& data);

/// Launches, buys every product, earns coins in a run and exits; the same acts every time.
void earnAndSpend(const std::filesystem::path& data, const std::function<void()>& beforeAct = {});

struct Holdings {
    int products = 0;
    /// The coins, and the price of every product that is owned. No purchase changes it, unless it
    /// is half done.
    zel::Balance worth = 0;
};

/// What the game finds at its next launch. Throws when a file is missing or damaged.
Holdings loadHoldings(const std::filesystem::path& data);

} // namespace soak
