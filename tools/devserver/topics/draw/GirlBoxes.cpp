/*
 * Answers the requests for two linked prize boxes and pushes their panels when a player enters, a
 * day turns or the function opens. Both boxes share one draw path: a handler checks access, draw
 * rolls the prizes, pay settles the price and hands them over, and record writes the logs before
 * the answer goes out. Draws from the first box add to a count on the character, which onActivate
 * spends to open the second box for some minutes. Prices and prizes come from a JSON file through
 * load.
 */
#include "devserver/topics/draw/GirlBoxes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "devserver/server/Draws.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/world/Bots.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "protocol/SceneRecords.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr auto FILE_NAME = "girl_boxes.json";
constexpr int DRAW_SOURCE = 151;
// This is the type in a girl box request, not a count: type 0 asks for one draw and type 1 for
// ten. The super box's request carries the number of draws itself, 1 or 10.
constexpr int ONE_DRAW = 0;
constexpr int TEN_DRAWS = 10;
constexpr int PERSONAL = 0;
constexpr int WHOLE_SERVER = 1;
constexpr int SECONDS_A_MINUTE = 60;
constexpr double BOT_DRAW_SECONDS = 90;
// Keys of what each character keeps.
constexpr auto GIRL_FREE_DAY = "girlBox.freeDay";
// Draws made toward the next super box. Activation subtracts the needed number and leaves the
// rest, so with 30 needed a count of 37 goes down to 7.
constexpr auto GIRL_COUNT = "girlBox.count";
constexpr auto SUPER_END = "superBox.end";
constexpr auto SUPER_FREE_DAY = "superBox.freeDay";
// An index into _girls, not a pet's id, so its meaning follows the order of the rows in the file.
constexpr auto SUPER_GIRL = "superBox.girl";
constexpr auto SUPER_REROLLED = "superBox.rerolled";
constexpr auto SUPER_DRAWS = "superBox.draws";
// Results and the client's texts for refusals.
constexpr int ACTIVATED = 0;
constexpr int NOT_ACTIVATABLE = 1;
constexpr int BOX_CLOSED = 14111;
constexpr int GOLD_SHORT = 28930;
constexpr int SUPER_CLOSED = 28927;

GirlBoxes::Prices pricesOf(const nlohmann::json& box) {
    return {.once = box.at("once_gold").get<std::int64_t>(),
            .ten = box.at("ten_gold").get<std::int64_t>(),
            .card = box.at("card").get<int>(),
            .cardsPerDraw = box.value("cards_per_draw", 1)};
}

// A row without a weight counts as 1, and one without a board place stays off the board but can
// still be won.
std::vector<GirlBoxes::Prize> prizesOf(const nlohmann::json& list) {
    std::vector<GirlBoxes::Prize> prizes;
    for (const auto& row : list) {
        prizes.push_back({.item = rewardOf(row, Binding::Bound),
                          .weight = row.value("weight", 1),
                          .board = row.value("board", 0),
                          .special = row.value("special", 0) == 1,
                          .serverLog = row.value("server_log", 0) == 1});
    }
    return prizes;
}

// Drops the oldest entries, which are at the front: with 53 entries and a length of 50, the first
// 3 go. Without the size test, a shorter log would put the end of the range before begin().
void keepLatest(std::vector<DrawLogEntry>& log, std::size_t length) {
    if (log.size() > length) log.erase(log.begin(), log.end() - static_cast<std::ptrdiff_t>(length));
}

}  // namespace

GirlBoxes::GirlBoxes(Server& server) : Topic(server), _random(server.options().seed) {
    load();
    server.on(this, &GirlBoxes::onPanel);
    server.on(this, &GirlBoxes::onDraw);
    server.on(this, &GirlBoxes::onLog);
    server.on(this, &GirlBoxes::onSuperPanel);
    server.on(this, &GirlBoxes::onSuperDraw);
    server.on(this, &GirlBoxes::onSuperLog);
    server.on(this, &GirlBoxes::onRefresh);
    server.on(this, &GirlBoxes::onTimes);
    server.on(this, &GirlBoxes::onActivate);
    server.topic<Progress>().functionOpened.connect({*this, [this](Session& session, int functionId) {
                                                         if (functionId == FUNCTION) sendPanel(session);
                                                     }});
    // A new day brings back the free draws, and the panels carry that number, so the players get
    // them again.
    server.topic<Days>().newDay.connect({*this, [this](std::int64_t) {
                                             for (const auto& player : _server.players()) {
                                                 sendPanel(*player);
                                                 if (isSuperOpen(*player->character)) sendSuperPanel(*player);
                                             }
                                         }});
    addGmCommands();
}

// Runs at the start and again for the reload command, so it replaces each value instead of adding
// to it.
void GirlBoxes::load() {
    const auto data = readDataFile(FILE_NAME);
    const auto& girl = data.at("girl");
    _girlPrices = pricesOf(girl);
    _needCount = girl.at("need_count").get<int>();
    _girlPrizes = prizesOf(girl.at("prizes"));
    const auto& super = data.at("super");
    _superPrices = pricesOf(super);
    _refreshGold = super.at("refresh_gold").get<std::int64_t>();
    _openMinutes = super.at("open_minutes").get<int>();
    _superPrizes = prizesOf(super.at("prizes"));
    // The rows are appended one by one, so without the clear a second load would list each girl
    // twice.
    _girls.clear();
    for (const auto& row : super.at("girls")) {
        const auto& materials = row.at("materials");
        _girls.push_back({row.at("pet").get<int>(), materials.at(0).get<int>(), materials.at(1).get<int>()});
    }
    // Other code leans on this: girlOf takes size() - 1 and onActivate picks an index up to size()
    // - 1, and neither works with an empty list of girls.
    ensure(!_girls.empty() && !_girlPrizes.empty() && !_superPrizes.empty(), "the girl boxes' file lacks rows");
}

void GirlBoxes::onEntry(Session& session) {
    sendSuperState(session);
    sendPanel(session);
}

void GirlBoxes::onResume(Session& session) {
    onEntry(session);
}

// Sends the end time even when it has passed, so the client learns that the box is closed; the
// panel follows just while the box is open.
void GirlBoxes::sendSuperState(Session& session) {
    Character& character = *session.character;
    if (character.number(SUPER_END) != 0)
        session.send(SC_SUPER_BEAUTY_BOX_OVER_TIME{.overTime = character.number(SUPER_END)});
    if (isSuperOpen(character)) sendSuperPanel(session);
}

bool GirlBoxes::isOpen(Session& session) const {
    return Progress::isOpen(*session.character, FUNCTION);
}

// The end second itself still counts as open, which is why the superbox command ends a run with a
// time one second back.
bool GirlBoxes::isSuperOpen(Character& character) const {
    return character.number(SUPER_END) >= _server.wholeNow();
}

// Guards the draws, the re-roll and the panel request of the super box. onActivate can't use it,
// as there the box must not be running yet.
bool GirlBoxes::isSuperReached(Session& session) const {
    return isOpen(session) && Progress::isOpen(*session.character, SUPER_FUNCTION) && isSuperOpen(*session.character);
}

int GirlBoxes::freeDraws(Character& character, const char* dayKey) const {
    return _server.topic<Days>().isDoneToday(character, dayKey) ? 0 : 1;
}

// Rolls with replacement: the weights stay the same for all rolls, so one prize can come up
// several times in a ten-draw. They also keep the order of the prizes, so a position in one list
// is valid in the other.
std::vector<GirlBoxes::Prize> GirlBoxes::draw(const std::vector<Prize>& prizes, int times) {
    std::vector<int> weights;
    for (const Prize& prize : prizes) weights.push_back(prize.weight);
    std::vector<Prize> won;
    for (int each = 0; each < times; ++each) {
        const auto position = drawByWeight(_random, weights);
        // No position ends the rolls, so the list can be shorter than the number asked for, even
        // empty.
        if (!position) break;
        won.push_back(nth(prizes, *position));
    }
    return won;
}

std::vector<DrawAwardEntry> GirlBoxes::awardsOf(const std::vector<Prize>& won) const {
    std::vector<DrawAwardEntry> awards;
    for (const Prize& prize : won) awards.push_back({.item = prize.item, .is_server_log = prize.serverLog ? 1 : 0});
    return awards;
}

// Tries the free draw, then the cards, then gold, and gives the prizes in whichever branch pays,
// which is why they are rolled before the call. Ten draws at once skip the first two branches and
// cost gold even when the player holds cards.
bool GirlBoxes::pay(Session& session, const Prices& prices, const char* dayKey, int times,
                    const std::vector<Prize>& won) {
    std::vector<RewardRecord> items;
    for (const Prize& prize : won) items.push_back(prize.item);
    Character& character = *session.character;
    Bag& bag = _server.topic<Bag>();
    // The number of draws is tested first, so a ten-draw never reaches isNewDay and leaves the
    // free draw's day alone.
    if (times == 1 && _server.topic<Days>().isNewDay(character, dayKey)) {
        bag.give(session, items, DRAW_SOURCE);
        return true;
    }
    if (times == 1 && bag.count(session, prices.card) >= prices.cardsPerDraw) {
        bag.take(session, prices.card, prices.cardsPerDraw);
        bag.give(session, items, DRAW_SOURCE);
        return true;
    }
    const std::int64_t gold = times == 1 ? prices.once : prices.ten;
    return _server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, gold}}, items, DRAW_SOURCE);
}

// Each prize goes to the player's log, but just those marked serverLog reach the server's. Both
// lists hold the oldest entry first and are cut at the front, and the log handlers turn them
// round.
void GirlBoxes::record(Session& session, std::vector<DrawLogEntry>& personal, std::deque<DrawLogEntry>& server,
                       const std::vector<Prize>& won) {
    const std::string name = baseData(session).name;
    for (const Prize& prize : won) {
        const DrawLogEntry entry{
            .player_name = name, .time = _server.wholeNow(), .num = prize.item.num, .tid = prize.item.tid};
        personal.push_back(entry);
        if (!prize.serverLog) continue;
        server.push_back(entry);
        while (server.size() > SERVER_LOG_LENGTH) server.pop_front();
    }
    keepLatest(personal, PERSONAL_LOG_LENGTH);
}

void GirlBoxes::onDraw(Session& session, const CS_BEAUTY_BOX_LOTTERY& request) {
    if (!isOpen(session)) return session.refuse(CS_BEAUTY_BOX_LOTTERY::ID, BOX_CLOSED);
    if (request.type != ONE_DRAW && request.type != 1) return session.refuse(CS_BEAUTY_BOX_LOTTERY::ID, GOLD_SHORT);
    const int times = request.type == ONE_DRAW ? 1 : TEN_DRAWS;
    const auto won = draw(_girlPrizes, times);
    if (!pay(session, _girlPrices, GIRL_FREE_DAY, times, won))
        return session.refuse(CS_BEAUTY_BOX_LOTTERY::ID, GOLD_SHORT);
    Character& character = *session.character;
    // Ten draws at once count as 10, the same as ten single ones. The count has no upper bound
    // here, and what exceeds the need is kept for a later activation.
    character.number(GIRL_COUNT) += times;
    record(session, character.kept<SC_GET_LOTTERY_LOG_RETURN>().logDataList, _girlServerLog, won);
    // Should this answer be lost, the next resume sends everything again instead of drawing twice.
    _server.topic<Accounts>().requireFullResume(character);
    // The answer carries the free draw left; a panel now would redraw the window behind its result, putting back the
    // slots that gathered for it and the count that the flight to the gauge is to bring.
    session.send(SC_BEAUTY_BOX_LOTTERY_RETURN{.onceFreeCount = freeDraws(character, GIRL_FREE_DAY),
                                              .awardDataList = awardsOf(won)});
    sendTimes(session);
}

// Follows the same steps as onDraw with the super box's own prizes, free day and logs, but these
// draws don't add to the count that opens the super box.
void GirlBoxes::onSuperDraw(Session& session, const CS_SUPER_BEAUTY_BOX_RAND& request) {
    Character& character = *session.character;
    if (!isSuperReached(session)) return session.refuse(CS_SUPER_BEAUTY_BOX_RAND::ID, SUPER_CLOSED);
    if (request.times != 1 && request.times != TEN_DRAWS)
        return session.refuse(CS_SUPER_BEAUTY_BOX_RAND::ID, GOLD_SHORT);
    const auto won = draw(_superPrizes, request.times);
    if (!pay(session, _superPrices, SUPER_FREE_DAY, request.times, won))
        return session.refuse(CS_SUPER_BEAUTY_BOX_RAND::ID, GOLD_SHORT);
    character.number(SUPER_DRAWS) += request.times;
    record(session, character.kept<SC_SUPER_BEAUTY_BOX_LOGS>().logDataList, _superServerLog, won);
    _server.topic<Accounts>().requireFullResume(character);
    session.send(SC_SUPER_BEAUTY_BOX_RAND{.onceFreeCount = freeDraws(character, SUPER_FREE_DAY),
                                          .awardDataList = awardsOf(won)});
}

void GirlBoxes::onRefresh(Session& session, const CS_SUPER_BEAUTY_BOX_REFRESH&) {
    Character& character = *session.character;
    if (!isSuperReached(session)) return session.refuse(CS_SUPER_BEAUTY_BOX_REFRESH::ID, SUPER_CLOSED);
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, _refreshGold}}, {}, DRAW_SOURCE))
        return session.refuse(CS_SUPER_BEAUTY_BOX_REFRESH::ID, GOLD_SHORT);
    const int count = static_cast<int>(_girls.size());
    const int now = static_cast<int>(character.number(SUPER_GIRL));
    // Steps forward by 1 to count - 1 places and wraps round, so the index can't land where it
    // was. With 4 girls and index 3, the steps 1, 2 and 3 lead to 0, 1 and 2. A single girl leaves
    // no step to take, hence the 0.
    character.number(SUPER_GIRL) = count > 1 ? (now + _random.between(1, count - 1)) % count : 0;
    character.number(SUPER_REROLLED) += 1;
    _server.topic<Accounts>().requireFullResume(character);
    const Girl& girl = girlOf(character);
    SC_SUPER_BEAUTY_BOX_REFRESH answer{.petId = girl.pet, .petItemTid1 = girl.material1, .petItemTid2 = girl.material2};
    for (const Prize& prize : _superPrizes)
        answer.itemDataList.push_back({.item = prize.item, .is_special_show = prize.special ? 1 : 0});
    session.send(answer);
}

// Needs both functions, a super box that isn't running and enough counted draws. Refusing during a
// run keeps a second activation from overwriting the end time and spending the count again.
void GirlBoxes::onActivate(Session& session, const CS_SUPER_BEAUTY_BOX_OPEN&) {
    Character& character = *session.character;
    if (!isOpen(session) || !Progress::isOpen(character, SUPER_FUNCTION) || isSuperOpen(character) ||
        character.number(GIRL_COUNT) < _needCount)
        return session.send(SC_SUPER_BEAUTY_BOX_OPEN{.result = NOT_ACTIVATABLE});
    character.number(GIRL_COUNT) -= _needCount;
    character.number(SUPER_END) = _server.wholeNow() + static_cast<std::int64_t>(_openMinutes) * SECONDS_A_MINUTE;
    character.number(SUPER_GIRL) = _random.between(0, static_cast<int>(_girls.size()) - 1);
    // The windows expect the end time before the result.
    session.send(SC_SUPER_BEAUTY_BOX_OVER_TIME{.overTime = character.number(SUPER_END)});
    session.send(SC_SUPER_BEAUTY_BOX_OPEN{.result = ACTIVATED});
    sendSuperPanel(session);
    sendTimes(session);
}

void GirlBoxes::onPanel(Session& session, const CS_BEAUTY_BOX_PANEL&) {
    sendPanel(session);
}

// A request while the super box is closed gets no answer, not even a refusal.
void GirlBoxes::onSuperPanel(Session& session, const CS_SUPER_BEAUTY_BOX_PANEL&) {
    if (isSuperReached(session)) sendSuperPanel(session);
}

void GirlBoxes::onTimes(Session& session, const CS_SUPER_BEAUTY_BOX_TIMES&) {
    sendTimes(session);
}

// The reversed ranges put the newest entry first in the answer, while the kept lists stay in their
// own order.
void GirlBoxes::onLog(Session& session, const CS_GET_LOTTERY_LOG& request) {
    if (request.type == WHOLE_SERVER) {
        return session.send(SC_GET_LOTTERY_LOG_RETURN{.logType = WHOLE_SERVER,
                                                      .logDataList = {_girlServerLog.rbegin(), _girlServerLog.rend()}});
    }
    const auto& own = session.character->kept<SC_GET_LOTTERY_LOG_RETURN>().logDataList;
    session.send(SC_GET_LOTTERY_LOG_RETURN{.logType = PERSONAL, .logDataList = {own.rbegin(), own.rend()}});
}

void GirlBoxes::onSuperLog(Session& session, const CS_SUPER_BEAUTY_BOX_LOGS& request) {
    if (request.type == WHOLE_SERVER) {
        return session.send(SC_SUPER_BEAUTY_BOX_LOGS{
            .logType = WHOLE_SERVER, .logDataList = {_superServerLog.rbegin(), _superServerLog.rend()}});
    }
    const auto& own = session.character->kept<SC_SUPER_BEAUTY_BOX_LOGS>().logDataList;
    session.send(SC_SUPER_BEAUTY_BOX_LOGS{.logType = PERSONAL, .logDataList = {own.rbegin(), own.rend()}});
}

void GirlBoxes::sendPanel(Session& session) {
    SC_BEAUTY_BOX_PANEL_RETURN panel{.isOpen = isOpen(session) ? 1 : 0,
                                     .onceFreeCount = freeDraws(*session.character, GIRL_FREE_DAY),
                                     .onceGoldCost = _girlPrices.once,
                                     .tenTimesGoldCost = _girlPrices.ten,
                                     .onceConsumeItemTid = _girlPrices.card,
                                     .onceConsumeItemCount = _girlPrices.cardsPerDraw};
    std::vector<const Prize*> board;
    for (const Prize& prize : _girlPrizes)
        if (prize.board > 0) board.push_back(&prize);
    // Orders by board place from low to high, because the client gets the items as a bare list
    // without their places.
    std::ranges::sort(board, {}, &Prize::board);
    for (const Prize* prize : board) panel.itemDataList.push_back(prize->item);
    session.send(panel);
}

void GirlBoxes::sendSuperPanel(Session& session) {
    Character& character = *session.character;
    const Girl& girl = girlOf(character);
    SC_SUPER_BEAUTY_BOX_PANEL panel{.onceFreeCount = freeDraws(character, SUPER_FREE_DAY),
                                    .petId = girl.pet,
                                    .petItemTid1 = girl.material1,
                                    .petItemTid2 = girl.material2,
                                    .onceGoldCost = _superPrices.once,
                                    .tenTimesGoldCost = _superPrices.ten,
                                    .refreshGoldCost = _refreshGold,
                                    .onceConsumeItemTid = _superPrices.card,
                                    .onceConsumeItemCount = _superPrices.cardsPerDraw,
                                    .canRefresh = _girls.size() > 1 ? 1 : 0};
    for (const Prize& prize : _superPrizes)
        panel.itemDataList.push_back({.item = prize.item, .is_special_show = prize.special ? 1 : 0});
    session.send(panel);
}

void GirlBoxes::sendTimes(Session& session) {
    session.send(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = static_cast<int>(session.character->number(GIRL_COUNT)),
                                           .needLotteryCount = _needCount});
}

// Clamps the stored index at both ends, since the file may have been read again with fewer rows:
// with 3 girls, an index of 5 gives the last one. The lower bound comes before the cast, which
// would turn -1 into a huge number.
const GirlBoxes::Girl& GirlBoxes::girlOf(Character& character) const {
    const auto index = static_cast<std::size_t>(std::max<std::int64_t>(character.number(SUPER_GIRL), 0));
    return _girls.at(std::min(index, _girls.size() - 1));
}

void GirlBoxes::update(double dt) {
    if (!_botDrawInterval.passed(dt, BOT_DRAW_SECONDS)) return;
    botDraws();
}

// A bot's lucky draw now and then, so that the whole server's log is not the player's alone.
void GirlBoxes::botDraws() {
    const auto& bots = _server.topic<Bots>().all();
    if (bots.empty()) return;
    const auto bot = _random.pick(bots).get();
    const auto player = bot ? bot->as<MapPlayerRecord>() : nullptr;
    if (!player || !player->name) return;
    // The bot pays nothing and gets nothing; its rolls just fill the log with marked prizes. They
    // use the same generator as the players' draws, so a bot's round also moves the sequence that
    // drawseed started.
    for (const Prize& prize : draw(_girlPrizes, TEN_DRAWS)) {
        if (!prize.serverLog) continue;
        _girlServerLog.push_back(
            {.player_name = *player->name, .time = _server.wholeNow(), .num = prize.item.num, .tid = prize.item.tid});
        while (_girlServerLog.size() > SERVER_LOG_LENGTH) _girlServerLog.pop_front();
    }
}

void GirlBoxes::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("抽奖", "宝匣抽奖卡与至尊抽奖券各N张", "drawcards 10",
           [this](Session& session, const Gm::Arguments& arguments) {
               _server.topic<Bag>().give(session, _girlPrices.card, arguments.get(0, 10));
               _server.topic<Bag>().give(session, _superPrices.card, arguments.get(0, 10));
           });
    gm.add("抽奖", "宝匣累计抽奖次数设为N", "girlcount 30", [this](Session& session, const Gm::Arguments& arguments) {
        session.character->number(GIRL_COUNT) = std::max(arguments.get(0, 0), 0);
        sendTimes(session);
    });
    gm.add("抽奖", "超级宝箱开放N分钟（0为结束）", "superbox 10",
           [this](Session& session, const Gm::Arguments& arguments) {
               const int minutes = std::max(arguments.get(0, 10), 0);
               // 0 minutes sets the end one second back, since isSuperOpen still accepts the
               // current second and would keep the box open for that moment. A past end isn't 0
               // either, so sendSuperState still sends it.
               session.character->number(SUPER_END) =
                   minutes == 0 ? _server.wholeNow() - 1
                                : _server.wholeNow() + static_cast<std::int64_t>(minutes) * SECONDS_A_MINUTE;
               sendSuperState(session);
           });
    gm.add("抽奖", "宝匣与超级宝箱的免费次数回满", "freedraws", [this](Session& session, const Gm::Arguments&) {
        session.character->number(GIRL_FREE_DAY) = 0;
        session.character->number(SUPER_FREE_DAY) = 0;
        sendPanel(session);
        if (isSuperOpen(*session.character)) sendSuperPanel(session);
    });
    gm.add("抽奖", "抽奖的随机种子设为N", "drawseed 1", [this](Session&, const Gm::Arguments& arguments) {
        _random = Random(static_cast<std::uint64_t>(arguments.get(0, 1)));
    });
    gm.add("抽奖", "重读宝匣的文件", "drawreload", [this](Session& session, const Gm::Arguments&) {
        // Just the game master who asked gets the new rows at once; other players see them with
        // their next panel, though draws and prices use them from now on.
        load();
        onEntry(session);
    });
}

}  // namespace dev
