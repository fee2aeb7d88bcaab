#pragma once

#include "engine/core/Handle.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Analytics;
struct Picture;
} // namespace engine

namespace zel {

struct AdContext;

/// An entry of the downloaded list of house ads.
struct FullBanner {
    std::string id; ///< A plain file name.
    std::string img;
    std::string url;
    bool purge = false; ///< A stored image must not be used.
};

/// The first usable entry, in the order of the identifiers, that lists `bundle` among its apps.
std::optional<FullBanner> chooseFullBanner(std::string_view list, std::string_view bundle);

/// One of the maker's own ads as a picture over the veiled screen. A downloaded list says which;
/// whenever that fails, the configured picture serves. A game that wants it makes one.
class ZelFullAd {
public:
    struct DefaultAd {
        std::string img; ///< Among the resources.
        std::string url;
    };
    struct Config {
        /// Also for Android, when that has none of its own.
        std::optional<DefaultAd> iosDefault;
        std::optional<DefaultAd> androidDefault;
    };

    ZelFullAd(AdContext& context, engine::Analytics& analytics, Config config);

    /// Returns at once. A set-up that is still under way is given up; an ad that is set stays
    /// until another is.
    void init(const std::optional<std::string>& listAddress);
    void showFullAd() const;

private:
    struct Ad {
        std::shared_ptr<const engine::Picture> picture;
        std::string link;
    };

    void chooseFrom(std::string_view list);
    bool useStoredImage(const FullBanner& banner);
    void downloadImage(const FullBanner& banner);
    void useDefault(std::string_view warning);

    AdContext& context_;
    engine::Analytics& analytics_;
    Config config_;
    std::optional<Ad> ad_;
    engine::Subscription download_;
};

} // namespace zel
