#include "devserver/topics/bag/Consumables.h"

#include <algorithm>

#include "devserver/topics/session/Players.h"
#include "params/items.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/item_data.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace dev {
namespace {

constexpr double HEALING_INTERVAL = 5;
/// One healing gives at most this part of the full health.
constexpr int HEALINGS_TO_FULL = 5;
constexpr int EXP_PILL = 1040003;
constexpr int COPPER_POUCH = 1060005;

std::int64_t parameterOf(const ItemDataRow& item, int position) {
    const auto value = findNth(item.effect_param, position);
    return value ? *value : 0;
}

template <class Pool>
void fillPool(Session& session, std::int64_t amount, std::int64_t capacity) {
    Pool& pool = session.character->kept<Pool>();
    pool.capacity = std::min(capacity, pool.capacity + amount);
    session.send(pool);
}

}  // namespace

Consumables::Consumables(Server& server) : Topic(server), _bag(server.topic<Bag>()) {
    server.on(this, &Consumables::onUseById);
    server.on(this, &Consumables::onUseByTid);
}

void Consumables::onEntry(Session& session) {
    session.send(session.character->kept<SC_PLAYER_DRUG_BAG>());
    session.send(session.character->kept<SC_PET_DRUG_BAG>());
}

void Consumables::onUseById(Session& session, const CS_USE_BY_ID& request) {
    const auto held = Bag::find(*session.character, request.id);
    if (!held || request.count < 1 || request.count > held->count) return;
    const ItemDataRow& item = *ConfigManager::getItemData(held->tid);
    _bag.takenForUse.emit(session, *held);
    _bag.inUse = *held;
    _bag.remove(session, request.id, request.count);
    apply(session, item, request.count, request.choices);
    _bag.inUse.reset();
}

void Consumables::onUseByTid(Session& session, const CS_USE_BY_TID& request) {
    const auto item = ConfigManager::getItemData(request.tid);
    const auto& held = Bag::items(*session.character);
    const auto first = std::ranges::find(held, request.tid, &ItemRecord::tid);
    if (first != held.end()) _bag.inUse = *first;
    if (item && request.count > 0 && _bag.take(session, request.tid, request.count))
        apply(session, *item, request.count, request.choices);
    _bag.inUse.reset();
}

void Consumables::apply(Session& session, const ItemDataRow& item, std::int64_t count,
                        const std::vector<int>& choices) {
    using namespace PropsDefine::PropEffect;
    namespace Currency = BagDefine::VirtualItem;
    const std::int64_t first = parameterOf(item, 1);
    if (item.type == BagDefine::ItemType::Award) {
        openGift(session, item, count, choices);
    } else if (item.effect == Gold) {
        _bag.give(session, first == 1 ? Currency::Gold : Currency::BindGold, parameterOf(item, 2) * count);
    } else if (item.effect == Exp) {
        _server.topic<Players>().setLevel(session, baseData(session).level + 1);
    } else if (item.effect == PlayerBlood) {
        fillPool<SC_PLAYER_DRUG_BAG>(session, first * count, ConfigManager::getSystemParam(param::PlayerBloodCapacity));
    } else if (item.effect == PetBlood) {
        fillPool<SC_PET_DRUG_BAG>(session, first * count, ConfigManager::getSystemParam(param::PetBloodCapacity));
    } else if (item.id == EXP_PILL || item.id == COPPER_POUCH) {
        _bag.give(session, item.id == EXP_PILL ? PropsDefine::IDItemExp : Currency::Copper, first * count);
    }
    _bag.used.emit(session, item, count);
}

void Consumables::openGift(Session& session, const ItemDataRow& item, std::int64_t count,
                           const std::vector<int>& choices) {
    const auto gift = conf(table::gift_data).find(static_cast<int>(parameterOf(item, 1)));
    if (!gift) return;
    std::vector<RewardRecord> rewards = gift->fix_award;
    for (const RewardRecord& choice : gift->choice_list) {
        if (!choices.empty() && choices.front() == choice.tid) rewards.push_back(choice);
    }
    for (RewardRecord& reward : rewards) reward.num *= count;
    _bag.give(session, rewards, BagDefine::SourceType::USE);
    session.send(SC_OPEN_GIFT{item.id, rewards});
}

void Consumables::update(double dt) {
    if (!_healingInterval.passed(dt, HEALING_INTERVAL)) return;
    for (const auto& session : _server.players()) healFromPool(*session);
}

void Consumables::healFromPool(Session& session) {
    const PlayerBaseData& data = baseData(session);
    auto& pool = session.character->kept<SC_PLAYER_DRUG_BAG>();
    const auto healing = std::min<std::int64_t>({pool.capacity, data.max_hp - data.hp, data.max_hp / HEALINGS_TO_FULL});
    if (data.hp <= 0 || healing <= 0) return;
    pool.capacity -= healing;
    session.send(pool);
    _server.topic<Players>().add(session, AttributeConsts::UPDATE_HP, healing);
}

}  // namespace dev
