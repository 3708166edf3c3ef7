#include "zelgame/areaWar/view/AreaWarExchangeView.h"

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/Button.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/skill.h"
#include "texts/areaWar.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/topics/AreaWarInside.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int TANK_TYPES[] = {AreaWarConst::Atk, AreaWarConst::Def};

AreaWarModel& tankWar() {
    return AreaWarController::getModel();
}

std::string skillLine(int skillId) {
    const auto skill = ConfigManager::getSkill(skillId);
    if (!skill) return {};
    return skill->name + ":<text color='#ffffff'>" + skill->skill_short_des + "</text>";
}

}  // namespace

void AreaWarExchangeView::bindAllEvents() {
    for (std::size_t side = 0; side < std::size(TANK_TYPES); ++side) {
        const int type = TANK_TYPES[side];
        bindEvent(_ui.side.at(side).btnExchange, [this, type] { exchange(type); });
        bindEvent(_ui.side.at(side).btnTank, [this, type] { showTip(type); });
    }
}

void AreaWarExchangeView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateAreaWarTankLv>([this] {
        drawSides();
        if (_tipType != 0 && _ui.tip->isVisible()) {
            if (const auto row = AreaWarModel::getTankCfg(_tipType, tankWar().getTankLv())) fillTip(*row);
        }
    });
}

void AreaWarExchangeView::active() {
    _ui.tip->setVisible(false);
    drawSides();
}

void AreaWarExchangeView::drawSides() {
    for (std::size_t side = 0; side < std::size(TANK_TYPES); ++side) {
        const auto& shown = _ui.side.at(side);
        const auto row = AreaWarModel::getTankCfg(TANK_TYPES[side], tankWar().getTankLv());
        shown.labName->setText(row ? row->name : std::string());
        shown.labDesc->setText(
            row ? lang(TANK_TYPES[side] == AreaWarConst::Atk ? text::AreaWarAtkTankDesc : text::AreaWarDefTankDesc)
                : std::string());
        shown.labResource->setText(row ? std::to_string(row->cost_resource) : std::string());
        shown.labGold->setText(row ? std::to_string(row->cost_gold) : std::string());
        shown.btnExchange->setGrayEnabled(!row);
    }
}

void AreaWarExchangeView::exchange(int tankType) {
    const auto row = AreaWarModel::getTankCfg(tankType, tankWar().getTankLv());
    if (!row) return;
    if (AreaWarController::get().isTankState())
        return TipController::get().showMsgOnNode(lang(text::AreaWarAlreadyInTank));
    const auto& side = _ui.side.at(tankType == AreaWarConst::Atk ? 0 : 1);
    if (side.resource->isSelected()) {
        if (tankWar().getResource() < row->cost_resource)
            return TipController::get().showMsgOnNode(lang(text::AreaWarResourceShort));
        return AreaWarInside::get().sendTerritoryWarExchangeTank(AreaWarInside::PAY_RESOURCE, row->type);
    }
    const std::int64_t cost = row->cost_gold;
    const int type = row->type;
    TipController::get().showConfirm(
        lang(text::PromptTitle), lang(text::AreaWarTankGoldAsk),
        {whileOpen(), [cost, type] {
             if (!TipController::get().isGoldEnough(cost, TipDefine::GoldCostType::AllGold, true)) return;
             AreaWarInside::get().sendTerritoryWarExchangeTank(AreaWarInside::PAY_GOLD, type);
         }});
}

void AreaWarExchangeView::showTip(int tankType) {
    const auto row = AreaWarModel::getTankCfg(tankType, tankWar().getTankLv());
    if (!row) return;
    _tipType = tankType;
    fillTip(*row);
    showPropPanel(_ui.tip);
}

void AreaWarExchangeView::fillTip(const TerritoryTankRow& row) {
    const auto& tip = _ui.tip;
    tip.labName->setText(row.name);
    tip.labAtk->setText(row.atk);
    tip.labDef->setText(row.def);
    tip.labHp->setText(row.hp);
    tip.labSpeed->setText(row.speed);
    tip.rlabSkill->setText(skillLine(row.attack_skill) + "<br/>" + skillLine(row.defend_skill));
    tip.labDesc->setText(lang(text::AreaWarTankTipDesc));
}
