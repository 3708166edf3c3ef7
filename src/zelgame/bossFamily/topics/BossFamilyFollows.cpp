/*
 * Decides when a followed boss brings up a window without the player asking. Boss updates and
 * changes of the followed list both lead to a one-second timer, which runs only while a followed
 * boss is dead with its return still ahead and which stops itself afterwards. The login check is
 * separate and waits for two pieces of data that may come in either order. A return to the login
 * clears all of this state, so the next login starts afresh.
 */
#include "zelgame/bossFamily/topics/BossFamilyFollows.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyNoticeView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {
constexpr std::string_view FOLLOW_VIEW = "BossFamilyFollowView";
constexpr double RETURNS_CHECK_SECONDS = 1;
}  // namespace

void BossFamilyFollows::addAllGlobalEventHandler() {
    addGlobalEventHandler(&BossFamilyFollows::onUpdateBoss);
    addGlobalEventHandler<Event::UpdateBossFamilyFollow>(&BossFamilyFollows::watchReturns);
}

void BossFamilyFollows::backLogin() {
    _isF = false;
    _ffV = false;
    game().timer().killTimer(std::exchange(_returnsTimer, 0));
    _noticed.clear();
}

void BossFamilyFollows::checkFirstFollow(bool infoArrived) {
    // Once set, the flag stays set, so a later call for a boss list, passing false, doesn't undo
    // it.
    _isF = _isF || infoArrived;
    const BossFamilyModel& model = getModel();
    if (_ffV || model.getBossList().empty() || !_isF) return;
    // Spent before the bosses are looked at: if no followed boss is alive now, this check doesn't
    // run again until the next login.
    _ffV = true;
    const auto& followed = model.getFollowBossList();
    if (std::ranges::any_of(followed, [&model](int tid) { return model.isBossAlive(tid); }))
        BossFamilyController::get().openFollowView();
}

void BossFamilyFollows::onUpdateBoss(const Event::UpdateBossFamilyBoss& update) {
    watchReturns();
    if (update.reliveBossID == 0 || !getModel().isFollowed(update.reliveBossID)) return;
    // The follow window takes over from the notice of that return.
    if (const auto notice = game().ui().findView<BossFamilyNoticeView>();
        notice && notice->getBossTid() == update.reliveBossID) {
        notice->close();
    }
    if (!game().ui().isOpened(FOLLOW_VIEW)) BossFamilyController::get().openFollowView(update.reliveBossID);
}

bool BossFamilyFollows::isAnyFollowedAway() const {
    const BossFamilyModel& model = getModel();
    const std::int64_t now = GameData::get().getServerTime();
    return std::ranges::any_of(model.getFollowBossList(), [&model, now](int tid) {
        const auto boss = model.getBoss(tid);
        // A boss still marked dead after its time has passed doesn't count; otherwise the timer
        // would run on until the server reports it.
        return boss && boss->is_live == BossFamilyConst::Dead && boss->refresh_time > now;
    });
}

void BossFamilyFollows::watchReturns() {
    if (_returnsTimer != 0 || !isAnyFollowedAway()) return;
    _returnsTimer = game().timer().setTimer(RETURNS_CHECK_SECONDS, {this, &BossFamilyFollows::checkReturns});
    // Checks at once, so a boss due within the lead time needn't wait for the first tick.
    checkReturns();
}

void BossFamilyFollows::checkReturns() {
    const BossFamilyModel& model = getModel();
    const std::int64_t now = GameData::get().getServerTime();
    for (const int tid : model.getFollowBossList()) {
        const auto boss = model.getBoss(tid);
        if (!boss || boss->is_live != BossFamilyConst::Dead) continue;
        const std::int64_t left = boss->refresh_time - now;
        // With a lead of 30, a boss 31 seconds away waits and one at 30 passes. The insertion
        // comes last, so only a return inside the window is marked; its time is part of the key,
        // so the boss's next death earns a new notice.
        if (left <= 0 || left > NOTICE_LEAD_SECONDS || !_noticed.emplace(tid, boss->refresh_time).second) continue;
        // Inside a dungeon the run comes first, and one notice at a time is enough.
        if (!MapTypeUtil::isInDup() && !game().ui().isOpened<BossFamilyNoticeView>())
            game().ui().open<BossFamilyNoticeView>(tid);
    }
    if (!isAnyFollowedAway()) game().timer().killTimer(std::exchange(_returnsTimer, 0));
}
