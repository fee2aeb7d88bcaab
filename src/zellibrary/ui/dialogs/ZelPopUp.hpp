#pragma once

#include "engine/core/ModuleRegistry.hpp"
#include "engine/display/Group.hpp"

#include <functional>
#include <string_view>

namespace zel {

class ZelRequire;
struct UiContext;

/// The base of whatever a kind of pop-up needs to be told.
struct PopUpParams {
    virtual ~PopUpParams() = default;
};

/// A kind of pop-up. Define it in the module registry under the name that opens it.
class PopUpContent : public engine::Module {
public:
    /// Adds the pop-up's object to `parent`. `params` is null when the caller gave none.
    virtual engine::DisplayObject* create(engine::Group& parent, const PopUpParams* params) = 0;
};

/// A second base for a pop-up's object that has to tidy up before it is removed.
class Cleanable {
public:
    virtual ~Cleanable() = default;

    virtual void clean() = 0;
};

/// Shows one modal pop-up on top of the stage, over a veil that swallows every other touch.
class ZelPopUp {
public:
    ZelPopUp(UiContext& ui, ZelRequire& loader) : ui_(ui), loader_(loader) {}
    ZelPopUp(const ZelPopUp&) = delete;
    ZelPopUp& operator=(const ZelPopUp&) = delete;
    ~ZelPopUp() { group_.remove(); }

    /// Closes the pop-up that is open. Throws for a name that is no `PopUpContent`; a module that
    /// makes no object is reported on the console, and nothing opens.
    void openPopUp(std::string_view moduleName, const PopUpParams* params = nullptr);
    /// `callback` runs last, also when nothing was open.
    void closePopUp(const std::function<void()>& callback = {});

private:
    UiContext& ui_;
    ZelRequire& loader_;
    engine::Ref<engine::Group> group_;
    engine::Ref<> popUp_;
};

} // namespace zel
