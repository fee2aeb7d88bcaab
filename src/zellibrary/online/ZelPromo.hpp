#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"
#include "zellibrary/online/Promotion.hpp"
#include "zellibrary/shop/ProductRecord.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Dialogs;
class EventChannel;
class HttpClient;
} // namespace engine

namespace zel {

class ZelDB;
class ZelProducts;
class ZelShop;

/// Special offers from a document that is fetched at the start and on every resume. How often each
/// was shown is counted in the database's table "promoDB".
class ZelPromo {
public:
    struct Config {
        std::string url;
    };

    struct Services {
        engine::EventChannel& events;
        engine::HttpClient& http;
        engine::Dialogs& dialogs;
        ZelDB& db;
        ZelProducts& products;
        ZelShop& shop;
    };

    /// The offer that is shown whenever the document has come.
    static constexpr std::string_view kInitPromotion = "InitPromotion";

    /// Without `config` nothing is fetched.
    ZelPromo(Services services, std::optional<Config> config);

    /// Shows the offer if there is one, it is active and its limit allows. Accepting buys it.
    void displayPromo(std::string_view key);

private:
    struct Offer {
        Promotion promotion;
        Product product;
    };

    void startUp();
    void load(std::string_view document);
    Product addProductOf(const Promotion& promotion);
    /// False, and nothing counted, once the limit is reached.
    bool countShowing(const Promotion& promotion);

    Services services_;
    std::optional<Config> config_;
    std::map<std::string, Offer, std::less<>> offers_;
    engine::Subscription resumes_;
    engine::Subscription fetch_;
    engine::Lifetime lifetime_;
};

} // namespace zel
