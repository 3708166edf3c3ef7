// The guild controller's boss and bonfire: the boss window's entry, their requests and the answers.
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/GuildProtocol.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildAnswers.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/boss/GuildBossPopups.h"
#include "zelgame/guild/view/boss/GuildBossView.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int SUMMONED = 0;
// The position is the code of the summon answer, so the entries may not be reordered: 2 shows
// NotEnoughGold, 7 the last text, and 8 or -1 shows nothing.
constexpr int SUMMON_RESULTS[]{text::GuildBossSummoned,      text::GuildBossNotOfficer,
                               text::NotEnoughGold,          text::GuildBossNotSummonedYet,
                               text::GuildBossSummonedToday, text::GuildBossOutsideActivity,
                               text::GuildBossNotOnHome,     text::GuildBossOutAlready};
// The summon states that give a refused feeding its own text; other values, and the 0 used while
// no panel is stored, get the general refusal.
enum SummonState { OUT = 1, OVER = 2 };

}  // namespace

// The gate comes first and tells the player itself why the window stays closed. The arrow is added
// only when the window did open, as its target is a button of that window.
void GuildController::openEnterBossView(bool withArrow, const std::string& /*text*/) {
    if (!mayOpenActivity()) return;
    const auto view = game().ui().open<GuildBossView>();
    if (withArrow && view) pointBriefly(view->getFeedBtn(), text::GuideFeedBoss);
}

void GuildController::showGuildBossCutDownView() {
    game().ui().open<GuildBossCutDownView>();
}

void GuildController::sendGuildBossPanel() {
    sendNetMsg(CS_GUILD_BOSS_PANEL{});
}

// The kind is NORMAL_SUMMON or SUPER_SUMMON; nothing changes here until onSCGuildBossSummon gets
// the code.
void GuildController::sendGuildBossSummon(int kind) {
    sendNetMsg(CS_GUILD_BOSS_SUMMON{.kind = kind});
}

void GuildController::sendGuildBossFeed() {
    sendNetMsg(CS_GUILD_BOSS_FEED{});
}

void GuildController::sendGuildBossNotice() {
    sendNetMsg(CS_GUILD_BOSS_NOTICE{});
}

void GuildController::sendGuildBonfirePlay(int kind) {
    sendNetMsg(CS_GUILD_BONFIRE_PLAY{.kind = kind});
}

// The id known before this packet is kept first, because the new panel is then handed to the
// model. A 0 is not kept, so the last real boss survives a spell without one. With panels of 5, 0
// and 6, the old id is 5 when 6 arrives, which onSCGuildBossFeed reads as a level gained.
void GuildController::onSCGuildBossPanel(const SC_GUILD_BOSS_PANEL& packet) {
    GuildModel& model = getModel();
    if (model.getCurBossId() != 0) model.setOldCurBossId(model.getCurBossId());
    // Designated initializers must follow the order in which the struct declares its fields. The
    // fight counts as over only for the value 1.
    model.initGuildBossPanelInfo({.cur_exp = packet.cur_exp,
                                  .max_exp = packet.max_exp,
                                  .cur_boss_tid = packet.cur_boss_tid,
                                  .summon_state = packet.summon_state,
                                  .next_boss_tid = packet.next_boss_tid,
                                  .dir_summon_state = packet.dir_summon_state,
                                  .summon_player_name = packet.summon_player_name,
                                  .summon_player_id = packet.summon_player_id,
                                  .summon_player_lv = packet.summon_player_lv,
                                  .summon_player_icon = packet.summon_player_icon,
                                  .summon_player_guild_name = packet.summon_player_guild_name},
                                 packet.is_fight_over == 1);
}

void GuildController::onSCGuildBossState(const SC_GUILD_BOSS_STATE& packet) {
    getModel().initGuildBossStateList(packet.list, packet.cur_boss_tid, packet.next_boss_tid, packet.begin_time);
}

void GuildController::onSCGuildBossBeginTime(const SC_GUILD_BOSS_BEGIN_TIME& packet) {
    getModel().setGuildBossBeginTime(packet.begin_time);
}

void GuildController::onSCGuildBossHurtRank(const SC_GUILD_BOSS_HURT_RANK& packet) {
    getModel().initGuildBossHurtRank(packet.boss_tid, packet.max_hp, packet.cur_hp, packet.shield_progress,
                                     packet.list);
}

void GuildController::onSCGuildBossBuff(const SC_GUILD_BOSS_BUFF& packet) {
    getModel().setGuildBossBuffInfo(packet.total, packet.left);
}

// This answer has no result code: an exp above 0 means that the feeding worked, and 0 or less that
// it was refused.
void GuildController::onSCGuildBossFeed(const SC_GUILD_BOSS_FEED& packet) {
    GuildModel& model = getModel();
    if (packet.exp > 0) {
        TipController::get().showMsgOnNode(lang(text::GuildBossFed, packet.exp, packet.total));
        fireGlobalEvent(Event::GuildBossFeedSuccess{.exp = packet.exp});
        // With no old id there is nothing to compare, so the first boss seen opens no level-up
        // window.
        if (model.getOldCurBossId() != 0 && model.getOldCurBossId() != model.getCurBossId())
            game().ui().open<GuildBossLvUpView>();
        return;
    }
    // The refusal is explained from the panel last received, so the text is only as fresh as that
    // panel.
    const int state = model.guildBossInfo ? model.guildBossInfo->summon_state : 0;
    TipController::get().showMsgOnNode(lang(state == OUT    ? text::GuildBossFeedWhileOut
                                            : state == OVER ? text::GuildBossFeedWhenOver
                                                            : text::GuildBossFeedRefused));
}

// Each known code is answered with its text, but only a success goes on to switch the trace view.
void GuildController::onSCGuildBossSummon(const SC_GUILD_BOSS_SUMMON& packet) {
    GuildAnswers::show(SUMMON_RESULTS, packet.code);
    if (packet.code != SUMMONED) return;
    // Clearing has to come before showing, or it would take away the boss task just put there.
    HudController::get().clearTraceView();
    HudController::get().showTraceView("GuildBossTask");
}

// The list is stored before the event is fired, so a listener that reads the model finds the new
// ranking.
void GuildController::onSCFeedBossRankList(const SC_FEED_BOSS_RANK_LIST& packet) {
    getModel().setFeedRankList(packet.list);
    fireGlobalEvent(Event::GuildBossFeedRankChange{});
}

void GuildController::onSCHurtBossRankList(const SC_HURT_BOSS_RANK_LIST& packet) {
    getModel().setDamageRankList(packet.list);
}

void GuildController::onSCBoxDisappearTime(const SC_BOX_DISAPPEAR_TIME& packet) {
    getModel().disappearTime = packet.time;
    // A time already past is stored too but opens no count-down; one equal to the server's present
    // time still does.
    if (packet.time >= GameData::get().getServerTime()) showGuildBossCutDownView();
}

void GuildController::onSCGuildBonfireExp(const SC_GUILD_BONFIRE_EXP& packet) {
    getModel().initFireExp(packet.total, packet.gained);
}

void GuildController::onSCGuildBonfireTimes(const SC_GUILD_BONFIRE_TIMES& packet) {
    getModel().initGuildBonfireTimes(packet.times);
}
