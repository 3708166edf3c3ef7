#include "zelgame/peakCompetition/topics/PeakMapHook.h"

#include <array>
#include <functional>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/net/Network.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/playerPVP/PlayerPVPController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/relive/ReliveController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

using enum MapConsts::MapType;

void setRecvLimitTime(double seconds) {
    game().network().setRecvLimitTime(seconds);
}

void askPkMode(int mode) {
    PlayerPVPController::get().reqPlayerChangePkmode(mode);
}

/// Gives the top-right buttons back on leaving a fight. Their return lays the activity buttons out again, which the
/// preparation map, where a fighter goes back to wait for his next match, keeps folded away: the HUD folds them again.
void showTopRightButtons() {
    fireGlobalEvent(Event::UpdateTopRightViewBtnsVisible{true});
    if (MapTypeUtil::isInPeakCompetitionPrepare()) HudController::get().refreshTraceView();
}

void enterMultiCombat() {
    PeakCompetitionController::get().openBeginCutDownView();
    setRecvLimitTime(Network::PvpRecvLimitTime);
}

void leaveMultiCombat() {
    setRecvLimitTime(Network::NormalRecvLimitTime);
    showTopRightButtons();
    auto& peak = PeakCompetitionController::get();
    peak.closePoisonCircleView();
    peak.closePeakCompetitionPreviewView();
    peak.closePeakCompetitionForeshowView();
    peak.closePeakCompetitionWarningView();
    peak.closePeakCompetitionRankView();
    peak.closePeakCompetitionEliminationView();
    peak.closePeakCompetitionRebornView();
    ReliveController::get().closeReliveView();
}

void enterSingleCombat() {
    askPkMode(GameConsts::PK_MODE_ALL);
    OnHookController::get().stopOnHook();
    auto& peak = PeakCompetitionController::get();
    peak.closeMultiCombatResultView();
    peak.closePeakCompetitionWarningView();
    peak.closePeakCompetitionRankView();
    peak.closePeakCompetitionBoxAwardView();
    peak.closePeakCompetitionAwardView();
    PetController::get().closePetView();
}

void leaveSingleCombat() {
    PeakCompetitionController::get().closePeakCompetitionWarningView();
    showTopRightButtons();
    PeakCompetitionController::get().closeSingleCombatBattleView();
}

void beInPrepare() {
    askPkMode(GameConsts::PK_MODE_PEACE);
    setRecvLimitTime(Network::MultiPlayerRecvLimitTime);
    PlayHallController::get().closeActivityNoticeView();
}

void leavePrepare() {
    setRecvLimitTime(Network::NormalRecvLimitTime);
    AreaWarController::get().closeStrategyView();
}

/// What a map kind's entry and departure do. A row that holds while in runs its entry on every change that ends on
/// its map, from the same map too.
struct MapRule {
    MapConsts::MapType type;
    bool holdsWhileIn;
    void (*onEnter)();
    void (*onLeave)();
};

// In this order: a later receive budget replaces an earlier one, so a move from the preparation map into the battle
// royale ends on the normal budget.
constexpr std::array MAP_RULES{
    MapRule{MAP_TYPE_PEAK_MULTI_COMBAT, false, enterMultiCombat, leaveMultiCombat},
    MapRule{MAP_TYPE_PEAK_SINGLE_COMBAT, false, enterSingleCombat, leaveSingleCombat},
    MapRule{MAP_TYPE_PEAK_PREPARE, true, beInPrepare, leavePrepare},
};

}  // namespace

void PeakMapHook::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PeakMapHook::onMapChange);
}

void PeakMapHook::onMapChange(const Event::MapChange& change) {
    for (const MapRule& rule : MAP_RULES) {
        const bool wasIn = change.oldMapType == rule.type;
        const bool isIn = change.mapType == rule.type;
        if (isIn && (rule.holdsWhileIn || !wasIn)) {
            rule.onEnter();
        } else if (wasIn && !isIn) {
            rule.onLeave();
        }
    }
}
