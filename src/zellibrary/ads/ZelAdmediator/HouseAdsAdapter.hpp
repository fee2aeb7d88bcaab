#pragma once

#include "zellibrary/ads/ZelAdmediator/BannerAdapter.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace zel {

struct UiContext;

/// The maker's own banners, in turn, without asking any server. Their weights are percentages and
/// only choose which comes first. An empty list has no ad.
class HouseAdsAdapter : public BannerAdapter {
public:
    explicit HouseAdsAdapter(UiContext& ui) : ui_(ui) {}

    void init(const engine::Json& networkParams) override;
    /// Answers before it returns.
    void requestAd() override;

private:
    struct HouseAd {
        std::string image;
        std::string target;
        int weight = 0;
    };

    std::size_t drawFirst() const;

    UiContext& ui_;
    std::vector<HouseAd> ads_;
    std::size_t next_ = 0;
};

} // namespace zel
