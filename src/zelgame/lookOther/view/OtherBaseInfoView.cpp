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
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/common/AttributeLines.h"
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
constexpr float WHOLE_MODEL_X = RankDefine::WholeModelOffsetX - 15;
constexpr float WHOLE_MODEL_Y = 60;
constexpr double PERCENT = 100;
constexpr int CHOSEN = 0;
constexpr int NOT_CHOSEN = 1;

LookOtherModel& looked() {
    return LookOtherController::getModel();
}

std::int64_t attr(int id) {
    return looked().getAttrByKey(id);
}

std::string whole(std::int64_t value) {
    return std::to_string(value);
}

std::string percentOf(double hundredths) {
    return numberText(hundredths / PERCENT) + "%";
}

AttributeLine lineOf(int id, std::string value) {
    return {.caption = getAttrDes(id), .value = std::move(value)};
}

void fill(const auto& rows, const std::vector<AttributeLine>& lines) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index]->setVisible(index < lines.size());
        if (index >= lines.size()) continue;
        rows[index].caption->setText(lines[index].caption);
        rows[index].value->setText(lines[index].value);
        rows[index].gain->setVisible(false);
    }
}

int appearanceOf(int step) {
    return step > 0 ? APPEARANCE_BASE + step : 0;
}

}  // namespace

void OtherBaseInfoView::bindAllEvents() {
    bindEvent(_ui.btnAdd, &OtherBaseInfoView::onAddFriend);
    bindEvent(_ui.btnScene, [this] {
        if (showType == Whole) return showPlayerSingleEffects();
        showPlayerWholeEffects();
    });
    bindEvent(_ui.imgArtifactBg, [] { ForgingController::get().openStrengShowView(looked().roleBaseInfo().eq_str); });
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
    _ui.labBlock->setText(lang(text::AttrBlock));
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
    _ui.imgFameTitle->setVisible(base.suffix > 0);
    if (base.suffix > 0) _ui.imgFameTitle->setPictureName(IconPaths::getFameTitleIcon(base.suffix));
    fill(_ui.lvAttribute.line, {lineOf(UPDATE_FIGHT_LEVEL, whole(attr(UPDATE_FIGHT_LEVEL))),
                                lineOf(UPDATE_MAX_HP, whole(attr(UPDATE_MAX_HP))),
                                lineOf(UPDATE_DEFENSE, whole(attr(UPDATE_DEFENSE))),
                                lineOf(UPDATE_ATTACK, whole(attr(UPDATE_ATTACK))),
                                {.caption = "魅力", .value = whole(base.charm)},
                                {.caption = "甜蜜", .value = whole(base.sweet)},
                                {.caption = "杀戮", .value = whole(base.evil)},
                                lineOf(GOD_SUPPRESS, whole(attr(GOD_SUPPRESS))),
                                lineOf(GOD_DEFENSE, whole(attr(GOD_DEFENSE)))});
    const bool hasShield = attr(PLAYER_SHIELD) > 0;
    _ui.lvAttribute.wtShieldAttritute->setVisible(hasShield);
    if (hasShield) {
        const double share = double(attr(SHIELD_DEFEND_RATE)) + double(attr(SHIELD_REDUCE_SCALE));
        const std::int64_t recovered =
            attr(SHIELD_RECOVERY_FIX) + attr(UPDATE_MAX_SHIELD) * attr(SHIELD_RECOVERY_RATE) / 10'000;
        fill(_ui.lvAttribute.wtShieldAttritute.shield,
             {{.caption = "护盾上限", .value = whole(attr(UPDATE_MAX_SHIELD))},
              {.caption = "护盾恢复", .value = percentOf(share)},
              {.caption = "护盾值", .value = whole(recovered)}});
    }
    refreshElementShow(elementShowType);
    if (showType == Whole) {
        showPlayerWholeEffects();
    } else {
        showPlayerSingleEffects();
    }
    refreshEquipmentView();
}

void OtherBaseInfoView::refreshElementShow(ElementShowType kind) {
    elementShowType = kind;
    const bool isSpecial = kind == Special;
    _ui.scTabSpcAttribute->setState(isSpecial ? CHOSEN : NOT_CHOSEN);
    _ui.scTabElement->setState(isSpecial ? NOT_CHOSEN : CHOSEN);
    _ui.lvAttribute.scSpecial->setState(kind);
    if (isSpecial) {
        std::vector<AttributeLine> lines{
            lineOf(UPDATE_EVADE, whole(attr(UPDATE_EVADE))),
            lineOf(UPDATE_CRITICAL, whole(attr(UPDATE_CRITICAL))),
            lineOf(UPDATE_HIT, whole(attr(UPDATE_HIT))),
            lineOf(UPDATE_TENACITY, whole(attr(UPDATE_TENACITY))),
            lineOf(UPDATE_REDUCE_DAMAGE, percentOf(double(attr(UPDATE_REDUCE_DAMAGE)))),
            lineOf(UPDATE_DEEPEN_DAMAGE, percentOf(double(attr(UPDATE_DEEPEN_DAMAGE)))),
            lineOf(UPDATE_CRITICAL_DAMAGE,
                   numberText(double(attr(UPDATE_CRITICAL_DAMAGE)) / PERCENT + CharacterDefine::CRIT_RATIO) + "%"),
            lineOf(UPDATE_CRITICAL_REDUCE, percentOf(double(attr(UPDATE_CRITICAL_REDUCE))))};
        if (MainPlayData::get().getLevel() >= HIGH_ATTRIBUTES_LEVEL) {
            lines.push_back(lineOf(BLOCK_PROMT, whole(attr(BLOCK_PROMT))));
            lines.push_back(lineOf(SKILL_HIT, whole(attr(SKILL_HIT))));
            lines.push_back(lineOf(HOLY_ATTACK, whole(attr(HOLY_ATTACK))));
        }
        fill(_ui.lvAttribute.scSpecial.special, lines);
    } else {
        std::vector<AttributeLine> lines;
        for (const int id : {ICE_ACK, ICE_DEF, FIRE_ACK, FIRE_DEF, THUNDER_ACK, THUNDER_DEF, POISON_ACK, POISON_DEF})
            lines.push_back(lineOf(id, whole(attr(id))));
        fill(_ui.lvAttribute.scSpecial.element, lines);
    }
}

void OtherBaseInfoView::refreshEquipmentView() {
    for (int pos = 1; pos <= LookOtherModel::WornPositions; ++pos) {
        const auto& slot = _ui.wtEquipment.equip.at(static_cast<std::size_t>(pos - 1));
        slot.selectFrame->setVisible(false);
        unbindEvent(slot);
        const auto equip = looked().getPlayerEquipOnBodyByPos(pos);
        slot.icon->setVisible(static_cast<bool>(equip));
        slot.icon->destroyAllChildren();
        if (equip) {
            PropItem::createItem(slot.icon, PropsController::createPropsVo({.itemTid = equip->getTid()}),
                                 {.notTips = true});
            bindEvent(slot, [this, pos] { onSlotClicked(pos); });
        }
        const auto strengthening = looked().getStrengLevelByPos(pos);
        const int level = strengthening ? strengthening->str : 0;
        slot.blabLevel->setVisible(level > 0);
        slot.blabLevel->setText(fmt::format("+{}", level));
    }
}

void OtherBaseInfoView::onSlotClicked(int pos) {
    if (_selectedSlot)
        _ui.wtEquipment.equip.at(static_cast<std::size_t>(*_selectedSlot - 1)).selectFrame->setVisible(false);
    _selectedSlot = pos;
    _ui.wtEquipment.equip.at(static_cast<std::size_t>(pos - 1)).selectFrame->setVisible(true);
    if (const auto equip = looked().getPlayerEquipOnBodyByPos(pos)) TipController::get().showPlayerEquipTips(equip);
}

void OtherBaseInfoView::onAddFriend() {
    const OtherBaseInfo& base = looked().roleBaseInfo();
    const std::string name = zel::escapeMarkup(base.name);
    if (FriendController::getModel().getFriendVoByPlayerId(base.id))
        return TipController::get().showMsgOnNode(lang(text::AlreadyFriend, name));
    if (FriendController::getModel().getBlackVoById(base.id))
        return TipController::get().showMsgOnNode(lang(text::PlayerInBlackList, name));
    FriendController::get().addFriend(base.id, base.name);
}

void OtherBaseInfoView::removeFigures() {
    _figure.removeFigure();
    UIModels::removeModelInUI(_whole.get());
    _whole = {};
}

void OtherBaseInfoView::showPlayerSingleEffects() {
    showType = DressOnly;
    _ui.wtPlayer.detailText->setText(lang(text::ShowsDressOnly));
    removeFigures();
    _figure = UIUtil::createPlayerFigure(_ui.wtPlayer);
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
    _whole = UIModels::addSceneModelInUI(_ui.wtPlayer,
                                         {.dress = base.dress_id,
                                          .ride = appearanceOf(ride ? ride->step : 0),
                                          .weapon = base.weapon,
                                          .wing = appearanceOf(wings ? wings->step : 0),
                                          .title_id = base.title},
                                         {WHOLE_MODEL_X, WHOLE_MODEL_Y});
}
