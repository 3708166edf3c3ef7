// The territory war's windows. Those that belong to the war itself open only while its function is unlocked.
#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/areaWar.h"
#include "texts/areaWar.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/view/AreaWarCheerView.h"
#include "zelgame/areaWar/view/AreaWarEndWindows.h"
#include "zelgame/areaWar/view/AreaWarExchangeView.h"
#include "zelgame/areaWar/view/AreaWarInfoWindows.h"
#include "zelgame/areaWar/view/AreaWarNewView.h"
#include "zelgame/areaWar/view/AreaWarTipsView.h"
#include "zelgame/areaWar/view/AreaWarWelfareView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

// Asked afresh at each opening, so no earlier answer is remembered and a window that opened before
// may be refused now.
bool isUnlocked() {
    return FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::AreaWar, true);
}

/// Opens a window of the war itself, if the function is unlocked.
template <class View, class... Args>
void openGated(Args&&... args) {
    // While the function is locked the call ends here without opening a window, and the arguments
    // go unused.
    if (isUnlocked()) game().ui().open<View>(std::forward<Args>(args)...);
}

void showMessage(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

/// Whether the groups may be looked at now: inside the day's window, on a day of the war.
bool isCrossGroupsTime() {
    // Both bounds are seconds counted from the day's zero time, not absolute times, so they hold
    // for every day alike.
    const auto start = ConfigManager::getSystemParam(param::CrossGroupsShowStart.id);
    const auto end = ConfigManager::getSystemParam(param::CrossGroupsShowEnd.id);
    // If either parameter is missing, the groups stay closed; there is no default window.
    if (!start || !end) return false;
    const std::int64_t now = GameData::get().getServerTime();
    const std::int64_t seconds = now - Time::getZeroTime(now);
    // Both ends count as inside. With bounds of 36000 and 72000, second 36000 passes and second
    // 72001 does not. The start must not lie after the end, because a window running past midnight
    // would match no second. The activity hall is asked only once the time fits.
    return *start <= seconds && seconds <= *end &&
           PlayHallController::getModel().getIsTodayOpenByActivityID(PlayHallDefine::ActivityIdList::AreaWar);
}

}  // namespace

void AreaWarController::openEnter() {
    openGated<AreaWarNewView>();
}

void AreaWarController::openCheerView() {
    openGated<AreaWarCheerView>();
}

void AreaWarController::openWelfareView() {
    // The lock is tested before the guild, so a player whose function is still locked never gets
    // the message about having no guild.
    if (!isUnlocked()) return;
    if (!GuildController::getModel().getHasGuild()) return showMessage(text::AreaWarNoGuild);
    game().ui().open<AreaWarWelfareView>();
}

void AreaWarController::openTankExchangeView() {
    openGated<AreaWarExchangeView>();
}

void AreaWarController::closeTankExchangeView() {
    game().ui().close<AreaWarExchangeView>();
}

void AreaWarController::openRankView() {
    openGated<AreaWarRankView>();
}

void AreaWarController::openAwardView() {
    openGated<AreaWarAwardView>();
}

void AreaWarController::openStrategyView(int strategyType) {
    // An open strategy window is left as it is, even when the call asks for the other type: the
    // picture changes only after closeStrategyView.
    if (game().ui().isOpened<AreaWarStrategyView>()) return;
    // Only the war's own type asks the gate, so STRATEGY_PEAK_COMPETITION opens while the
    // territory war is still locked.
    if (strategyType == STRATEGY_AREA_WAR && !isUnlocked()) return;
    game().ui().open<AreaWarStrategyView>(strategyType);
}

void AreaWarController::closeStrategyView() {
    // The check lets callers close the window without knowing whether it is open.
    if (game().ui().isOpened<AreaWarStrategyView>()) game().ui().close<AreaWarStrategyView>();
}

void AreaWarController::openCrossFightView() {
    // The order decides which message the player sees: outside a cross-server war he reads that
    // one, whatever the hour. The unlock gate is not asked here.
    if (!isCrossServer()) return showMessage(text::AreaWarNotCrossServer);
    if (!isCrossGroupsTime()) return showMessage(text::AreaWarCrossGroupsLater);
    game().ui().open<AreaWarCrossServerFightView>();
}

// The end windows skip the gate, since they report a war that has already been fought; a lock must
// not swallow the result and its rewards.
void AreaWarController::openSuccessView(int countdown, const std::vector<RewardRecord>& rewards) {
    game().ui().open<AreaWarSuccessView>(countdown, rewards);
}

void AreaWarController::openDefeatView(int countdown, const std::vector<RewardRecord>& rewards) {
    game().ui().open<AreaWarDefeatView>(countdown, rewards);
}

void AreaWarController::openResultView(int result, int territoryId, const std::vector<RewardRecord>& rewards) {
    game().ui().open<AreaWarResultView>(result, territoryId, rewards);
}

void AreaWarController::openTipsView() {
    game().ui().open<AreaWarTipsView>();
}

void AreaWarController::closeTipsView() {
    game().ui().close<AreaWarTipsView>();
}
