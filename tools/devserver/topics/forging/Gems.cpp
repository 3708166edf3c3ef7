/*
 * Keeps the gems set into eight positions of worn gear, with a hole's number being the type of gem
 * it takes. Requests to put on, take off or raise a gem change the character's SC_GEM_STONE_INFO,
 * which is both the stored state and the message sent; sendInfo then goes out and the strength is
 * refreshed. Gems move between this record and the bag, and inlay and raise take from the bag
 * before they write the record. Kills drop level 1 gems and strengthening stones, and addBonuses
 * adds the inlaid gems' attributes to the strength.
 */
#include "devserver/topics/forging/Gems.h"

#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Drops.h"
#include "platform/base/Numbers.h"
#include "schema/gemstone.h"
#include "schema/item_data.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {
namespace {

constexpr int SLOTS = 8;
constexpr int HOLES = 15;
constexpr int ALL_HOLES_LEVEL = 130;
// Three gems of one level are worth one of the next; worthInLevelOne and raise both build on this.
constexpr int GEMS_A_LEVEL = 3;
constexpr double GEM_DROP_CHANCE = 0.08;
constexpr double STONE_DROP_CHANCE = 0.3;
constexpr int STRENGTHENING_STONE = 2030001;

Ptr<const GemstoneRow> gemRow(int tid) {
    return conf(table::gemstone).findFirst(&GemstoneRow::id, tid);
}

/// The templates of a type, level 1 first.
std::vector<int> gemsOfType(int type) {
    std::vector<int> gems;
    // The rows keep the table's order, so the table must list a type's levels upwards from 1
    // without gaps: raise finds a level by its place in this list.
    for (const GemstoneRow& row : conf(table::gemstone)) {
        if (row.type == type) gems.push_back(row.id);
    }
    return gems;
}

// Levels 1, 2, 3 and 4 are worth 1, 3, 9 and 27.
std::int64_t worthInLevelOne(int level) {
    std::int64_t worth = 1;
    for (int step = 1; step < level; ++step) worth *= GEMS_A_LEVEL;
    return worth;
}

/// The gem of a type in a position's list; 0 for none.
int gemOfType(const GemPositionRecord& record, int type) {
    const auto found = std::ranges::find_if(record.stone_list, [type](int tid) {
        const auto row = gemRow(tid);
        return row && row->type == type;
    });
    return found == record.stone_list.end() ? 0 : *found;
}

void setGemOfType(GemPositionRecord& record, int type, int tid) {
    // Removing before adding keeps a position to one gem of a type, which is what lets the type
    // stand for the hole. A tid of 0 leaves the hole empty.
    std::erase_if(record.stone_list, [type](int held) {
        const auto row = gemRow(held);
        return row && row->type == type;
    });
    if (tid != 0) record.stone_list.push_back(tid);
}

}  // namespace

Gems::Gems(Server& server) : Topic(server) {
    server.on(this, &Gems::onPutOn);
    server.on(this, &Gems::onPutOff);
    server.on(this, &Gems::onLevelUp);
    server.topic<Players>().addBonuses.connect({this, &Gems::addBonuses});
    server.topic<Combat>().monsterKilled.connect({this, &Gems::onKilled});
    addGmCommands();
}

void Gems::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("锻造", "宝石套装", "gems 1 5", [this](Session& session, const Gm::Arguments& arguments) {
        // The level is held within 1 to 9; without arguments the command gives three gems of each
        // type at level 1.
        const int level = std::clamp(arguments.get(0, 1), 1, 9);
        for (const GemstoneRow& row : conf(table::gemstone)) {
            if (row.level == level) _server.topic<Bag>().give(session, row.id, arguments.get(1, 3));
        }
    });
    gm.add("锻造", "强化材料", "forgestones 50", [this](Session& session, const Gm::Arguments& arguments) {
        for (const int tid : {2030001, 2030002, 2030003, 2030004, 2030005})
            _server.topic<Bag>().give(session, tid, arguments.get(0, 50));
    });
}

GemPositionRecord& Gems::positionOf(Character& character, int position) {
    auto& list = character.kept<SC_GEM_STONE_INFO>().list;
    // A character without the list gets it on first use, with the positions numbered from 1.
    // Positions are looked up by that number, so a caller must have checked that it lies within 1
    // to 8.
    if (list.size() != SLOTS) {
        list.resize(SLOTS);
        for (int place = 1; GemPositionRecord & record : list) record.pos = place++;
    }
    return nth(list, position);
}

// A gem keeps its hole open; otherwise the worn piece's level opens it.
bool Gems::isHoleOpen(Character& character, int position, int hole) {
    if (gemOfType(positionOf(character, position), hole) != 0) return true;
    for (const ItemRecord& piece : Bag::items(character, Bag::WORN)) {
        const auto item = ConfigManager::getItemData(piece.tid);
        if (!item || item->subtype != position) continue;
        // The first worn piece for the position decides. From this level on its holes are all
        // open, without a look at the table; below it the table needs a row for exactly the
        // piece's level, or the hole stays shut.
        if (item->minlv >= ALL_HOLES_LEVEL) return true;
        const auto opens = conf(table::equip_gem).findFirst(&EquipGemRow::id, item->minlv);
        return opens && std::ranges::find(opens->type, hole) != opens->type.end();
    }
    return false;
}

void Gems::onEntry(Session& session) {
    // Called for its side effect: it builds the list, so that a new character is sent eight empty
    // positions and not an empty list.
    positionOf(*session.character, 1);
    sendInfo(session);
}

void Gems::sendInfo(Session& session) {
    SC_GEM_STONE_INFO& info = session.character->kept<SC_GEM_STONE_INFO>();
    // Summed afresh before each sending, so the changes to the gems need not keep the total up to
    // date.
    info.total_level = 0;
    for (const GemPositionRecord& record : info.list) {
        for (const int tid : record.stone_list) {
            if (const auto row = gemRow(tid)) info.total_level += row->level;
        }
    }
    session.send(info);
}

bool Gems::inlay(Session& session, int position, int tid) {
    const auto row = gemRow(tid);
    if (!row || !isHoleOpen(*session.character, position, row->type)) return false;
    // Taking the gem is the last step that can fail, so a refusal leaves the record untouched and
    // the old gem in its hole.
    if (!_server.topic<Bag>().take(session, tid, 1)) return false;
    GemPositionRecord& record = positionOf(*session.character, position);
    // The old gem must be read and handed back before setGemOfType erases it, or it would be lost.
    if (const int old = gemOfType(record, row->type)) _server.topic<Bag>().give(session, old, 1);
    setGemOfType(record, row->type, tid);
    return true;
}

void Gems::onPutOn(Session& session, const CS_GEM_STONE_PUT_ON& request) {
    if (Progress::refusesClosed(session, FuncId::Gem, CS_GEM_STONE_PUT_ON::ID)) return;
    if (request.pos < 1 || request.pos > SLOTS) return;
    const bool isDone = inlay(session, request.pos, request.tid);
    // The answer goes out on failure as well, with a result of 0; the gems and the strength follow
    // only after a change.
    session.send(SC_GEM_STONE_PUT_ON{.pos = request.pos, .tid = request.tid, .result = isDone ? 1 : 0});
    if (!isDone) return;
    sendInfo(session);
    _server.topic<Players>().refreshStrength(session);
}

void Gems::onPutOff(Session& session, const CS_GEM_STONE_PUT_OFF& request) {
    if (Progress::refusesClosed(session, FuncId::Gem, CS_GEM_STONE_PUT_OFF::ID)) return;
    if (request.pos < 1 || request.pos > SLOTS) return;
    GemPositionRecord& record = positionOf(*session.character, request.pos);
    // The gem must be in this position under the very template asked for. Whether the hole is open
    // is not asked, so a gem comes out even when the piece worn has changed.
    const auto held = std::ranges::find(record.stone_list, request.tid);
    if (held == record.stone_list.end()) return;
    record.stone_list.erase(held);
    _server.topic<Bag>().give(session, request.tid, 1);
    session.send(SC_GEM_STONE_PUT_OFF{.pos = request.pos, .tid = request.tid, .result = 1});
    sendInfo(session);
    _server.topic<Players>().refreshStrength(session);
}

// The inlaid gem counts as one of three; the bag pays the rest from the same type at its level or below.
bool Gems::raise(Session& session, int position, int hole) {
    GemPositionRecord& record = positionOf(*session.character, position);
    const int current = gemOfType(record, hole);
    const auto row = gemRow(current);
    const std::vector<int> ladder = gemsOfType(hole);
    // An empty hole ends here, as does a gem at the top of its type, so a next level is sure to
    // exist below.
    if (!row || row->level >= countOf(ladder)) return false;
    Bag& bag = _server.topic<Bag>();
    // For a level 2 gem this is 2 * 3 = 6. One level 2 gem and four of level 1 in the bag are
    // worth 7, which is enough.
    std::int64_t needed = (GEMS_A_LEVEL - 1) * worthInLevelOne(row->level);
    std::int64_t held = 0;
    for (int level = 1; level <= row->level; ++level)
        held += bag.count(session, nth(ladder, level)) * worthInLevelOne(level);
    // The whole worth is checked before any gem is taken, so a raise that falls short costs
    // nothing.
    if (held < needed) return false;
    // Pays from the highest level down. In the example the level 2 gem covers 3 of the 6, then
    // three of level 1 cover the rest and one stays in the bag. What is left to pay is always a
    // multiple of the level's worth, so the payment comes out exact and no gem is overpaid.
    for (int level = row->level; level >= 1 && needed > 0; --level) {
        const std::int64_t worth = worthInLevelOne(level);
        const std::int64_t taken = std::min(bag.count(session, nth(ladder, level)), (needed + worth - 1) / worth);
        if (taken > 0) bag.take(session, nth(ladder, level), taken);
        needed -= taken * worth;
    }
    setGemOfType(record, hole, nth(ladder, row->level + 1));
    return true;
}

// A stone of 0 fills the empty open holes with the best gem held, then raises what it can.
void Gems::onLevelUp(Session& session, const CS_GEM_STONE_LV_UP& request) {
    if (Progress::refusesClosed(session, FuncId::Gem, CS_GEM_STONE_LV_UP::ID)) return;
    if (request.pos < 1 || request.pos > SLOTS) return;
    bool isChanged = false;
    if (request.stone_tid != 0) {
        const auto row = gemRow(request.stone_tid);
        // The gem named must still be in its hole, so a repeated request that names the gem from
        // before a raise changes nothing.
        isChanged = row && gemOfType(positionOf(*session.character, request.pos), row->type) == request.stone_tid &&
                    raise(session, request.pos, row->type);
    } else {
        for (int hole = 1; hole <= HOLES; ++hole) {
            if (gemOfType(positionOf(*session.character, request.pos), hole) == 0 &&
                isHoleOpen(*session.character, request.pos, hole)) {
                const std::vector<int> ladder = gemsOfType(hole);
                // Walks from the highest level down and tries the first gem the bag holds.
                for (auto tid = ladder.rbegin(); tid != ladder.rend(); ++tid) {
                    if (_server.topic<Bag>().count(session, *tid) > 0) {
                        // The inlay stands first in the condition because it has to run each time;
                        // the other way round, an earlier change would skip it.
                        isChanged = inlay(session, request.pos, *tid) || isChanged;
                        break;
                    }
                }
            }
            while (raise(session, request.pos, hole)) isChanged = true;
        }
    }
    // A request that changed nothing gets no answer.
    if (!isChanged) return;
    sendInfo(session);
    _server.topic<Players>().refreshStrength(session);
}

void Gems::onKilled(Session& session, Actor& monster) {
    // The stone and the gem are rolled separately, so one kill may drop both, either or neither.
    if (_server.random().chance(STONE_DROP_CHANCE))
        _server.topic<Drops>().drop(session, monster, STRENGTHENING_STONE, 1);
    if (_server.random().chance(GEM_DROP_CHANCE)) {
        const int type = _server.random().between(1, 3);
        const std::vector<int> gems = gemsOfType(type);
        if (!gems.empty()) _server.topic<Drops>().drop(session, monster, gems.front(), 1);
    }
}

void Gems::addBonuses(Character& character, Strength& strength) {
    // The gems count by the record alone, whether or not a piece is worn at their position. A
    // character whose list is not built yet adds nothing.
    for (const GemPositionRecord& record : character.kept<SC_GEM_STONE_INFO>().list) {
        for (const int tid : record.stone_list) {
            const auto row = gemRow(tid);
            if (row) strength.add(row->attrs);
        }
    }
}

}  // namespace dev
