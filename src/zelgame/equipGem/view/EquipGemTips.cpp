/*
 * Fills the gem panel that stands beside the equipment tip. The gem templates come from the
 * equipment, and each known one gets a line with its icon, name and first attribute while its
 * fight value is added up. The number of lines shown, not the number of gems carried, then sets
 * the height of the background and the list.
 */
#include "zelgame/equipGem/view/EquipGemTips.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/gemstone.h"
#include "schema/item_data.h"
#include "zelgame/equipGem/model/topics/GemAchievements.h"
#include "zelgame/equipGem/model/topics/GemTables.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

/// Its left edge, right of the equipment tip.
constexpr float BESIDE_THE_TIP = 725;
// The height is 60 plus 50 per gem, held between 150 and 520: one gem gives 110 and is raised to
// 150, two give 160, and ten would give 560 and are cut to 520.
constexpr float BASE_HEIGHT = 60;
constexpr float GEM_HEIGHT = 50;
constexpr float LOWEST = 150;
constexpr float HIGHEST = 520;

}  // namespace

// A gem without its row is left out, and the rest is filled.
void EquipGemTips::active(Item equipment) {
    // Half the width is added because the position refers to the panel's middle, while the
    // constant names its left edge.
    _ui.tips1->setPositionX(BESIDE_THE_TIP + _ui.tips1->getWidth() / 2);
    // Lines from an earlier call would otherwise stay above the new ones.
    _ui.tips1.gemList->clearItems();
    std::int64_t fight = 0;
    int shown = 0;
    // Without equipment the list is empty, so the panel shows a fight value of 0 at its lowest
    // height.
    for (const int tid : equipment ? equipment->getGemList() : std::vector<int>{}) {
        const auto gem = GemTables::gemRow(tid);
        const auto item = ConfigManager::getItemData(tid);
        // The test for attributes also protects the front() call below, which needs at least one
        // entry.
        if (!gem || !item || gem->attrs.empty()) {
            log_error("the gem {} of a worn piece is no known gem", tid);
            continue;
        }
        ++shown;
        const auto row = _ui.tips1.gemList->addItem<layout::PetEquipmetGems::Tips1::WtGemItem>();
        row->setName(fmt::format("gemItem{}", shown));
        row.imgIcon->setPictureName(fmt::format("icons/gem/{}.png", item->icon));
        const AttrEntry& attr = gem->attrs.front();
        row.rlabAttributeItem->setText(fmt::format(
            "<font color='{}'>{}:{}+{}</font>", nth(Quality::PropNameColorExceptBag, item->defaultcolor + 1),
            zel::escapeMarkup(item->name), AttributeConsts::getAttrDes(attr.type), attr.value));
        fight += GemFights::getOneGemFight(tid);
    }
    _ui.tips1.power.value->setText(std::to_string(fight));
    const float height = std::clamp(BASE_HEIGHT + GEM_HEIGHT * static_cast<float>(shown), LOWEST, HIGHEST);
    _ui.tips1.tipsbg2->setSize({_ui.tips1.tipsbg2->getWidth(), height});
    // The list gets what the fixed part leaves: at a height of 160 it is 100 high.
    _ui.tips1.gemList->setSize({_ui.tips1.gemList->getWidth(), height - BASE_HEIGHT});
}
