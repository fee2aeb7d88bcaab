#pragma once

#include "zellibrary/ui/bars/ZelLifeBar.hpp"
#include "zellibrary/ui/text/TextStyle.hpp"

#include <string>

namespace zel {

class CountingText;
class TextFactory;

/// A life bar with a label, such as "25/100", that counts along with the layers. Its default mask
/// is the loading bar's, which has room for the label.
class LabeledLifeBar : public ZelLifeBar {
public:
    struct LabelOptions {
        StyleRef<TextStyle> labelStyle = 1;
        engine::Vec2 labelOffset;
        /// Joins the value and the total, each in its own format. The total is fixed from the
        /// start.
        std::string labelFormat = "%s/%s";
        std::string valueLabelFormat = "%d";
        std::string totalLabelFormat = "%d";
        engine::ReferencePoint labelReferencePoint = engine::ReferencePoint::Center;
    };

    static LabeledLifeBar& newLabeled(UiContext& ui, const TextFactory& texts, Group& parent,
                                      const Options& options, const LabelOptions& label) {
        return parent.add<LabeledLifeBar>(ui, texts, options, label);
    }

    LabeledLifeBar(UiContext& ui, const TextFactory& texts, const Options& options,
                   const LabelOptions& label);

    CountingText& label() const { return label_; }

    void setValue(double value, Animated animated = Animated::No) override;
    void pause() override;
    void resume() override;
    void stop() override;

private:
    Milliseconds countingTime(double change) const;

    CountingText& label_;
};

} // namespace zel
