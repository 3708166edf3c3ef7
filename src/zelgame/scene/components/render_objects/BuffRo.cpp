/*
 * Plays the effects of buffs and switches on or off what a buff does to its owner. Adding a buff
 * first removes the same id, then starts its lasting effect, its opening effect and its special
 * effect, and last shows a text for the main player. The two maps hold the running effects by buff
 * id. They are drawn on two nodes, the object's own and a back node, which share parent and
 * visibility but not their z order.
 */
#include "zelgame/scene/components/render_objects/BuffRo.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "schema/buff_data.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/view/FlyTextUtil.h"

namespace {

enum BuffAlignment { BUFF_ON_TOP = 1, BUFF_IN_THE_MIDDLE = 2 };
constexpr int BUFF_LAYER_BEHIND = 1;
constexpr int ATTRIBUTE_KIND_RATIO = 1;

}  // namespace

BuffRo::BuffRo(BaseSo& owner) : _backNode(makeShared<engine::Node>()) {
    setOwner(&owner);
}

BuffRo::~BuffRo() {
    _backNode->destroy();
}

void BuffRo::onDestroy() {
    if (const auto owner = actor()) owner->removeShareDamage();
    _effectList.clear();
    _preEffectList.clear();
    _backNode->destroy();
}

Ptr<ActorSo> BuffRo::actor() const {
    return getOwner().as<ActorSo>();
}

void BuffRo::setParent(Ptr<engine::Node> parent, std::optional<int> zOrder) {
    if (isDestroyed()) return;
    BaseRo::setParent(parent, zOrder.value_or(RenderObjectConsts::ZOrders::Buff));
    // The back node is a sibling of the main node and not its child, so it has to be attached,
    // detached and hidden separately. A given z order moves the main node alone.
    if (!parent) return _backNode->removeFromParent(false);
    parent->addChild(_backNode, RenderObjectConsts::ZOrders::BuffBack);
}

void BuffRo::setVisible(bool visible) {
    BaseRo::setVisible(visible);
    _backNode->setVisible(visible);
}

engine::Vec2 BuffRo::getPosWithAlign(int alignment) const {
    const auto owner = actor();
    // Heights count from the owner's origin: with a top of 120 the middle is at 60. Without an
    // actor as owner every alignment gives the origin.
    const float top = owner ? owner->getLocalBoundingBox().top() : 0;
    if (alignment == BUFF_ON_TOP) return {0, top};
    if (alignment == BUFF_IN_THE_MIDDLE) return {0, top / 2};
    return {};
}

Ptr<engine::Node> BuffRo::layerOf(const BuffDataRow& row) const {
    return row.render_layer == BUFF_LAYER_BEHIND ? Ptr<engine::Node>(_backNode) : getNode();
}

bool BuffRo::addBuffEffect(int buffId, double endTime) {
    const auto row = ConfigManager::getBuffData(buffId);
    if (!row || isDestroyed()) return false;
    // On anyone else a lasting effect that already shows keeps further buffs out, the same buff
    // included, and their special effects are not applied. The answer is still true, since false
    // means that the buff has no row. A buff without a lasting effect does not block others, as it
    // never enters the list.
    if (!getOwner()->isMainPlayerType() && !_effectList.empty()) return true;

    // What a buff does to its owner may take these render objects away.
    const auto self = shared_from_this();
    removeBuffEffect(buffId);
    if (isDestroyed()) return true;
    addLastingEffect(buffId, *row);
    addPreEffect(buffId, row->pre_buff_id, row->pre_buff_location);
    applySpecialEffect(buffId, *row, endTime);
    showBuffText(buffId);
    return true;
}

void BuffRo::addLastingEffect(int buffId, const BuffDataRow& row) {
    // The row's buff_id is used as the id of an effect, not of a buff; 0 means there is no lasting
    // effect.
    const auto effect = row.buff_id != 0 ? makeRo<EffectAnimationRo>(row.buff_id) : nullptr;
    if (!effect) return;
    _effectList[buffId] = effect;
    effect->setPosition(getPosWithAlign(row.buff_location));
    effect->setParent(layerOf(row));
    effect->setLoadCallback({this, &BuffRo::rePosAllEffect});
    // Without a repeat time the animation loops. With one it plays once now and once more after
    // each interval: a repeatTime of 2 plays it at 0, 2, 4 and so on.
    effect->playAnimation(Directions::Up, row.repeatTime <= 0);
    if (row.repeatTime <= 0) return;
    // The timer is the effect's, and ends with it.
    EffectAnimationRo& repeated = *effect;
    game().timerManager().addTimer({repeated, [&repeated] { repeated.playAnimation(); }}, row.repeatTime);
}

void BuffRo::removeBuffEffect(int buffId) {
    _effectList.erase(buffId);
    _preEffectList.erase(buffId);
    // Runs even if no effect was held, since a buff without any picture can still have a special
    // effect to take back.
    if (const auto row = ConfigManager::getBuffData(buffId)) undoSpecialEffect(*row);
}

bool BuffRo::addPreEffect(int buffId, int effectId, int alignment, Callback<> onEnd) {
    const auto row = ConfigManager::getBuffData(buffId);
    if (!row || isDestroyed()) return false;
    const auto effect = effectId != 0 ? makeRo<EffectAnimationRo>(effectId) : nullptr;
    if (!effect) {
        // With nothing to play the callback runs at once, so a caller that waits for the end is
        // not left waiting.
        onEnd();
        return true;
    }
    _preEffectList[buffId] = effect;
    effect->setPosition(getPosWithAlign(alignment));
    effect->setParent(layerOf(*row));
    const auto finish = [this, buffId, onEnd] {
        _preEffectList.erase(buffId);
        onEnd();
    };
    effect->playAnimation(Directions::Up, false, {this, finish});
    return true;
}

void BuffRo::rePosAllEffect() {
    for (const auto& [buffId, effect] : _effectList) {
        // An id enters the list only after its row was found, so the row is read here without a
        // check.
        effect->setPosition(getPosWithAlign(ConfigManager::getBuffData(buffId)->buff_location));
    }
}

void BuffRo::replayAllBuffEffect() {
    for (const auto& [buffId, effect] : _effectList) effect->playAnimation(Directions::Up, true);
}

Ptr<EffectAnimationRo> BuffRo::getEffect(int buffId) const {
    const auto effect = findIn(_effectList, buffId);
    return effect ? effect->get() : nullptr;
}

void BuffRo::applySpecialEffect(int buffId, const BuffDataRow& row, double endTime) {
    const auto owner = actor();
    if (!owner) return;
    switch (row.fid) {
        case BattleConsts::BUFF_TYPE_CONTROLLER: return setControl(row.sub_type, true);
        case BattleConsts::BUFF_TYPE_FREEATTACK: {
            // The owner gets the time left, not the moment of the end: an end at 1000 with the
            // server at 990 gives 10. An end already past, or the default of 0, gives 0.
            const double secondsLeft = endTime - static_cast<double>(GameData::get().getServerTime());
            return owner->doFreeAttack({.buffId = buffId, .endTime = std::max(secondsLeft, 0.0)});
        }
        case BattleConsts::BUFF_TYPE_SHAREDAMAGE: return owner->doShareDamage();
        case BattleConsts::BUFF_TYPE_CLOAKING: return owner->doCloaking();
        default: return;
    }
}

// The free attack has no case here, as it was handed its duration when it started.
void BuffRo::undoSpecialEffect(const BuffDataRow& row) {
    const auto owner = actor();
    if (!owner) return;
    switch (row.fid) {
        case BattleConsts::BUFF_TYPE_CONTROLLER: return setControl(row.sub_type, false);
        case BattleConsts::BUFF_TYPE_SHAREDAMAGE: return owner->removeShareDamage();
        case BattleConsts::BUFF_TYPE_CLOAKING: return owner->removeCloaking();
        default: return;
    }
}

void BuffRo::setControl(int control, bool isOn) {
    // Dizziness works on any actor, while the other controls need the main player's record and do
    // nothing to anyone else. Both callers have checked that the owner is an actor, so it is used
    // unchecked here.
    if (control == StateConsts::Dozzy) {
        if (!isOn) return actor()->stopDizzy();
        actor()->doDizzy();
        return;
    }
    const auto player = getOwner()->getVo().as<MainPlayerVo>();
    if (!player) return;
    switch (control) {
        case StateConsts::ForbidSkill: return isOn ? player->addForbidSkill() : player->subForbidSkill();
        case StateConsts::ForbidMove: return isOn ? player->addForbidMove() : player->subForbidMove();
        case StateConsts::ForbidJump: return isOn ? player->addForbidJump() : player->subForbidJump();
        default: return;
    }
}

void BuffRo::showBuffText(int buffId) const {
    // The text is read from the buff's record in the owner's data, so that record has to be there
    // before the effect is added, or no text appears.
    const auto buff = getOwner()->isMainPlayerType() ? actor()->getVo()->getBuffVo(buffId) : nullptr;
    if (!buff) return;
    const auto attack = buff->getAttChangeValue(AttributeConsts::UPDATE_ATTACK);
    // Only a gain in attack gets the attack text; a loss or no change falls back to the buff's
    // general text.
    if (attack && attack->value > 0) {
        FlyTextUtil::createAttackChangeText(attack->value, attack->kind == ATTRIBUTE_KIND_RATIO);
    } else {
        FlyTextUtil::createBuffFlyText(*buff);
    }
}
