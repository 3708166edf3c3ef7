// The outfits and appearances among the festival's goods, as the turning showcase shows them: the name picture, the
// fight value and what to stand in the model area.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/NewYearActivityProtocol.h"

struct AppearanceRow;

struct FestivalShowcaseItem {
    /// The template shown, and the good that sells it.
    int itemTid = 0;
    FestivalShopItem v;
    /// `BagDefine::ItemType::DRESS` or `ChangeAppearance`.
    int type = 0;
    std::string img;
    std::int64_t fight = 0;
    /// A dress, or an appearance of `subType`.
    int modelId = 0;
    int subType = 0;
    const AppearanceRow* actModelData = nullptr;

    bool isDress() const;
};

namespace FestivalShowcase {

/// An outfit or an appearance item; empty for any other template.
std::optional<FestivalShowcaseItem> read(int itemTid);
/// One for each good whose model template is an outfit or an appearance, in the goods' order.
std::vector<FestivalShowcaseItem> of(const std::vector<FestivalShopItem>& goods);

}  // namespace FestivalShowcase
