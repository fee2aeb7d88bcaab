/*
 * Puts a counting number on a life bar and keeps the two in step. Each change of value, pause,
 * resume and stop goes to the label first and then to the base class.
 */
#include "zellibrary/ui/bars/LabeledLifeBar.hpp"

#include "zellibrary/ui/bars/ZelLoadingBar.hpp"
#include "zellibrary/ui/text/NumberFormat.hpp"
#include "zellibrary/ui/text/TextFactory.hpp"

#include <cmath>

namespace zel {
namespace {

/// The label counts this much faster than the layers slide.
constexpr double kLabelPace = 1.5;

ZelLifeBar::Options withRoomyMask(ZelLifeBar::Options options) {
    // A mask chosen by the caller is kept; the loading bar's mask only fills the gap.
    options.mask = options.mask.value_or(std::string(ZelLoadingBar::kDefaultMask));
    return options;
}

CountingText& addLabel(const TextFactory& texts, ZelLifeBar& bar,
                       const LabeledLifeBar::LabelOptions& label) {
    // The total is formatted once, when the label is made.
    const std::string total = formatNumber(label.totalLabelFormat, bar.totalValue());
    return texts.newUpdatableText(
        bar,
        {.style = label.labelStyle,
         .x = label.labelOffset.x,
         .y = label.labelOffset.y,
         .referencePoint = label.labelReferencePoint},
        {.value = bar.value(),
         .stringFormat = formatPair(label.labelFormat, label.valueLabelFormat, total)});
}

} // namespace

LabeledLifeBar::LabeledLifeBar(UiContext& ui, const TextFactory& texts, const Options& options,
                               const LabelOptions& label)
    : ZelLifeBar(ui, withRoomyMask(options)), label_(addLabel(texts, *this, label)) {}

void LabeledLifeBar::setValue(double value, Animated animated) {
    // The label must come first: countingTime needs the change from the old value, which the base
    // class is about to replace.
    label_.setValue(value, animated == Animated::Yes ? countingTime(value - this->value()) : 0ms);
    ZelLifeBar::setValue(value, animated);
}

Milliseconds LabeledLifeBar::countingTime(double change) const {
    // A speed of zero would divide by zero below, so a fixed time is used.
    if (speed() == 0) {
        return kTimeWithoutSpeed;
    }
    // One layer stands for barValue, and a layer of zero gives no counting time. With a barValue
    // of 100, a change of -150 is 1.5 layers; on a track of 200 at speed 0.1 that takes 300 / 0.15
    // = 2000 ms.
    const double layers = barValue() == 0 ? 0 : std::abs(change / barValue());
    return Milliseconds(layers * track().length() / (speed() * kLabelPace));
}

void LabeledLifeBar::pause() {
    label_.pause();
    ZelLifeBar::pause();
}

void LabeledLifeBar::resume() {
    label_.resume();
    ZelLifeBar::resume();
}

void LabeledLifeBar::stop() {
    label_.stop();
    ZelLifeBar::stop();
}

} // namespace zel
