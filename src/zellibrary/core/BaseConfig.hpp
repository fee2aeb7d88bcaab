#pragma once

#include <optional>
#include <string>

namespace zel {

/// The settings that several modules read.
struct BaseConfig {
    bool debug = false;
    std::string appstoreID;
    std::string androidBundle;
    /// Prefix of the names under which the library's own modules are registered.
    std::string libPath = "zellibrary.";
    std::string libAssetsFolder = "zellibrary/ZelAssets/";
    /// Where the ads overlay finds its close button, in place of the library's own.
    std::optional<std::string> assetsFolder;
};

/// The store that a build is made for. Exactly one flag should be set.
struct ZelStore {
    bool apple = false;
    bool google = false;
    bool amazon = false;

    /// The value for this store, testing `google`, then `apple`, then `amazon`.
    template <class T>
    std::optional<T> choose(const std::optional<T>& forAndroid, const std::optional<T>& forIos,
                            const std::optional<T>& forAmazon) const {
        if (google) {
            return forAndroid;
        }
        if (apple) {
            return forIos;
        }
        return amazon ? forAmazon : std::nullopt;
    }
};

/// A setting that differs between the stores' builds.
struct PerStore {
    std::optional<std::string> iOS;
    std::optional<std::string> android;
    std::optional<std::string> amazon;

    std::optional<std::string> forStore(const ZelStore& store) const {
        return store.choose(android, iOS, amazon);
    }
};

} // namespace zel
