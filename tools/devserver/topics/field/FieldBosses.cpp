/*
 * Opens and closes the field bosses by the server's clock, hour by hour, and keeps who has entered
 * each and whether it has fallen. An entry goes through check, which charges nothing, and then
 * admit, which pays and takes the place; bringDown shuts a boss until the next hour. This state
 * sits in _openings under the dungeon id, stamped with the hour's start, so no timer has to clear
 * it: currentOpening passes over an old stamp and openingOf overwrites it. The tickets bought are
 * counted in the character's dungeon saves instead, and update tells the players when the bosses
 * open or close.
 */
#include "devserver/topics/field/FieldBosses.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/StagePanels.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "params/extraterritorialWar.h"
#include "schema/region_boss.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

/// The day's count of tickets bought, kept with the character's dungeons.
constexpr const char* BOUGHT = "fieldBossTickets";

// The price list holds one entry for each purchase, so its length is also the limit of purchases.
std::size_t purchasesOf(const RegionBossRow& row) {
    return row.price.size();
}

}  // namespace

FieldBosses::FieldBosses(Server& server) : Topic(server) {
    server.on(this, &FieldBosses::onBuy);
    addGmCommands();
}

// Rounds down to the full hour: at 7500 this gives 7200, the places are open until 9000 and the
// next refresh is at 10800. The result also serves as the opening's identity in _openings and
// copyOwner.
std::int64_t FieldBosses::openingStart() const {
    const std::int64_t now = _server.wholeNow();
    return now - now % PERIOD;
}

bool FieldBosses::isOpeningTime() const {
    // A forced 1 holds the bosses open and any other value from 0 up holds them closed; the clock
    // counts again once the value is negative.
    if (_forced >= 0) return _forced == 1;
    return _server.wholeNow() % PERIOD < OPEN_SECONDS;
}

std::int64_t FieldBosses::entryEnd() const {
    if (!isOpeningTime()) return 0;
    // Bosses forced open may be past the half hour, where the usual end would already lie behind,
    // so their end is the next full hour.
    return _forced == 1 ? nextRefresh() : openingStart() + OPEN_SECONDS;
}

std::int64_t FieldBosses::nextRefresh() const {
    return openingStart() + PERIOD;
}

FieldBosses::Opening& FieldBosses::openingOf(int dupId) {
    Opening& opening = _openings[dupId];
    // Replacing the whole record drops the entrants and the fall of an earlier hour together. Code
    // that writes to an opening must come through here, or it would write into an old one.
    if (opening.start != openingStart()) opening = {.start = openingStart()};
    return opening;
}

// Null means that nobody has entered and nothing has fallen this hour, so readers take it as an
// untouched opening. Being const, it leaves an old record in place.
const FieldBosses::Opening* FieldBosses::currentOpening(int dupId) const {
    const auto found = _openings.find(dupId);
    return found != _openings.end() && found->second.start == openingStart() ? &found->second : nullptr;
}

bool FieldBosses::isOpen(int dupId) const {
    const Opening* opening = currentOpening(dupId);
    return isOpeningTime() && !(opening && opening->fallen);
}

std::vector<BossParticipantsRecord> FieldBosses::records() const {
    const int places = ConfigManager::getSystemParam(param::FieldBossPlaces);
    std::vector<BossParticipantsRecord> list;
    for (const RegionBossRow& row : conf(table::region_boss).rows()) {
        const Opening* opening = currentOpening(row.dup_id);
        list.push_back({.id = row.dup_id,
                        .is_open = isOpen(row.dup_id) ? 1 : 0,
                        .max_num = places,
                        .enter_num = opening ? static_cast<int>(opening->entered.size()) : 0});
    }
    return list;
}

std::string FieldBosses::copyOwner(int dupId) const {
    // Two players entering in the same hour get the same string and so meet on one copy; the next
    // hour's start changes the string.
    return fmt::format("fieldBoss:{}:{}", dupId, openingStart());
}

std::int64_t& FieldBosses::boughtToday(Session& session, int dupId) const {
    // The count is kept for each boss dungeon separately. The reference reaches into the
    // character's saves, so a caller's increment is the stored change.
    return _server.topic<Dungeons>().savesOf(*session.character).daily(dupId, BOUGHT);
}

bool FieldBosses::hasTickets(Session& session, const RegionBossRow& row) const {
    return _server.topic<Bag>().count(session, row.boss_key) >= row.key_num;
}

std::int64_t FieldBosses::extraPlaceCost(Session& session, const RegionBossRow& row) const {
    std::int64_t cost = row.extra_price;
    // The empty list must be ruled out before the index is worked out, as its size less 1 would
    // wrap around to a huge unsigned number.
    if (!hasTickets(session, row) && !row.price.empty()) {
        const auto next =
            std::min<std::size_t>(static_cast<std::size_t>(boughtToday(session, row.dup_id)), purchasesOf(row) - 1);
        cost += row.price.at(next).cost;
    }
    return cost;
}

FieldBosses::Refusal FieldBosses::check(Session& session, int dupId, bool paysForPlace) const {
    const auto row = ConfigManager::getExtraterritorialBossConfig(dupId);
    if (!row) return NotAFieldBoss;
    if (!isOpen(dupId)) return Closed;
    const Opening* opening = currentOpening(dupId);
    const auto taken = opening ? static_cast<int>(opening->entered.size()) : 0;
    // A player has one place per opening, so a second entry in the same hour is refused even while
    // places are left.
    if (opening && opening->entered.contains(session.character->id())) return Closed;
    if (taken >= ConfigManager::getSystemParam(param::FieldBossPlaces)) return Closed;
    if (paysForPlace) {
        const std::int64_t gold = _server.topic<Players>().get(session, AttributeConsts::UPDATE_GOLD);
        return gold >= extraPlaceCost(session, *row) ? Admitted : TicketsShort;
    }
    // Ordinary entries stop at the lower limit, while paid ones go on to the full one. With limits
    // of 10 and 15, the eleventh player gets in only by paying for the place.
    if (taken >= ConfigManager::getSystemParam(param::FieldBossNormalPlaces)) return Closed;
    return hasTickets(session, *row) ? Admitted : TicketsShort;
}

void FieldBosses::admit(Session& session, int dupId, bool paysForPlace) {
    const auto row = ConfigManager::getExtraterritorialBossConfig(dupId);
    if (!row) return;
    // Read once, as it settles two things below: whether the gold also covered a ticket, which
    // counts as a purchase, and whether tickets leave the bag.
    const bool hasEnough = hasTickets(session, *row);
    if (paysForPlace) {
        // Short of tickets, the place's gold buys the missing ticket too, which the entry uses at once.
        const std::int64_t cost = extraPlaceCost(session, *row);
        // The payment comes before the place is taken, so a failed one leaves the tickets, the
        // count and the opening as they were.
        if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, cost}}, {},
                                        BagDefine::SourceType::EXTRATERRITORIAL_BOSS_TICKET)) {
            return;
        }
        std::int64_t& bought = boughtToday(session, dupId);
        // A ticket bought along with a place uses up one of the purchases that onBuy allows. The
        // count stops at the list's length, after which further places go on paying the last
        // price.
        if (!hasEnough && bought < static_cast<std::int64_t>(purchasesOf(*row))) ++bought;
    }
    // Tickets held are used for an extra place too, on top of its gold.
    if (hasEnough) _server.topic<Bag>().take(session, row->boss_key, row->key_num);
    openingOf(dupId).entered.insert(session.character->id());
    session.send(panelFor(session));
    tellEveryone();
}

void FieldBosses::bringDown(int dupId) {
    // The entrants stay in the record, so records still counts them after the fall.
    openingOf(dupId).fallen = true;
    tellEveryone();
}

void FieldBosses::onBuy(Session& session, const CS_DUP_REGION_BUY& request) {
    const auto row = ConfigManager::getExtraterritorialBossConfig(request.dup_id);
    if (!row) return;
    // The bosses' tickets are the field's, and open with it as its dungeons' do.
    if (Progress::refusesClosed(session, FuncId::ExtraterritorialWar, CS_DUP_REGION_BUY::ID)) return;
    std::int64_t& bought = boughtToday(session, row->dup_id);
    // This check also keeps the index below in range: the count before the purchase is the
    // position of its price, 0 for the first.
    if (bought >= static_cast<std::int64_t>(purchasesOf(*row))) return;
    const int cost = row->price.at(static_cast<std::size_t>(bought)).cost;
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, cost}}, {{.tid = row->boss_key, .num = 1}},
                                    BagDefine::SourceType::EXTRATERRITORIAL_BOSS_TICKET)) {
        return session.refuse(CS_DUP_REGION_BUY::ID, text::NotEnoughGold);
    }
    // Counted after the payment went through, so a refused purchase does not move the player on to
    // the next price.
    ++bought;
    session.send(SC_DUP_REGION_BUY{static_cast<int>(bought)});
    session.send(panelFor(session));
    // As after a field dungeon's ticket: the ticket windows redraw on the region panel.
    _server.topic<StagePanels>().sendRegionPanel(session);
}

SC_DUP_MULTI_REGION_PANEL FieldBosses::panelFor(Session& session) const {
    SC_DUP_MULTI_REGION_PANEL panel;
    // The end follows the clock and is the same for every boss, 0 while they are closed. That a
    // boss has fallen is told by records, not here.
    const std::int64_t until = entryEnd();
    for (const RegionBossRow& row : conf(table::region_boss).rows()) {
        const Opening* opening = currentOpening(row.dup_id);
        const bool entered = opening && opening->entered.contains(session.character->id());
        panel.ticket_list.push_back(
            {.dup_id = row.dup_id, .times = static_cast<int>(boughtToday(session, row.dup_id))});
        panel.limit_list.push_back({.dup_id = row.dup_id, .timestamp = until});
        panel.entered_list.push_back({.dup_id = row.dup_id, .is_entered = entered ? 1 : 0});
    }
    return panel;
}

void FieldBosses::onEntry(Session& session) {
    session.send(panelFor(session));
}

void FieldBosses::tellEveryone() {
    for (const auto& session : _server.players()) session->send(SC_REFRESH_BOSS{records()});
}

void FieldBosses::update(double) {
    // Compares with the state last announced, so the news goes out once at each change and not on
    // every tick. A server started in the open half hour announces on its first update, as
    // _wereOpen begins as false.
    if (isOpeningTime() != _wereOpen) announce();
}

void FieldBosses::announce() {
    // Stored here and not in update, so that a GM command, which calls this directly, is not
    // announced again on the next tick.
    _wereOpen = isOpeningTime();
    for (const auto& session : _server.players()) {
        // The refresh is told as it comes, which the client's reminder follows; a close tells only the bosses' state.
        if (_wereOpen) session->send(SC_NEXT_BOSS_TIME{nextRefresh()});
        session->send(SC_REFRESH_BOSS{records()});
        session->send(panelFor(*session));
    }
}

void FieldBosses::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("域外战场", "首领开启（1 开，0 关，-1 随时钟）", "fieldboss 1",
           [this](Session&, const Gm::Arguments& arguments) {
               // Without an argument the command hands the bosses back to the clock.
               _forced = arguments.get(0, -1);
               announce();
           });
}

}  // namespace dev
