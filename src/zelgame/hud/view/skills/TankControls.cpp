/*
 * Turns taps on the tank's buttons into its attack and defend skills, a change of target or a
 * request to leave, and shows the shield's cooldown. Both skills are looked up in the tank's
 * config at the tap, and without a config the tap does nothing. The cooldown starts from the
 * global event rather than from the tap; the gauge's animation then updates the number and, at its
 * end, hides both.
 */
#include "zelgame/hud/view/skills/TankControls.h"

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/hud.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/skill/SkillEvents.h"
#include "zelgame/skill/model/SkillModel.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The shield's gauge is a quarter of a ring.
constexpr double SHIELD_GAUGE_FULL = 25;

}  // namespace

TankControls::TankControls(const Side& ui) : HudPart(ui), _ui(ui) {
    bindEvent(ui.btnFire, [] { fire(); });
    bindEvent(ui.btnSkill, [] { raiseShield(); });
    bindEvent(ui.btnOff, [this] { askToLeave(); });
    bindEvent(ui.btnTarget, [] { SceneController::get().playerChangeTarget(true); });
    bindEvent(ui.ptShieldCD, zel::AnimFinished, [this] { hideShieldCd(); });
    bindEvent(ui.ptShieldCD, zel::ValueChanged, [this](const zel::ValueEvent& gauge) {
        const int whole = ModelManager::getModel<SkillModel>().getSkillCdByPos(SkillConsts::AREA_WAR_SHIELD_POS);
        // The gauge runs from 25 to 0 and the cooldown is in milliseconds: a value of 12.5 with
        // 10000 shows 5.
        _ui.labelShieldCD->setText(ceilToInt(gauge.value / SHIELD_GAUGE_FULL * whole / 1000));
    });
    addGlobalEventHandler<Event::MainPlayerSkillCd>([this](const Event::MainPlayerSkillCd& event) {
        // The event comes for the player's other skills as well, which must not start the shield's
        // gauge.
        if (SkillModel::getSkillPosById(event.id) == SkillConsts::AREA_WAR_SHIELD_POS)
            setAreaWarShieldCD(event.time / 1000.0);
    });
}

bool TankControls::isInTank() {
    return MapTypeUtil::isInAreaWarMap() && AreaWarController::get().isTankState();
}

void TankControls::fire() {
    if (const auto tank = AreaWarController::getModel().getTankCfg())
        SceneController::get().playerTryAttack(tank->attack_skill, true);
}

void TankControls::raiseShield() {
    const auto tank = AreaWarController::getModel().getTankCfg();
    if (!tank) return;
    // A shield that is still cooling down gets a message instead of an attempt, unlike fire, which
    // leaves this to the scene.
    if (ModelManager::getModel<SkillModel>().isSkillCd(tank->defend_skill))
        return showMessage(lang(text::SkillCoolingDown));
    SceneController::get().playerTryAttack(tank->defend_skill);
}

void TankControls::askToLeave() {
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::LeaveTankAsk),
                                     {*this, [] { AreaWarController::get().offTank(); }});
}

void TankControls::setAreaWarShieldCD(double seconds) {
    showShieldCd(seconds > 0);
    // Jumping to the full quarter first makes each cooldown run over the whole arc, even if the
    // last one had not ended.
    _ui.ptShieldCD->jumpToValue(SHIELD_GAUGE_FULL);
    _ui.ptShieldCD->animateTo(0, seconds);
    _ui.labelShieldCD->setText(numberText(seconds));
}

void TankControls::showShieldCd(bool visible) {
    _ui.ptShieldCD->setVisible(visible);
    _ui.labelShieldCD->setVisible(visible);
}
