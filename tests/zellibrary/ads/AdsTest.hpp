#pragma once

#include "FakeExtensions.hpp"
#include "engine/core/ModuleRegistry.hpp"
#include "support/AdContent.hpp"
#include "support/LibraryTest.hpp"
#include "support/LoopbackServer.hpp"

#include <fmt/format.h>

namespace test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = LoopbackServer::Answer;

/// The library with an ad server on loopback, and with every native kit unless a test says not.
class AdsTest : public LibraryTest {
protected:
    AdsTest() {
        config.configZelCredits = {{{"noAds", 0}}};
        config.configZelAds = {.urlAndroid = server.url("/ads.json"), .noAdsCredit = "noAds"};
    }

    zel::ZelAds& ads() { return library().ads(); }
    engine::WebPopup& popup() { return engine().webPopup(); }
    void settle() { engine().http().settle(); }

    /// Boots the library and lets `document` arrive.
    void boot(const std::string& document) {
        server.on("/ads.json", {.body = document});
        library();
        if (hasNativeKits) {
            install(chartboost, playhaven, mopub, mobclix, revmob);
        }
        takeConsole();
        settle();
    }

    /// The same with a document of these entries, and of `more` members.
    void bootWith(const std::vector<std::string>& entries,
                  std::string_view more = R"("types":{})") {
        boot(fmt::format(R"({{"networks":[{}],{}}})", fmt::join(entries, ","), more));
    }

    /// An enabled entry whose parameters suit every network but the house ads; `more` may replace
    /// its members.
    std::string entry(std::string_view name, std::string_view type, std::string_view more) const {
        return fmt::format(
            R"({{"name":"{0}","enabled":true,"type":["{1}"],"networkParams":{{"requestUrl":"{2}",
                "appId":"id","appSignature":"sig","appToken":"token","appSecret":"secret",
                "applicationId":"app","phoneBannerId":"pb","phoneInterstitialId":"pi",
                "tabletBannerId":"tb","tabletInterstitialId":"ti"}},{3}}})",
            name, type, server.url("/page"), more);
    }

    Calls takeCalls() { return std::exchange(calls, {}); }

    std::string temporaryFile(std::string_view name) {
        return engine::readFile(engine().files().path(name, engine::Directory::Temporary))
            .value_or("");
    }

    LoopbackServer server;
    bool hasNativeKits = true;
    Calls calls;
    std::shared_ptr<FakeChartboost> chartboost =
        std::make_shared<FakeChartboost>(calls, "chartboost");
    std::shared_ptr<FakePlayhaven> playhaven = std::make_shared<FakePlayhaven>(calls, "playhaven");
    std::shared_ptr<FakeMoPub> mopub = std::make_shared<FakeMoPub>(calls, "mopub");
    std::shared_ptr<FakeMobclix> mobclix = std::make_shared<FakeMobclix>(calls, "mobclix");
    std::shared_ptr<FakeRevMob> revmob = std::make_shared<FakeRevMob>(calls, "revmob");

private:
    template <class... Kits>
    void install(const std::shared_ptr<Kits>&... kits) {
        (engine().modules().define(std::string(Kits::kName), [kit = kits] { return kit; }), ...);
    }
};

} // namespace test
