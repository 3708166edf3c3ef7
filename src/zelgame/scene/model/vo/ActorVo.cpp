/*
 * Keeps an actor's action flags, buffs, camp and titles, and tells listeners about changes through
 * events. These methods alter the state first and dispatch afterwards, so a listener already reads
 * the new value. The buff list holds one entry per id, because an older one is taken out before
 * another goes in.
 */
#include "zelgame/scene/model/vo/ActorVo.h"

#include <algorithm>
#include <utility>

#include "schema/frame.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace {

constexpr int CLIENT_FIGURE_HP = 100;
constexpr int CLIENT_FIGURE_SPEED = 320;
constexpr int CLIENT_FIGURE_MOVE_RATE = 100;

// A template so that it serves both the const and the mutable list.
template <class Buffs>
auto findBuff(Buffs& buffs, int buffId) {
    return std::find_if(buffs.begin(), buffs.end(), [buffId](const auto& buff) { return buff->buffId == buffId; });
}

}  // namespace

void ActorVo::setActionFlags(bool mayMove, bool mayAttack, bool mayBeAttacked) {
    _isMove = mayMove;
    _isAttack = mayAttack;
    _isAttacked = mayBeAttacked;
    dispatchEvent(ObjectEvent::ActionFlagChange{});
}

Ptr<const BuffVo> ActorVo::getBuffVo(int buffId) const {
    const auto found = findBuff(_buffList, buffId);
    return found == _buffList.end() ? nullptr : found->get();
}

void ActorVo::initBuffList(const std::vector<BuffRecord>& records) {
    removeAllBuff();
    for (const BuffRecord& record : records) {
        if (record.buff_id == 0) continue;
        // A repeated id keeps its last record, without an event: ids 5, 7, 5 leave 7 and then the
        // second 5.
        if (const auto listed = findBuff(_buffList, record.buff_id); listed != _buffList.end()) _buffList.erase(listed);
        _buffList.push_back(makeShared<BuffVo>(record));
    }
}

// Replacing a buff dispatches RemoveBuff and then AddBuff, and moves it to the end of the list.
void ActorVo::addBuff(const BuffRecord& record) {
    removeBuff(record.buff_id);
    const auto buff = makeShared<BuffVo>(record);
    _buffList.push_back(buff);
    dispatchEvent(ObjectEvent::AddBuff{buff});
}

// Rewrites the existing object, so those who share it see the new values and its place in the list
// stays. For an unknown id nothing is added and the event carries null.
void ActorVo::updateBuff(const BuffRecord& record) {
    const auto found = findBuff(_buffList, record.buff_id);
    const Shared<BuffVo> buff = found == _buffList.end() ? nullptr : *found;
    if (buff) buff->initByData(record);
    dispatchEvent(ObjectEvent::UpdateBuff{buff});
}

void ActorVo::removeBuff(int buffId) {
    const auto found = findBuff(_buffList, buffId);
    if (found == _buffList.end()) return;
    _buffList.erase(found);
    dispatchEvent(ObjectEvent::RemoveBuff{buffId});
}

// Goes through removeBuff so that each removal is announced, the newest first.
void ActorVo::removeAllBuff() {
    while (!_buffList.empty()) removeBuff(_buffList.back()->buffId);
}

void ActorVo::setCamp(int camp) {
    // The exchange stores the new camp and hands the old one to the event: from 1 to 2, the event
    // carries 1 while getCamp returns 2.
    if (camp != _camp) dispatchEvent(ObjectEvent::CampChange{std::exchange(_camp, camp)});
}

void ActorVo::setTitleList(std::vector<int> titles) {
    _titleList = std::move(titles);
    dispatchEvent(ObjectEvent::TitleChange{});
}

double ActorVo::getVolume() const {
    return ObjectConsts::PlayerVolume * BattleConsts::GRID_LENGTH;
}

int ActorVo::getHurtOffsetY() const {
    const auto frame = ConfigManager::getFrame(getBodyModelId());
    return frame ? frame->hurtEffectOffsetY : 0;
}

// Assigns health directly, without HpChange. A health above 0 keeps isDead false.
void ActorVo::initClientFigure(engine::Vec2 position) {
    setPosition(position);
    _hp = _maxHp = CLIENT_FIGURE_HP;
    _speed = CLIENT_FIGURE_SPEED;
    _moveRate = CLIENT_FIGURE_MOVE_RATE;
}
