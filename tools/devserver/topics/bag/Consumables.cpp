#include "devserver/topics/bag/Consumables.h"

#include <algorithm>

#include "devserver/topics/session/Players.h"
#include "params/items.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/dress.h"
#include "schema/item_data.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/changeSex/model/constData/ChangeSexDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace dev {
namespace {

constexpr double HEALING_INTERVAL = 5;
/// One healing gives at most this part of the full health.
constexpr int HEALINGS_TO_FULL = 5;
constexpr int EXP_PILL = 1040003;
constexpr int COPPER_POUCH = 1060005;
/// The companions' skill experience, which their talents are raised with, as a book in the bag.
constexpr int SKILL_EXP_BOOK = 1140001;

std::int64_t parameterOf(const ItemDataRow& item, int position) {
    const auto value = findNth(item.effect_param, position);
    return value ? *value : 0;
}

/// The kinds that the bag uses by rules of their own, whether or not their template allows a plain use.
bool isUsable(const ItemDataRow& item) {
    using namespace BagDefine::ItemType;
    // The sex change takes its item itself, at its NPC.
    if (item.id == ChangeSexDefine::ItemTid) return false;
    return item.is_direct_use > 0 || item.type == GirlCard || item.type == DRESS || item.type == Artifact;
}

/// A dress is worn by the sex that its row names; a dress of the other sex is refused before it leaves the bag.
bool fitsWearer(Session& session, const ItemDataRow& item) {
    if (item.type != BagDefine::ItemType::DRESS) return true;
    const auto dress = ConfigManager::getDress(static_cast<int>(parameterOf(item, 1)));
    return !dress || dress->sex == baseData(session).sex;
}

/// A gift that lets the player choose opens only for one of its choices, which the request names.
bool isChoiceMade(const ItemDataRow& item, const std::vector<int>& choices) {
    if (item.type != BagDefine::ItemType::Award) return true;
    const auto gift = conf(table::gift_data).find(static_cast<int>(parameterOf(item, 1)));
    if (!gift || gift->choice_list.empty()) return true;
    return !choices.empty() &&
           std::ranges::find(gift->choice_list, choices.front(), &RewardRecord::tid) != gift->choice_list.end();
}

/// Potions go into the pool while each finds room for all it holds; how many did.
template <class Pool>
std::int64_t fillPool(Session& session, std::int64_t count, std::int64_t amount, std::int64_t capacity) {
    Pool& pool = session.character->kept<Pool>();
    const std::int64_t fitting = amount > 0 ? std::min(count, floorDiv(capacity - pool.capacity, amount)) : count;
    if (fitting <= 0) return 0;
    pool.capacity = std::min(capacity, pool.capacity + amount * fitting);
    session.send(pool);
    return fitting;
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
    if (_bag.isExpired(*held) && !Bag::isExchangedOnceExpired(held->tid))
        return session.refuse(CS_USE_BY_ID::ID, text::ItemExpired);
    const ItemDataRow& item = *ConfigManager::getItemData(held->tid);
    if (!isUseAllowed(session, item, request.choices, CS_USE_BY_ID::ID)) return;
    _bag.takenForUse.emit(session, *held);
    _bag.inUse = *held;
    _bag.remove(session, request.id, request.count);
    apply(session, item, request.count, request.choices);
    _bag.inUse.reset();
}

void Consumables::onUseByTid(Session& session, const CS_USE_BY_TID& request) {
    const auto item = ConfigManager::getItemData(request.tid);
    if (!item || !isUseAllowed(session, *item, request.choices, CS_USE_BY_TID::ID)) return;
    if (const auto first = _bag.findLasting(*session.character, request.tid)) _bag.inUse = *first;
    if (request.count > 0 && _bag.take(session, request.tid, request.count))
        apply(session, *item, request.count, request.choices);
    _bag.inUse.reset();
}

void Consumables::apply(Session& session, const ItemDataRow& item, std::int64_t count,
                        const std::vector<int>& choices) {
    using namespace PropsDefine::PropEffect;
    namespace Currency = BagDefine::VirtualItem;
    const std::int64_t first = parameterOf(item, 1);
    std::int64_t used = count;
    if (item.type == BagDefine::ItemType::Award) {
        openGift(session, item, count, choices);
    } else if (item.effect == Gold) {
        _bag.give(session, first == 1 ? Currency::Gold : Currency::BindGold, parameterOf(item, 2) * count);
    } else if (item.effect == Exp) {
        // One level for one use, however many the request names; none at the highest level.
        const int level = baseData(session).level;
        _server.topic<Players>().setLevel(session, level + 1);
        used = baseData(session).level > level ? 1 : 0;
    } else if (item.effect == PlayerBlood) {
        used = fillPool<SC_PLAYER_DRUG_BAG>(session, count, first,
                                            ConfigManager::getSystemParam(param::PlayerBloodCapacity));
    } else if (item.effect == PetBlood) {
        used = fillPool<SC_PET_DRUG_BAG>(session, count, first, ConfigManager::getSystemParam(param::PetBloodCapacity));
    } else if (item.id == EXP_PILL || item.id == COPPER_POUCH) {
        _bag.give(session, item.id == EXP_PILL ? PropsDefine::IDItemExp : Currency::Copper, first * count);
    } else if (item.id == SKILL_EXP_BOOK) {
        _server.topic<Players>().add(session, AttributeConsts::EQUIP_SKILL_EXP, first * count);
    }
    if (used < count) _bag.handBack(session, item.id, count - used);
    if (used > 0) _bag.used.emit(session, item, used);
}

bool Consumables::isUseAllowed(Session& session, const ItemDataRow& item, const std::vector<int>& choices,
                               int requestId) {
    if (!isUsable(item) || !isChoiceMade(item, choices)) {
        session.refuse(requestId, text::ItemNotUsable);
        return false;
    }
    if (!fitsWearer(session, item)) {
        session.refuse(requestId, text::DressOfTheOtherSex);
        return false;
    }
    // The level that the item names is the player's to reach before it is used.
    if (item.minlv > baseData(session).level) {
        session.refuse(requestId, text::LevelTooLow);
        return false;
    }
    return true;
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
