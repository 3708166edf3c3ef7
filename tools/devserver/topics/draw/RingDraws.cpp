/*
 * Runs two timed draw activities that share one Activity type and one draw path; they differ in
 * their messages and in the progress that the destiny box alone keeps. activityOf builds an
 * Activity from the file, run opens it until an end time, and update marks it finished and tells
 * the players. A request goes through drawFrom, which checks, rolls, pays and logs, and then its
 * handler sends the answer. Several methods tell the two activities apart by address, so they need
 * the members themselves, not copies.
 */
#include "devserver/topics/draw/RingDraws.h"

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
#include "platform/base/Numbers.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr auto RING_FILE_NAME = "ring_draws.json";
constexpr int DESTINY_FUNCTION = 83;
constexpr int NINE_DAY_FUNCTION = 119;
constexpr int DRAW_ONE = 0;
constexpr int DRAW_TEN = 1;
constexpr int TEN_TIMES = 10;
// The opposite of the girl box's log request, where 1 asks for the server's log and 0 gets the
// player's own.
constexpr int SELF_LOG = 1;
constexpr int ALL_SERVER_LOG = 0;
constexpr int SUPER_POSITION = 14;
constexpr int SOURCE = 160;
constexpr int RING_SECONDS_A_MINUTE = 60;
constexpr int RING_GOLD_SHORT = 19961;
constexpr int NOT_RUNNING = 20100;
constexpr auto DESTINY_PROGRESS = "destiny.progress";
/// The run of the destiny box that the progress counts toward.
constexpr auto DESTINY_RUN = "destiny.run";

// Fills board and weights side by side: each cell adds one entry to both, and position 1 follows
// with weight 0, so it has no share in the weighted roll. The super entry comes last without a
// weight, since it is won through rareChance. With 12 cells there are 13 weights and 14 board
// entries, and a rolled position still fits the board. A board entry put in earlier without its
// weight would shift the prizes.
RingDraws::Activity activityOf(const nlohmann::json& row, std::string key, int functionId) {
    RingDraws::Activity activity{.key = std::move(key),
                                 .functionId = functionId,
                                 .minutes = row.at("minutes").get<std::int64_t>(),
                                 .onePrice = row.at("one_price").get<std::int64_t>(),
                                 .tenPrice = row.at("ten_price").get<std::int64_t>(),
                                 .rareChance = row.value("rare_chance", 0.0),
                                 .totalProgress = row.value("total_progress", 0)};
    for (const auto& cell : row.at("cells")) {
        activity.board.push_back({.show = cell.at("show").get<int>(), .extra_award = {rewardOf(cell, Binding::Bound)}});
        activity.weights.push_back(cell.value("weight", 1));
    }
    activity.board.push_back({.show = 1, .extra_award = {rewardOf(row.at("position_1"), Binding::Bound)}});
    activity.weights.push_back(0);
    for (const auto& item : row.at("super")) activity.superList.push_back(rewardOf(item, Binding::Bound));
    activity.board.push_back({.show = SUPER_POSITION, .extra_award = activity.superList});
    if (row.contains("super_award")) activity.superAward = rewardOf(row.at("super_award"), Binding::Bound);
    return activity;
}

}  // namespace

RingDraws::RingDraws(Server& server) : Topic(server), _random(server.options().seed) {
    load();
    // Both activities open as soon as the server starts, for the minutes in the file, which is why
    // load comes first.
    run(_destiny, _destiny.minutes);
    run(_nineDay, _nineDay.minutes);
    server.on(this, &RingDraws::onDestinyDraw);
    server.on(this, &RingDraws::onDestinyLog);
    server.on(this, &RingDraws::onNineDayDraw);
    server.on(this, &RingDraws::onNineDayLog);
    server.topic<Progress>().functionOpened.connect({*this, [this](Session& session, int functionId) {
                                                         for (Activity* activity : {&_destiny, &_nineDay})
                                                             if (activity->functionId == functionId)
                                                                 sendPanel(session, *activity);
                                                     }});
    server.topic<Days>().newDay.connect({*this, [this](std::int64_t) {
                                             tellEveryone(_destiny);
                                             tellEveryone(_nineDay);
                                         }});
    addGmCommands();
}

void RingDraws::load() {
    const auto data = readDataFile(RING_FILE_NAME);
    // Carries the state of the current run over into the freshly read activity before replacing
    // it, so a reread changes prizes and prices but doesn't move the end time, even when the file
    // has new minutes, or empty the shared log.
    const auto keep = [](Activity& activity, Activity loaded) {
        loaded.endTime = activity.endTime;
        loaded.isFinished = activity.isFinished;
        loaded.treasures = std::move(activity.treasures);
        activity = std::move(loaded);
    };
    keep(_destiny, activityOf(data.at("destiny"), "destiny", DESTINY_FUNCTION));
    keep(_nineDay, activityOf(data.at("nine_day"), "nineDay", NINE_DAY_FUNCTION));
}

// 10 minutes put the end 600 seconds ahead. Zero or a negative number finishes the activity at
// once, and the players are told without waiting for update. A new end time also starts the
// destiny progress over.
void RingDraws::run(Activity& activity, std::int64_t minutes) {
    activity.endTime = _server.wholeNow() + std::max<std::int64_t>(minutes, 0) * RING_SECONDS_A_MINUTE;
    activity.isFinished = minutes <= 0;
    tellEveryone(activity);
}

void RingDraws::tellEveryone(Activity& activity) {
    for (const auto& player : _server.players()) {
        if (activity.isFinished) {
            if (&activity == &_destiny) player->send(SC_DESTINY_BOX_FINISH{});
            if (&activity == &_nineDay) player->send(SC_NINE_DAY_TREASURE_FINISH{});
        }
        sendPanel(*player, activity);
    }
}

void RingDraws::update(double) {
    for (Activity* activity : {&_destiny, &_nineDay}) {
        // The flag makes this happen once a run; without it each round after the end would tell
        // the players again.
        if (activity->isFinished || _server.wholeNow() < activity->endTime) continue;
        activity->isFinished = true;
        tellEveryone(*activity);
    }
}

void RingDraws::onEntry(Session& session) {
    sendPanel(session, _destiny);
    sendPanel(session, _nineDay);
}

// The end time decides: the round that marks the activity finished may come after a request.
bool RingDraws::isRunning(Session& session, const Activity& activity) const {
    return !activity.isFinished && _server.wholeNow() < activity.endTime &&
           Progress::isOpen(*session.character, activity.functionId);
}

// Gives keys such as destiny.freeOneDay and nineDay.freeTenDay, so each activity has a free single
// draw and a free ten-draw a day, used up apart from each other.
std::string RingDraws::freeKey(const Activity& activity, int drawType) const {
    return activity.key + (drawType == DRAW_ONE ? ".freeOneDay" : ".freeTenDay");
}

// Gives 0 while today's free draw of this size is unused. drawFrom charges by this rule, and the
// panels and answers show the price by it too.
std::int64_t RingDraws::priceOf(Character& character, const Activity& activity, int drawType) const {
    if (!_server.topic<Days>().isDoneToday(character, freeKey(activity, drawType))) return 0;
    return drawType == DRAW_ONE ? activity.onePrice : activity.tenPrice;
}

void RingDraws::sendPanel(Session& session, Activity& activity) {
    Character& character = *session.character;
    // A finished activity sends an end time already past, so that the windows close.
    const std::int64_t endTime = activity.isFinished ? _server.wholeNow() - 1 : activity.endTime;
    if (&activity == &_destiny) {
        // While the activity runs, players who haven't unlocked its function get nothing; once it
        // is finished, the panel goes to them as well. Between the end time and the round that
        // marks it finished, nothing is sent.
        if (!isRunning(session, activity) && !activity.isFinished) return;
        session.send(SC_DESTINY_BOX_PANEL{.entries = activity.board,
                                          .one_price = priceOf(character, activity, DRAW_ONE),
                                          .ten_price = priceOf(character, activity, DRAW_TEN),
                                          .end_time = endTime,
                                          .progress = static_cast<int>(destinyProgress(character)),
                                          .total_progress = activity.totalProgress});
        return;
    }
    if (!isRunning(session, activity) && !activity.isFinished) return;
    session.send(SC_NINE_DAY_TREASURE_PANEL{.entries = activity.board,
                                            .one_price = priceOf(character, activity, DRAW_ONE),
                                            .ten_price = priceOf(character, activity, DRAW_TEN),
                                            .end_time = endTime});
}

std::vector<DestinyBoxLogEntry>& RingDraws::ownLog(Character& character, const Activity& activity) {
    return &activity == &_destiny ? character.kept<SC_DESTINY_BOX_DRAW_LOG>().log_list
                                  : character.kept<SC_NINE_DAY_TREASURE_LOG>().log_list;
}

// Returns no value after it has sent the refusal itself, so a caller just stops. The prizes are
// rolled before the payment because the purse hands them over in the same call; day, counts and
// logs change once that has succeeded.
std::optional<std::vector<DestinyBoxAwardEntry>> RingDraws::drawFrom(Session& session, Activity& activity, int drawType,
                                                                     int packetId) {
    const auto refuse = [&](int textId) {
        session.refuse(packetId, textId);
        return std::nullopt;
    };
    if (!isRunning(session, activity)) return refuse(NOT_RUNNING);
    if (drawType != DRAW_ONE && drawType != DRAW_TEN) return refuse(RING_GOLD_SHORT);
    Character& character = *session.character;
    const int times = drawType == DRAW_ONE ? 1 : TEN_TIMES;
    std::vector<DestinyBoxAwardEntry> awards;
    for (int each = 0; each < times; ++each) {
        // The rare chance is rolled for each draw on its own, before the weights. A hit gives one
        // item of the super list and skips the weighted roll; an empty list turns this off.
        if (!activity.superList.empty() && _random.chance(activity.rareChance)) {
            awards.push_back({.item = _random.pick(activity.superList), .is_server_log = 1});
            continue;
        }
        const auto position = drawByWeight(_random, activity.weights);
        if (!position) continue;
        // Each board entry that has a weight holds a list of one item, so front() is enough. For
        // the test below, an id such as 11000005 divided by a million gives 11.
        const RewardRecord& item = nth(activity.board, *position).extra_award.front();
        // Cards are the treasures of the whole server's log.
        awards.push_back({.item = item, .is_server_log = item.tid / 1'000'000 == 11 ? 1 : 0});
    }
    std::vector<RewardRecord> items;
    for (const DestinyBoxAwardEntry& award : awards) items.push_back(award.item);
    // Read before the day is written below; afterwards the same call would give the full price
    // even for the free draw.
    const std::int64_t price = priceOf(character, activity, drawType);
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, price}}, items, SOURCE))
        return refuse(RING_GOLD_SHORT);
    character.number(freeKey(activity, drawType)) = _server.topic<Days>().today();
    character.number(activity.key + ".draws") += times;
    const std::string name = baseData(session).name;
    auto& own = ownLog(character, activity);
    for (const DestinyBoxAwardEntry& award : awards) {
        const DestinyBoxLogEntry line{
            .player_name = name, .time = _server.wholeNow(), .item_count = award.item.num, .item_tid = award.item.tid};
        own.push_back(line);
        if (award.is_server_log != 1) continue;
        // The shared log grows at the front, newest first, while the player's own grows at the
        // back, so sendLog reverses just the player's own. One entry is added at a time, so
        // removing one keeps the limit.
        activity.treasures.push_front(line);
        if (activity.treasures.size() > LOG_LENGTH) activity.treasures.pop_back();
    }
    if (own.size() > LOG_LENGTH) own.erase(own.begin(), own.end() - LOG_LENGTH);
    // Should the answer be lost, the next resume brings everything again instead of a second draw.
    _server.topic<Accounts>().requireFullResume(character);
    return awards;
}

void RingDraws::onDestinyDraw(Session& session, const CS_DESTINY_BOX_DRAW& request) {
    const auto awards = drawFrom(session, _destiny, request.draw_type, CS_DESTINY_BOX_DRAW::ID);
    if (!awards) return;
    Character& character = *session.character;
    std::int64_t& progress = destinyProgress(character);
    const std::int64_t before = progress;
    // The award falls to the draw that crosses the total. With a total of 45 and 40 before, ten
    // draws reach 50, capped to 45, and the award is given; the next draw starts at 45, is no
    // longer below the total and gives none. A total of 0 turns the award off.
    progress = progressAfter(before, request.draw_type == DRAW_ONE ? 1 : TEN_TIMES);
    // The super award goes to the bag beside the draw: the success window shows as many prizes as were drawn, and so
    // offers the same draw again.
    if (_destiny.totalProgress > 0 && before < _destiny.totalProgress && progress >= _destiny.totalProgress)
        _server.topic<Bag>().give(session, {_destiny.superAward}, SOURCE);
    session.send(SC_DESTINY_BOX_DRAW{.draw_type = request.draw_type,
                                     .price = priceOf(character, _destiny, request.draw_type),
                                     .awards = *awards,
                                     .progress = static_cast<int>(progress)});
}

// Progress belongs to one run, known by its end time. When the stored end time differs, the
// progress starts from 0, so players who were away need no reset of their own. The result is a
// reference, and writing to it changes the character.
std::int64_t& RingDraws::destinyProgress(Character& character) const {
    std::int64_t& run = character.number(DESTINY_RUN);
    std::int64_t& progress = character.number(DESTINY_PROGRESS);
    if (run != _destiny.endTime) {
        run = _destiny.endTime;
        progress = 0;
    }
    return progress;
}

std::int64_t RingDraws::progressAfter(std::int64_t progress, std::int64_t draws) const {
    const std::int64_t reached = progress + draws;
    return _destiny.totalProgress > 0 ? std::min<std::int64_t>(reached, _destiny.totalProgress) : reached;
}

void RingDraws::onNineDayDraw(Session& session, const CS_NINE_DAY_TREASURE& request) {
    const auto awards = drawFrom(session, _nineDay, request.draw_type, CS_NINE_DAY_TREASURE::ID);
    if (!awards) return;
    session.send(SC_NINE_DAY_TREASURE{.draw_type = request.draw_type,
                                      .price = priceOf(*session.character, _nineDay, request.draw_type),
                                      .awards = *awards});
}

void RingDraws::sendLog(Session& session, Activity& activity, int logType) {
    std::vector<DestinyBoxLogEntry> lines;
    if (logType == SELF_LOG) {
        const auto& own = ownLog(*session.character, activity);
        lines.assign(own.rbegin(), own.rend());
    } else if (logType == ALL_SERVER_LOG) {
        lines.assign(activity.treasures.begin(), activity.treasures.end());
    }
    if (&activity == &_destiny) return session.send(SC_DESTINY_BOX_DRAW_LOG{.log_type = logType, .log_list = lines});
    session.send(SC_NINE_DAY_TREASURE_LOG{.log_type = logType, .log_list = lines});
}

void RingDraws::onDestinyLog(Session& session, const CS_DESTINY_BOX_DRAW_LOG& request) {
    sendLog(session, _destiny, request.log_type);
}

void RingDraws::onNineDayLog(Session& session, const CS_NINE_DAY_TREASURE_LOG& request) {
    sendLog(session, _nineDay, request.log_type);
}

void RingDraws::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("抽奖", "天命礼盒开放N分钟（0为结束）", "destinybox 10",
           [this](Session&, const Gm::Arguments& arguments) { run(_destiny, arguments.get(0, 10)); });
    gm.add("抽奖", "九天宝藏开放N分钟（0为结束）", "ninedaybox 10",
           [this](Session&, const Gm::Arguments& arguments) { run(_nineDay, arguments.get(0, 10)); });
    gm.add("抽奖", "天命礼盒与九天宝藏的免费次数回满", "ringfree", [this](Session& session, const Gm::Arguments&) {
        for (Activity* activity : {&_destiny, &_nineDay}) {
            for (const int type : {DRAW_ONE, DRAW_TEN}) session.character->number(freeKey(*activity, type)) = 0;
            sendPanel(session, *activity);
        }
    });
    gm.add("抽奖", "天命礼盒的进度设为N", "destinyprogress 45",
           [this](Session& session, const Gm::Arguments& arguments) {
               // Capped at the total like drawn progress, but no award is given here. Set to 44 of
               // 45, the next draw brings it; set to 45, no later draw crosses the total in this
               // run.
               destinyProgress(*session.character) = progressAfter(0, std::max(arguments.get(0, 0), 0));
               sendPanel(session, _destiny);
           });
    gm.add("抽奖", "天命礼盒与九天宝藏的随机种子设为N", "ringseed 1", [this](Session&, const Gm::Arguments& arguments) {
        // Both activities roll with this one generator, so draws in one move the sequence for the
        // other.
        _random = Random(static_cast<std::uint64_t>(arguments.get(0, 1)));
    });
    gm.add("抽奖", "重读天命礼盒与九天宝藏的文件", "ringreload", [this](Session& session, const Gm::Arguments&) {
        load();
        onEntry(session);
    });
}

}  // namespace dev
