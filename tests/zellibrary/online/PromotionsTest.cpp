/*
 * Offers promotions from a JSON document that a local server gives out, and checks how often they
 * are shown, how they are worded and what accepting them does to the balances. start() and
 * resume() each fetch the document and wait for it, so an alert that is due is open when answer()
 * looks for it and closes it with the given button.
 */
#include "engine/device/Dialogs.hpp"
#include "support/LibraryTest.hpp"
#include "support/LoopbackServer.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace zel {
namespace {

class PromotionsTest : public test::LibraryTest {
protected:
    static constexpr int kRefuse = 1;
    static constexpr int kAccept = 2;

    PromotionsTest() {
        config.configZelCredits = {{"coins", 100}, {"hats", 0}};
        config.configZelProducts = {
            {"hat", {.purchaseCredits = {{"hats", 1}}, .chargeCredits = {{{"coins", 60}}}}}};
        config.configZelPromo = {.url = server.url("/promo")};
    }

    void serve(std::string document) { server.on("/promo", {.body = std::move(document)}); }

    void start() {
        // Without this, library() would only hand back the one already running.
        kill();
        library();
        engine().http().settle();
    }

    void resume() {
        engine().suspend();
        engine().resume();
        engine().http().settle();
    }

    /// Answers the open alert and gives its wording; empty without one.
    std::string answer(int button) {
        const engine::Alert* alert = engine().dialogs().openAlert();
        if (alert == nullptr) {
            return "";
        }
        // Copied out first, because the answer closes the alert that the pointer leads to.
        std::string wording =
            fmt::format("{}|{}|{}", alert->title, alert->message, fmt::join(alert->buttons, "|"));
        engine().dialogs().answer(button);
        return wording;
    }

    Balance balance(std::string_view name) { return library().credits().getCredits(name).value(); }

    test::LoopbackServer server;
};

TEST_F(PromotionsTest, TheLimitHoldsAcrossResumesAndStarts) {
    // Each letter is one of four chances: start, resume, start, resume. A limit counts showings
    // over all of them, -1 has no end, and a missing or unreadable limit means one. The ids differ
    // so that the count stored for one case does not use up another's.
    const std::pair<const char*, std::string> cases[] = {
        {R"("id": "once'); DROP TABLE promoDB; --")", "x---"},
        {R"("id": 7, "limit": 3)", "xxx-"},
        {R"("id": "always", "limit": -1)", "xxxx"},
        {R"("id": "never", "limit": 0)", "----"},
        {R"("id": "off", "limit": -1, "active": false)", "----"},
        {R"("limit": "no id and no number")", "x---"},
    };
    for (const auto& [fields, expected] : cases) {
        serve(fmt::format(R"({{"InitPromotion": {{{}}}}})", fields));
        std::string shown;
        for (const bool isStart : {true, false, true, false}) {
            isStart ? start() : resume();
            shown += answer(kRefuse).empty() ? '-' : 'x';
        }
        EXPECT_EQ(shown, expected) << fields;
    }
}

TEST_F(PromotionsTest, AcceptingBuysTheNamedProductOrTheOneBroughtAlong) {
    serve(R"({"InitPromotion": {"alertText": "A hat!", "product": "hat", "limit": 2},
              "pack": {"acceptButton": "Buy", "refuseButton": "Skip", "product": {
                  "name": "pack", "consumable": true,
                  "purchaseCredits": [{"name": "hats", "quantity": 5}],
                  "chargeCredits": [{"name": "coins", "quantity": 30}]}}})");
    start();
    EXPECT_EQ(answer(kRefuse), "Special Offer|A hat!|No, thanks.|Yes!");
    EXPECT_EQ(balance("coins"), 100);

    // An unreadable answer leaves the earlier offers standing, so the hat is offered a second
    // time, the last its limit allows, and leaves 100 - 60 = 40 coins.
    serve("no document");
    resume();
    answer(kAccept);
    EXPECT_EQ(balance("coins"), 40);

    library().promo().displayPromo("pack");
    EXPECT_EQ(answer(kAccept), "Special Offer||Skip|Buy");
    EXPECT_EQ(balance("coins"), 10);
    // One from the hat and five from the pack, whose price left 40 - 30 = 10 coins.
    EXPECT_EQ(balance("hats"), 6);
    EXPECT_NE(library().products().getProduct("pack"), nullptr);
}

TEST_F(PromotionsTest, WhatIsOfTheWrongShapeIsPassedOverAndOnlyANoAnswerShowsNothing) {
    // With no end to its limit, this offer stays due for the failures tried further down.
    serve(R"({"a": 5, "InitPromotion": {"alertText": "Hi", "acceptButton": [], "limit": -1,
              "product": {"name": "hat", "purchaseCredits": "all"}}})");
    start();
    EXPECT_EQ(answer(kAccept), "Special Offer|Hi|No, thanks.|Yes!");
    EXPECT_EQ(answer(1), "Error|Product not available|OK");
    // The malformed product of the same name must not displace the configured hat.
    EXPECT_EQ(library().products().getProduct("hat")->chargedCreditsOfType("coins"), 60);

    // Whatever else an answer with a body says, the offers that are known are offered.
    const std::pair<test::LoopbackServer::Answer, bool> cases[] = {
        {{.status = 500, .body = "{}"}, true},
        {{.status = 503, .body = "<html>"}, true},
        {{.status = 500}, false},
        {{.body = ""}, false},
    };
    for (const auto& [failure, isShown] : cases) {
        server.on("/promo", failure);
        resume();
        EXPECT_EQ(answer(kRefuse).empty(), !isShown) << failure.status << failure.body;
    }
    server.stop();
    resume();
    EXPECT_EQ(answer(kRefuse), "");
}

} // namespace
} // namespace zel
