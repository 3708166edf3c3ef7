/*
 * Runs a prize wheel that is rolled once or ten times for a free roll or gold, with awards for the
 * day's rolls, a happy value that ranks players, and logs of what was won. onRoll draws the prizes
 * first and hands them to pay, which gives them against a free roll or the price; only then are
 * counters raised, the log written and the answers sent. A character's counters are numbered keys,
 * and renewDay has to run before the daily ones are used. load fills both the configuration sent
 * to clients and the weights kept here, and update adds rolls by bots to the shared log.
 */
#include "devserver/topics/festival/FestivalWheel.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "devserver/server/Draws.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/operate/OperateActivities.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace dev {
namespace {

constexpr const char* WHEEL_FILE = "happy_roll.json";
constexpr int ONE_ROLL = 1;
constexpr int TEN_ROLLS = 10;
/// The money rule that takes gold only.
constexpr int WHEEL_GOLD_ONLY = 2;
constexpr int WHEEL_NOT_OPEN = 33;
constexpr int WHEEL_SHORT_OF_GOLD = 23;
constexpr int CLAIM_GRANTED = 1;
constexpr int CLAIM_REFUSED = 0;
// Applies to each player's own log and to the shared log separately.
constexpr std::size_t WHEEL_LOG_KEPT = 50;
/// Log ids grow across restarts of the server: they start from its clock.
constexpr std::int64_t IDS_PER_SECOND = 1000;

constexpr const char* DAY_KEY = "festival/wheel/day";
constexpr const char* FREE_KEY = "festival/wheel/free";
constexpr const char* TODAY_KEY = "festival/wheel/today";
constexpr const char* HAPPY_KEY = "festival/wheel/happy";
// The highest log id already sent to the client, one mark for the player's own log and one for the
// shared log.
constexpr const char* OWN_SENT_KEY = "festival/wheel/ownSent";
constexpr const char* SERVER_SENT_KEY = "festival/wheel/serverSent";
constexpr const char* SHOWN_KEY = "festival/wheel/shown";

// The mark is tied to the rolls an award needs, so it follows that number and not the award's
// place in the list.
std::string claimedKey(int need) {
    return fmt::format("festival/wheel/claimed/{}", need);
}

/// The entries with an id above `sent`, and `sent` moved to the last of them.
std::vector<HappyRollLog> newSince(const std::vector<HappyRollLog>& logs, std::int64_t& sent) {
    std::vector<HappyRollLog> fresh;
    for (const HappyRollLog& log : logs) {
        // With a mark of 12 and ids 11, 12, 13 and 15, the entries 13 and 15 are returned and the
        // mark becomes 15. With nothing new the mark stays as it was.
        if (log.log_id > sent) fresh.push_back(log);
    }
    for (const HappyRollLog& log : fresh) sent = std::max(sent, log.log_id);
    return fresh;
}

}  // namespace

FestivalWheel::FestivalWheel(Server& server) : Topic(server) {
    // At a clock of 5000 ids start from 5000000. A run begun 1000 seconds earlier started from
    // 4000000 and would need a million entries to reach that, so saved logs and marks stay below
    // the new ids.
    _nextLogId = _server.wholeNow() * IDS_PER_SECOND;
    load();
    server.on(this, &FestivalWheel::onRoll);
    server.on(this, &FestivalWheel::onAcknowledged);
    server.on(this, &FestivalWheel::onLog);
    server.on(this, &FestivalWheel::onActiveAward);
    server.on(this, &FestivalWheel::onRank);
    server.topic<OperateActivities>().festivalChanged.connect({this, [this] {
                                                                   for (const Ptr<Session>& player : _server.players())
                                                                       sendState(*player);
                                                               }});
    // sendState renews the day through infoOf, so players who stay connected past the change of
    // day get their free rolls without logging in again.
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) {
                                             for (const Ptr<Session>& player : _server.players()) sendState(*player);
                                         }});
    // A new login's client starts with empty logs; a resume's, even with all its data again, keeps what it had.
    server.topic<Accounts>().entered.connect({this, [](Session& session) {
                                                  session.character->number(OWN_SENT_KEY) = 0;
                                                  session.character->number(SERVER_SENT_KEY) = 0;
                                              }});
    addGmCommands();
}

void FestivalWheel::load() {
    const auto data = readDataFile(WHEEL_FILE);
    const auto& once = data.at("once");
    const auto& ten = data.at("ten");
    // Assigning the whole record also empties its lists of items and awards, which the loops below
    // only append to. Setting the fields one by one would double those lists at a second reading.
    _config = {.one_price = once.at("price").get<std::int64_t>(),
               .one_money_type = once.value("rule", 0),
               .one_happy = once.value("happy", std::int64_t{0}),
               .ten_price = ten.at("price").get<std::int64_t>(),
               .ten_money_type = ten.value("rule", 0),
               .ten_happy = ten.value("happy", std::int64_t{0})};
    _prizes.clear();
    for (const auto& each : data.at("prizes")) {
        _prizes.push_back({.item = rewardOf(each, Binding::Bound),
                           .weight = each.value("weight", 1),
                           .isRare = each.value("rare", false)});
        // The client gets the item alone, in the same order; the weight and rarity stay in
        // _prizes.
        _config.items.push_back(_prizes.back().item);
    }
    for (const auto& each : data.at("active_awards")) {
        const RewardRecord item = rewardOf(each, Binding::Bound);
        _config.active_awards.push_back(
            {.need_active = each.at("need").get<int>(), .tid = item.tid, .num = item.num, .bind = item.bind});
    }
    // Lets the file list the awards in any order, and makes infoOf report the claimed ones by
    // rising need.
    std::ranges::sort(_config.active_awards, {}, &HappyRollActiveAward::need_active);
    for (const auto& each : data.at("rank_awards")) {
        _config.rank_awards.push_back({.sort_up = each.at("from").get<int>(),
                                       .sort_low = each.at("to").get<int>(),
                                       .need_happy = each.at("need_happy").get<std::int64_t>(),
                                       .awards = rewardsOf(each.at("awards"), Binding::Bound)});
    }
    _config.rank_show_items = rewardsOf(data.value("rank_show", nlohmann::json::array()), Binding::Bound);
    // Takes effect for a character at the next renewal of the day; a second reading does not
    // change free rolls already handed out.
    _freeRollsPerDay = data.value("free_rolls_per_day", 1);
    _rivals.clear();
    for (const auto& each : data.value("rivals", nlohmann::json::array()))
        _rivals.push_back(
            {.name = each.at("name").get<std::string>(), .happyValue = each.at("happy").get<std::int64_t>()});
    _botNames = data.value("bot_names", std::vector<std::string>{});
    // Without this setting it is 0, for which update makes no bot rolls.
    _botEvery = data.value("bot_roll_every", 0.0);
    _botRollInterval.restart();
}

void FestivalWheel::addGmCommands() {
    auto& gm = _server.topic<Gm>();
    gm.add("节日", "欢乐转盘：获得免费次数", "happyrollfree 3",
           [this](Session& session, const Gm::Arguments& arguments) {
               // Renewed before adding, because sendState renews too and would overwrite the sum.
               // With a daily allowance of 1 and 3 added on a new day, the player ends with 4; in
               // the other order he would have 1.
               renewDay(*session.character);
               session.character->number(FREE_KEY) += arguments.get(0, 3);
               sendState(session);
           });
    gm.add("节日", "重读欢乐转盘文件", "happyrollreload", [this](Session&, const Gm::Arguments&) {
        load();
        // Connected clients hold the earlier configuration, so it is sent to them again.
        for (const Ptr<Session>& player : _server.players()) sendState(*player);
    });
}

// Also weighs the character's level, unlike sendState, which asks only whether the record runs.
bool FestivalWheel::isOpen(Session& session) const {
    return _server.topic<OperateActivities>().isFestivalOpen(OperateActivityDefine::TypeFestivalHappyRoll,
                                                             baseData(session).level);
}

void FestivalWheel::onEntry(Session& session) {
    sendState(session);
}

// Sent while the record runs, whatever the character's level: the client keeps it until the tab opens to it.
void FestivalWheel::sendState(Session& session) {
    if (!_server.topic<OperateActivities>().openRecord(OperateActivityDefine::TypeFestivalHappyRoll)) return;
    session.send(_config);
    session.send(infoOf(*session.character));
}

void FestivalWheel::renewDay(Character& character) const {
    if (!_server.topic<Days>().isNewDay(character, DAY_KEY)) return;
    // Set and not added to, so unused free rolls do not pile up. The happy value is left alone
    // here and grows across days.
    character.number(FREE_KEY) = _freeRollsPerDay;
    character.number(TODAY_KEY) = 0;
    for (const HappyRollActiveAward& award : _config.active_awards) character.number(claimedKey(award.need_active)) = 0;
}

SC_HAPPY_ROLL_INFO FestivalWheel::infoOf(Character& character) const {
    // Reading the state may therefore change the character: the first call on a new day resets the
    // daily counters before they are reported.
    renewDay(character);
    SC_HAPPY_ROLL_INFO info{.free_times = static_cast<int>(character.number(FREE_KEY)),
                            .happy_value = character.number(HAPPY_KEY),
                            .today_times = static_cast<int>(character.number(TODAY_KEY))};
    for (const HappyRollActiveAward& award : _config.active_awards) {
        if (character.number(claimedKey(award.need_active)) != 0) info.got_active_awards.push_back(award.need_active);
    }
    return info;
}

std::vector<RewardRecord> FestivalWheel::draw(int count) {
    std::vector<int> weights;
    for (const Prize& prize : _prizes) weights.push_back(prize.weight);
    std::vector<RewardRecord> drawn;
    // Each roll draws from the full list, so a prize can come up more than once in ten.
    for (int each = 0; each < count; ++each) {
        const auto position = drawByWeight(_server.random(), weights);
        // No position means nothing could be drawn, and the result is then shorter than the count
        // asked for. botRoll tests for an empty result for this reason.
        if (!position) break;
        drawn.push_back(nth(_prizes, *position).item);
    }
    return drawn;
}

// A free roll pays for a single roll first; under the gold-only rule gold pays, under any other bound gold when it
// covers the cost, else gold.
bool FestivalWheel::pay(Session& session, int count, const std::vector<RewardRecord>& drawn) {
    constexpr int SOURCE = BagDefine::SourceType::HappyRollLotteyAward;
    Character& character = *session.character;
    // Ten rolls do not use up free ones: a player with 3 free rolls who asks for ten pays the full
    // price and keeps the 3.
    if (count == ONE_ROLL && character.number(FREE_KEY) > 0) {
        --character.number(FREE_KEY);
        _server.topic<Bag>().give(session, drawn, SOURCE);
        return true;
    }
    const bool isOnce = count == ONE_ROLL;
    const std::int64_t price = isOnce ? _config.one_price : _config.ten_price;
    const int rule = isOnce ? _config.one_money_type : _config.ten_money_type;
    Purse& purse = _server.topic<Purse>();
    const Purse::Price fee = rule == WHEEL_GOLD_ONLY ? Purse::Price{AttributeConsts::UPDATE_GOLD, price}
                                                     : purse.boundGoldOrGold(session, price);
    // Fee and prizes go in one call. The caller takes false as being short of gold and counts
    // nothing.
    return purse.pay(session, {fee}, drawn, SOURCE);
}

void FestivalWheel::onRoll(Session& session, const CS_HAPPY_ROLL& request) {
    constexpr int ID = CS_HAPPY_ROLL::ID;
    if (!isOpen(session) || _prizes.empty()) return session.refuse(ID, WHEEL_NOT_OPEN);
    // Only 1 and 10 have a price, so any other count is turned away before the day, the prizes or
    // the purse are touched.
    if (request.count != ONE_ROLL && request.count != TEN_ROLLS) return session.refuse(ID, WHEEL_NOT_OPEN);
    Character& character = *session.character;
    // Has to come before pay, which looks at the free rolls: on a new day the key still holds
    // yesterday's number until it is renewed.
    renewDay(character);
    const std::vector<RewardRecord> drawn = draw(request.count);
    if (!pay(session, request.count, drawn)) return session.refuse(ID, WHEEL_SHORT_OF_GOLD);
    // Ten rolls count as ten towards the day's awards, while their happy value is a figure of its
    // own in the file and not ten times the single one.
    character.number(TODAY_KEY) += request.count;
    character.number(HAPPY_KEY) += request.count == ONE_ROLL ? _config.one_happy : _config.ten_happy;
    logDraws(session, drawn);
    // Should this answer be lost, the next resume sends everything again instead of rolling twice.
    _server.topic<Accounts>().requireFullResume(character);
    session.send(SC_HAPPY_ROLL{.items = drawn});
    // Built after the counters were raised, so the client sees the free rolls, happy value and
    // rolls of the day as they now stand.
    session.send(infoOf(character));
}

void FestivalWheel::logDraws(Session& session, const std::vector<RewardRecord>& drawn) {
    auto& own = session.character->kept<SC_HAPPY_ROLL_LOG>().own_logs;
    for (const RewardRecord& item : drawn) {
        const HappyRollLog log{.log_id = _nextLogId++,
                               .time = _server.wholeNow(),
                               .player_name = baseData(session).name,
                               .tid = std::to_string(item.tid),
                               .num = item.num};
        own.push_back(log);
        // A drawn item does not carry its prize's rarity, so it is looked up by template. The
        // first prize with that template decides, and prizes sharing a template should agree on
        // rarity.
        const auto prize = std::ranges::find(_prizes, item.tid, [](const Prize& each) { return each.item.tid; });
        if (prize != _prizes.end() && prize->isRare) logServer(log);
    }
    // Ten entries can arrive at once, so the surplus is cut in one go: 48 kept and 10 new make 58,
    // and the oldest 8 are dropped.
    if (own.size() > WHEEL_LOG_KEPT) own.erase(own.begin(), own.end() - static_cast<std::ptrdiff_t>(WHEEL_LOG_KEPT));
}

void FestivalWheel::logServer(HappyRollLog log) {
    _serverLog.push_back(std::move(log));
    // Entries come singly here, so removing one holds the limit.
    if (_serverLog.size() > WHEEL_LOG_KEPT) _serverLog.erase(_serverLog.begin());
}

void FestivalWheel::onAcknowledged(Session& session, const CS_HAPPY_ROLL_GET&) {
    ++session.character->number(SHOWN_KEY);
}

// Only what is new since this session's last answer, so that the client, which appends, shows each entry once.
void FestivalWheel::onLog(Session& session, const CS_HAPPY_ROLL_LOG&) {
    Character& character = *session.character;
    // Both logs take ids from one counter, so each needs its own mark. If the shared log had been
    // sent up to 45, a single mark would hide the player's own entry 40.
    session.send(SC_HAPPY_ROLL_LOG{
        .own_logs = newSince(character.kept<SC_HAPPY_ROLL_LOG>().own_logs, character.number(OWN_SENT_KEY)),
        .server_logs = newSince(_serverLog, character.number(SERVER_SENT_KEY))});
}

void FestivalWheel::onActiveAward(Session& session, const CS_HAPPY_ROLL_ACTIVE_AWARD& request) {
    Character& character = *session.character;
    // Without this, yesterday's rolls could earn an award today, and yesterday's claims could
    // block one.
    renewDay(character);
    const auto award =
        std::ranges::find(_config.active_awards, request.need_active, &HappyRollActiveAward::need_active);
    // Null stands for an award the wheel does not have. The test below checks the pointer before
    // using it or the award, so the order of its conditions must stay.
    std::int64_t* claimed =
        award == _config.active_awards.end() ? nullptr : &character.number(claimedKey(award->need_active));
    const bool isGranted =
        isOpen(session) && claimed && *claimed == 0 && character.number(TODAY_KEY) >= award->need_active;
    // A shut tab, an unknown award, one already claimed and too few rolls are all answered alike,
    // with the requested number sent back.
    if (!isGranted) {
        return session.send(SC_HAPPY_ROLL_ACTIVE_AWARD{.need_active = request.need_active, .result = CLAIM_REFUSED});
    }
    *claimed = 1;
    _server.topic<Bag>().give(session, {{.tid = award->tid, .num = award->num, .bind = award->bind}},
                              BagDefine::SourceType::HappyRollActiveAward);
    session.send(SC_HAPPY_ROLL_ACTIVE_AWARD{.need_active = request.need_active, .result = CLAIM_GRANTED});
}

// The players here and the file's rivals, by happy value.
void FestivalWheel::onRank(Session& session, const CS_HAPPY_ROLL_RANK&) {
    // A copy, so that the players added below do not stay among the file's rivals.
    std::vector<Rival> standing = _rivals;
    for (const Ptr<Session>& player : _server.players())
        standing.push_back({.name = baseData(*player).name, .happyValue = player->character->number(HAPPY_KEY)});
    rankHighestFirst(standing, &Rival::happyValue);
    SC_HAPPY_ROLL_RANK ranking;
    // The rank is the place in the sorted list, so two players with equal happy values still get
    // different ranks.
    for (int rank = 1; rank <= countOf(standing); ++rank) {
        const Rival& rival = nth(standing, rank);
        ranking.list.push_back({.rank = rank, .player_name = rival.name, .happy_value = rival.happyValue});
    }
    session.send(ranking);
}

void FestivalWheel::update(double dt) {
    // Tested before the interval, so no time is counted while bots are switched off or have no
    // names.
    if (_botEvery <= 0 || _botNames.empty()) return;
    if (!_botRollInterval.passed(dt, _botEvery)) return;
    botRoll();
}

// A bot's lucky roll goes into everyone's log.
void FestivalWheel::botRoll() {
    if (!_server.topic<OperateActivities>().openRecord(OperateActivityDefine::TypeFestivalHappyRoll)) return;
    const auto drawn = draw(ONE_ROLL);
    // Nothing is drawn when the wheel has no prizes, and front below needs at least one.
    if (drawn.empty()) return;
    const int who = _server.random().between(1, countOf(_botNames));
    // Logged whatever the prize's rarity, unlike a player's roll, which reaches the shared log
    // only when rare. The id comes from the common counter, so clients receive it as new.
    logServer({.log_id = _nextLogId++,
               .time = _server.wholeNow(),
               .player_name = nth(_botNames, who),
               .tid = std::to_string(drawn.front().tid),
               .num = drawn.front().num});
}

void FestivalWheel::reset(Session& session) {
    Character& character = *session.character;
    // The day is cleared with the counters; were it kept, renewDay would not refill the free rolls
    // until the next day. With the sent marks at 0, the next request for the log sends the whole
    // shared log again.
    for (const char* key : {DAY_KEY, FREE_KEY, TODAY_KEY, HAPPY_KEY, OWN_SENT_KEY, SERVER_SENT_KEY, SHOWN_KEY})
        character.number(key) = 0;
    for (const HappyRollActiveAward& award : _config.active_awards) character.number(claimedKey(award.need_active)) = 0;
    character.kept<SC_HAPPY_ROLL_LOG>() = {};
    // Sent last, so that the client is told the cleared state.
    sendState(session);
}

}  // namespace dev
