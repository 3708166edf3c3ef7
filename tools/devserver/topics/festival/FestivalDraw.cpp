/*
 * Turns gold spent into draw chances, spends each chance on one of nine face-down cards, and pays
 * awards by the total of draws. Progress lives in the character's numbered keys: onGoldSpent
 * raises the chances, and onDraw takes one, picks a pool entry by weight, notes it under the
 * card's key, gives the item and logs it. drawPanelOf rebuilds the client's panel from those keys,
 * so a handler changes them first and builds its answer after. The pool, the awards and the shared
 * log belong to the server and are the same for all players.
 */
#include <algorithm>

#include <fmt/format.h>

#include "devserver/server/Draws.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/festival/Festival.h"
#include "devserver/topics/operate/OperateActivities.h"
#include "devserver/topics/session/Players.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace dev {
namespace {

using namespace OperateActivityDefine;

/// Texts of the refusals.
constexpr int CARD_OPEN = 32152;
constexpr int NO_CHANCE = 32005;
constexpr int ALREADY_CLAIMED = 1352;
constexpr int NOT_REACHED = 7151;
constexpr int CARDS = 9;
constexpr int LOG_KEPT = 20;

std::string cardKey(int position) {
    return fmt::format("festival/card/{}", position);
}

/// What the player has spent of gold and of bound gold while the draw ran, which its page shows.
constexpr const char* SPENT_GOLD = "festival/drawgold";
constexpr const char* SPENT_BIND_GOLD = "festival/drawbindgold";

}  // namespace

// Clears the cards alone. Chances and the total of draws run on from one deal to the next, which
// is how an award can need more than nine draws.
void Festival::dealCards(Character& character) {
    for (int position = 1; position <= CARDS; ++position) character.number(cardKey(position)) = 0;
}

void Festival::resetDraws(Character& character) {
    dealCards(character);
    // A claim is marked under the number of draws the award needs, not its place in the list, so
    // the marks stay with their awards when the file reorders them.
    for (const DrawAward& award : _drawAwards)
        character.number(fmt::format("festival/drawaward/{}", award.needTimes)) = 0;
    for (const char* key : {"festival/draws", "festival/drawn", "festival/drawspent", SPENT_GOLD, SPENT_BIND_GOLD})
        character.number(key) = 0;
    character.kept<SC_SEND_FESTIVAL_DRAW_LOG>() = {};
}

// A card holds its entry of the pool, from 1, once turned; 0 while it lies face down.
SC_SEND_FESTIVAL_DRAW_PANEL Festival::drawPanelOf(Character& character) const {
    SC_SEND_FESTIVAL_DRAW_PANEL panel{.draws_left = static_cast<int>(character.number("festival/draws")),
                                      .gold = character.number(SPENT_GOLD),
                                      .bind_gold = character.number(SPENT_BIND_GOLD),
                                      .total_draws = static_cast<int>(character.number("festival/drawn")),
                                      .gold_per_chance = _goldPerChance};
    for (int position = 1; position <= CARDS; ++position) {
        // A face-down card holds 0, for which the pool has no entry, so it is left out and the
        // panel lists turned cards only.
        const auto entry = findNth(_pool, character.number(cardKey(position)));
        if (!entry) continue;
        panel.cards.push_back(
            {.pos = position, .item_tid = entry->item.tid, .item_num = entry->item.num, .item_bind = entry->item.bind});
    }
    for (const DrawAward& award : _drawAwards) {
        const bool isClaimed = character.number(fmt::format("festival/drawaward/{}", award.needTimes)) != 0;
        // The claim is tested before the count, so a claimed award stays claimed whatever the
        // total. With 12 draws, an unclaimed award needing 10 can be taken and one needing 20
        // cannot.
        const int state = isClaimed                              ? AwardClaimState::AlreadyGot
                          : panel.total_draws >= award.needTimes ? AwardClaimState::CanGet
                                                                 : AwardClaimState::CanNotGet;
        panel.acc_awards.push_back({.need_times = award.needTimes, .state = state, .items = award.items});
    }
    return panel;
}

void Festival::onGoldSpent(Session& session, int attribute, std::int64_t amount) {
    const bool isGold = attribute == AttributeConsts::UPDATE_GOLD || attribute == AttributeConsts::UPDATE_BIND_GOLD;
    // The test of the rate also guards the division and the remainder below against a rate of 0.
    if (!isGold || !_server.topic<OperateActivities>().openRecord(TypeFestivalDraw) || _goldPerChance <= 0) return;
    Character& character = *session.character;
    character.number(attribute == AttributeConsts::UPDATE_GOLD ? SPENT_GOLD : SPENT_BIND_GOLD) += amount;
    // Holds the gold not yet turned into a chance, gold and bound gold together. The reference is
    // used across another call of number, so it has to stay valid when a key is added.
    std::int64_t& spent = character.number("festival/drawspent");
    spent += amount;
    // At 100 gold a chance, with 70 left over from before, spending 250 makes 320: three chances
    // are added and 20 is carried to the next spending.
    character.number("festival/draws") += spent / _goldPerChance;
    spent %= _goldPerChance;
    session.send(drawPanelOf(character));
}

void Festival::onDraw(Session& session, const CS_FESTIVAL_DRAW& request) {
    constexpr int ID = CS_FESTIVAL_DRAW::ID;
    Character& character = *session.character;
    if (!isOpen(session, TypeFestivalDraw) || _pool.empty()) return session.refuse(ID, NOT_OPEN);
    // The range is tested first, so a position outside 1 to 9 is not looked up as a card. It gets
    // the same refusal as a card already turned.
    if (request.pos < 1 || request.pos > CARDS || character.number(cardKey(request.pos)) != 0)
        return session.refuse(ID, CARD_OPEN);
    if (character.number("festival/draws") <= 0) return session.refuse(ID, NO_CHANCE);
    // Weights are listed in the pool's order, so the position drawn, counted from 1, points
    // straight into the pool.
    std::vector<int> weights;
    for (const PoolEntry& entry : _pool) weights.push_back(entry.weight);
    // Every weight 0 draws the first entry.
    const int drawn = drawByWeight(_server.random(), weights).value_or(1);
    const PoolEntry& entry = nth(_pool, drawn);
    --character.number("festival/draws");
    ++character.number("festival/drawn");
    // The card keeps the position in the pool and not the item, and being at least 1 it also marks
    // the card as turned.
    character.number(cardKey(request.pos)) = drawn;
    _server.topic<Bag>().give(session, {entry.item}, BagDefine::SourceType::USE);
    logDraw(session, entry.item, entry.isRare);
    session.send(SC_FESTIVAL_DRAW{.pos = request.pos,
                                  .item_tid = entry.item.tid,
                                  .item_num = entry.item.num,
                                  .item_bind = entry.item.bind,
                                  .isHearsay = entry.isRare ? 1 : 0});
    // The ninth card was already named in the answer above, so all nine can be cleared here
    // without the client missing it.
    bool isAllOpen = true;
    for (int position = 1; position <= CARDS; ++position)
        isAllOpen = isAllOpen && character.number(cardKey(position)) != 0;
    // The panel after the ninth card deals anew: it names no card.
    if (isAllOpen) dealCards(character);
    session.send(drawPanelOf(character));
}

// The player's own log is saved with him, with the ids of an earlier run of the server, which counts from 1 again: a
// new record takes an id above his last, which his client has seen, so that it is not dropped as seen.
void Festival::logDraw(Session& session, const RewardRecord& item, bool isRare) {
    auto& own = session.character->kept<SC_SEND_FESTIVAL_DRAW_LOG>().personal;
    // If the server's next id is 5 and the player's last record has 40, the new one takes 41 and
    // the server goes on from 42. Ids therefore keep rising in both logs, though with gaps.
    const int id = std::max(_nextLogId, own.empty() ? 0 : own.back().id + 1);
    _nextLogId = id + 1;
    const FestivalDrawLog record{.id = id,
                                 .time = _server.wholeNow(),
                                 .player_name = baseData(session).name,
                                 .item_tid = item.tid,
                                 .item_num = item.num};
    own.push_back(record);
    // One record is added at a time, so dropping the oldest one is enough to hold the limit.
    if (std::ssize(own) > LOG_KEPT) own.erase(own.begin());
    if (!isRare) return;
    _serverLog.push_back(record);
    if (std::ssize(_serverLog) > LOG_KEPT) _serverLog.erase(_serverLog.begin());
}

void Festival::onDrawAward(Session& session, const CS_FESTIVAL_DRAW_AWARD& request) {
    constexpr int ID = CS_FESTIVAL_DRAW_AWARD::ID;
    const auto award = std::ranges::find(_drawAwards, request.need_times, &DrawAward::needTimes);
    Character& character = *session.character;
    // The award is known to exist only after this test, so the claim's key is built from it below
    // and not before.
    if (!isOpen(session, TypeFestivalDraw) || award == _drawAwards.end()) return session.refuse(ID, NOT_OPEN);
    std::int64_t& claimed = character.number(fmt::format("festival/drawaward/{}", award->needTimes));
    if (claimed != 0) return session.refuse(ID, ALREADY_CLAIMED);
    if (character.number("festival/drawn") < award->needTimes) return session.refuse(ID, NOT_REACHED);
    // Marked before the answer is built, since drawPanelOf reads the mark and would otherwise
    // still offer the award.
    claimed = 1;
    _server.topic<Bag>().give(session, award->items, BagDefine::SourceType::USE);
    session.send(SC_FESTIVAL_DRAW_AWARD{.acc_awards = drawPanelOf(character).acc_awards});
}

void Festival::onDrawLog(Session& session, const CS_SEND_FESTIVAL_DRAW_LOG&) {
    session.send(SC_SEND_FESTIVAL_DRAW_LOG{.personal = session.character->kept<SC_SEND_FESTIVAL_DRAW_LOG>().personal,
                                           .server = _serverLog});
}

// Sends the items alone; weights and rarity stay on the server.
void Festival::onShowPool(Session& session, const CS_SHOW_FESTIVAL_DRAW&) {
    std::vector<RewardRecord> pool;
    for (const PoolEntry& entry : _pool) pool.push_back(entry.item);
    session.send(SC_SHOW_FESTIVAL_DRAW{.pool = pool});
}

}  // namespace dev
