/*
 * Turns kills into ground drops and picked-up drops into bag items. The constructor subscribes to
 * both signals. onKilled() decides what falls and hands it to Drops, and nothing reaches the bag
 * until pickedUp fires, when the item goes to Bag. The only state kept here is the character's
 * kill counter.
 */
#include "devserver/topics/bag/Loot.h"

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Drops.h"
#include "schema/item_data.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace dev {
namespace {

struct LootChance {
    int tid;
    std::int64_t count;
    double chance;
};

// Each row is rolled by itself, so one kill may leave several of these or none. An ordinary
// monster leaves none in 0.6 * 0.88 * 0.9 * 0.92 * 0.97, about 42% of kills.
constexpr LootChance COMMON_LOOT[] = {{BagDefine::VirtualItem::Copper, 120, 0.4},
                                      {5050001, 1, 0.12},
                                      {2030001, 1, 0.1},
                                      {2050001, 1, 0.08},
                                      {10010002, 1, 0.03}};
constexpr double EQUIPMENT_CHANCE = 0.2;
/// Every hunter's first kill leaves it.
constexpr int FIRST_SWORD = 26010002;

}  // namespace

Loot::Loot(Server& server) : Topic(server) {
    server.topic<Combat>().monsterKilled.connect({this, &Loot::onKilled});
    server.topic<Drops>().pickedUp.connect({this, [this](Session& session, int tid, std::int64_t count) {
                                                // Not as a `Drop`, which the client would lay on the ground again.
                                                _server.topic<Bag>().give(session, tid, count, 0);
                                            }});
}

void Loot::onKilled(Session& session, Actor& monster) {
    Drops& drops = _server.topic<Drops>();
    // The counter rises on every kill, but only the first reads 0. That kill leaves the sword
    // alone, even when the monster is a boss.
    if (session.character->number("lootedKills")++ == 0) {
        drops.drop(session, monster, FIRST_SWORD, 1);
        return;
    }
    const bool isBoss = monster.as<MapMonsterRecord>()->type == BattleConsts::MONSTER_TYPE_BOSS;
    for (const LootChance& loot : COMMON_LOOT) {
        if (isBoss || _server.random().chance(loot.chance)) drops.drop(session, monster, loot.tid, loot.count);
    }
    // A boss skips this roll as it skips those above, so it leaves every common row and a piece if
    // one fits.
    if (!isBoss && !_server.random().chance(EQUIPMENT_CHANCE)) return;
    if (const int piece = pickEquipment(baseData(session).level)) drops.drop(session, monster, piece, 1);
}

int Loot::pickEquipment(int level) {
    std::vector<int> pieces;
    for (const ItemDataRow& row : ConfigManager::getItemData()) {
        if (row.type == BagDefine::ItemType::PlayerEquip && row.minlv <= level) pieces.push_back(row.id);
    }
    return pieces.empty() ? 0 : _server.random().pick(pieces);
}

}  // namespace dev
