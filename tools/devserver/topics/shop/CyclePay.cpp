/*
 * Counts credited payments on the character and turns the counts into rewards to claim. onPaid
 * raises the counters; today(), days() and paidDays() build packets with a state for each row, and
 * the claim handlers judge a claim by those same packets, so what the client sees and what it may
 * take come from one calculation. Counters and claim marks live in the character's named numbers,
 * while the row vectors hold the loaded offers for everyone. progressOf has to run before a
 * counter is read or raised, since it clears what is left from an earlier cycle or day.
 */
#include "devserver/topics/shop/CyclePay.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/utils/Time.h"
#include "devserver/server/DataFiles.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/operate/OperateActivities.h"
#include "devserver/topics/schedule/Cycles.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Recharge.h"
#include "platform/base/Numbers.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

namespace dev {
namespace {

constexpr const char* FILE_NAME = "cycle_pay.json";
// The first number is the key of the cycle that the counts belong to and the second marks the day
// of today's pay; progressOf uses them to find out whether the counts are stale. The next three
// are the counts themselves, and the last holds the server day that last added a paid day.
constexpr const char* CYCLE_KEY = "cyclepay/cycle";
constexpr const char* DAY_KEY = "cyclepay/day";
constexpr const char* TODAY_KEY = "cyclepay/today";
constexpr const char* TOTAL_KEY = "cyclepay/total";
constexpr const char* PAID_DAYS_KEY = "cyclepay/paiddays";
constexpr const char* LAST_PAID_KEY = "cyclepay/lastpaid";
// The middle part of a claim mark's name, as in cyclepay/day/3 for row 3 of the day rows. Each
// rebate has its own word, so equal ids in two rebates do not share a mark.
constexpr const char* TODAY_CLAIM = "today";
constexpr const char* DAY_CLAIM = "day";
constexpr const char* DAYS_CLAIM = "days";

/// The kinds of the cycle that each rebate runs under: it counts payments and takes claims only while its kind is open.
constexpr int TODAY_KIND = LoopActivityDefine::TypeAccPay;
constexpr int TOTAL_KIND = LoopActivityDefine::TypeAccPayFeedback;
constexpr int PAID_DAYS_KIND = LoopActivityDefine::TypeNDaysPay;

// A claimed row stays claimed whatever the count says: with both flags true the answer is
// AlreadyGot, not CanGet.
int stateOf(bool isClaimed, bool isReached) {
    return isClaimed ? AwardClaimState::AlreadyGot : isReached ? AwardClaimState::CanGet : AwardClaimState::CanNotGet;
}

}  // namespace

// A copy of the counts, taken after progressOf has cleared stale ones; payments added later do not
// show in it. Inside the class this name hides dev::Progress, which is why the claim handlers
// write that one in full.
struct CyclePay::Progress {
    std::int64_t today = 0;
    std::int64_t total = 0;
    int paidDays = 0;
};

CyclePay::CyclePay(Server& server) : Topic(server) {
    // The rows are loaded before the handlers are connected, so that a claim or a payment finds
    // them in place.
    load();
    server.on(this, &CyclePay::onTodayClaim);
    server.on(this, &CyclePay::onDayClaim);
    server.on(this, &CyclePay::onDaysClaim);
    server.topic<Recharge>().credited.connect({this, &CyclePay::onPaid});
    server.topic<Cycles>().changed.connect({this, &CyclePay::tellEveryone});
    server.topic<Days>().newDay.connect({this, &CyclePay::tellEveryone});
    auto& offers = server.topic<OperateActivities>();
    offers.reloading.connect({this, [this] {
                                  load();
                                  tellEveryone();
                              }});
    offers.resetting.connect({this, &CyclePay::reset});
}

// Runs at the start and at a reload. Each list is emptied before it is filled, as a reload would
// otherwise append the rows a second time. Counts and marks on the characters stay, so a mark
// applies to whichever row bears its id afterwards.
void CyclePay::load() {
    const auto data = readDataFile(FILE_NAME);
    _todayRows.clear();
    for (const auto& row : data.at("today")) {
        _todayRows.push_back({.id = row.at("id").get<int>(),
                              .num = row.at("num").get<std::int64_t>(),
                              .awards = rewardsOf(row.at("awards"), Binding::Bound)});
    }
    _dayRows.clear();
    for (const auto& row : data.at("days")) {
        _dayRows.push_back({.id = row.at("id").get<int>(),
                            .day = row.at("day").get<int>(),
                            .num = row.at("num").get<std::int64_t>(),
                            .awards = rewardsOf(row.at("awards"), Binding::Bound)});
    }
    _paidDays.clear();
    for (const auto& day : data.at("paid_days"))
        _paidDays.push_back(
            {.cycle_day = day.at("day").get<int>(), .award = rewardsOf(day.at("awards"), Binding::Bound)});
}

// What a character did in an earlier cycle, or on an earlier day, counts no more.
CyclePay::Progress CyclePay::progressOf(Character& character) {
    const std::int64_t cycle = _server.topic<Cycles>().runKey();
    // A differing key means that the counts come from another cycle. Clearing the last paid day
    // along with them lets a payment add a paid day to the new cycle even if the character already
    // paid on this day in the old one.
    if (character.number(CYCLE_KEY) != cycle) {
        character.number(CYCLE_KEY) = cycle;
        for (const char* key : {TOTAL_KEY, PAID_DAYS_KEY, LAST_PAID_KEY}) character.number(key) = 0;
        for (const auto& row : _dayRows) character.number(fmt::format("cyclepay/{}/{}", DAY_CLAIM, row.id)) = 0;
        for (const auto& day : _paidDays)
            character.number(fmt::format("cyclepay/{}/{}", DAYS_CLAIM, day.cycle_day)) = 0;
    }
    // Today's pay and its marks go by the day alone: a cycle that starts in the middle of a day
    // leaves them as they are.
    if (_server.topic<Days>().isNewDay(character, DAY_KEY)) {
        character.number(TODAY_KEY) = 0;
        for (const auto& row : _todayRows) character.number(fmt::format("cyclepay/{}/{}", TODAY_CLAIM, row.id)) = 0;
    }
    return {.today = character.number(TODAY_KEY),
            .total = character.number(TOTAL_KEY),
            .paidDays = static_cast<int>(character.number(PAID_DAYS_KEY))};
}

bool CyclePay::isKindOpen(int kind) const {
    return _server.topic<Cycles>().isKindOpen(kind);
}

// Day 1 is the day on which the cycle started; 0 means that no cycle runs, which keeps rows of day
// 1 and later out of reach in days().
int CyclePay::cycleDay() const {
    const auto cycle = _server.topic<Cycles>().running();
    if (!cycle) return 0;
    return Time::dayNumberSince(cycle->startTime, _server.wholeNow());
}

bool CyclePay::isClaimed(Character& character, const std::string& what, int id) {
    return character.number(fmt::format("cyclepay/{}/{}", what, id)) != 0;
}

// Writes the same name that isClaimed reads and progressOf clears. The formats have to stay alike,
// or a mark would outlast its day or cycle.
void CyclePay::markClaimed(Character& character, const std::string& what, int id) {
    character.number(fmt::format("cyclepay/{}/{}", what, id)) = 1;
}

SC_CYCLE_PAY_FEEDBACK CyclePay::today(Character& character) {
    const Progress progress = progressOf(character);
    // The packet gets its own copy of the rows, so the states written into it belong to this
    // character and the loaded rows stay unchanged.
    SC_CYCLE_PAY_FEEDBACK packet{.today_pay = progress.today, .rows = _todayRows};
    for (auto& row : packet.rows)
        row.state = stateOf(isClaimed(character, TODAY_CLAIM, row.id), progress.today >= row.num);
    return packet;
}

SC_CYCLE_DAY_PAY_FEEDBACK_INFO CyclePay::days(Character& character) {
    const Progress progress = progressOf(character);
    const int day = cycleDay();
    SC_CYCLE_DAY_PAY_FEEDBACK_INFO packet{.total = progress.total, .rows = _dayRows};
    for (auto& row : packet.rows) {
        // Both the day and the pay have to be reached. For a row of day 3 and 500 gold, a total of
        // 600 on day 2 still gives CanNotGet, and from day 3 on CanGet.
        row.state = stateOf(isClaimed(character, DAY_CLAIM, row.id), row.day <= day && progress.total >= row.num);
    }
    return packet;
}

SC_NDAYS_PAY_DATA CyclePay::paidDays(Character& character) {
    const Progress progress = progressOf(character);
    SC_NDAYS_PAY_DATA packet{.pay_acc_day = progress.paidDays, .award_cfg = _paidDays};
    // The states are pushed in the order of _paidDays, because onDaysClaim finds a day's state by
    // its position in that list.
    for (const auto& day : _paidDays) {
        packet.award_state.push_back(
            stateOf(isClaimed(character, DAYS_CLAIM, day.cycle_day), progress.paidDays >= day.cycle_day));
    }
    return packet;
}

void CyclePay::onEntry(Session& session) {
    Character& character = *session.character;
    session.send(today(character));
    session.send(days(character));
    session.send(paidDays(character));
}

// Building the packets also clears stale counts of the players online, so a new day or cycle needs
// no separate pass over them.
void CyclePay::tellEveryone() {
    for (const Ptr<Session>& player : _server.players()) onEntry(*player);
}

// A payment counts for each rebate whose kind the running cycle has open; the first of a day adds a paid day.
void CyclePay::onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods) {
    if (!_server.topic<Cycles>().running()) return;
    // The goods' listed gold counts, not the doubled or raised sum that Recharge::credit may pay
    // out.
    const std::int64_t gold = goods.gold;
    // Called for its effect alone: stale counts have to go before the gold is added, or the next
    // read would wipe this payment along with them.
    progressOf(character);
    if (isKindOpen(TODAY_KIND)) character.number(TODAY_KEY) += gold;
    if (isKindOpen(TOTAL_KIND)) character.number(TOTAL_KEY) += gold;
    const std::int64_t today = _server.topic<Days>().today();
    // With all three kinds open, two payments of 60 gold on one day raise today's pay and the
    // total by 120 each but the paid days by 1, since the second finds today already stored.
    if (isKindOpen(PAID_DAYS_KIND) && character.number(LAST_PAID_KEY) != today) {
        character.number(LAST_PAID_KEY) = today;
        ++character.number(PAID_DAYS_KEY);
    }
    // A payer who is offline has no session; the counts are kept on the character and told at the
    // next entry.
    if (session) onEntry(*session);
}

// The three rebates are the pages of one window, which waits for the recharge feedback's function.
void CyclePay::onTodayClaim(Session& session, const CS_CYCLE_PAY_FEEDBACK_AWARD& request) {
    if (dev::Progress::refusesClosed(session, FuncOpenDefine::FuncId::PayFeedback, CS_CYCLE_PAY_FEEDBACK_AWARD::ID))
        return;
    Character& character = *session.character;
    // Building the rows anew brings the counts up to date before the claim is judged. The iterator
    // below points into this local copy, which therefore has to live until the award is given.
    const auto rows = today(character).rows;
    const auto row = std::ranges::find(rows, request.id, &AccPayRebateRow::id);
    // An unknown id, a closed kind and a state other than CanGet share one answer, result 1. The
    // end check stands before the state is read, as an unknown id has no row to look at.
    if (!isKindOpen(TODAY_KIND) || row == rows.end() || row->state != AwardClaimState::CanGet) {
        return session.send(SC_CYCLE_PAY_FEEDBACK_AWARD{.id = request.id, .result = 1});
    }
    // Marked before the award is given, so that a further claim finds the row taken.
    markClaimed(character, TODAY_CLAIM, row->id);
    _server.topic<Bag>().give(session, row->awards, BagDefine::SourceType::PAYFEEDBACK);
    session.send(SC_CYCLE_PAY_FEEDBACK_AWARD{.id = request.id, .result = 0});
}

void CyclePay::onDayClaim(Session& session, const CS_CYCLE_ACC_PAY_FEEDBACK& request) {
    if (dev::Progress::refusesClosed(session, FuncOpenDefine::FuncId::PayFeedback, CS_CYCLE_ACC_PAY_FEEDBACK::ID))
        return;
    Character& character = *session.character;
    // The states from days() cover the row's day as well as the total, so a row of a later day is
    // refused even when the pay suffices.
    const auto rows = days(character).rows;
    const auto row = std::ranges::find(rows, request.id, &CyclePayDayRow::id);
    if (!isKindOpen(TOTAL_KIND) || row == rows.end() || row->state != AwardClaimState::CanGet) {
        return session.send(SC_CYCLE_DAY_PAY_FEEDBACK{.id = request.id, .result = 1});
    }
    markClaimed(character, DAY_CLAIM, row->id);
    _server.topic<Bag>().give(session, row->awards, BagDefine::SourceType::CIRCLEPAYFEEDBACK);
    session.send(SC_CYCLE_DAY_PAY_FEEDBACK{.id = request.id, .result = 0});
}

// There is no result code here: the client learns the outcome from the fresh panel, which is sent
// whether or not an award was given.
void CyclePay::onDaysClaim(Session& session, const CS_NDAYS_PAY_SIGN& request) {
    if (dev::Progress::refusesClosed(session, FuncOpenDefine::FuncId::PayFeedback, CS_NDAYS_PAY_SIGN::ID)) return;
    Character& character = *session.character;
    const auto data = paidDays(character);
    const auto day = std::ranges::find(_paidDays, request.day, &NDaysPayDay::cycle_day);
    // The states run parallel to _paidDays and nth counts from 1, so the day found at index 2
    // looks up state 3. The end check comes first because a missing day has no state of its own.
    const bool isClaimable =
        isKindOpen(PAID_DAYS_KIND) && day != _paidDays.end() &&
        nth(data.award_state, static_cast<int>(day - _paidDays.begin()) + 1) == AwardClaimState::CanGet;
    if (isClaimable) {
        markClaimed(character, DAYS_CLAIM, request.day);
        _server.topic<Bag>().give(session, day->award, BagDefine::SourceType::PAYFEEDBACK);
    }
    session.send(paidDays(character));
}

// Overwrites just the two markers with -1, for no cycle and no day seen yet; the zeroing itself is
// left to progressOf, which onEntry reaches through today().
void CyclePay::reset(Session& session) {
    session.character->number(CYCLE_KEY) = -1;
    session.character->number(DAY_KEY) = -1;
    onEntry(session);
}

}  // namespace dev
