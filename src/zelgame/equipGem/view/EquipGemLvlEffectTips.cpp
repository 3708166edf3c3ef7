/*
 * Fills the window of one slot's level effect when it opens. The model turns the slot's position
 * into the tier reached, and the rows of gem_single_lev give the texts. One loop sets text, colour
 * and mark for each row and adds up the fight value of the rows met, which is written only after
 * the loop.
 */
#include "zelgame/equipGem/view/EquipGemLvlEffectTips.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/gemstone.h"
#include "texts/forging.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/equipGem/model/topics/GemTables.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

// Must match the labels and marks listed in active, and is also the bar's maximum.
constexpr int EFFECT_ROWS = 8;

/// The first attribute's name directly followed by its value.
std::string firstAttributeText(const std::vector<AttrEntry>& attributes) {
    if (attributes.empty()) return {};
    const AttrEntry& attr = attributes.front();
    // An attribute shown in percent is stored in hundredths: 150 becomes 1.5 before the sign is
    // added. Other values are written as they are.
    const std::string value = AttributeConsts::PercentShowAttr(attr.type)
                                  ? fmt::format("{}%", numberText(attr.value / 100.0))
                                  : std::to_string(attr.value);
    return AttributeConsts::getAttrDes(attr.type) + value;
}

}  // namespace

void EquipGemLvlEffectTips::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void EquipGemLvlEffectTips::active(int position) {
    const int tier = EquipGemController::getModel().getOneEquipGemAchieve(position);
    _ui.rlabDescription->setText(lang(text::GemLevelEffectDescription));
    _ui.lvBar->setValue(tier, EFFECT_ROWS);
    const std::array rows{_ui.wtEffect_1, _ui.wtEffect_2, _ui.wtEffect_3, _ui.wtEffect_4,
                          _ui.wtEffect_5, _ui.wtEffect_6, _ui.wtEffect_7, _ui.wtEffect_8};
    const std::array marks{_ui.wtBar.scState1, _ui.wtBar.scState2, _ui.wtBar.scState3, _ui.wtBar.scState4,
                           _ui.wtBar.scState5, _ui.wtBar.scState6, _ui.wtBar.scState7, _ui.wtBar.scState8};
    std::int64_t fight = 0;
    const auto& table = conf(table::gem_single_lev).rows();
    for (int row = 1; row <= EFFECT_ROWS; ++row) {
        const auto data = findNth(table, row);
        // Every row up to the tier counts as met, not just the highest: tier 3 turns rows 1 to 3
        // green and leaves rows 4 to 8 gray.
        const bool isMet = row <= tier;
        const auto& label = nth(rows, row).rlab;
        label->setText(data ? lang(data->language, data->para, firstAttributeText(data->attrs)) : "");
        label->setTextColor(isMet ? Color::GREEN : Color::GRAY);
        nth(marks, row)->setState(isMet ? 0 : 1);
        // The rows add up, so tier 3 sums the fight of three rows. All attributes of a row count
        // here, although its text names only the first. The test for data covers a tier that
        // reaches past the table's last row.
        if (isMet && data) fight += GemTables::fightOf(data->attrs);
    }
    _ui.fight->setText(std::to_string(fight));
}
