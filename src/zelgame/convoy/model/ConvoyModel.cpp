/*
 * Keeps the server's record of the escort in one struct and fires a global event after the changes
 * that views watch. Values are stored before their event is fired, so listeners can read them back
 * from the model.
 */
#include "zelgame/convoy/model/ConvoyModel.h"

#include "core/managers/ConfigManager.h"
#include "schema/vip_data.h"
#include "zelgame/convoy/ConvoyEvents.h"
#include "zelgame/hud/HudDefine.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/vip/VipController.h"

namespace {

int vipBonus() {
    const auto row = ConfigManager::getVipData(VipController::get().getVipLv());
    return row ? row->cover_add : 0;
}

}  // namespace

void ConvoyModel::setState(ConvoyState state) {
    _s.state = state;
    fireGlobalEvent(Event::UpdateConvoyState{});
    // Guarding is left out, so a change to Protect fires only the state event above.
    if (state == ConvoyState::Ing || state == ConvoyState::Normal) {
        fireGlobalEvent(
            Event::MainPlayerActionChanged{.isIng = state == ConvoyState::Ing, .type = HudDefine::ActionConvoy});
    }
}

void ConvoyModel::setPhase(int phase) {
    _s.phase = phase;
    fireGlobalEvent(Event::UpdateConvoyPhase{});
}

void ConvoyModel::setConvoyLevel(int level) {
    _s.convoyLevel = level;
    fireGlobalEvent(Event::UpdateConvoyLevel{});
}

void ConvoyModel::setConvoyTimes(int times) {
    _s.convoyTimes = times;
    fireGlobalEvent(Event::UpdateConvoyTimesLeft{});
}

void ConvoyModel::setIsUseConvoySkill(int used) {
    _s.isUseConvoySkill = used;
    fireGlobalEvent(Event::UseConvoySkill{});
}

// The VIP bonus is added at each reading, so the setter must be given the bare rate: 500 stored
// and a bonus of 200 read as 700.
int ConvoyModel::getExtraPercent() const {
    return _s.extraPercent + vipBonus();
}

int ConvoyModel::getProtectExtraPercent() const {
    return _s.protectExtraPercent + vipBonus();
}

void ConvoyModel::setFavorability(int value, int maximum) {
    _s.favorability = value;
    _s.favorabilityMax = maximum;
    fireGlobalEvent(Event::UpdateConvoyFavorability{});
}

// Fires no event. The escort count becomes empty again, not 0.
void ConvoyModel::reset() {
    _s = {};
}
