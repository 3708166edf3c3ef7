/*
 * Adds the gold of payments credited in the activity time to two counters on the character, one
 * for the whole merge and one for the current merge day, and pays award rows against them.
 * accumulated and today turn the loaded rows and those counters into packets with a state for each
 * row. Entry sends these packets and the claim handlers decide by the same states, so what a
 * player is shown and what he may claim follow one rule. A reload of the file replaces the rows
 * but leaves the counters alone.
 */
#include "devserver/topics/merge/MergePayRebates.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/merge/MergeActivities.h"
#include "devserver/topics/merge/MergeFiles.h"
#include "devserver/topics/merge/ServerMerge.h"
#include "devserver/topics/shop/Recharge.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/common/AwardClaim.h"

namespace dev {
namespace {

constexpr int GRANTED = 1;
constexpr int REFUSED = 0;

/// A merge's counters are its own: a new merge count starts them again.
std::string rebateKey(const ServerMerge& merge, std::string_view what) {
    return fmt::format("merge/rebate/{}/{}", merge.mergeCount(), what);
}

std::string totalKey(const ServerMerge& merge) {
    return rebateKey(merge, "total");
}

// The day in the key starts today's pay afresh without a reset: on day 3 at merge count 1 it is
// "merge/rebate/1/day3/paid".
std::string todayKey(const ServerMerge& merge) {
    return rebateKey(merge, fmt::format("day{}/paid", merge.mergeDay()));
}

// Names no day, so an accumulated row is claimed once per merge; a today row's key names the day,
// and the row opens again on the next one.
std::string accClaimKey(const ServerMerge& merge, int id) {
    return rebateKey(merge, fmt::format("acc/{}", id));
}

std::string todayClaimKey(const ServerMerge& merge, int id) {
    return rebateKey(merge, fmt::format("day{}/claim/{}", merge.mergeDay(), id));
}

// The claim is looked at first, so a claimed row stays claimed even if a reload raises its price
// above the pay.
int stateOf(bool isClaimed, bool isReached) {
    return isClaimed ? AwardClaimState::AlreadyGot : isReached ? AwardClaimState::CanGet : AwardClaimState::CanNotGet;
}

}  // namespace

MergePayRebates::MergePayRebates(Server& server) : Topic(server) {
    load();
    server.on(this, &MergePayRebates::onAccClaim);
    server.on(this, &MergePayRebates::onTodayClaim);
    server.topic<Recharge>().credited.connect({this, &MergePayRebates::onPaid});
    server.topic<ServerMerge>().changed.connect({this, &MergePayRebates::tellEveryone});
    // load must run first, so that the players are sent the new rows.
    server.topic<MergeActivities>().reloading.connect({this, [this] {
                                                           load();
                                                           tellEveryone();
                                                       }});
}

void MergePayRebates::load() {
    // auto copies the subtree; a reference would point into the temporary that read returned. A
    // failed read throws here, before the old rows are cleared.
    const auto data = MergeFiles::read().at("pay_rebate");
    _dayRows.clear();
    for (const auto& row : data.at("days")) {
        _dayRows.push_back({.id = row.at("id").get<int>(),
                            .day = row.at("day").get<int>(),
                            .pay = row.at("pay").get<std::int64_t>(),
                            .awards = rewardsOf(row.at("awards"), Binding::Bound)});
    }
    _todayRows.clear();
    for (const auto& row : data.at("today")) {
        _todayRows.push_back({.id = row.at("id").get<int>(),
                              .pay = row.at("pay").get<std::int64_t>(),
                              .awards = rewardsOf(row.at("awards"), Binding::Bound)});
    }
}

// A day's rows count from that merge day on.
mergepayrebate::SC_CYCLE_DAY_PAY_FEEDBACK_INFO MergePayRebates::accumulated(Character& character) const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    mergepayrebate::SC_CYCLE_DAY_PAY_FEEDBACK_INFO packet{.total = character.number(totalKey(merge)), .rows = _dayRows};
    for (auto& row : packet.rows) {
        // With a total of 500, a row of day 3 and pay 300 can't be claimed on merge day 2 but can
        // be from day 3 on.
        row.state = stateOf(character.number(accClaimKey(merge, row.id)) != 0,
                            row.day <= merge.mergeDay() && packet.total >= row.pay);
    }
    return packet;
}

mergepayrebate::SC_CYCLE_PAY_FEEDBACK MergePayRebates::today(Character& character) const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    mergepayrebate::SC_CYCLE_PAY_FEEDBACK packet{.today_pay = character.number(todayKey(merge)), .rows = _todayRows};
    for (auto& row : packet.rows) {
        row.state = stateOf(character.number(todayClaimKey(merge, row.id)) != 0, packet.today_pay >= row.pay);
    }
    return packet;
}

void MergePayRebates::onEntry(Session& session) {
    if (!_server.topic<ServerMerge>().isActivityTime()) return;
    session.send(accumulated(*session.character));
    session.send(today(*session.character));
}

void MergePayRebates::tellEveryone() {
    for (const Ptr<Session>& player : _server.players()) onEntry(*player);
}

void MergePayRebates::onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods) {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // Outside the activity time a payment counts for neither counter.
    if (!merge.isActivityTime()) return;
    character.number(totalKey(merge)) += goods.gold;
    character.number(todayKey(merge)) += goods.gold;
    // The session may be null; the payment is counted all the same, and the player sees it at his
    // next entry in the activity time.
    if (session) onEntry(*session);
}

void MergePayRebates::onAccClaim(Session& session, const mergepayrebate::CS_MERGE_ACCPAY_FEEDBACK_AWARD& request) {
    if (ServerMerge::refusesClosed(session, mergepayrebate::CS_MERGE_ACCPAY_FEEDBACK_AWARD::ID)) return;
    Character& character = *session.character;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    const auto rows = accumulated(character).rows;
    const auto row = std::ranges::find(rows, request.id, &mergepayrebate::MergeAccRebateRow::id);
    // The end test comes before the state is read through row. CanGet stands for three conditions
    // at once: the row's day has come, the total reaches its pay, and it isn't claimed yet.
    if (!merge.isActivityTime() || row == rows.end() || row->state != AwardClaimState::CanGet) {
        return session.send(mergepayrebate::SC_CYCLE_DAY_PAY_FEEDBACK{.id = request.id, .result = REFUSED});
    }
    // Marked before the items are given. The answer below carries only the id and the result, no
    // new rows.
    character.number(accClaimKey(merge, row->id)) = 1;
    _server.topic<Bag>().give(session, row->awards, BagDefine::SourceType::PAYFEEDBACK);
    session.send(mergepayrebate::SC_CYCLE_DAY_PAY_FEEDBACK{.id = request.id, .result = GRANTED});
}

void MergePayRebates::onTodayClaim(Session& session, const mergepayrebate::CS_MERGE_PAY_FEEDBACK_AWARD& request) {
    if (ServerMerge::refusesClosed(session, mergepayrebate::CS_MERGE_PAY_FEEDBACK_AWARD::ID)) return;
    Character& character = *session.character;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    const auto rows = today(character).rows;
    const auto row = std::ranges::find(rows, request.id, &mergepayrebate::MergeDayRebateRow::id);
    // A today row left unclaimed is gone when the merge day turns, as its pay and claim are then
    // read under the new day's keys.
    if (!merge.isActivityTime() || row == rows.end() || row->state != AwardClaimState::CanGet) {
        return session.send(mergepayrebate::SC_CYCLE_PAY_FEEDBACK_AWARD{.id = request.id, .result = REFUSED});
    }
    character.number(todayClaimKey(merge, row->id)) = 1;
    _server.topic<Bag>().give(session, row->awards, BagDefine::SourceType::PAYFEEDBACK);
    session.send(mergepayrebate::SC_CYCLE_PAY_FEEDBACK_AWARD{.id = request.id, .result = GRANTED});
}

}  // namespace dev
