/*
 * Runs two auctions, one for guild members and one for everybody, through a repeating cycle of
 * states. update() drives the cycle through moveTo(), which settles an auction that leaves Open,
 * restocks an empty one and tells the players. A bid is paid when it is made, so the gold of
 * standing bids sits in the lots until it is refunded or the lot is sold. Guild sales fill _pool,
 * which payDividend() shares out by level rank soon after the guild auction ends. Lots, records,
 * pool and times are saved together, and load() must run before the constructor decides whether to
 * start a first round.
 */
#include "devserver/topics/auction/Auctions.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/SavedFile.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/mail/Mail.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr auto STORE_FILE = "auctions.store";
// The two values that a request's buy_type may have: a bid by one step, or buying the lot at its
// top price.
constexpr int BID = 0;
constexpr int PURCHASE = 1;
constexpr int RECORD_PAGE = 10;
constexpr std::int64_t SCORE_A_LEVEL = 100;
// Rates are parts of this number: 3000 is 30 percent of the pool. The ten ranks together come to
// 9500, so at least 5 percent stays in the pool for the next round.
constexpr std::int64_t RATE_BASE = 10000;
/// After the guild auction's open state ends, the dividend follows.
constexpr std::int64_t DIVIDEND_DELAY = 60;
constexpr double SAVE_SECONDS = 10;

// How long each state lasts, in seconds.
constexpr std::array<std::int64_t, 4> STATE_SECONDS{300, 60, 600, 60};

/// The dividend rate of each rank, from the first; they add up to less than the whole pool.
constexpr std::array<int, 10> RANK_RATES{3000, 2000, 1500, 1000, 500, 300, 300, 300, 300, 300};

// The texts of the refusals.
constexpr int NOT_OPEN_TEXT = 51022;
constexpr int GOLD_SHORT_TEXT = 60138;
constexpr int LOT_GONE_TEXT = 60230;
constexpr int PRICE_CHANGED_TEXT = 60231;
constexpr int GUILD_ONLY_TEXT = 60232;
/// The console's answer to an auction command for a kind that there is not.
constexpr const char* ONE_OF_THE_KINDS = "种类须为0（帮派拍卖）或1（全服拍卖）";

// A field that the row lacks takes the default given here. The owner "0" means that no one has
// bid, which settle(), restock() and heldGold() test for. The index isn't set here, since
// restock() numbers the lots.
AuctionLotRecord lotOf(const nlohmann::json& row) {
    return {.item_tid = row.value("item", std::string()),
            .num = row.value("num", 1),
            .min_price = row.value("min", std::int64_t{0}),
            .max_price = row.value("max", std::int64_t{0}),
            .incr_price = row.value("step", std::int64_t{1}),
            .cur_owner = "0",
            .bind = row.value("bind", 0),
            .ranking_weight = row.value("weight", 0)};
}

std::vector<AuctionLotRecord> lotsOf(const nlohmann::json& rows) {
    std::vector<AuctionLotRecord> lots;
    for (const auto& row : rows) lots.push_back(lotOf(row));
    return lots;
}

// An id that isn't a number becomes 0 instead of throwing; restock() then looks that up like any
// other and passes over a lot without an item row.
int tidOf(const AuctionLotRecord& lot) {
    return static_cast<int>(parseInteger(lot.item_tid).value_or(0));
}

}  // namespace

Auctions::Auctions(Server& server) : Topic(server) {
    // The stock has to be read before the moveTo() calls below, because they restock from it.
    const auto data = readDataFile("auction_lots.json");
    _stock["guild"] = lotsOf(data.at("guild"));
    _stock["server"] = lotsOf(data.at("server"));
    for (const auto& [station, rows] : data.at("previews").items())
        _previews[static_cast<int>(parseInteger(station).value_or(0))] = lotsOf(rows);
    server.on(this, &Auctions::onInfo);
    server.on(this, &Auctions::onBid);
    server.on(this, &Auctions::onPreview);
    server.on(this, &Auctions::onRecord);
    server.on(this, &Auctions::onRank);
    server.on(this, &Auctions::onMyBonus);
    server.on(this, &Auctions::onBonus);
    load();
    // nextChange is still 0 when load() brought nothing back, and only then do both auctions open
    // at once. A loaded cycle goes on from its saved time, and if that has already passed, the
    // first update() moves it along.
    if (_kinds[GUILD].nextChange == 0) {
        moveTo(GUILD, Open);
        moveTo(SERVER, Open);
    }
    addGmCommands();
}

// ---- What players are told

SC_AUCTION_INFO Auctions::infoOf(int kind) const {
    // at() throws on a kind out of range, so the packet handlers and the console commands check
    // the kind before they come here.
    const Kind& held = _kinds.at(static_cast<std::size_t>(kind));
    return {.kind = kind, .state = held.state, .end_time = held.endTime, .lots = held.lots};
}

void Auctions::sendAll(Session& session) {
    session.send(infoOf(GUILD));
    session.send(infoOf(SERVER));
    session.send(SC_AUCTION_BONUS_INFO{_pool, _dividendTime});
    const Share share = shareOf(session.character->id());
    session.send(SC_AUCTION_MY_BONUS_INFO{share.rank, share.rate});
}

void Auctions::onEntry(Session& session) {
    sendAll(session);
}

void Auctions::onResume(Session& session) {
    sendAll(session);
}

void Auctions::broadcastState(int kind) {
    const Kind& held = _kinds.at(static_cast<std::size_t>(kind));
    broadcast(SC_UP_AUCTION_STATE{kind, held.state, held.endTime});
}

void Auctions::onInfo(Session& session, const CS_AUCTION_INFO& request) {
    // A request for any other kind gets no answer.
    if (request.kind == GUILD || request.kind == SERVER) session.send(infoOf(request.kind));
}

void Auctions::onPreview(Session& session, const CS_AUCTION_PREVIEW& request) {
    // An unknown station is answered with an empty list, not with a refusal.
    const auto found = _previews.find(request.station_id);
    session.send(SC_AUCTION_PREVIEW{request.station_id,
                                    found == _previews.end() ? std::vector<AuctionLotRecord>{} : found->second});
}

void Auctions::onRecord(Session& session, const CS_AUCTION_RECORD& request) {
    if (request.type != GUILD && request.type != SERVER) return;
    const auto& log = _kinds.at(static_cast<std::size_t>(request.type)).log;
    SC_AUCTION_RECORD answer{.type = request.type, .end_flag = 1};
    for (auto line = log.rbegin(); line != log.rend(); ++line) {
        if (request.start_id != 0 && *line->log_id > request.start_id) continue;
        if (static_cast<int>(answer.lines.size()) == RECORD_PAGE) {
            answer.end_flag = 0;
            break;
        }
        answer.lines.push_back(*line);
    }
    session.send(answer);
}

std::vector<Character*> Auctions::ranked() const {
    std::vector<Character*> characters;
    for (auto& [account, character] : _server.characters().byAccount()) characters.push_back(&character);
    // Equal levels stand in the order of the characters' ids.
    std::ranges::sort(characters, {}, &Character::id);
    rankHighestFirst(characters, [](Character* character) { return baseData(*character).level; });
    return characters;
}

std::vector<TerritoryWarRankRecord> Auctions::ranking() const {
    std::vector<TerritoryWarRankRecord> ranks;
    for (int rank = 1; Character * character : ranked()) {
        const PlayerBaseData& data = baseData(*character);
        // The score is made from the level alone: level 45 shows as 4500.
        ranks.push_back({.rank = rank++, .player_name = data.name, .score = std::int64_t{data.level} * SCORE_A_LEVEL});
    }
    return ranks;
}

Auctions::Share Auctions::shareOf(const std::string& playerId) const {
    const auto characters = ranked();
    // Ranks count from 1, as nth() does here. A character past the tenth place has a rank but a
    // rate of 0, and an id that isn't found gives rank 0 and rate 0.
    for (int rank = 1; rank <= static_cast<int>(characters.size()); ++rank) {
        if (nth(characters, rank)->id() != playerId) continue;
        return {rank, rank <= static_cast<int>(RANK_RATES.size()) ? nth(RANK_RATES, rank) : 0};
    }
    return {};
}

void Auctions::onRank(Session& session, const CS_AUC_TERRITORY_WAR_PLAYER_RANK&) {
    session.send(SC_AUC_TERRITORY_WAR_PLAYER_RANK{ranking()});
}

void Auctions::onMyBonus(Session& session, const CS_AUCTION_MY_BONUS_INFO&) {
    const Share share = shareOf(session.character->id());
    session.send(SC_AUCTION_MY_BONUS_INFO{share.rank, share.rate});
}

void Auctions::onBonus(Session& session, const CS_AUCTION_BONUS_INFO&) {
    session.send(SC_AUCTION_BONUS_INFO{_pool, _dividendTime});
}

// ---- Bids

void Auctions::onBid(Session& session, const CS_AUCTION_BID& request) {
    if (request.kind != GUILD && request.kind != SERVER) return session.refuse(CS_AUCTION_BID::ID, NOT_OPEN_TEXT);
    Kind& kind = _kinds.at(static_cast<std::size_t>(request.kind));
    // Bids are taken only while the auction is open. Settling happens in the move out of Open, so
    // a lot can't change hands after it has been settled.
    if (kind.state != Open) return session.refuse(CS_AUCTION_BID::ID, NOT_OPEN_TEXT);
    // Both auctions follow the territory war: below its level no bid is taken.
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::AreaWar, CS_AUCTION_BID::ID)) return;
    const std::string& self = session.character->id();
    if (request.kind == GUILD && !_server.topic<Guilds>().isInGuild(self))
        return session.refuse(CS_AUCTION_BID::ID, GUILD_ONLY_TEXT);
    // Lots are found by index, not by position. Indexes go on counting over restocks, so a bid
    // meant for a lot that is gone can't land on a new one.
    const auto found = std::ranges::find(kind.lots, request.index, &AuctionLotRecord::index);
    if (found == kind.lots.end()) return session.refuse(CS_AUCTION_BID::ID, LOT_GONE_TEXT);
    AuctionLotRecord& lot = *found;
    const bool holds = lot.cur_owner == self;
    const std::int64_t current = lot.cur_price;
    // newPrice is what the lot will stand at, expected is what the client must have sent. With min
    // 100, step 10 and max 150, a first bid sends 110 and the next bidder 120. The holder sends
    // only the step, 10, to raise his own 120 to 130. A holder at 145 would reach the cap, so he
    // sends 150.
    std::int64_t newPrice = 0;
    std::int64_t expected = 0;
    if (request.buy_type == PURCHASE) {
        expected = newPrice = lot.max_price;
    } else if (holds) {
        newPrice = std::min(current + lot.incr_price, lot.max_price);
        expected = newPrice < lot.max_price ? lot.incr_price : lot.max_price;
    } else {
        expected = newPrice = std::min((current > 0 ? current : lot.min_price) + lot.incr_price, lot.max_price);
    }
    if (request.buy_type != BID && request.buy_type != PURCHASE)
        return session.refuse(CS_AUCTION_BID::ID, PRICE_CHANGED_TEXT);
    // The price sent must match exactly. When someone else has bid in the meantime, the sum no
    // longer fits and the player is refused instead of paying more than he saw.
    if (request.price != expected) return session.refuse(CS_AUCTION_BID::ID, PRICE_CHANGED_TEXT);
    // The holder has already paid the current price, so he pays the difference only: from 120 to
    // 130 that is 10. The same holds when he buys the lot outright.
    const std::int64_t toPay = holds ? newPrice - current : newPrice;
    // Payment comes before any change to the lot or to the former holder, so a player short of
    // gold leaves everything as it was.
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, toPay}}, {}, 0))
        return session.refuse(CS_AUCTION_BID::ID, GOLD_SHORT_TEXT);
    // Must come before the owner and price are overwritten, since both are needed for the refund.
    // A holder who raises his own bid gets nothing back, as he paid only the difference.
    if (!holds && current > 0 && lot.cur_owner != "0") refund(lot.cur_owner, current);
    lot.cur_price = newPrice;
    lot.cur_owner = self;
    if (std::ranges::find(lot.player_list, self) == lot.player_list.end()) lot.player_list.push_back(self);
    if (newPrice >= lot.max_price) {
        // Copied first, because lot refers to the element that erase() removes, and both the sale
        // and the packet still need it.
        const AuctionLotRecord sold = lot;
        kind.lots.erase(found);
        sell(request.kind, sold);
        broadcast(SC_DEL_AUCTION_ITEM{request.kind, sold.index});
        return;
    }
    broadcast(SC_UPDATE_AUCTION_ITEM{request.kind, lot});
}

void Auctions::refund(const std::string& playerId, std::int64_t amount) {
    Purse& purse = _server.topic<Purse>();
    // Works on the character, not on a session, so an outbid player gets his gold back while
    // offline too.
    const auto character = _server.characters().find(playerId);
    if (character) purse.add(*character, _server.playerOf(character->id()), AttributeConsts::UPDATE_GOLD, amount);
}

void Auctions::sell(int kind, const AuctionLotRecord& lot) {
    // The lot stays in the list here: onBid() erases it beforehand, settle() clears the list
    // afterwards. The price was already taken with the bid, so no gold is asked for now.
    giveLot(lot.cur_owner, lot);
    if (kind == GUILD) _pool += lot.cur_price;
    logLine(kind, lot, lot.cur_price);
}

void Auctions::giveLot(const std::string& playerId, const AuctionLotRecord& lot) {
    const auto character = _server.characters().find(playerId);
    if (!character) return;
    const RewardRecord reward{.tid = tidOf(lot), .num = lot.num, .bind = lot.bind};
    // The winner needs a bag in a session to receive the item directly; without a session it goes
    // out by mail.
    if (const auto session = _server.playerOf(character->id())) return _server.topic<Bag>().give(*session, {reward}, 0);
    _server.topic<Mail>().send(*character, "拍卖所得", "您在拍卖中拍得的物品，请查收。",
                               {{.tid = reward.tid, .num = reward.num, .bind = reward.bind}});
}

void Auctions::logLine(int kind, const AuctionLotRecord& lot, std::int64_t price) {
    // The ids come from one counter for both kinds, so within one kind they rise but can have
    // gaps. onRecord() depends on them rising.
    _kinds.at(static_cast<std::size_t>(kind))
        .log.push_back({.log_id = ++_lastLogId,
                        .item_tid = lot.item_tid,
                        .num = lot.num,
                        .max_price = lot.max_price,
                        .cur_price = price,
                        .time = _server.wholeNow(),
                        .bind = lot.bind});
}

std::int64_t Auctions::heldGold() const {
    std::int64_t held = _pool;
    for (const Kind& kind : _kinds) {
        // Only a lot with an owner holds gold. When a guild lot is sold, its price moves from the
        // lot to the pool and the sum stays the same; the price of a server lot leaves the sum.
        for (const AuctionLotRecord& lot : kind.lots) held += lot.cur_owner != "0" ? lot.cur_price : 0;
    }
    return held;
}

// ---- The cycle

void Auctions::restock(int kind) {
    Kind& held = _kinds.at(static_cast<std::size_t>(kind));
    // A lot that is taken away is no one's: its bid comes back, as an outbid one does.
    for (const AuctionLotRecord& lot : held.lots) {
        if (lot.cur_owner != "0" && lot.cur_price > 0) refund(lot.cur_owner, lot.cur_price);
    }
    held.lots.clear();
    // Taken by copy, so that the numbering leaves the stock as it was read. Lots whose item has no
    // row are left out.
    for (AuctionLotRecord lot : _stock.at(kind == GUILD ? "guild" : "server")) {
        if (!conf(table::item_data).find(tidOf(lot))) continue;
        lot.index = ++held.lastIndex;
        held.lots.push_back(lot);
    }
}

void Auctions::settle(int kind) {
    Kind& held = _kinds.at(static_cast<std::size_t>(kind));
    for (const AuctionLotRecord& lot : held.lots) {
        // A lot without a bid is logged with price 0 and is gone with the rest, so the next round
        // starts from the stock.
        if (lot.cur_owner != "0" && lot.cur_price > 0)
            sell(kind, lot);
        else
            logLine(kind, lot, 0);
    }
    held.lots.clear();
    // 60 seconds fall well within the 300 that the ended state lasts, so in the usual cycle the
    // dividend is paid before the next guild round opens.
    if (kind == GUILD) _dividendTime = _server.wholeNow() + DIVIDEND_DELAY;
}

void Auctions::moveTo(int kind, int state) {
    Kind& held = _kinds.at(static_cast<std::size_t>(kind));
    // Comes first, while held.state still tells the old state. Moving from Open to Open settles
    // nothing and only starts the time anew.
    if (held.state == Open && state != Open) settle(kind);
    // Worked out before the state is changed. An auction that has just left Open isn't restocked,
    // although settling emptied it; the next move, out of the ended state, does that. From
    // Preparing to Waiting the lots are there already and stay.
    const bool restocks =
        (state == Waiting || state == Preparing || state == Open) && held.lots.empty() && held.state != Open;
    held.state = std::clamp(state, static_cast<int>(Ended), static_cast<int>(Preparing));
    // nth() counts from 1, hence the state plus 1; the clamp above keeps that within the table. An
    // open auction, state 2, takes the third entry, 600 seconds.
    held.nextChange = _server.wholeNow() + nth(STATE_SECONDS, held.state + 1);
    held.endTime = held.state == Ended ? _server.wholeNow() : held.nextChange;
    if (restocks) restock(kind);
    broadcast(infoOf(kind));
    broadcastState(kind);
}

void Auctions::update(double dt) {
    if (_saveInterval.passed(dt, SAVE_SECONDS)) save();
    const std::int64_t now = _server.wholeNow();
    // Indexed by the present state: Ended leads to Preparing, then Waiting, Open and Ended again.
    // One round takes 300 + 60 + 60 + 600 = 1020 seconds.
    static constexpr std::array<int, 4> NEXT{Preparing, Open, Ended, Waiting};
    for (int kind = GUILD; kind <= SERVER; ++kind) {
        const Kind& held = _kinds.at(static_cast<std::size_t>(kind));
        // One step per call at most for each kind. The new time counts from now, so after a long
        // stop the missed rounds aren't caught up.
        if (now >= held.nextChange) moveTo(kind, nth(NEXT, held.state + 1));
    }
    if (_dividendTime > 0 && now >= _dividendTime) payDividend();
}

void Auctions::payDividend() {
    // Shares are worked out from the pool as it stood at the start. Using _pool, which shrinks in
    // the loop, would give less to whoever comes later.
    const std::int64_t pool = _pool;
    Purse& purse = _server.topic<Purse>();
    for (auto& [account, character] : _server.characters().byAccount()) {
        const Share share = shareOf(character.id());
        // Rounded down: of a pool of 1001 the first rank gets 300, not 300.3. What is cut off
        // stays in the pool.
        const std::int64_t amount = floorDiv(pool * share.rate, RATE_BASE);
        if (amount <= 0) continue;
        const auto credit = [&purse, amount](Character& each, Ptr<Session> session) {
            purse.add(each, session, AttributeConsts::UPDATE_GOLD, amount);
        };
        // The key carries the round, so that a character is credited once in each. The pool goes
        // down only by what was really credited.
        if (purse.creditOnce(character, fmt::format("auction/dividend/{}", _dividendRound), credit)) _pool -= amount;
    }
    // Raised after the loop, so that all characters share one key in this round and the next round
    // has a new one. A time of 0 keeps update() from paying again.
    ++_dividendRound;
    _dividendTime = 0;
    broadcast(SC_UP_AUCTION_BOUNS_TIME{0});
    broadcast(SC_AUCTION_BONUS_INFO{_pool, _dividendTime});
}

void Auctions::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("拍卖", "拍卖状态(种类 状态: 0结束 1等待 2开启 3准备)", "auction 0 2",
           [this](Session&, const Gm::Arguments& arguments) {
               const int kind = arguments.get(0, GUILD);
               if (kind != GUILD && kind != SERVER) return _server.topic<Gm>().refuse(ONE_OF_THE_KINDS);
               moveTo(kind, arguments.get(1, Open));
           });
    gm.add("拍卖", "补充拍品", "auctionstock 0", [this](Session&, const Gm::Arguments& arguments) {
        const int kind = arguments.get(0, GUILD);
        if (kind != GUILD && kind != SERVER) return _server.topic<Gm>().refuse(ONE_OF_THE_KINDS);
        // Works in any state. Standing bids are refunded by restock(), and the players are sent
        // the new lots.
        restock(kind);
        broadcast(infoOf(kind));
    });
    gm.add("拍卖", "立即分红", "auctiondividend", [this](Session&, const Gm::Arguments&) { payDividend(); });
}

// ---- Saving

void Auctions::load() {
    SavedFile::load(_server.options().dataFolder, STORE_FILE, [this](const nlohmann::json& saved) {
        // Everything is read into copies first, since at() and the conversions throw on a missing
        // or wrong entry. Members change only after the last read, so a damaged file can't leave
        // half of its state behind.
        auto kinds = _kinds;
        for (int kind = GUILD; kind <= SERVER; ++kind) {
            const auto& entry = saved.at("kinds").at(static_cast<std::size_t>(kind));
            Kind& held = kinds.at(static_cast<std::size_t>(kind));
            const auto info = SavedFile::unpacked<SC_AUCTION_INFO>(entry.at("info"));
            held.state = info.state;
            held.endTime = info.end_time;
            held.lots = info.lots;
            held.log = SavedFile::unpacked<SC_AUCTION_RECORD>(entry.at("log")).lines;
            held.lastIndex = entry.at("lastIndex");
            held.nextChange = entry.at("nextChange");
        }
        const std::int64_t lastLogId = saved.at("lastLogId");
        const std::int64_t pool = saved.at("pool");
        const std::int64_t dividendTime = saved.at("dividendTime");
        const std::int64_t dividendRound = saved.at("dividendRound");
        _kinds = std::move(kinds);
        _lastLogId = lastLogId;
        _pool = pool;
        _dividendTime = dividendTime;
        _dividendRound = dividendRound;
    });
}

void Auctions::save() const {
    auto kinds = nlohmann::json::array();
    for (int kind = GUILD; kind <= SERVER; ++kind) {
        const Kind& held = _kinds.at(static_cast<std::size_t>(kind));
        // Lots and records are saved in the form of the packets that carry them. The array
        // position is the kind, as load() expects, and nextChange is a point in time, not a
        // remaining duration.
        kinds.push_back({{"info", SavedFile::packed(infoOf(kind))},
                         {"log", SavedFile::packed(SC_AUCTION_RECORD{.lines = held.log})},
                         {"lastIndex", held.lastIndex},
                         {"nextChange", held.nextChange}});
    }
    SavedFile::save(_server.options().dataFolder, STORE_FILE,
                    {{"kinds", kinds},
                     {"lastLogId", _lastLogId},
                     {"pool", _pool},
                     {"dividendTime", _dividendTime},
                     {"dividendRound", _dividendRound}});
}

}  // namespace dev
