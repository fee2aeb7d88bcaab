/*
 * Plays the servers behind the shop offers and the social network, and checks promises that must
 * hold whatever they answer. One target serves promotions and products and then uses the names
 * found in those same documents. The other hands out the parts in the order of the requests while
 * a series of social calls runs. Broken promises are reported through require, both from within
 * the serve function and after the calls.
 */
#include "engine/core/Json.hpp"
#include "engine/net/Url.hpp"
#include "fuzz/Input.hpp"
#include "fuzz/Rig.hpp"
#include "fuzz/Targets.hpp"
#include "zellibrary/shop/ZelShop.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace fuzz {
namespace {

const std::string kPromotionsUrl = "http://files.example/promotions";
const std::string kGraph = "https://graph.example";
const std::string kToken = "the-token";
constexpr std::size_t kMostKeys = 6;

/// The first few, so that an input takes a bounded time.
std::vector<std::string> keysOf(const std::string& text) {
    // Text that does not parse counts as null, and the target then goes on without keys from it.
    const engine::Json document = engine::parseJson(text).value_or(nullptr);
    std::vector<std::string> keys;
    for (const auto& item : engine::asObject(document).items()) {
        keys.push_back(item.key());
    }
    // Only ever shortens: ten keys become six, while two stay two.
    keys.resize(std::min(keys.size(), kMostKeys));
    return keys;
}

void requireTokenStaysHome(const engine::HttpRequest& request) {
    // Looks at the end of each header's value, since a scheme such as Bearer may stand before the
    // token.
    const bool hasToken = std::ranges::any_of(
        request.headers, [](const auto& header) { return header.second.ends_with(kToken); });
    // Compares the whole origin rather than the start of the address, so a host like
    // graph.example.other does not pass for the graph.
    require(!hasToken || engine::Url::parse(request.url).value().origin() == kGraph,
            "the token goes to the graph alone");
}

void askForEverything(zel::ZelFB& social) {
    const auto ignore = [](const engine::Json&) {};
    social.getUserInfo(ignore);
    social.getUserFriends(ignore);
    social.getUserFriendsWithApp(ignore);
    social.postToWall({{"name", "post"}});
    social.likeObject("thing", ignore);
    social.setScore(1);
    social.completeAchievement("http://files.example/first", [](auto) {});
}

} // namespace

void readOffers(const Input& input) {
    Rig rig;
    rig.config.configZelPromo = {{.url = kPromotionsUrl}};
    rig.config.configZelRemoteIAP = {{.url = "http://files.example/products"}};
    rig.outside.serve = [&input](const engine::HttpRequest& request) {
        return input.part(request.url == kPromotionsUrl ? 0 : 1);
    };
    zel::ZelLibrary& library = rig.boot();

    rig.engine().perform([&] {
        // The keys are read from the text that is served, so the calls ask for names that the
        // input itself defines rather than ones that miss.
        for (const std::string& key : keysOf(input.part(0))) {
            library.promo().displayPromo(key);
        }
        for (const std::string& name : keysOf(input.part(1))) {
            library.shop().buy(library.products().getProduct(name));
        }
    });
    rig.accept();
    // Goes through every configured credit after the purchases, since an offer may name any of
    // them.
    for (const zel::CreditAmount& credit : *rig.config.configZelCredits) {
        require(library.credits().getCredits(credit.name) >= 0, "no offer makes a debt");
    }
}

void readGraphAnswers(const Input& input) {
    Rig rig;
    rig.options.deployment =
        engine::Deployment({{"hosts.graph", kGraph}, {"social.accessToken", kToken}});
    // The counter lives in the lambda and grows with each request: the first gets part 0, the
    // second part 1, and those beyond the last part get an empty text.
    rig.outside.serve = [&input, next = std::size_t{0}](const auto& request) mutable {
        requireTokenStaysHome(request);
        return input.part(next++);
    };
    zel::ZelLibrary& library = rig.boot();
    engine::Engine& engine = rig.engine();
    zel::ZelFB social(engine.socialNetwork(), engine.http(), engine.dialogs(), engine.console(),
                      library.settings(), {.appToken = "app", .graphOrigin = kGraph});

    bool isThrough = false;
    rig.perform([&] {
        askForEverything(social);
        // Asked for last, so its callback shows that the calls before it did not hold up the
        // queue.
        social.logout([&isThrough](const engine::Json&) { isThrough = true; });
    });
    // A longer input gets more frames, one for each part.
    rig.runFrames(static_cast<int>(input.size()));
    require(isThrough, "no answer blocks the queue");
    rig.accept();
}

} // namespace fuzz
