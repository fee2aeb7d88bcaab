/*
 * Holds named whole-number balances in one JSON table and clamps changes to plus and minus
 * `kLimit`. Construction first drops stored balances that are out of range, then fills the gaps
 * from the defaults. Adding, removing and exchanging all go through `change`, which works in
 * memory only; the public method that called it then saves. That split lets `exchange` apply many
 * changes under a single save.
 */
#include "zellibrary/storage/ZelCredits.hpp"

#include "engine/core/Json.hpp"
#include "zellibrary/core/Diagnostics.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zel {
namespace {

constexpr std::string_view kModule = "ZelCredits";

constexpr auto kBound = static_cast<double>(ZelCredits::kLimit);

Balance limited(Balance value) {
    return std::clamp(value, -ZelCredits::kLimit, ZelCredits::kLimit);
}

/// A number, or a text that reads as one.
std::optional<double> numberIn(const engine::Json& value) {
    // Text is tried first, and text that does not parse gives nothing; it does not fall through to
    // `asNumber`.
    const auto text = engine::asString(value);
    return text ? engine::parseNumber(*text) : engine::asNumber(value);
}

/// No play leaves a balance below zero in the file, nor one too large to be added to.
bool isDamaged(double balance) {
    // Both ends are allowed: 0 and exactly `kLimit` pass, while -1 is damaged.
    return balance < 0 || balance > kBound;
}

} // namespace

ZelCredits::ZelCredits(ZelTableToFile& tableFiles, engine::EventChannel& events,
                       engine::Console& console, std::optional<Config> defaults)
    : stored_(tableFiles, events, std::string(kFileName)), console_(console),
      defaults_(std::move(defaults)) {
    // Must come before `init`, which takes any readable number as present and would leave a
    // damaged balance without its default.
    dropDamagedBalances();
    init();
}

void ZelCredits::dropDamagedBalances() {
    // Names are gathered first because erasing from the table while iterating over it would
    // invalidate the iterator.
    std::vector<std::string> damaged;
    for (const auto& [name, value] : stored_.table().items()) {
        if (const auto balance = numberIn(value); balance && isDamaged(*balance)) {
            warn(console_, kModule, "init",
                 fmt::format("The balance {} of {} is damaged; {}.", engine::toJsonText(value),
                             name, fallbackFor(name)));
            damaged.push_back(name);
        }
    }
    for (const std::string& name : damaged) {
        stored_.table().erase(name);
    }
    if (!damaged.empty()) {
        stored_.setAside();
    }
}

std::string ZelCredits::fallbackFor(std::string_view name) const {
    if (defaults_) {
        const auto found = std::ranges::find(*defaults_, name, &CreditAmount::name);
        if (found != defaults_->end()) {
            return fmt::format("its default {} is used", found->quantity);
        }
    }
    return "it is dropped";
}

void ZelCredits::init() {
    if (!defaults_) {
        warn(console_, kModule, "init", "configZelCredits not found!");
        return;
    }
    for (const auto& [name, quantity] : *defaults_) {
        // A stored 0 or numeric text counts as a balance and is kept; a value that is no number is
        // overwritten by the default.
        if (!getCredits(name)) {
            stored_.table()[name] = quantity;
        }
    }
    stored_.save();
}

std::optional<Balance> ZelCredits::getCredits(std::string_view name) const {
    const auto number = numberIn(engine::member(stored_.table(), name));
    if (!number) {
        return std::nullopt;
    }
    // Clamping comes before the cast, since converting a double outside the integer's range is
    // undefined. Fractions round down: 2.7 reads as 2, and -0.5 as -1.
    return static_cast<Balance>(std::floor(std::clamp(*number, -kBound, kBound)));
}

void ZelCredits::setCredits(std::string_view name, Balance value) {
    stored_.table()[std::string(name)] = limited(value);
    stored_.save();
}

Balance ZelCredits::addCredits(std::string_view name, Balance amount) {
    const Balance balance = change(name, limited(amount), "addCredits");
    stored_.save();
    return balance;
}

Balance ZelCredits::removeCredits(std::string_view name, Balance amount) {
    // Limited before it is negated, because the smallest 64-bit integer has no positive
    // counterpart.
    const Balance balance = change(name, -limited(amount), "removeCredits");
    stored_.save();
    return balance;
}

bool ZelCredits::exchange(std::span<const CreditAmount> charges,
                          std::span<const CreditAmount> gifts) {
    const auto hasBalance = [this](const CreditAmount& credit) {
        return getCredits(credit.name).has_value();
    };
    // Every name is checked before the first change, so `change` cannot throw halfway and leave
    // the charges taken without the gifts.
    if (!std::ranges::all_of(charges, hasBalance) || !std::ranges::all_of(gifts, hasBalance)) {
        return false;
    }
    // Charges go first, which matters near the limit: a balance at `kLimit` charged 5 and given 5
    // ends at `kLimit`, whereas the other order would clamp the gift away and end 5 lower.
    for (const auto& [name, quantity] : charges) {
        change(name, -limited(quantity), "exchange");
    }
    for (const auto& [name, quantity] : gifts) {
        change(name, limited(quantity), "exchange");
    }
    stored_.save();
    return true;
}

Balance ZelCredits::change(std::string_view name, Balance amount, std::string_view operation) {
    const auto current = getCredits(name);
    if (!current) {
        fail(kModule, operation, "credits currentValue not found");
    }
    // Callers pass an amount already limited, so the sum stays within plus and minus 2^54 and
    // cannot overflow before it is clamped.
    const Balance balance = limited(*current + amount);
    stored_.table()[std::string(name)] = balance;
    return balance;
}

} // namespace zel
