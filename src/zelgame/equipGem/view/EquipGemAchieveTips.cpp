/*
 * Fills the achievement window for the total gem level once, when it opens. The model supplies the
 * tier reached, the gem count and the level sum, while the row texts come from the gem_total_lev
 * table. The tier drives the bar, the text colours and the marks alike, so they agree with one
 * another.
 */
#include "zelgame/equipGem/view/EquipGemAchieveTips.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/gemstone.h"
#include "texts/forging.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

// Must equal the number of labels and marks listed in active, since the loop there takes one of
// each per row.
constexpr int ROWS = 6;

/// Each attribute as its name, its value in percent and a blank, one after the other.
std::string attributesText(const std::vector<AttrEntry>& attributes) {
    std::string text;
    for (const AttrEntry& attr : attributes) {
        // Dividing by 100.0 keeps the fraction: a value of 250 is shown as 2.5 percent, where
        // whole-number division would give 2.
        text += fmt::format("{}{}% ", AttributeConsts::getAttrDes(attr.type), numberText(attr.value / 100.0));
    }
    return text;
}

}  // namespace

void EquipGemAchieveTips::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void EquipGemAchieveTips::active() {
    const EquipGemModel& model = EquipGemController::getModel();
    const int tier = model.getGemTotalLevAchieve();
    _ui.rlabDescription->setText(lang(text::GemTotalDescription));
    _ui.lvBar->setValue(tier, ROWS);
    _ui.labAmount->setText(fmt::format("{}/{}", model.getCurInlayGemNum(), EquipGemModel::getMaxGemNum()));
    _ui.labLevelTotal->setText(std::to_string(model.getTotalLev()));
    const std::array rows{_ui.wt1, _ui.wt2, _ui.wt3, _ui.wt4, _ui.wt5, _ui.wt6};
    const std::array marks{_ui.wtBar.scState1, _ui.wtBar.scState2, _ui.wtBar.scState3,
                           _ui.wtBar.scState4, _ui.wtBar.scState5, _ui.wtBar.scState6};
    const auto& table = conf(table::gem_total_lev).rows();
    for (int row = 1; row <= ROWS; ++row) {
        // A row that the table lacks gets a blank text, but its colour and mark still follow the
        // tier. With tier 2, rows 1 and 2 are green with mark state 0, and rows 3 to 6 are gray
        // with state 1.
        const auto data = findNth(table, row);
        const auto& label = nth(rows, row).labeldes;
        label->setText(data ? lang(data->language, data->condition, attributesText(data->attrs)) : "");
        label->setTextColor(row <= tier ? Color::GREEN : Color::GRAY);
        nth(marks, row)->setState(row <= tier ? 0 : 1);
    }
}
