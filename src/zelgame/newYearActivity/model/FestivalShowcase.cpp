/*
 * Turns an item template into what the showcase needs to display it. The template's row decides by
 * its type whether the dress or the appearance table is asked, and the parameters of its effect
 * give the ids to look up there. A template of another type, or one whose model is not found,
 * gives nothing, and a list of goods simply passes over it.
 */
#include "zelgame/newYearActivity/model/FestivalShowcase.h"

#include "platform/base/Numbers.h"
#include "schema/dress.h"
#include "schema/figure_level.h"
#include "schema/item_data.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/mount/model/constData/MountDefine.h"

namespace {

using BagDefine::ItemType::ChangeAppearance;
using BagDefine::ItemType::DRESS;
constexpr int FIRST_STEP = 1;

// Positions count from 1. A missing parameter reads as 0 and the lookup goes on with that id.
int parameter(const ItemDataRow& row, int position) {
    const auto value = findNth(row.effect_param, position);
    return value ? *value : 0;
}

std::optional<FestivalShowcaseItem> dressOf(const ItemDataRow& row) {
    const int dressId = parameter(row, 1);
    const auto dress = conf(table::dress).find(dressId);
    if (!dress) return std::nullopt;
    // The first step gives only the fight value, so a dress without one is still shown, with 0.
    const auto step = CharacterDefine::findDressStep(dressId, FIRST_STEP);
    return FestivalShowcaseItem{.itemTid = row.id,
                                .type = DRESS,
                                .img = "icons/cloth/" + dress->art_name + ".png",
                                .fight = step ? step->fight : 0,
                                .modelId = dressId};
}

std::optional<FestivalShowcaseItem> appearanceOf(const ItemDataRow& row) {
    const int subType = parameter(row, 1);
    const int modelId = parameter(row, 2);
    const auto found = ChangeAppearanceController::getModel().findActModel(subType, modelId);
    if (!found) return std::nullopt;
    // The subtype chooses only the picture's folder; the art name comes from the model found in
    // either case.
    const bool isWeapon = subType == MountDefine::MOUNT_TYPE::TYPE_SB;
    const auto first = found->level(FIRST_STEP);
    // The row pointer is borrowed, not owned, so a copy of the item points at the same row.
    return FestivalShowcaseItem{.itemTid = row.id,
                                .type = ChangeAppearance,
                                .img = (isWeapon ? "icons/trump/" : "icons/mounts/") + found->art_name + ".png",
                                .fight = first ? first->combatnum : 0,
                                .modelId = modelId,
                                .subType = subType,
                                .actModelData = found.get()};
}

}  // namespace

bool FestivalShowcaseItem::isDress() const {
    return type == DRESS;
}

namespace FestivalShowcase {

std::optional<FestivalShowcaseItem> read(int itemTid) {
    const auto row = conf(table::item_data).find(itemTid);
    if (!row) return std::nullopt;
    if (row->type == DRESS) return dressOf(*row);
    if (row->type == ChangeAppearance) return appearanceOf(*row);
    return std::nullopt;
}

std::vector<FestivalShowcaseItem> of(const std::vector<FestivalShopItem>& goods) {
    std::vector<FestivalShowcaseItem> items;
    for (const FestivalShopItem& good : goods) {
        // The good's type is the template id of its model here, not an item type; 0 or less means
        // there is nothing to show.
        if (good.type <= 0) continue;
        auto item = read(good.type);
        if (!item) continue;
        // Reading a template knows nothing of who sells it, so the good is filled in afterwards.
        item->v = good;
        items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace FestivalShowcase
