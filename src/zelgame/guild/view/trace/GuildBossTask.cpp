/*
 * Shows the guild boss and bonfire panel from what GuildModel holds, redrawing one part for each
 * guild event. The model's state list picks between waiting for a summon and the fight, while the
 * model's health, shield and hurt list fill the fight's block. Taps go out through GuildController
 * and do not change the boss data here. active() puts the panel back to its resting look before it
 * draws known data, and deactive() stops the countdown and the labels. The bonfire's gains pass
 * through ExpLabelQueue, whose timed steps spread them out.
 */
#include "zelgame/guild/view/trace/GuildBossTask.h"

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/guild.h"
#include "schema/monster.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/boss/GuildBossRules.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/view/FlyTextUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace GuildBossRules;

// Counted from the model's guildBossBeginTime: a begin time of 1000 puts the end of the countdown
// at 1600.
constexpr std::int64_t AUTO_SUMMON_SECONDS = 600;
constexpr float BOSS_SLIDE_MARGIN = 40;
constexpr float BOSS_TURNED = 180;
/// The damage board's medal pictures count from the first place's, 0.
constexpr int MEDAL_STATE_BASE = 0;
constexpr auto OWN_COLOR = engine::Color::hex(0xbc870b);
constexpr auto OTHER_COLOR = engine::Color::hex(0xffffff);
constexpr int BONFIRE_PLAYS = 3;
// The gathered chest's template id minus this value is the index into GATHER_TEXTS, so the texts
// must stay in the order of the ids.
constexpr int FIRST_CHEST = 540101;
constexpr int GATHER_TEXTS[]{text::GuildChestGathered1, text::GuildChestGathered2, text::GuildChestGathered3};
// Titles and questions are both indexed by the play's kind minus 1. The two arrays must keep the
// same length and order as the kinds 1 to 3 bound in bindAllEvents.
constexpr int PLAY_TITLES[]{text::BonfireFirstPlayTitle, text::BonfireGrillTitle, text::BonfireChestTitle};
constexpr int PLAY_ASKS[]{text::BonfireFirstPlayAsk, text::BonfireGrillAsk, text::BonfireChestAsk};
// Entries are positions in the model's state list counted from 1, not from 0; stateOfEntry does
// the shift.
enum StateEntry { WAITING_ENTRY = 1, SUPER_ENTRY = 4 };
enum EntryState { CLOSED = 0, OPEN = 1 };
constexpr int SUMMONED = 1;

// The label queue's rhythm.
constexpr double NEXT_LABEL_SECONDS = 0.35;
constexpr double FADE_IN_SECONDS = 0.1;
constexpr double FIRST_RISE_SECONDS = 0.45;
constexpr float FIRST_RISE = 15;
constexpr double STAY_SECONDS = 1;
constexpr double FADE_OUT_SECONDS = 0.4;
// Must stay below NEXT_LABEL_SECONDS. A label's lift then runs before the next label starts, so
// the index taken at its start still points at it when liftEarlier compares against it.
constexpr double LIFT_AFTER_SECONDS = 0.3;
constexpr double LIFT_SECONDS = 0.15;
constexpr float LIFT = 25;

GuildModel& traceModel() {
    return GuildController::getModel();
}

bool isRunning() {
    return PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::GuildBoss);
}

// Gives -1 for an entry the list does not hold. That equals neither CLOSED nor OPEN, so a short or
// empty list fails both tests: with three entries, asking for entry 4 gives -1.
int stateOfEntry(int entry) {
    const auto& list = traceModel().guildBossStateList;
    return entry >= 1 && entry <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(entry - 1)].state : -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// The rising labels.

void ExpLabelQueue::push(std::string text) {
    // A full queue drops the new text and keeps the older ones.
    if (_waiting.size() >= MOST_WAITING) return;
    _waiting.push_back(std::move(text));
    // While the chain is running its own timer picks the text up. Starting here as well would run
    // two chains side by side and break the spacing.
    if (!_isStarting) startNext();
}

// The pending timer steps go first. A startNext left over from before would otherwise run beside
// the chain that the next push begins.
void ExpLabelQueue::reset() {
    _steps.dropCallbacks();
    _waiting.clear();
    for (const Flying& flying : _flying) {
        // The handle is weak because a label takes itself away when its fade ends, so it may
        // already be empty here.
        if (flying.label) flying.label->removeFromParent();
    }
    _flying.clear();
    _isStarting = false;
}

void ExpLabelQueue::startNext() {
    // The chain ends only when a step finds nothing waiting. The flag therefore stays set for 0.35
    // s after the last label, and a text pushed in that gap waits its turn instead of overlapping
    // it.
    if (_waiting.empty()) {
        _isStarting = false;
        return;
    }
    using namespace engine::action;
    _isStarting = true;
    // The pattern itself stays in place as the template; each text gets its own copy under the
    // same parent.
    const Shared<zel::Widget> copy = _pattern->clone();
    _pattern->getParent()->addChild(copy);
    copy.as<zel::Label>()->setText(_waiting.front());
    _waiting.pop_front();
    copy->setVisible(true);
    copy->setOpacity(0);
    // Two actions run side by side: one fades in and rises, the other waits and then fades out.
    // The second waits 0.45 + 1 s and fades for 0.4 s, so an undisturbed label lives 1.85 s.
    copy->runAction(spawn({fadeIn(FADE_IN_SECONDS), moveBy(FIRST_RISE_SECONDS, {0, FIRST_RISE})}));
    copy->runAction(sequence({delay(FIRST_RISE_SECONDS + STAY_SECONDS), fadeOut(FADE_OUT_SECONDS), removeSelf()}));
    _flying.push_back({.label = Weak<zel::Widget>(copy.get())});
    // Marks where this label stands, so that its lift moves those before it and leaves the label
    // itself alone.
    const std::size_t started = _flying.size() - 1;
    game().timer().delayCallback(LIFT_AFTER_SECONDS, {_steps, [this, started] { liftEarlier(started); }});
    game().timer().delayCallback(NEXT_LABEL_SECONDS, {_steps, [this] { startNext(); }});
}

// Makes room for the newest label: an earlier one is lifted once, and removed at the next lift.
// With steady gains, a label started at 0 s is lifted at 0.65 s by the second and removed at 1 s
// by the third.
void ExpLabelQueue::liftEarlier(std::size_t started) {
    using namespace engine::action;
    for (std::size_t index = 0; index < started && index < _flying.size(); ++index) {
        Flying& earlier = _flying[index];
        if (!earlier.label) continue;
        if (earlier.hasRisenTwice) {
            earlier.label->removeFromParent();
            continue;
        }
        earlier.hasRisenTwice = true;
        earlier.label->runAction(moveBy(LIFT_SECONDS, {0, LIFT}));
    }
    // Erasing waits until the loop is done, since it shifts the indexes the loop runs on. It also
    // clears entries whose label ended by its own fade.
    std::erase_if(_flying, [](const Flying& flying) { return !flying.label; });
}

// ---------------------------------------------------------------------------------------------------------------------
// The panel.

void GuildBossTask::onCreate() {
    // Everything that depends on the boss's state stays hidden until active() or an event decides
    // what to show.
    const auto& boss = _ui.panel.body.wtBossPanel;
    boss.wtNotCall->setVisible(false);
    _ui.panel.body.wtBonfire->setVisible(false);
    boss.wtFightBoss->setVisible(false);
    _ui.wtTitleTag_Boss->setVisible(false);
    _ui.wtTitleTag_Fire->setVisible(false);
    _ui.btnQuit2->setVisible(false);
}

void GuildBossTask::bindAllEvents() {
    const auto& body = _ui.panel.body;
    bindEvent(body.btnLand, [this] { chooseTab(BOSS); });
    bindEvent(body.btnBonfire, [this] {
        // The bonfire's tab opens only while the activity runs; the handlers below send the panel
        // back to the boss's tab once it has ended.
        if (!isRunning()) return TipController::get().showMsgOnNode(lang(text::ActivityNotOpen));
        chooseTab(BONFIRE);
    });
    bindEvent(_ui.panel.btnHide, &GuildBossTask::toggleSlide);
    bindEvent(_ui.btnOpen, &GuildBossTask::toggleSlide);
    bindEvent(body.btnQuit, &GuildBossTask::leave);
    bindEvent(_ui.btnQuit2, &GuildBossTask::leave);
    bindEvent(body.wtBossPanel.wtNotCall.btnCallBoss, [] { GuildController::get().openEnterBossView(); });
    bindEvent(body.wtBossPanel.wtNotCall.btnRemindMaster, [] { GuildController::get().sendGuildBossNotice(); });
    bindEvent(body.wtBossPanel.superCall, [] { GuildController::get().openEnterBossView(); });
    // The fight's block shows before the boss is known (the state of the activity comes first): its gift and its
    // head wait for him.
    bindEvent(body.wtBossPanel.wtFightBoss.btnGift, [] {
        if (const int tid = traceModel().getBossTid()) TipController::get().showBossTipView(tid);
    });
    bindEvent(body.wtBossPanel.wtFightBoss.imgBossHead, [] {
        if (const int tid = traceModel().getBossTid())
            OnHookController::get().startOnHook(0, {{.kind = ObjectType::Monster, .templateId = tid}});
    });
    // The number is both the key in the guild_bonfire table and, minus 1, the index of the title
    // and question.
    bindEvent(body.wtBonfire.btnWine, [this] { playBonfire(1); });
    bindEvent(body.wtBonfire.btnGrill, [this] { playBonfire(2); });
    bindEvent(body.wtBonfire.btnChest, [this] { playBonfire(3); });
}

void GuildBossTask::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::GuildBossStateChange>(&GuildBossTask::drawBossBlock);
    addGlobalEventHandler<Event::GuildBossHurtListChange>(&GuildBossTask::drawFight);
    addGlobalEventHandler<Event::GuildBossBuffChange>(&GuildBossTask::drawShield);
    addGlobalEventHandler<Event::GuildBossInfoChange>(&GuildBossTask::onSummonSeen);
    addGlobalEventHandler<Event::GuildFireChange>(&GuildBossTask::onBonfireExp);
    // The hall's notice follows its leading activity only (the tower, which runs past the boss's half hour), so every
    // new state of the hall is looked at too.
    addGlobalEventHandler<Event::UpdateActivityNotice, Event::DailyActivityUpdate>([this] {
        if (!isRunning()) chooseTab(BOSS);
    });
    addGlobalEventHandler(&GuildBossTask::onGathered);
}

// Sets the resting look first and draws the model's data last, so that known data overrides the
// defaults.
void GuildBossTask::active() {
    _gains.reset();
    // A panel tucked away when it went comes back in view.
    _slide.resetHome();
    _ui.panel.btnHide->setRotation(0);
    _ui.btnOpen->setVisible(false);
    _ui.btnQuit2->setVisible(false);
    _ui.wtTitleTag_Boss->setVisible(false);
    _ui.wtTitleTag_Fire->setVisible(false);
    const bool officer = traceModel().judgeSelfIsMaster();
    const auto& waiting = _ui.panel.body.wtBossPanel.wtNotCall;
    // Exactly one of the two buttons shows: an officer can summon, the others can only send a
    // reminder.
    waiting.btnCallBoss->setVisible(officer);
    waiting.btnRemindMaster->setVisible(!officer);
    _ui.panel.body.wtBossPanel.wtFightBoss->setVisible(true);
    waiting->setVisible(false);
    chooseTab(BOSS);
    if (!traceModel().guildBossStateList.empty()) drawBossBlock();
    // Comes after drawBossBlock on purpose: that may show the super summon button, and a living
    // boss must hide it again.
    if (traceModel().getBossTid() != 0) drawFight();
}

void GuildBossTask::deactive() {
    _autoSummon.stop();
    _gains.reset();
}

// Offered when the waiting entry is closed and the super entry is open. States 0, 0, 0, 1 offer
// it; 1, 0, 0, 1 do not, because the ordinary summon is still awaited.
bool GuildBossTask::superSummonOffered() const {
    return !traceModel().guildBossStateList.empty() && stateOfEntry(WAITING_ENTRY) == CLOSED &&
           stateOfEntry(SUPER_ENTRY) == OPEN;
}

// Chooses among three cases: no state list yet, waiting for the summon, or the fight. The
// countdown stops before the choice, so only the waiting case leaves one running.
void GuildBossTask::drawBossBlock() {
    const auto& boss = _ui.panel.body.wtBossPanel;
    _autoSummon.stop();
    boss.superCall->setVisible(superSummonOffered());
    _ui.wtTitleTag_Boss->setVisible(false);
    boss.wtFightBoss.wtShiedl->setVisible(false);
    if (traceModel().guildBossStateList.empty()) {
        boss.wtNotCall->setVisible(false);
        _ui.panel.body.wtBonfire->setVisible(false);
        boss.wtFightBoss->setVisible(true);
        if (const int tid = traceModel().getBossTid()) {
            showBossHead(tid);
            // Without a state list but with a known boss, the player starts on-hook against him at
            // once, by the same call as a tap on his head.
            OnHookController::get().startOnHook(0, {{.kind = ObjectType::Monster, .templateId = tid}});
        }
        return;
    }
    if (stateOfEntry(WAITING_ENTRY) == OPEN) {
        boss.wtNotCall->setVisible(true);
        _ui.panel.body.wtBonfire->setVisible(false);
        boss.wtFightBoss->setVisible(false);
        const bool officer = traceModel().judgeSelfIsMaster();
        boss.wtNotCall.btnCallBoss->setVisible(officer);
        boss.wtNotCall.btnRemindMaster->setVisible(!officer);
        // The callback gets the seconds left and splits them into minutes and seconds: 125 gives 2
        // and 5.
        _autoSummon.start(traceModel().guildBossBeginTime + AUTO_SUMMON_SECONDS, [this](std::int64_t left) {
            _ui.panel.body.wtBossPanel.wtNotCall.labTimeCountDown->setText(
                lang(text::GuildBossAutoSummonIn, left / 60, left % 60));
        });
        return;
    }
    boss.wtFightBoss.imgKilledTag->setVisible(traceModel().bossCurHp <= 0);
    boss.wtNotCall->setVisible(false);
    boss.wtFightBoss->setVisible(true);
}

// An id without a row in the monster table clears the name and the picture, so the previous boss
// does not stay on view.
void GuildBossTask::showBossHead(int tid) {
    const auto& fight = _ui.panel.body.wtBossPanel.wtFightBoss;
    const auto monster = conf(table::monster).find(tid);
    fight.BossName->setText(monster ? monster->name : "");
    fight.imgBossHead->setPictureName(monster ? fmt::format("icons/avatar/{}.png", monster->headid) : "");
}

// Redraws the whole fight: head, health, shield and damage list.
void GuildBossTask::drawFight() {
    const GuildModel& model = traceModel();
    const auto& boss = _ui.panel.body.wtBossPanel;
    const auto& fight = boss.wtFightBoss;
    showBossHead(model.getBossTid());
    const bool dead = model.bossCurHp <= 0;
    fight.imgKilledTag->setVisible(dead);
    if (dead) {
        // Sent on each redraw that finds him dead, not just on the first.
        GuildController::get().sendGuildBossPanel();
    } else {
        boss.superCall->setVisible(false);
    }
    // One ratio feeds both the text and the bar, so they agree. It is a fraction, and the bar
    // takes it times 100: 0.4 becomes 40.
    const double health = truncatedRatio(model.bossCurHp, model.bossMaxHp);
    fight.hurtPro->setText(percentText(health));
    fight.BossProgressBar->setValue(static_cast<float>(health * 100));
    // shieldProgress is in percent and health is a fraction, hence the division. With 50, the
    // shield stays hidden at a health of 0.6; from 0.5 downwards it shows as long as some of
    // guildLeftBuff is left.
    if (static_cast<double>(model.shieldProgress) / 100 < health) {
        fight.wtShiedl->setVisible(false);
    } else {
        fight.wtShiedl->setVisible(model.guildLeftBuff > 0);
    }
    drawHurtList();
}

void GuildBossTask::drawHurtList() {
    const auto& fight = _ui.panel.body.wtBossPanel.wtFightBoss;
    // Hidden first and shown again only if the loop meets the player's own record, so a player who
    // is not on the list sees no own rank.
    fight.wtPlayerRank->setVisible(false);
    const auto& hurt = traceModel().getGuildBossHurtList();
    const auto& list = fight.lvHurtList;
    while (list->getItemCount() > static_cast<int>(hurt.size())) list->removeItem(list->getItemCount() - 1);
    using Row = layout::GuildGuildBossPanel::Panel::Body::WtBossPanel::WtFightBoss::WtRankItem;
    // Rows are reused and only missing ones are added. The rank is the place in the model's list,
    // so that list's order decides it.
    for (std::size_t index = 0; index < hurt.size(); ++index) {
        const bool isNew = static_cast<int>(index) >= list->getItemCount();
        const Row row = isNew ? list->addItem<Row>() : Row{list->getItem(static_cast<int>(index))};
        row->setVisible(true);
        const GuildBossRankRecord& record = hurt[index];
        const int rank = static_cast<int>(index) + 1;
        RankMark::show(row.rankMark, row.numRank, rank, MEDAL_STATE_BASE);
        row.memberName->setText(record.player_name);
        // The share is of the boss's full health, not of the damage dealt so far, so the shares
        // need not add up to 100%.
        const std::string share = percentText(truncatedRatio(record.hurt, traceModel().bossMaxHp));
        row.labPlayerDamage->setText(share);
        const bool isOwn = record.player_id == MainPlayData::get().getPlayerId();
        // Both colours are set explicitly, because a reused row may have been the player's own on
        // the last redraw.
        for (const Ptr<zel::Label> label : {row.numRank.get(), row.memberName.get(), row.labPlayerDamage.get()})
            label->setTextColor(isOwn ? OWN_COLOR : OTHER_COLOR);
        if (!isOwn) continue;
        fight.wtPlayerRank->setVisible(true);
        fight.wtPlayerRank.myName->setText(record.player_name);
        fight.wtPlayerRank.myHurt->setText(share);
        fight.wtPlayerRank.myRank->setText(rank);
    }
    list->adjustLayout();
}

// Shows the shield whatever the boss's health; the comparison with shieldProgress is made only in
// drawFight.
void GuildBossTask::drawShield() {
    const GuildModel& model = traceModel();
    const auto& shield = _ui.panel.body.wtBossPanel.wtFightBoss.wtShiedl;
    shield->setVisible(true);
    if (model.guildLeftBuff <= 0) return shield.shieldProgressBar->setValue(0);
    const double ratio = truncatedRatio(model.guildLeftBuff, model.guildTotalBuff);
    shield.buffPro->setText(percentText(ratio));
    shield.shieldProgressBar->setValue(static_cast<float>(ratio * 100));
}

// Acts only once the boss info is there and says he is summoned. The id comes from that info, not
// from getBossTid().
void GuildBossTask::onSummonSeen() {
    const auto& panel = traceModel().guildBossInfo;
    if (!panel || panel->summon_state != SUMMONED) return;
    HudController::get().showTraceView("GuildBossTask");
    _ui.panel.body.wtBossPanel.wtNotCall->setVisible(false);
    _ui.panel.body.wtBossPanel.wtFightBoss->setVisible(true);
    showBossHead(panel->cur_boss_tid);
}

void GuildBossTask::chooseTab(Tab tab) {
    _tab = tab;
    const auto& body = _ui.panel.body;
    body.btnLand->setSelected(tab == BOSS);
    body.btnBonfire->setSelected(tab == BONFIRE);
    body.wtBossPanel->setVisible(tab == BOSS);
    body.wtBonfire->setVisible(tab == BONFIRE);
    // Only this tab has a figure to refresh on opening; the boss's block is kept up to date by its
    // events even while hidden.
    if (tab == BONFIRE) body.wtBonfire.labExp->setText(traceModel().totalExpFromFire);
}

// The distance is the body's width plus the margin: a body 260 wide moves 300. The first callback
// dresses the panel as tucked away, the second as back in view.
void GuildBossTask::toggleSlide() {
    const float offset = _ui.panel.body->getWidth() + BOSS_SLIDE_MARGIN;
    _slide.toggle(offset,
                  {whileOpen(),
                   [this] {
                       _ui.panel.btnHide->setRotation(BOSS_TURNED);
                       _ui.btnOpen->setVisible(true);
                       _ui.btnQuit2->setVisible(true);
                       _ui.panel.body.wtBossPanel.superCall->setVisible(false);
                       // The title follows the tab chosen when the callback runs, so the
                       // tucked-away panel names the block it hides.
                       _ui.wtTitleTag_Boss->setVisible(_tab == BOSS);
                       _ui.wtTitleTag_Fire->setVisible(_tab == BONFIRE);
                   }},
                  {whileOpen(), [this] {
                       _ui.panel.btnHide->setRotation(0);
                       _ui.btnOpen->setVisible(false);
                       _ui.wtTitleTag_Boss->setVisible(false);
                       _ui.wtTitleTag_Fire->setVisible(false);
                       _ui.btnQuit2->setVisible(false);
                       // Asked anew instead of restored, since the boss's state may have changed
                       // while the panel was away.
                       _ui.panel.body.wtBossPanel.superCall->setVisible(superSummonOffered());
                   }});
}

// The total is read from the model, so it stays right even when a full queue drops a label.
void GuildBossTask::onBonfireExp() {
    const GuildModel& model = traceModel();
    _ui.panel.body.wtBonfire.labExp->setText(model.totalExpFromFire);
    _gains.push("+" + std::to_string(model.curExpFromFire));
    FlyTextUtil::createAddExpFlyText(fmt::format("{}", model.curExpFromFire));
}

// The two refusals the player can meet are told to him; a kind without a table row just ends here.
// The request goes out only from the confirmation.
void GuildBossTask::playBonfire(int kind) {
    if (!isRunning()) return TipController::get().showMsgOnNode(lang(text::ActivityNotRunning));
    if (traceModel().fireTimes >= BONFIRE_PLAYS) return TipController::get().showMsgOnNode(lang(text::BonfireUsedUp));
    const auto row = conf(table::guild_bonfire).find(kind);
    if (!row) return;
    const auto index = static_cast<std::size_t>(kind - 1);
    TipController::get().showConfirm(lang(PLAY_TITLES[index]), lang(PLAY_ASKS[index], row->cost_num),
                                     {whileOpen(), [kind] { GuildController::get().sendGuildBonfirePlay(kind); }});
}

// Only the three known chests have a text: 540102 gives index 1, the second one. An id below the
// first or past the last is ignored.
void GuildBossTask::onGathered(const Event::GatherComplete& event) {
    const int chest = event.gatherTid - FIRST_CHEST;
    if (chest < 0 || chest >= static_cast<int>(std::size(GATHER_TEXTS))) return;
    TipController::get().showMsgOnNode(lang(GATHER_TEXTS[static_cast<std::size_t>(chest)]));
}

void GuildBossTask::leave() {
    game().ui().close("GuildBossCutDownView");
    GuildController::get().sendGuildLeavemap();
}
