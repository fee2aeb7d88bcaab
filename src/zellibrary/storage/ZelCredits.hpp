#pragma once

#include "zellibrary/storage/StoredTable.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Console;
}

namespace zel {

using Balance = std::int64_t;

/// So much of a named credit.
struct CreditAmount {
    std::string name;
    Balance quantity = 0;

    bool operator==(const CreditAmount&) const = default;
};

/// The player's balances, kept in "ZelCreditsFile.json" and written at every change. A balance may
/// become negative: callers test it before they remove. But no play leaves one so in the file, nor
/// one beyond `kLimit`: such a file is damaged, and is set aside as the credits concerned start
/// again from their defaults.
class ZelCredits {
public:
    /// The initial balances.
    using Config = std::vector<CreditAmount>;

    static constexpr std::string_view kFileName = "ZelCreditsFile.json";
    /// Balances and amounts are held within plus and minus this, which JSON carries exactly.
    static constexpr Balance kLimit = Balance{1} << 53;

    ZelCredits(ZelTableToFile& tableFiles, engine::EventChannel& events, engine::Console& console,
               std::optional<Config> defaults);

    /// Gives every configured credit without a balance its initial one; saves.
    void init();

    /// A balance stored as numeric text counts; any other value that is no number is absent.
    std::optional<Balance> getCredits(std::string_view name) const;
    void setCredits(std::string_view name, Balance value);
    /// Both return the new balance, and throw for a credit that has none.
    Balance addCredits(std::string_view name, Balance amount = 1);
    Balance removeCredits(std::string_view name, Balance amount = 1);

    /// Removes `charges` and adds `gifts` in one write, so that a kill leaves all or nothing. When
    /// any of the credits has no balance, changes nothing and returns false.
    [[nodiscard]] bool exchange(std::span<const CreditAmount> charges,
                                std::span<const CreditAmount> gifts);

private:
    void dropDamagedBalances();
    /// What takes the place of a damaged balance, in words.
    std::string fallbackFor(std::string_view name) const;
    /// In memory only.
    Balance change(std::string_view name, Balance amount, std::string_view operation);

    StoredTable stored_;
    engine::Console& console_;
    std::optional<Config> defaults_;
};

} // namespace zel
