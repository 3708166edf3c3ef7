/*
 * Fills the main player's panel with values that are read from MainPlayData when they are drawn;
 * the events mostly tell just what to redraw. Opening the view and the end of a scene load refresh
 * everything, and a data update refreshes the parts whose keys it names. Gold waits for the flight
 * of the coins, and a rise in fight power rolls up over a few timer ticks. For that roll,
 * _shownFight holds the number on screen and _isFightRolling keeps a second roll from starting.
 */
#include "zelgame/hud/view/status/HudTopLeftView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/fightShow/FightShowEvents.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/model/HudRules.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/setting/model/AttackModeRules.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/VipDefine.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

constexpr double COIN_HIGHLIGHT_SECONDS = 0.5;
/// The time that coins take to fly here.
constexpr double GOLD_DELAY_SECONDS = 1.2;

constexpr int FIGHT_RISE_EFFECT = 70075;
constexpr double FIGHT_ROLL_DELAY_SECONDS = 1;
constexpr double FIGHT_TICK_SECONDS = 0.01;
constexpr int FIGHT_TICKS = 5;
constexpr double FIGHT_FIRST_SHARE = 0.1;
/// Pushes the dot past the corner of the small VIP badge, so that it leaves the level readable.
constexpr zel::Vec2 VIP_DOT_OFFSET{10, 8};

}  // namespace

namespace {

/// The frames of the shown widgets under `widget` that hold no shown widget: a group's own frame can reach far beyond
/// what it draws.
void collectShownLeaves(zel::Widget& widget, std::vector<engine::Rect>& frames) {
    bool holdsShown = false;
    for (const Ptr<zel::Widget>& part : widget.getWidgets()) {
        if (!part->isVisible()) continue;
        holdsShown = true;
        collectShownLeaves(*part, frames);
    }
    // A group is listed only if nothing in it is shown. One with a shown icon and a hidden label
    // adds the icon's frame alone.
    if (!holdsShown) frames.push_back(widget.getDerivedRect());
}

}  // namespace

std::vector<engine::Rect> HudTopLeftView::shownPartFrames() const {
    std::vector<engine::Rect> frames;
    // A hidden panel gives an empty list, not a list of empty frames.
    if (_panel->isVisibleInTree()) collectShownLeaves(*_panel, frames);
    return frames;
}

void HudTopLeftView::bindAllEvents() {
    bindEvent(_panel.playerhead, [] { CharacterController::get().openEnter(); });
    bindEvent(_panel.btn_vip, [] { VipController::get().openEnter(); });
    bindEvent(_panel.wtAddMoneyLink, [] { ChargeController::get().openEnter(); });
    bindEvent(_panel.wtPkMode, &HudTopLeftView::onPkModeClicked);
}

void HudTopLeftView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&HudTopLeftView::refreshView);
    addGlobalEventHandler(&HudTopLeftView::onPlayerDataUpdate);
    addGlobalEventHandler(&HudTopLeftView::onGoldsUpdate);
    addGlobalEventHandler<Event::PlayerData>(&HudTopLeftView::refreshFight);
    addGlobalEventHandler<Event::UpdateHudFight>(&HudTopLeftView::updateFight);
    // The delay comes first, and updateFight then reads the power as it is at that moment, not as
    // it was when the show ended.
    addGlobalEventHandler<Event::FightShowEnd>(
        [this] { game().timer().delayCallback(FIGHT_ROLL_DELAY_SECONDS, {whileOpen(), [this] { updateFight(); }}); });
    addGlobalEventHandler<Event::RefreshVipRed, Event::VipLvUp>(&HudTopLeftView::refreshVip);
    addGlobalEventHandler<Event::UpdateTopLeftViewVisible>(
        [this](const Event::UpdateTopLeftViewVisible& event) { _panel->setVisible(event.show); });
}

void HudTopLeftView::onShow() {
    View::onShow();
    refreshView();
}

void HudTopLeftView::refreshView() {
    refreshAvatar();
    refreshLevel();
    refreshHp();
    refreshVip();
    refreshPkMode();
    refreshMoney();
    refreshFight();
    _buffs.refresh();
    // Stays last, as nothing above depends on it; after a refresh in single combat, the panel
    // returns through UpdateTopLeftViewVisible.
    if (MapTypeUtil::isInPeakCompetitionSingleCombat()) _panel->setVisible(false);
}

void HudTopLeftView::onPlayerDataUpdate(const Event::PlayerDataUpdateCached& event) {
    using namespace AttributeConsts;
    // One update can name several keys, so each is tested on its own.
    const auto& keys = event.keys;
    if (keys.contains(UPDATE_AVATER)) refreshAvatar();
    if (keys.contains(UPDATE_LEVEL)) refreshLevel();
    if (keys.contains(UPDATE_HP) || keys.contains(UPDATE_MAX_HP)) refreshHp();
    if (keys.contains(UPDATE_VIP)) refreshVip();
    if (keys.contains(UPDATE_PK_MODE)) refreshPkMode();
    if (keys.contains(UPDATE_FIGHT)) refreshFight();
}

void HudTopLeftView::onGoldsUpdate(const Event::MainPlayerGoldsUpdate& event) {
    const bool isGold = event.key == AttributeConsts::UPDATE_GOLD || event.key == AttributeConsts::UPDATE_BIND_GOLD;
    if (!isGold) return refreshMoney();
    // Only gold and bound gold wait, for 1.2 seconds. refreshMoney writes both amounts, so a
    // refresh for another reason in the meantime shows the new sum early.
    game().timer().delayCallback(GOLD_DELAY_SECONDS, {whileOpen(), [this] { refreshMoney(); }});
}

void HudTopLeftView::refreshAvatar() {
    UIUtil::setAvatar(_panel.playerhead.playericon, MainPlayData::get().avatar);
}

void HudTopLeftView::refreshLevel() {
    _panel.playerhead.playerlv_num->setText(MainPlayData::get().level);
}

void HudTopLeftView::refreshHp() {
    const MainPlayData& player = MainPlayData::get();
    _panel.bloodbarBG.bloodbar->setValue(HudRules::percentOf(player.hp, player.max_hp));
    // Without a text from the rules, the label keeps what it showed before, while the bar has
    // already moved.
    if (const auto text = HudRules::hpText(player.hp, player.max_hp)) _panel.bloodbarBG.Blood->setText(*text);
}

void HudTopLeftView::refreshVip() {
    const VipModel& vip = VipController::getModel();
    _panel.btn_vip.lblVip->setText(fmt::format("v{}", vip.getVipLv()));
    UIUtil::setRedDocVisible(_panel.btn_vip, vip.isRedOnFunc(), VIP_DOT_OFFSET.x, VIP_DOT_OFFSET.y);
}

void HudTopLeftView::refreshPkMode() {
    const int mode = MainPlayData::get().pkMode;
    // A mode outside the known range leaves the last picture in place instead of asking for one by
    // a wrong number.
    if (mode < GameConsts::PK_MODE_PEACE || mode > GameConsts::PK_MODE_CUSTOM) return;
    // The pictures are numbered one higher than the modes: mode 2 shows pkmode3.png.
    _panel.wtPkMode.img1->setPictureName(fmt::format("pkmode{}.png", mode + 1));
}

void HudTopLeftView::refreshMoney() {
    _panel.wtAddMoneyLink.leftMoney->setText(MainPlayData::get().gold);
    _panel.rightMoney->setText(MainPlayData::get().bindGold);
}

void HudTopLeftView::refreshFight() {
    showFight(MainPlayData::get().fight);
}

// Every write of the number goes through here, so _shownFight matches the screen. It is where the
// next roll starts: once refreshFight has shown the new power, updateFight finds no rise.
void HudTopLeftView::showFight(std::int64_t fight) {
    _shownFight = fight;
    _panel.fightBg.lblPower->setText(fight);
}

void HudTopLeftView::updateFight() {
    const auto from = static_cast<double>(_shownFight);
    const auto to = static_cast<double>(MainPlayData::get().fight);
    // A fall or an unchanged value is written at once, with no effect and no roll.
    if (to <= from) return refreshFight();
    UIUtil::addEffectRo(_panel.fightBg, FIGHT_RISE_EFFECT, {.once = true, .remove = true});
    // A rise during a roll plays the effect again but starts no second roll; the running one ends
    // on the newest power through refreshFight.
    if (std::exchange(_isFightRolling, true)) return;

    // The share and the tick count are on the heap so that they last from tick to tick, and copies
    // of the callback use the same ones.
    const auto roll = [this, from, to, share = std::make_shared<double>(FIGHT_FIRST_SHARE),
                       ticks = std::make_shared<int>(0)] {
        // The first four ticks show values on the way, and the fifth clears the flag and writes
        // the exact power.
        _isFightRolling = ++*ticks < FIGHT_TICKS;
        if (!_isFightRolling) return refreshFight();
        *share = std::min(*share + game().random().unit(), 1.0);
        // From 1000 to 2000, a random step of 0.3 on top of the first 0.1 shows 1400. The share
        // only grows and is capped at 1, so the number neither falls back nor passes the goal.
        showFight(toInt<std::int64_t>(from + *share * (to - from)));
    };
    // The timer needs the same number of runs as the test in roll: with fewer, the flag would stay
    // set and block later rolls.
    game().timerManager().addTimer({whileOpen(), roll}, FIGHT_TICK_SECONDS, FIGHT_TICKS);
}

void HudTopLeftView::onPkModeClicked() {
    // The sound answers the tap even when the rules then refuse to open the view.
    game().audio().playEffect("click");
    if (AttackModeRules::checkCanChangeMode()) game().ui().open("TipAttackModeView");
}

void HudTopLeftView::setGoldIconHighLight() {
    HudPart::highlight(_panel.wtAddMoneyLink.ingGoldIcon, COIN_HIGHLIGHT_SECONDS);
}

void HudTopLeftView::setBindGoldIconHighLight() {
    HudPart::highlight(_panel.imgBindGoldIcon, COIN_HIGHLIGHT_SECONDS);
}
