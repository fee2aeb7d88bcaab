/*
 * Keeps one group on the stage that holds the veil and, above it, the object made by the named
 * module. Opening goes through `closePopUp` first, so the old pop-up is cleaned and removed before
 * the new one is created.
 */
#include "zellibrary/ui/dialogs/ZelPopUp.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/ScopeExit.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"
#include "zellibrary/core/ZelRequire.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <fmt/format.h>

#include <utility>

namespace zel {
namespace {

constexpr double kVeilAlpha = 0.5;

void addVeil(engine::Group& group, const ZelScreenDimensions& screen) {
    auto& veil = group.add<engine::Rect>(screen.bounds());
    veil.setAlpha(kVeilAlpha);
    // Returning true marks the touch as handled, so it goes no further.
    veil.on<engine::TouchEvent>([] { return true; });
}

} // namespace

void ZelPopUp::openPopUp(std::string_view moduleName, const PopUpParams* params) {
    // Loaded before anything is closed, so a name that throws leaves the open pop-up in place.
    const auto content = loader_.load<PopUpContent>(moduleName);
    closePopUp();
    auto& group = ui_.display.add<engine::Group>();
    group_ = group;
    addVeil(group, ui_.screen);

    // Also when the module throws: a veil with nothing on it would lock the screen.
    const engine::ScopeExit dropEmptyVeil([this] {
        if (!popUp_) {
            group_.remove();
        }
    });
    if (engine::DisplayObject* popUp = content->create(group, params)) {
        group.insert(*popUp);
        popUp_ = *popUp;
    } else {
        ui_.console.print(fmt::format("Module {} must return a table object", moduleName));
    }
}

void ZelPopUp::closePopUp(const std::function<void()>& callback) {
    // Both references are emptied before any outside code runs. A `clean` that calls `closePopUp`
    // again finds nothing open, and a callback can open a new pop-up without losing it.
    const auto group = std::exchange(group_, {});
    if (auto* cleanable = dynamic_cast<Cleanable*>(std::exchange(popUp_, {}).get())) {
        cleanable->clean();
    }
    group.remove();
    if (callback) {
        callback();
    }
}

} // namespace zel
