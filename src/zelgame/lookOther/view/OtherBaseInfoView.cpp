/*
 * Shows a looked-up player's character page: figure, equipment, attributes and the button for a
 * friend request. The data is read from LookOtherModel each time, and refreshBaseData redraws
 * everything, on opening and when a new base record is announced. Two choices live in the view and
 * survive a redraw: which attribute tab is open, and whether the figure wears the dress only or
 * stands whole with mount, weapon and wings. The figures are built anew on each redraw and removed
 * when the page closes.
 */
#include "zelgame/lookOther/view/OtherBaseInfoView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/IconPaths.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/scroll/ScrollView.h"
#include "texts/common.h"
#include "texts/friend.h"
#include "texts/lookOther.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace AttributeConsts;

constexpr int APPEARANCE_BASE = 10'000;
/// The whole figure's feet stand a little left of the leaderboard's place and lower, over the line that names it.
constexpr float WHOLE_FIGURE_LEFT_OF_THE_LEADERBOARDS = 15;
constexpr float WHOLE_FIGURE_FEET_Y = 60;
constexpr engine::Vec2 WHOLE_FIGURE_PLACE{RankDefine::WholeModelOffsetX - WHOLE_FIGURE_LEFT_OF_THE_LEADERBOARDS,
                                          WHOLE_FIGURE_FEET_Y};
constexpr double PERCENT = 100;
constexpr int CHOSEN = 0;
constexpr int NOT_CHOSEN = 1;

LookOtherModel& looked() {
    return LookOtherController::getModel();
}

// Attributes missing from the record come back as 0, so the labels show 0 and the shield block
// stays hidden.
std::int64_t attr(int id) {
    return looked().getAttrByKey(id);
}

std::string whole(std::int64_t value) {
    return std::to_string(value);
}

// Rates are held in hundredths of a percent: 1250 is shown as 12.5 percent.
std::string percentOf(double hundredths) {
    return numberText(hundredths / PERCENT) + "%";
}

void showNumber(const zel::Handle<zel::Label>& label, std::int64_t value) {
    label->setText(whole(value));
}

void showPercent(const zel::Handle<zel::Label>& label, int id) {
    label->setText(percentOf(double(attr(id))));
}

// Step 5 gives appearance 10005. Step 0 has to stay 0, meaning none, and must not become the bare
// base 10000.
int appearanceOf(int step) {
    return step > 0 ? APPEARANCE_BASE + step : 0;
}

}  // namespace

void OtherBaseInfoView::bindAllEvents() {
    bindEvent(_ui.btnAdd, &OtherBaseInfoView::onAddFriend);
    // showType names the figure now on show, so the button builds the other one. The method called
    // stores the new mode itself.
    bindEvent(_ui.btnScene, [this] {
        if (showType == Whole) return showPlayerSingleEffects();
        showPlayerWholeEffects();
    });
    bindEvent(_ui.imgArtifactBg, [] { ForgingController::get().openStrengShowView(looked().roleBaseInfo().eq_str); });
    // Both tabs share this handler, which switches to whichever side is not showing.
    const auto flip = [this] { refreshElementShow(elementShowType == Special ? Element : Special); };
    bindEvent(_ui.scTabSpcAttribute, flip);
    bindEvent(_ui.scTabElement, flip);
}

void OtherBaseInfoView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::OtherBaseInfoUpdate>(&OtherBaseInfoView::refreshBaseData);
}

void OtherBaseInfoView::active(int, const ViewArgs&) {
    _ui.lvAttribute->jumpToTop();
    refreshBaseData();
    _ui.lvAttribute.scSpecial.wtBlock.labBlock->setText(lang(text::AttrBlock));
}

void OtherBaseInfoView::deactive() {
    removeFigures();
}

void OtherBaseInfoView::refreshBaseData() {
    const OtherBaseInfo& base = looked().roleBaseInfo();
    _ui.playerName->setText(base.name);
    _ui.fight->setText(whole(base.fight));
    _ui.vipLevel->setText(fmt::format("VIP{}", base.vip));
    _ui.playerLevel->setText(
        lang(text::LevelN, UIUtil::transformPlayerLevelWithFlyup(base.level, base.flyup_times, base.flyup_level).text));
    // A suffix of 0 means no title: the image is hidden and no icon path is asked for.
    _ui.imgFameTitle->setVisible(base.suffix > 0);
    if (base.suffix > 0) _ui.imgFameTitle->setPictureName(IconPaths::getFameTitleIcon(base.suffix));
    auto& list = _ui.lvAttribute;
    showNumber(list.blabFightLevel, attr(UPDATE_FIGHT_LEVEL));
    showNumber(list.bloodNumber, attr(UPDATE_MAX_HP));
    showNumber(list.defenseNumber, attr(UPDATE_DEFENSE));
    showNumber(list.attackNumber, attr(UPDATE_ATTACK));
    showNumber(list.charmNumber, base.charm);
    showNumber(list.sweetNumber, base.sweet);
    showNumber(list.killNumber, base.evil);
    showNumber(list.godSuppressValue, attr(GOD_SUPPRESS));
    showNumber(list.godDefenseValue, attr(GOD_DEFENSE));
    const bool hasShield = attr(PLAYER_SHIELD) > 0;
    auto& shield = list.wtShieldAttritute;
    shield->setVisible(hasShield);
    if (hasShield) {
        showNumber(shield.shieldVaule1, attr(UPDATE_MAX_SHIELD));
        // Two rates are added, each in hundredths of a percent: 1500 and 250 give 15 + 2.5 = 17.5
        // percent.
        shield.shieldVaule2->setText(
            numberText(double(attr(SHIELD_DEFEND_RATE)) / PERCENT + double(attr(SHIELD_REDUCE_SCALE)) / PERCENT) + "%");
        // The fixed recovery plus a share of the largest shield, the rate being in
        // ten-thousandths: 200 fixed, a shield of 5000 and a rate of 300 give 200 + 5000 * 300 /
        // 10000 = 350. Multiplying before dividing matters, since in whole numbers 300 / 10000
        // would already be 0.
        showNumber(shield.shieldVaule3,
                   attr(SHIELD_RECOVERY_FIX) + attr(UPDATE_MAX_SHIELD) * attr(SHIELD_RECOVERY_RATE) / 10'000);
    }
    // Passing the stored kind back in fills the open tab with the new player's values without
    // changing the tab; the figure below is redrawn in its stored mode for the same reason.
    refreshElementShow(elementShowType);
    if (showType == Whole) {
        showPlayerWholeEffects();
    } else {
        showPlayerSingleEffects();
    }
    refreshEquipmentView();
}

// Only the labels of the side being shown are filled, so each switch has to come through here and
// not just change the container's state.
void OtherBaseInfoView::refreshElementShow(ElementShowType kind) {
    elementShowType = kind;
    const bool isSpecial = kind == Special;
    _ui.scTabSpcAttribute->setState(isSpecial ? CHOSEN : NOT_CHOSEN);
    _ui.scTabElement->setState(isSpecial ? NOT_CHOSEN : CHOSEN);
    _ui.lvAttribute.scSpecial->setState(kind);
    auto& special = _ui.lvAttribute.scSpecial;
    if (isSpecial) {
        showNumber(special.hedgeNumber, attr(UPDATE_EVADE));
        showNumber(special.critNumber, attr(UPDATE_CRITICAL));
        showNumber(special.ratingNumber, attr(UPDATE_HIT));
        showNumber(special.toughNumber, attr(UPDATE_TENACITY));
        showPercent(special.hurtReduceNumber, UPDATE_REDUCE_DAMAGE);
        showPercent(special.hurtPlusNumber, UPDATE_DEEPEN_DAMAGE);
        // The record holds only what is added to the base ratio: 2500 adds 25 to CRIT_RATIO, which
        // is already in percent and must not be divided.
        special.critHurtNumber->setText(
            numberText(double(attr(UPDATE_CRITICAL_DAMAGE)) / PERCENT + CharacterDefine::CRIT_RATIO) + "%");
        showPercent(special.critReduceNumber, UPDATE_CRITICAL_REDUCE);
        // The level tested is the one in MainPlayData, not that of the looked-up record, so the
        // same player can show these three rows to one viewer and not to another.
        const bool high = MainPlayData::get().getLevel() >= HIGH_ATTRIBUTES_LEVEL;
        for (const auto& row : {special.wtBlock.get(), special.wtSkillhit.get(), special.wtHolyAtk.get()})
            row->setVisible(high);
        showNumber(special.wtBlock.labBlockNumber, attr(BLOCK_PROMT));
        showNumber(special.wtSkillhit.labSkillhitNumber, attr(SKILL_HIT));
        showNumber(special.wtHolyAtk.labHolyAtkNumber, attr(HOLY_ATTACK));
    } else {
        showNumber(special.FreezeAtkNumber, attr(ICE_ACK));
        showNumber(special.FreezeDefNumber, attr(ICE_DEF));
        showNumber(special.FireAtkNumber, attr(FIRE_ACK));
        showNumber(special.FireDefNumber, attr(FIRE_DEF));
        showNumber(special.ThunderAtkNumber, attr(THUNDER_ACK));
        showNumber(special.ThunderDefNumber, attr(THUNDER_DEF));
        showNumber(special.PoisonAtkNumber, attr(POISON_ACK));
        showNumber(special.PoisonDefNumber, attr(POISON_DEF));
    }
    // The two sides differ in content and three rows may have been hidden, so the list has to
    // place its rows again.
    _ui.lvAttribute->requestLayout();
}

void OtherBaseInfoView::refreshEquipmentView() {
    for (int pos = 1; pos <= LookOtherModel::WornPositions; ++pos) {
        // Positions count from 1 and the slots from 0: position 8 is slot 7.
        const auto& slot = _ui.wtEquipment.equip.at(static_cast<std::size_t>(pos - 1));
        slot.selectFrame->setVisible(false);
        // An empty position says which piece belongs there, as the player's own character page does.
        slot.caption->setText(BagDefine::PlayerEquipType2Name(pos));
        // This runs again on each redraw. Without the unbinding, a slot would keep its old click
        // handler when the new player wears nothing there, or gain a second one; the icon's
        // children are destroyed below for a like reason.
        unbindEvent(slot);
        const auto equip = looked().getPlayerEquipOnBodyByPos(pos);
        slot.caption->setVisible(!equip);
        slot.icon->setVisible(static_cast<bool>(equip));
        slot.icon->destroyAllChildren();
        if (equip) {
            // The icon is made from the tid alone and has its own tips turned off, because a click
            // on the slot shows the tips of the worn piece itself, with its gems.
            PropItem::createItem(slot.icon, PropsController::createPropsVo({.itemTid = equip->getTid()}),
                                 {.notTips = true});
            bindEvent(slot, [this, pos] { onSlotClicked(pos); });
        }
        // Strengthening is recorded by position and not by piece, so an empty slot can still show
        // a level. No entry and level 0 both hide the label.
        const auto strengthening = looked().getStrengLevelByPos(pos);
        const int level = strengthening ? strengthening->str : 0;
        slot.blabLevel->setVisible(level > 0);
        slot.blabLevel->setText(fmt::format("+{}", level));
    }
}

void OtherBaseInfoView::onSlotClicked(int pos) {
    // The old frame is hidden before the new one is shown. In the other order, a second click on
    // the same slot would leave it without a frame.
    if (_selectedSlot)
        _ui.wtEquipment.equip.at(static_cast<std::size_t>(*_selectedSlot - 1)).selectFrame->setVisible(false);
    _selectedSlot = pos;
    _ui.wtEquipment.equip.at(static_cast<std::size_t>(pos - 1)).selectFrame->setVisible(true);
    // The piece is looked up at the click and not captured when the handler is bound, so the tips
    // follow the model's present state.
    if (const auto equip = looked().getPlayerEquipOnBodyByPos(pos)) TipController::get().showPlayerEquipTips(equip);
}

void OtherBaseInfoView::onAddFriend() {
    const OtherBaseInfo& base = looked().roleBaseInfo();
    // The messages take the name as markup, so signs in it that look like tags have to be escaped.
    // The friend request below sends the name as it is.
    const std::string name = zel::escapeMarkup(base.name);
    if (FriendController::getModel().getFriendVoByPlayerId(base.id))
        return TipController::get().showMsgOnNode(lang(text::AlreadyFriend, name));
    // Checked after the friend list, so a player found in both gets the friend message. Either hit
    // ends here without a request.
    if (FriendController::getModel().getBlackVoById(base.id))
        return TipController::get().showMsgOnNode(lang(text::PlayerInBlackList, name));
    FriendController::get().addFriend(base.id, base.name);
}

// Takes down both kinds of figure whichever is on show, so the methods that build one need not
// know which mode came before. The handle is reset so that it no longer refers to the removed
// model.
void OtherBaseInfoView::removeFigures() {
    _figure.removeFigure();
    UIModels::removeModelInUI(_whole.get());
    _whole = {};
}

// The mode is stored here and not by the caller, so the button and a later redraw both find the
// figure that is really on show.
void OtherBaseInfoView::showPlayerSingleEffects() {
    showType = DressOnly;
    _ui.wtPlayer.detailText->setText(lang(text::ShowsDressOnly));
    removeFigures();
    _figure = UIUtil::createPlayerFigure(_ui.wtPlayer.figureArea);
    _figure.updateFigure(looked().roleBaseInfo().dress_id);
}

void OtherBaseInfoView::showPlayerWholeEffects() {
    showType = Whole;
    _ui.wtPlayer.detailText->setText(lang(text::ShowsWholeFigure));
    removeFigures();
    _ui.wtPlayer->destroyChild("effectNode");
    const OtherBaseInfo& base = looked().roleBaseInfo();
    const auto& ride = looked().roleRideInfo();
    const auto& wings = looked().roleWingsInfo();
    // Mount and wings come from their own records, which may be absent; they then count as step 0
    // and the figure is built with appearance 0 for them. Dress, weapon and title come from the
    // base record.
    _whole = UIModels::addSceneModelInStage(
        _ui.wtPlayer,
        {.dress = base.dress_id,
         .ride = appearanceOf(ride ? ride->step : 0),
         .weapon = base.weapon,
         .wing = appearanceOf(wings ? wings->step : 0),
         .title_id = base.title},
        WHOLE_FIGURE_PLACE,
        UIModels::stageRoom(*_ui.wtPlayer, {}, _ui.wtPlayer.detailText, UIModels::STAGE_FOOT_MARGIN));
}
