/*
 * Draws the guild boss window from the panel held in the guild model and sends the player's
 * feeding, summoning and travelling to the controllers. Creation asks for the panel; opening draws
 * what the model already holds, and global events redraw the parts they touch. The panel may be
 * absent, so the button handlers and refreshes test it before reading. A full redraw ends in the
 * button refresh, which in turn chooses and refills the ranking, so the rows are kept in step with
 * the state of the boss.
 */
#include "zelgame/guild/view/boss/GuildBossView.h"

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "schema/guild_boss_config.h"
#include "schema/monster.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace GuildBossRules;

constexpr int BOSS_FOOD = 2090001;
constexpr float FIGURE_SCALE = 0.6F;
constexpr float FIGURE_SHIFT = 40;
constexpr double GAIN_WAIT = 0.2;
constexpr double GAIN_RISE_SECONDS = 0.5;
constexpr float GAIN_RISE = 20;
// The bar counts in percent; this fills it at the last stage, where there is no maximum to divide
// by.
constexpr int TOP_FEED_RATE = 100;
constexpr int ONE_HOUR = 3600;

GuildModel& bossModel() {
    return GuildController::getModel();
}

// The buttons, the super summon and the count-down all ask here, so they agree on whether the
// activity is on.
bool isRunning() {
    return PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::GuildBoss);
}

Ptr<const GuildBossRow> bossRow(int tid) {
    return conf(table::guild_boss_config).find(tid);
}

}  // namespace

void GuildBossView::onCreate() {
    setTitle(lang(text::GuildBossName));
    PropItem::createItem(_ui.wtProgress.wtBottomLeft.feedPropIcon,
                         PropsController::createPropsVo({.itemTid = BOSS_FOOD}));
    // Only the request goes out here. Until GuildBossInfoChange calls redrawBosses, the window
    // shows what the model held before.
    GuildController::get().sendGuildBossPanel();
}

void GuildBossView::bindAllEvents() {
    bindEvent(_ui.wtProgress.wtBottomLeft.btnFeed, &GuildBossView::onFeed);
    bindEvent(_ui.scStateBtn.btnNormalCall,
              [] { GuildController::get().sendGuildBossSummon(GuildController::NORMAL_SUMMON); });
    bindEvent(_ui.scSuperBossState.btnSpuerCall, &GuildBossView::onSuperSummon);
    bindEvent(_ui.scStateBtn.wtChallenge, &GuildBossView::challenge);
    bindEvent(_ui.scSuperBossState.wtChallenge, &GuildBossView::challenge);
    bindEvent(_ui.wtGoToGuildLand, &GuildBossView::goHome);
    bindEvent(_ui.scSuperBossState.btnGift, [] {
        // The panel is read at the press rather than captured, so the preview follows the boss
        // that is next by then.
        if (!bossModel().guildBossInfo) return;
        const auto row = bossRow(bossModel().guildBossInfo->next_boss_tid);
        if (row) TipController::get().showGiftPreview(row->summon_award, {.title = lang(text::SuperSummonAwards)});
    });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::GuildBossHelp), _ui.btnHelp->getDerivedPosition()); });
    bindEvent(_ui.bossClickPanel, [] { TipController::get().showBossTipView(bossModel().getCurBossId()); });
    bindEvent(_ui.superBossClickPanel, [] {
        if (bossModel().guildBossInfo) TipController::get().showBossTipView(bossModel().guildBossInfo->next_boss_tid);
    });
    bindEvent(_ui.labPlayerName, [this] {
        if (bossModel().guildBossInfo) openMenu(bossModel().guildBossInfo->summon_player_id);
    });
    bindEvent(_ui.wt5.wtRankList.damagePage, [this] { choosePage(RankPage::Damage); });
    bindEvent(_ui.wt5.wtRankList.feedPage, [this] { choosePage(RankPage::Feed); });
    bindEvent(_ui.wt5.pgvRank, zel::ItemAdd, &GuildBossView::onRankRowAdd);
}

void GuildBossView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::GuildBossInfoChange>(&GuildBossView::redrawBosses);
    addGlobalEventHandler<Event::GuildBossStateChange>(&GuildBossView::refreshButtons);
    // No event type is named here because the handler's own parameter gives it.
    addGlobalEventHandler(&GuildBossView::onFeedSuccess);
    // A change in the ranking that is not shown needs no redraw: choosePage reads the model afresh
    // when the player turns to it.
    addGlobalEventHandler<Event::GuildBossFeedRankChange>([this] {
        if (_page == RankPage::Feed) choosePage(RankPage::Feed);
    });
    addGlobalEventHandler<Event::GuildBossHurtListChange>([this] {
        if (_page == RankPage::Damage) choosePage(RankPage::Damage);
    });
    addGlobalEventHandler<Event::MapChange>(&GuildBossView::refreshGoHome);
    addGlobalEventHandler<Event::UpdateGold>(&GuildBossView::refreshPrice);
}

void GuildBossView::active() {
    refreshGoHome();
    refreshFoodCount();
    for (const auto& gain : _gains) {
        // The list holds weak references, and a label whose rise has ended has removed itself, so
        // each one is tested before it is removed.
        if (gain) gain->removeFromParent();
    }
    _gains.clear();
    // The figures are rebuilt only if the boss data changed since the last drawing. Otherwise just
    // the price is refreshed, as the player's gold may differ by now.
    if (bossModel().guldBossChange) {
        redrawBosses();
    } else {
        refreshPrice();
    }
    startCountdown();
    refreshButtons();
}

// A missing monster row leaves the area empty and the name blank, and a missing boss row leaves
// the stage blank, so nothing of the former boss stays behind.
void GuildBossView::showBoss(Ptr<zel::Widget> area, Ptr<zel::Label> name, Ptr<zel::Label> stage, int tid) {
    area->removeAllChildren();
    const auto monster = conf(table::monster).find(tid);
    const auto row = bossRow(tid);
    name->setText(monster ? monster->name : "");
    stage->setText(row ? stageText(row->lv) : "");
    if (!monster) return;
    // The figure stands a little right of the middle: in an area 200 wide its x is 100 + 40 = 140.
    UIModels::addModelInWidget(area, monster->res_id, {area->getWidth() / 2 + FIGURE_SHIFT, 0}, FIGURE_SCALE);
}

void GuildBossView::redrawBosses() {
    // Clearing the flag first lets the next opening skip this rebuild unless the flag has been set
    // again.
    bossModel().guldBossChange = false;
    if (!bossModel().guildBossInfo) return;
    const GuildBossPanel& panel = *bossModel().guildBossInfo;
    // A maximum of 0 marks the last stage. The next boss and the feeding block are then hidden,
    // and the division below is never reached with 0.
    const bool atTop = panel.max_exp == 0;
    _ui.superBossClickPanel.wtModel2->setVisible(!atTop);
    _ui.superBossClickPanel.imgSuperBoss->setVisible(atTop);
    _ui.wtNameSuper->setVisible(!atTop);
    _ui.superBossClickPanel->setTouchEnabled(!atTop);
    _ui.img10->setVisible(!atTop);
    _ui.wtProgress.wtMaxLevel->setVisible(atTop);
    _ui.wtProgress.wtBottomLeft->setVisible(!atTop);
    if (atTop) {
        _ui.wtProgress.pbProgressBar->setValue(TOP_FEED_RATE);
        _ui.wtProgress.feedRate->setText(lang(text::GuildBossAtTop));
    } else {
        // The casts keep the fraction that a whole-number division would drop: 50 of 200 gives 25,
        // and 1 of 8 gives 12.5.
        _ui.wtProgress.pbProgressBar->setValue(static_cast<float>(panel.cur_exp) * 100.F /
                                               static_cast<float>(panel.max_exp));
        _ui.wtProgress.feedRate->setText(fmt::format("{}/{}", panel.cur_exp, panel.max_exp));
        showBoss(_ui.superBossClickPanel.wtModel2, _ui.wtNameSuper.superBossName, _ui.wtNameSuper.superBossStage,
                 panel.next_boss_tid);
    }
    showSummoner();
    showBoss(_ui.bossClickPanel.wtModel1, _ui.bossName, _ui.bossStage, panel.cur_boss_tid);

    const auto row = bossRow(panel.cur_boss_tid);
    const auto award = row ? ConfigManager::getAwardInfo(row->total_award_show) : nullptr;
    AwardCells::fillList(_ui.lvCallAward, award ? award->index : std::vector<RewardRecord>{});
    // The panel's numbers go straight into the two state controls, so they must match the order of
    // the faces in the layout.
    _ui.scStateBtn->setState(panel.summon_state);
    _ui.scSuperBossState->setState(panel.dir_summon_state);
    refreshPrice();
    refreshButtons();
}

void GuildBossView::showSummoner() {
    // The panel is read without a test, so call this only once it is known to be there, as
    // redrawBosses does.
    const GuildBossPanel& panel = *bossModel().guildBossInfo;
    _ui.labPlayerName->setText("上次超级召唤者: " +
                               (panel.summon_player_name.empty() ? lang(text::NoneYet) : panel.summon_player_name));
}

void GuildBossView::refreshPrice() {
    const auto& panel = bossModel().guildBossInfo;
    // The super summon brings out the next boss, so the price comes from that boss's row. Without
    // a panel or a row the price is blank.
    const auto row = panel ? bossRow(panel->next_boss_tid) : nullptr;
    _ui.scSuperBossState.labMoneyNum->setText(row ? std::to_string(row->gold) : "");
    // Gold equal to the price is enough: 500 in hand for a price of 500 stays white, 499 turns it
    // red. onSuperSummon compares the same way.
    if (row) _ui.scSuperBossState.labMoneyNum->setTextColor(row->gold <= MainPlayData::get().gold ? "white" : "red");
}

void GuildBossView::refreshButtons() {
    const auto& panel = bossModel().guildBossInfo;
    // -1 tells the rules that there is no panel yet, which keeps that case apart from the real
    // state 0.
    const int summonState = panel ? panel->summon_state : -1;
    const ButtonStates states = buttonStates(isRunning(), summonState, bossModel().judgeSelfIsMaster());
    _ui.scStateBtn.btnNormalCall->setGrayEnabled(!states.normalSummon);
    _ui.wtProgress.wtBottomLeft.btnFeed->setGrayEnabled(!states.feed);
    UIUtil::setRedDocVisible(_ui.scStateBtn.btnNormalCall, states.summonDot);
    const auto row = panel ? bossRow(panel->next_boss_tid) : nullptr;
    // The order of the tests matters: the panel and the row must be known before their fields are
    // read. If either is missing the button is grey.
    _ui.scSuperBossState.btnSpuerCall->setGrayEnabled(
        !(panel && row &&
          maySuperSummon(isRunning(), panel->summon_state, panel->dir_summon_state, row->gold,
                         MainPlayData::get().gold)));
    // The rules also pick the ranking that suits the state, so a refresh may turn the page away
    // from the one the player had open.
    choosePage(states.page);
}

void GuildBossView::refreshGoHome() {
    _ui.wtGoToGuildLand.goHomeText->setText(
        lang(MapTypeUtil::isInGuildHome() ? text::GuildLeaveHome : text::GuildGoHome));
}

void GuildBossView::refreshFoodCount() {
    _ui.wtProgress.wtBottomLeft.labItemNum->setText(
        lang(text::GuildBossFoodCount, BagController::getModel().getCntByItemTId(BOSS_FOOD)));
}

// Also called for the page already shown, which is how a changed ranking gets redrawn.
void GuildBossView::choosePage(RankPage page) {
    const bool isOtherPage = page != _page;
    _page = page;
    const bool damage = page == RankPage::Damage;
    _ui.wt5.wtRankList.damagePage->setSelected(damage);
    _ui.wt5.wtRankList.feedPage->setSelected(!damage);
    _ui.wt5.labValueName->setText(lang(damage ? text::GuildBossDamageHeading : text::GuildBossFeedHeading));
    // The rows must be in place before the reset below, because onRankRowAdd fills each cell from
    // them by index. They are the window's own copy, so a change in the model cannot shift them
    // under the list.
    _rows = damage ? bossModel().getDamageRankList() : bossModel().getFeedRankList();
    _ui.wt5.pgvRank->setVisible(!_rows.empty());
    _ui.wt5.wtEmpty->setVisible(_rows.empty());
    _ui.wt5.pgvRank->reset(static_cast<int>(_rows.size()));
    // The other ranking is read from its first; a new count for the one shown keeps the place.
    if (isOtherPage) _ui.wt5.pgvRank->jumpToTop();
}

void GuildBossView::onRankRowAdd(const zel::ItemEvent& event) {
    // An index outside the present rows is ignored, which keeps the access below within the
    // vector.
    if (event.index < 0 || event.index >= static_cast<int>(_rows.size())) return;
    constexpr int MEDAL_STATE_BASE = 0;
    constexpr int PLAIN_FACE = 3;
    const layout::GuildGuildBoss::Wt5::RankItem row{event.item};
    const GuildBossRankRecord& record = _rows[static_cast<std::size_t>(event.index)];
    const int place = event.index + 1;
    // Index 0 is place 1, so the background shows on places 2, 4, 6 and so on.
    row.imgBg->setVisible(place % 2 == 0);
    row.scRank->setState(RankMark::faceOf(place, MEDAL_STATE_BASE, PLAIN_FACE));
    row.scRank.labRank->setText(place);
    // One row layout serves both rankings: a value other than 0 is shown, and with a value of 0
    // the damage field takes its place.
    row.labValue->setText(rankValueText(record.value != 0 ? record.value : record.hurt));
    const auto member = bossModel().getMemberInfoById(record.player_id);
    row.labName->setText(member ? member->playerName : "");
    const bool isOwn = record.player_id == MainPlayData::get().getPlayerId();
    const auto colour = isOwn ? GuildDefine::GuildMemberMaster : GuildDefine::GuildMemberOnLine;
    for (const Ptr<zel::Label> label : {row.labValue.get(), row.labName.get(), row.scRank.labRank.get()})
        label->setTextColor(colour);
    // The id is captured by value because the record belongs to _rows, which the next choosePage
    // replaces. Membership is tested at the press, as the player may have left the guild since the
    // row was drawn.
    bindEvent(row, [this, id = record.player_id] {
        if (bossModel().getMemberInfoById(id)) openMenu(id);
    });
}

void GuildBossView::openMenu(const std::string& playerId) {
    // An empty id or "0" names nobody, and the player gets no menu on himself.
    if (playerId.empty() || playerId == "0" || playerId == MainPlayData::get().getPlayerId()) return;
    if (const auto member = bossModel().getMemberInfoById(playerId)) {
        FriendController::get().ShowFriendOperationView(
            {.playerId = member->playerId,
             .playerName = member->playerName,
             .playerLv = member->playerLevel,
             .guildName = bossModel().getMyGuildName(),
             .headIcon = member->playerAvatar,
             .btnList = GuildDefine::guildMateMenuButtons(member->playerId, member->guildJob)});
        return;
    }
    // Only the summoner's label can get here with somebody outside the guild, since the ranking
    // rows test membership first. That is why the panel's summoner fields fit the id, and why the
    // panel is known to exist.
    const GuildBossPanel& panel = *bossModel().guildBossInfo;
    FriendController::get().ShowFriendOperationView({.playerId = playerId,
                                                     .playerName = panel.summon_player_name,
                                                     .playerLv = panel.summon_player_lv,
                                                     .guildName = panel.summon_player_guild_name,
                                                     .headIcon = panel.summon_player_icon,
                                                     .btnList = GuildDefine::outsiderMenuButtons(playerId)});
}

void GuildBossView::startCountdown() {
    _ui.rlabTime->setVisible(!isRunning());
    if (isRunning()) return _countdown.stop();
    // Opening the window again leaves a running count-down alone, so the start time is worked out
    // only once per run.
    if (_countdown.isRunning()) return;
    const std::int64_t now = GameData::get().getServerTime();
    _countdown.start(now + secondsToActivity(now), [this](std::int64_t left) {
        const Time::Duration time = Time::getDHMSByTime(static_cast<double>(left));
        // From one hour up the text gives hours and minutes, below that minutes and seconds: 7500
        // s reads as 2 and 5, 3599 s as 59 and 59.
        _ui.rlabTime->setText(left >= ONE_HOUR
                                  ? lang(text::GuildBossStartsInHours, time.hours, time.minutes)
                                  : lang(text::GuildBossStartsInMinutes, time.minutes, static_cast<int>(time.seconds)));
    });
}

void GuildBossView::onFeed() {
    GuideController::get().removeGuideArrow();
    // Without food no request is sent. After a feeding the count on the label is renewed by
    // onFeedSuccess, not here.
    if (BagController::getModel().getCntByItemTId(BOSS_FOOD) < 1) {
        TipController::get().showMsgOnNode(lang(text::NotEnoughItems));
        return;
    }
    GuildController::get().sendGuildBossFeed();
}

// The tests run from the general to the particular, so the player reads the first reason that
// applies: no activity, no boss summoned yet, a boss still out. Only another summon state gets as
// far as the gold.
void GuildBossView::onSuperSummon() {
    if (!isRunning()) return TipController::get().showMsgOnNode(lang(text::GuildBossOutsideActivity));
    const auto& panel = bossModel().guildBossInfo;
    if (!panel) return;
    if (panel->summon_state == 0) return TipController::get().showMsgOnNode(lang(text::GuildBossNotSummonedYet));
    if (panel->summon_state == 1) return TipController::get().showMsgOnNode(lang(text::GuildBossOutAlready));
    const auto row = bossRow(panel->next_boss_tid);
    if (!row) return;
    if (row->gold <= MainPlayData::get().gold) {
        TipController::get().showConfirm(
            lang(text::PromptTitle), lang(text::GuildBossSuperSummonAsk, row->gold),
            {whileOpen(), [] { GuildController::get().sendGuildBossSummon(GuildController::SUPER_SUMMON); }});
        return;
    }
    // With too little gold the question offers the recharge window instead, and no summon is sent.
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                     {whileOpen(), [] { ChargeController::get().openEnter(); }});
}

void GuildBossView::onFeedSuccess(const Event::GuildBossFeedSuccess& event) {
    refreshFoodCount();
    // The food count is renewed even when the feeding gave no experience; only the rising number
    // is left out.
    if (event.exp <= 0) return;
    using namespace engine::action;
    const auto& rate = _ui.wtProgress.feedRate;
    // The size of the list makes the name differ between labels, lab0, lab1 and so on, until
    // active clears the list.
    const auto label = _ui.wtProgress->createChild<zel::Label>("lab" + std::to_string(_gains.size()));
    label->setText("+" + std::to_string(event.exp));
    label->setFontSize(rate->getFontSize());
    label->setTextColor("good");
    label->setAnchorPoint({0, 0.5F});
    label->setLocalZOrder(1);
    // The left middle of the label meets the right end of the rate text: with the text at 100, 40
    // and 60 by 20 in size, the label starts at 160, 50.
    label->setPosition(rate->getPosition().x + rate->getWidth(), rate->getPosition().y + rate->getHeight() / 2);
    // The number stands for 0.2 s, rises by 20 in 0.5 s and then removes itself, 0.7 s after the
    // feeding.
    label->runAction(sequence({delay(GAIN_WAIT), moveBy(GAIN_RISE_SECONDS, {0, GAIN_RISE}), removeSelf()}));
    _gains.emplace_back(label);
}

void GuildBossView::goHome() {
    // The button works both ways. Leaving keeps the windows open, while entering also closes the
    // guild window.
    if (MapTypeUtil::isInGuildHome()) return GuildController::get().sendGuildLeavemap();
    GuildController::get().sendGuildEntermap();
    GuildController::get().closeGuildView();
}

void GuildBossView::challenge() {
    // A player already in the guild's home needs no change of map, so only the windows are closed
    // to clear the view.
    if (!MapTypeUtil::isInGuildHome()) GuildController::get().sendGuildEntermap();
    close();
    GuildController::get().closeGuildView();
}
