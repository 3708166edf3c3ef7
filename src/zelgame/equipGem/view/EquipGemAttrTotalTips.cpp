/*
 * Shows the summed gem attributes and their fight value as the model returns them. The sums are
 * fetched once when the window opens, and each label then looks up its own attribute in them, so
 * later gem changes do not reach a window that is already filled.
 */
#include "zelgame/equipGem/view/EquipGemAttrTotalTips.h"

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/global/AttributeConsts.h"

void EquipGemAttrTotalTips::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void EquipGemAttrTotalTips::active() {
    using namespace AttributeConsts;
    const auto sums = EquipGemController::getModel().getAllEquipGemAttrDic();
    // Ties each label to the attribute it shows. An attribute in the sums that has no pair here is
    // not displayed, so a new one needs both a label in the layout and an entry in this list.
    const std::pair<Ptr<zel::Label>, int> labels[] = {
        {_ui.atk, UPDATE_ATTACK},
        {_ui.def, UPDATE_DEFENSE},
        {_ui.hp, UPDATE_MAX_HP},
        {_ui.hit, UPDATE_HIT},
        {_ui.dodge, UPDATE_EVADE},
        {_ui.crit, UPDATE_CRITICAL},
        {_ui.toughness, UPDATE_TENACITY},
        {_ui.adddamage, UPDATE_DEEPEN_DAMAGE},
        {_ui.reducedamage, UPDATE_REDUCE_DAMAGE},
        {_ui.criticaldamage, UPDATE_CRITICAL_DAMAGE},
        {_ui.criticalreduce, UPDATE_CRITICAL_REDUCE},
        {_ui.fireAtk, FIRE_ACK},
        {_ui.fireDef, FIRE_DEF},
        {_ui.iceAtk, ICE_ACK},
        {_ui.iceDef, ICE_DEF},
        {_ui.posionAtk, POISON_ACK},
        {_ui.posionDef, POISON_DEF},
        {_ui.lightningAtk, THUNDER_ACK},
        {_ui.lightningDef, THUNDER_DEF},
    };
    for (const auto& [label, type] : labels) {
        const auto found = sums.attributes.find(type);
        // The sums may lack an attribute; its label then shows 0 instead of keeping the layout's
        // text.
        const std::int64_t value = found == sums.attributes.end() ? 0 : found->second;
        label->setText(PercentShowAttr(type) ? fmt::format("{}%", numberText(value / 100.0)) : std::to_string(value));
    }
    _ui.fight->setText(std::to_string(sums.fight));
}
