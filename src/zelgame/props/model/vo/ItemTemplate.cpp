/*
 * Reads an item's config row and derives from it what windows and links need: effect parameters,
 * coin kind, icon path, ways to get it and whether its level is met. The row is looked up once on
 * construction, and only the level check also consults the player or the pets.
 */
#include "zelgame/props/model/vo/ItemTemplate.h"

#include <fmt/core.h>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/WayLinks.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/model/constData/PropsDefine.h"

ItemTemplate::ItemTemplate(int tid) : itemTid(tid), configData(ConfigManager::getItemData(tid)) {
    // Every getter dereferences configData without a test, so construction must not succeed
    // without a row.
    if (!configData) fail(fmt::format("can't find the item:{}", tid));
}

std::optional<int> ItemTemplate::getEffectParam(int position) const {
    const auto value = findNth(configData->effect_param, position);
    return value ? std::optional(*value) : std::nullopt;
}

bool ItemTemplate::isPetEquip() const {
    return getType() == BagDefine::ItemType::PetEquip || getType() == BagDefine::ItemType::PetRebornEquip;
}

bool ItemTemplate::isMaterial(int subtype) const {
    return getType() == BagDefine::ItemType::MATERIA && getSubtype() == subtype;
}

CoinKind ItemTemplate::getCoinKind() const {
    if (getEffect() != PropsDefine::PropEffect::Gold) return CoinKind::None;
    // A missing parameter equals neither number, so it gives None, as does any value but 1 and 2.
    return getEffectParam(1) == 1 ? CoinKind::Gold : getEffectParam(1) == 2 ? CoinKind::BindGold : CoinKind::None;
}

std::string ItemTemplate::getIconPath() const {
    return fmt::format("icons/items/{}{}", getIcon(), getIconType() == 1 ? ".png" : ".jpg");
}

std::vector<GetWay> ItemTemplate::getGetWays() const {
    const auto links = WayLinks::pieces(getConnect());
    // Only the first link is tested: a leading 0 means no ways at all, whatever follows it.
    if (links.empty() || parseInteger(links.front()) == 0) return {};
    std::vector<GetWay> ways;
    for (const WayLink& pair : WayLinks::pair(getGetdes(), getConnect())) {
        const auto stages = findNth(getLinkArgs(), pair.position);
        // A stage link without a stage list at its position stays a single line with no argument.
        if (pair.linkId != BagDefine::Source::PetAwakenDupChooseLv || !stages) {
            ways.push_back({pair.name, pair.linkId});
            continue;
        }
        // An empty stage list adds no line for this pair.
        for (const int stage : stages->values)
            ways.push_back({fmt::format("{}{}关", pair.name, stage), pair.linkId, stage});
    }
    return ways;
}

bool ItemTemplate::getIsCanUse() const {
    // Pet equipment is measured against the pets instead of the player, with separate figures for
    // ordinary and reborn equipment.
    if (!isPetEquip()) return getMinlv() <= MainPlayData::get().level;
    const PetModel& pets = ModelManager::getModel<PetModel>();
    return getMinlv() <=
           (getType() == BagDefine::ItemType::PetEquip ? pets.getPetMinLevel() : pets.getPetMinRebornLevel());
}
