/*
 * Shows the main player's current target and follows it through its own events. A change of target
 * runs refresh, which drops the listeners on the old one, hides the panel if there is nothing to
 * show, and otherwise listens to the new target and draws every part once. From then on, health,
 * shield and buff events redraw just their own part. The health bars rely on _topBar, the layer
 * drawn last, to know where the trail starts.
 */
#include "zelgame/hud/view/status/HudTopCenterView.h"

#include <fmt/format.h>

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/monster.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/hud/model/HudRules.h"
#include "zelgame/hud/view/status/BuffIconRow.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/ObjectEvents.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/model/vo/RobotVo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr int NEW_YEAR_BEAST_AVATAR = 2204;
constexpr int SHIELD_PAGE = 0;
constexpr int BUFF_PAGE = 1;
constexpr double TRAIL_SECONDS = 0.4;

/// Empty also for what is only gathered or used.
Ptr<ActorVo> shownTarget() {
    // The player, its target or the right kind of data can each be missing, and callers get the
    // same empty result for all of these.
    const auto player = SceneController::getMainPlayerSo();
    const auto target = player ? player->getTarget() : nullptr;
    if (!target) return nullptr;
    const auto vo = Ptr(target->getVo()).as<ActorVo>();
    return vo && !vo->isCollectType() && !vo->isThingType() ? vo : nullptr;
}

Ptr<const MonsterVo> asBoss(const ActorVo& target) {
    const auto monster = Ptr(&target).as<const MonsterVo>();
    return monster && monster->isBoss() ? monster : nullptr;
}

/// Nothing for an ordinary monster.
std::optional<int> avatarOf(const ActorVo& target) {
    const Ptr<const ActorVo> actor = &target;
    if (const auto player = actor.as<const PlayerVo>()) return player->getAvatar();
    if (const auto robot = actor.as<const RobotVo>()) return robot->getAvatar();
    if (const auto pet = actor.as<const BasePetVo>()) {
        // A pet without a config row falls through to the boss test and so ends without an avatar.
        if (const auto row = ConfigManager::getPetCfg(pet->getConfigID())) return row->head;
    }
    if (const auto boss = asBoss(target)) {
        const bool isBeast =
            MapTypeUtil::isInBossFamily() && NewYearActivityController::get().isNewYearBeastActivityOpen();
        // During the activity, every boss on the boss family map gets the beast's head in place of
        // its own.
        return isBeast ? NEW_YEAR_BEAST_AVATAR : boss->getConfig()->headid;
    }
    return std::nullopt;
}

}  // namespace

void HudTopCenterView::bindAllEvents() {
    bindEvent(_panel.iconBg, &HudTopCenterView::openPlayerMenu);
    bindEvent(_panel.btnGrabBoss, [] { BossFamilyController::get().grabBossLogic(); });
    const auto row = _panel.scShieldState.wtNoShield.listBuff;
    // Asks for the target at the tap instead of keeping one, so the list opened belongs to whoever
    // is the target by then.
    bindEvent(row, [row] {
        if (const auto target = shownTarget())
            BuffIconRow::openList(row, target->getBuffList(), HudDefine::BuffType::TargetBuffList);
    });
}

void HudTopCenterView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MainPlayerTargetChange, Event::UpdateBossFamilyBossOwnerList>(
        &HudTopCenterView::refreshGrabBossBtn);
    addGlobalEventHandler<Event::MainPlayerTargetChange>(&HudTopCenterView::refresh);
}

void HudTopCenterView::onShow() {
    View::onShow();
    refresh();
    // refresh does not touch this button; it stays hidden until a change of target or of the
    // boss's owners decides.
    _panel.btnGrabBoss->setVisible(false);
}

Ptr<zel::Widget> HudTopCenterView::shownTargetPanel() const {
    // Gives nothing also when the panel itself is visible but something above it is hidden.
    const auto panel = _panel.get();
    return panel->isVisibleInTree() ? panel : nullptr;
}

void HudTopCenterView::refreshGrabBossBtn() {
    _panel.btnGrabBoss->setVisible(BossFamilyController::get().isGrabBossBtn());
}

void HudTopCenterView::refresh() {
    // Comes before the early return because the listeners hold a plain reference to the old
    // target, and must go even when no new one follows.
    _following.dropCallbacks();
    const auto target = shownTarget();
    _panel->setVisible(static_cast<bool>(target));
    if (!target) return;
    // Must precede showHp: with the old layer left here, the trail would start from the health of
    // the previous target.
    _topBar = 0;
    follow(*target);
    showHead(*target);
    showName(*target);
    showBuffs(*target);
    showHp(*target);
    showShield(*target);
}

void HudTopCenterView::follow(ActorVo& target) {
    const auto onBuffChange = [this, &target] { showBuffs(target); };
    target.addEventListener<ObjectEvent::HpChange>(&_following, [this, &target] { showHp(target); });
    target.addEventListener<ObjectEvent::ShieldChange>(&_following, [this, &target] { showShield(target); });
    target.addEventListener<ObjectEvent::AddBuff>(&_following, onBuffChange);
    target.addEventListener<ObjectEvent::UpdateBuff>(&_following, onBuffChange);
    target.addEventListener<ObjectEvent::RemoveBuff>(&_following, onBuffChange);
}

void HudTopCenterView::showHead(const ActorVo& target) {
    // A missing avatar and an avatar of 0 are treated alike: both show the common enemy picture.
    const int avatar = avatarOf(target).value_or(0);
    _panel.iconBg.imgCommonEnemy->setVisible(avatar == 0);
    _panel.iconBg.targetIcon->setVisible(avatar != 0);
    if (avatar != 0) UIUtil::setAvatar(_panel.iconBg.targetIcon, avatar);
}

void HudTopCenterView::showName(const ActorVo& target) {
    const auto player = Ptr(&target).as<const PlayerVo>();
    // Only a player has flyup times and a flyup level to pass on; any other target is converted
    // from its plain level.
    const FlyupLevel level = player ? UIUtil::transformPlayerLevelWithFlyup(target.getLevel(), player->getFlyupTimes(),
                                                                            player->getFlyupLevel())
                                    : UIUtil::transformPlayerLevelWithFlyup(target.getLevel());
    _panel.lblName->setText(target.getName());
    _panel.lblLv->setText(lang(text::LvN, level.text));
}

void HudTopCenterView::showHp(const ActorVo& target) {
    const auto& bars = _panel.bloodbarPanel;
    // Overwrites the level that showName has put into the same label, so refresh has to call
    // showName first.
    if (game().config().showTargetHpNum) _panel.lblLv->setText(fmt::format("{}/{}", target.getHp(), target.getMaxHp()));

    const auto boss = asBoss(target);
    // A target that is not a boss has a single layer, so its bar shows the whole of its health.
    const auto layers = HudRules::hpLayers(target.getHp(), target.getMaxHp(), boss ? boss->getHpBarCount() : 1);
    bars.hppercent->setVisible(!boss);
    // Rounded up, so that a target with 3 of 1000 left shows 1% and not 0%.
    bars.hppercent->setText(fmt::format("{}%", ceilToInt(HudRules::percentOf(target.getHp(), target.getMaxHp()))));
    bars.hplabel->setText(layers.count > 1 ? fmt::format("× {}", layers.count) : std::string());
    bars.bloodBg->setVisible(layers.count > 2);
    // A boss's layer that has just emptied leaves a whole one on top, with nothing for the trail to show.
    showBar(layers.bar, layers.percent, !boss || !layers.isWhole());
}

// On the same layer, a fall from 60 to 45 lets the trail shrink from 60 to 45. When layer 3 gives
// way to layer 2 at 80, the trail runs from 100 to 80. For a new target it starts at the current
// percent and so does not move.
void HudTopCenterView::showBar(int top, double percent, bool trails) {
    const auto& bars = _panel.bloodbarPanel;
    // The trail starts full on a layer that has just come to the top.
    const double before = _topBar == 0 ? percent : _topBar == top ? nth(bars.bloodbar, top)->getValue() : 100;
    // The old value of the top bar has to be read before this point, since the loop below
    // overwrites it.
    _topBar = top;
    for (int position = 1; position <= HudRules::HP_BAR_COUNT; ++position) {
        const auto& bar = nth(bars.bloodbar, position);
        bar->setVisible(position <= top);
        bar->setValue(position == top ? percent : 100);
        // Even orders for the bars leave an odd one free for the trail: with layer 3 on top, bars
        // 2 and 3 have 4 and 6, and the trail gets 5, over the full bar and under the top one.
        bar->setOrder(2 * position);
    }
    bars.targethp->setOrder(2 * top - 1);
    if (!trails) return;
    bars.targethp->jumpToValue(before);
    bars.targethp->animateTo(percent, TRAIL_SECONDS);
}

void HudTopCenterView::showShield(const ActorVo& target) {
    // The shield and the buffs share one place, so a target that can have a shield shows no buffs
    // here, even when its shield is down to 0.
    _panel.scShieldState->setState(target.getMaxShield() > 0 ? SHIELD_PAGE : BUFF_PAGE);
    _panel.scShieldState.wtShield.shieldProgressBar->setValue(
        ceilToInt(HudRules::percentOf(target.getShield(), target.getMaxShield())));
}

void HudTopCenterView::showBuffs(const ActorVo& target) {
    // Fills the row even while the shield page covers it, so the icons are current if the page
    // changes.
    BuffIconRow::show(_panel.scShieldState.wtNoShield.listBuff, target.getBuffList(),
                      HudDefine::BuffType::TargetBuffList);
}

void HudTopCenterView::openPlayerMenu() {
    using enum PlayerBtnFunction;
    const auto player = shownTarget().as<PlayerVo>();
    // Only players have this menu; a tap on the head of a monster, pet or robot ends here.
    if (!player) return;
    const FriendModel& friends = FriendController::getModel();
    std::vector buttons{CheckInfo, CopyName, PrivateChat, InviteGuild, InviteTeam};
    const bool isFriend = friends.isMyFriend(player->getId());
    // A friend gets FriendDel and BlackName, a stranger AddFriend and BlackName, and someone on
    // the blacklist who is no friend gets neither.
    if (isFriend || !friends.isInBlackList(player->getId())) {
        buttons.push_back(isFriend ? FriendDel : AddFriend);
        buttons.push_back(BlackName);
    }
    FriendController::get().ShowFriendOperationView({.playerId = player->getId(),
                                                     .playerName = player->getName(),
                                                     .playerLv = player->getLevel(),
                                                     .guildName = player->getGuildName(),
                                                     .headIcon = player->getAvatar(),
                                                     .btnList = buttons});
}
