/*
 * Builds item records from server data, rewards or plain fields, and keeps the values derived from
 * them current. Whenever random attributes are set, setRandomList stores them, recomputes the
 * fight power and orders those of reborn pet equipment. Server records and clones also get an
 * expiry timer, while items made from rewards or fields get none. The refine queries sum one
 * config table over a range of levels.
 */
#include "zelgame/props/model/vo/PropsVo.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "schema/equip_data.h"
#include "schema/gemstone.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/global/GameData.h"

namespace {

/// What the levels above `from`, up to and with `to`, take.
std::int64_t refineExpBetween(int from, int to) {
    // The range excludes `from` and includes `to`: from 2 to 5 adds rows 3, 4 and 5. With `from`
    // at or above `to` the sum is 0.
    std::int64_t sum = 0;
    for (const RefineLevelRow& row : ConfigManager::getPetRefineLvUpData()) {
        if (row.id > from && row.id <= to) sum += row.jinglian_exp;
    }
    return sum;
}

}  // namespace

Item PropsVo::fromServer(const ItemRecord& record) {
    const auto item = makeShared<PropsVo>(record.tid);
    item->parseServerData(record);
    return item;
}

Item PropsVo::createVoByRewardMsgVo(const RewardRecord& reward) {
    const auto item = createByData({reward.tid, reward.num, reward.bind, reward.deadline});
    item->sex = reward.sex;
    return item;
}

Item PropsVo::createByReward(const RewardRecord& reward) {
    return createByData({reward.tid, reward.num, reward.bind, reward.deadline, reward.color, reward.equip_level});
}

Item PropsVo::createByData(const PropsFields& fields, const std::optional<std::vector<RandomAttr>>& randomAttrs,
                           std::string maker) {
    const auto item = makeShared<PropsVo>(fields.itemTid);
    item->cnt = fields.cnt;
    item->isBind = fields.isBind;
    item->expTime = fields.expTime;
    item->step = fields.step;
    item->level = fields.level;
    item->setPetEquipMaker(std::move(maker));
    // Without attributes setRandomList is not run, so the fight power stays 0 and tips keep
    // showing the template.
    if (randomAttrs) item->setRandomList(*randomAttrs);
    return item;
}

void PropsVo::parseServerData(const ItemRecord& record) {
    // Only the template part is replaced, in place, so that holders of this shared record see the
    // change. It comes first because setRandomList below depends on the item's type.
    static_cast<ItemTemplate&>(*this) = ItemTemplate(record.tid);
    itemId = record.id;
    cnt = record.count;
    pos = record.pos;
    isBind = record.is_bind;
    expTime = record.expired_time;
    strength = record.strength;
    step = record.color;
    power = record.fight;
    level = record.level;
    refineGrade = record.refine_info;
    attrList = record.attr_list;
    source = record.source;
    params = record.params;
    _refineExp = record.refine_exp;
    _refineLevel = record.refine_lv;
    _treasureBoxFlag = record.treasure_box_flag;
    _treasureBoxLotteryCnt = record.treasure_box_times;
    _petEquipMaker = record.create_name;
    setRandomList(record.attr_list);
    // Needs itemId and expTime already set: the event carries the id, and the delay is counted
    // from the expiry.
    addExpTimer();
}

Item PropsVo::clone() const {
    const auto copy = makeShared<PropsVo>(*this);
    copy->cnt = copy->addNum = 0;
    copy->pos = copy->sex = 0;
    copy->isNew = false;
    copy->_petEquipMaker.clear();
    copy->setRandomList(_randomAttr);
    copy->addExpTimer();
    return copy;
}

bool PropsVo::getIsExpired() const {
    return expTime > 0 && expTime <= GameData::get().getServerTime();
}

// Dropping the old timer first lets this be called again after expTime changes, with one timer
// left. An item without a limit, or already expired, gets no timer and so no event.
void PropsVo::addExpTimer() {
    removeExpTimer();
    if (!getIsLimitTime() || getIsExpired()) return;
    const auto secondsLeft = static_cast<double>(expTime - GameData::get().getServerTime());
    game().timerManager().delayToTime({_expiry, [id = itemId] { fireGlobalEvent(Event::BagItemExp{id}); }},
                                      secondsLeft);
}

void PropsVo::setRandomList(std::vector<RandomAttr> attributes) {
    _randomAttr = std::move(attributes);
    equipTipsUseVo = true;
    computeFight();
    if (getType() == BagDefine::ItemType::PetRebornEquip) orderRebornAttrs();
}

void PropsVo::orderRebornAttrs() {
    std::map<int, int> positions;
    for (int position = 1; const int id : configData->destip) {
        if (const auto row = ConfigManager::getPetEquipLuckyAttrData(id)) positions[row->type] = position;
        ++position;
    }
    // A type that the config does not list gets position 0 from the map and sorts ahead of the
    // listed ones, which start at 1. Equal positions keep their incoming order.
    std::ranges::stable_sort(_randomAttr, {}, [&](const RandomAttr& attr) { return positions[attr.type]; });
}

void PropsVo::setGemList(std::vector<int> gems) {
    stone = std::move(EquipGemModel::sortGemList(gems));
}

// Adds the progress within the current level, the cost of the levels already gained and the
// piece's base. At level 2 with 30 gathered, level costs of 100 and 200 and a base of 50, that is
// 380.
std::int64_t PropsVo::getDecomposeExp() const {
    const auto base = ConfigManager::getPetEquipData(itemTid);
    return _refineExp + refineExpBetween(0, _refineLevel) + (base ? base->base_refine_exp : 0);
}

std::int64_t PropsVo::getRefineNeedExpByLevel(int refineLevel) {
    return refineExpBetween(refineLevel - 1, refineLevel);
}

// Counts whole levels up to getMinlv(), which serves as the cap here; it is 0 once the level has
// reached it.
std::int64_t PropsVo::RefineNeedExpByMaxLevel() const {
    return refineExpBetween(_refineLevel, getMinlv());
}
