/*
 * Fetches a document of offers, joins each to a product and shows them as alerts that can lead to
 * a purchase. Construction and every resume run the same path: make sure the table exists, request
 * the document, merge its offers into offers_, then try the opening offer. Offers are found by
 * their key in the document, while showings are counted in the database under the promotion's own
 * id, so the counts outlast a restart.
 */
#include "zellibrary/online/ZelPromo.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/net/HttpClient.hpp"
#include "zellibrary/shop/ZelProducts.hpp"
#include "zellibrary/shop/ZelShop.hpp"
#include "zellibrary/storage/ZelDB.hpp"

#include <utility>

namespace zel {
namespace {

// Buttons are numbered from 1, and displayPromo lists the accepting one second.
constexpr int kAcceptButton = 2;

} // namespace

ZelPromo::ZelPromo(Services services, std::optional<Config> config)
    : services_(services), config_(std::move(config)) {
    startUp();
    resumes_ =
        services.events.listen<engine::SystemEvent>([this](const engine::SystemEvent& event) {
            if (event.type == engine::SystemEvent::Type::ApplicationResume) {
                startUp();
            }
        });
}

void ZelPromo::displayPromo(std::string_view key) {
    const auto found = offers_.find(key);
    if (found == offers_.end()) {
        return;
    }
    const Promotion& promotion = found->second.promotion;
    // The order matters: countShowing also records a showing, so an inactive offer must be turned
    // away before it.
    if (!promotion.active || !countShowing(promotion)) {
        return;
    }
    services_.dialogs.showAlert({
        .title = "Special Offer",
        .message = promotion.alertText,
        .buttons = {promotion.refuseButton, promotion.acceptButton},
        .onAnswer = lifetime_.guard([this, product = found->second.product](int button) {
            if (button == kAcceptButton) {
                services_.shop.buy(product);
            }
        }),
    });
}

void ZelPromo::startUp() {
    services_.db.execute(
        "CREATE TABLE IF NOT EXISTS promoDB (id STRING PRIMARY KEY, shown INTEGER)");
    if (!config_) {
        return;
    }
    // An answer with a body is read whatever its status, and the opening offer follows even when
    // the body held no offers, so that one of an earlier document is still shown.
    fetch_ =
        services_.http.request({.url = config_->url}, [this](const engine::HttpResponse& answer) {
            if (!answer.isError && !answer.body.empty()) {
                load(answer.body);
                displayPromo(kInitPromotion);
            }
        });
}

// Merges rather than replaces: an offer whose key is absent from the new document stays as it was.
void ZelPromo::load(std::string_view document) {
    const auto promotions = parsePromotions(document);
    // Products first, so that an offer can name one that another brings along.
    for (const auto& [key, promotion] : promotions) {
        if (promotion.productDefinition) {
            offers_[key] = {promotion, addProductOf(promotion)};
        }
    }
    for (const auto& [key, promotion] : promotions) {
        if (!promotion.productDefinition) {
            const auto& name = promotion.productName;
            // An offer that names no product is kept with a null one.
            offers_[key] = {promotion, name ? services_.products.getProduct(*name) : nullptr};
        }
    }
}

// Needs a name along with the definition, since value() throws on an empty optional.
Product ZelPromo::addProductOf(const Promotion& promotion) {
    Product product = services_.products.addProductFunctions(promotion.productName.value(),
                                                             promotion.productDefinition.value());
    services_.products.addNewProduct(product);
    return product;
}

bool ZelPromo::countShowing(const Promotion& promotion) {
    const auto rows = services_.db.query("SELECT shown FROM promoDB WHERE id = ?", {promotion.id});
    const double shown = rows.empty() ? 0 : rows.front().number(0).value_or(0);
    // A negative limit means no limit. With a limit of 3, stored counts of 0, 1 and 2 pass and
    // become 1, 2 and 3; the next call finds 3 and is refused. A limit of 0 never passes.
    if (promotion.limit >= 0 && shown >= promotion.limit) {
        return false;
    }
    // Counted before the alert opens, so a refused offer uses up a showing too.
    services_.db.execute("INSERT OR REPLACE INTO promoDB VALUES (?, ?)", {promotion.id, shown + 1});
    return true;
}

} // namespace zel
