/*
 * Keeps the guild boss's data as it arrives and tells listeners through global events. The setters
 * here write their fields before firing, so a listener already finds the new values. A new panel
 * can also change the HUD's trace view when the fight has ended. resetBoss() clears part of the
 * state and keeps the rest, whereas clearBoss() keeps nothing.
 */
#include "zelgame/guild/model/topics/GuildBoss.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

enum SummonState { NOT_SUMMONED = 0, SUMMONED = 1, OVER = 2 };
constexpr int SUPER_SUMMON_DONE = 2;

}  // namespace

// A boss not yet summoned counts as alive too. Once it is over, the answer stays true until the
// paid super summon is done, so summon_state 2 gives true with dir_summon_state 0 or 1 and false
// with 2. No panel, or an unknown state, gives false.
bool GuildBoss::getIsGuildBossAlive() const {
    if (!guildBossInfo) return false;
    switch (guildBossInfo->summon_state) {
        case NOT_SUMMONED:
        case SUMMONED: return true;
        case OVER: return guildBossInfo->dir_summon_state != SUPER_SUMMON_DONE;
        default: return false;
    }
}

const std::vector<GuildBossRankRecord>& GuildBoss::getGuildBossHurtList() {
    // Equal damage keeps its earlier order. This reorders bossHurtList alone; damageRankList,
    // filled from the same records, stays as received.
    std::ranges::stable_sort(bossHurtList, std::ranges::greater{}, &GuildBossRankRecord::hurt);
    return bossHurtList;
}

void GuildBoss::initGuildBossPanelInfo(const GuildBossPanel& panel, bool isFightOver) {
    guildBossInfo = panel;
    // The state list belongs to the time before this summon, so a panel reporting a summoned boss
    // empties it; initGuildBossStateList() fills it again.
    if (panel.summon_state == SUMMONED) guildBossStateList.clear();
    guldBossChange = true;
    if (isFightOver) {
        // Zero marks that no fight runs; the next hurt ranking sets the id again.
        bossTid = 0;
        const bool isActivityOn =
            PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::GuildBoss);
        if (MapTypeUtil::isInGuildHome()) {
            // At home the task trace returns only when the activity is off and no boss has been
            // summoned; otherwise the trace view is left alone.
            if (!isActivityOn && panel.summon_state == NOT_SUMMONED) HudController::get().showTraceView("GuildTask");
        } else if (game().ui().isOpened("GuildBossTask")) {
            // A summon away from the home put the boss's trace into the slot; with its fight over, the map's own
            // trace comes back.
            HudController::get().refreshTraceView();
        }
    }
    fireGlobalEvent(Event::GuildBossInfoChange{});
}

void GuildBoss::initGuildBossStateList(const std::vector<GuildBossStateRecord>& records, int curBossTid,
                                       int nextBossTid, std::int64_t beginTime) {
    guildBossStateList = records;
    // The state records can arrive before any panel. An empty panel is then made to hold the two
    // boss ids, its other fields at their defaults until initGuildBossPanelInfo() replaces it
    // whole.
    if (!guildBossInfo) guildBossInfo.emplace();
    guildBossInfo->cur_boss_tid = curBossTid;
    guildBossInfo->next_boss_tid = nextBossTid;
    guildBossBeginTime = beginTime;
    fireGlobalEvent(Event::GuildBossStateChange{});
}

void GuildBoss::initGuildBossHurtRank(int tid, std::int64_t maxHp, std::int64_t curHp, int shield,
                                      const std::vector<GuildBossRankRecord>& records) {
    bossTid = tid;
    bossMaxHp = maxHp;
    bossCurHp = curHp;
    shieldProgress = shield;
    bossHurtList = records;
    damageRankList = records;
    fireGlobalEvent(Event::GuildBossHurtListChange{});
}

void GuildBoss::setGuildBossBuffInfo(std::int64_t total, std::int64_t left) {
    guildTotalBuff = total;
    guildLeftBuff = left;
    fireGlobalEvent(Event::GuildBossBuffChange{});
}

void GuildBoss::initFireExp(std::int64_t total, std::int64_t gained) {
    totalExpFromFire = total;
    curExpFromFire = gained;
    fireGlobalEvent(Event::GuildFireChange{});
}

void GuildBoss::initGuildTokenDonateNumber(int count) {
    guildTokenDonateNumber = count;
    fireGlobalEvent(Event::GuildTokenDonateChange{});
}

void GuildBoss::resetBoss() {
    // The copy must be taken before the reset, which wipes everything. Fields not copied back
    // below, such as the panel, bossCurHp, damageRankList and the buff, return to their defaults,
    // so a new field that should survive needs its own line here.
    const GuildBoss kept = *this;
    *this = GuildBoss();
    guildBossBeginTime = kept.guildBossBeginTime;
    bossTid = kept.bossTid;
    bossMaxHp = kept.bossMaxHp;
    shieldProgress = kept.shieldProgress;
    bossHurtList = kept.bossHurtList;
    totalExpFromFire = kept.totalExpFromFire;
    curExpFromFire = kept.curExpFromFire;
    fireTimes = kept.fireTimes;
}
