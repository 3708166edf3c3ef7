/*
 * Runs at most one round of loop activities at a time and tells players the state of its kinds.
 * The rounds and the hours of their phases are read once from a data file. No phase is stored:
 * each state is worked out from the time since the round's start, so moving the start moves every
 * phase with it. The update drops a round whose days are over and compares a signature of the
 * states with the last one told, sending the packets and emitting the change signal only when they
 * differ.
 */
#include "devserver/topics/schedule/Cycles.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/utils/Time.h"
#include "devserver/server/DataFiles.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Gm.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

namespace dev {
namespace {

using namespace LoopActivityDefine;

std::int64_t hours(int count) {
    return std::int64_t{count} * Time::HOUR;
}

}  // namespace

Cycles::Cycles(Server& server) : Topic(server) {
    const auto data = readDataFile("loop_cycles.json");
    // A missing key throws, so an incomplete data file stops the construction instead of giving a
    // round with default hours.
    for (const auto& each : data.at("rounds")) {
        Round round{.round = each.at("round").get<int>(),
                    .loop = each.at("loop").get<int>(),
                    .days = each.at("days").get<int>()};
        for (const auto& kind : each.at("kinds")) {
            round.kinds.push_back({.type = kind.at("type").get<int>(),
                                   .announce = kind.at("announce").get<int>(),
                                   .open = kind.at("open").get<int>(),
                                   .clear = kind.at("clear").get<int>(),
                                   .settle = kind.at("settle").get<int>(),
                                   .end = kind.at("end").get<int>()});
        }
        _rounds.push_back(std::move(round));
    }
    // The clock can ask here for the next moment at which a kind's state changes or the round
    // ends; it gets none while no round runs.
    server.topic<ServerClock>().addSchedule([this](std::int64_t after) { return nextChange(after); });
    addGmCommands();
}

void Cycles::addGmCommands() {
    auto& gm = _server.topic<Gm>();
    gm.add("活动", "开始一轮循环活动（循环号1-3，901起为合服轮）", "cycle 1",
           [this](Session&, const Gm::Arguments& arguments) {
               if (!start(arguments.get(0, LoopOne))) _server.topic<Gm>().refuse("没有这一轮循环活动");
           });
    gm.add("活动", "循环活动进入下一阶段", "cyclenext", [this](Session&, const Gm::Arguments&) {
        if (!_running) return _server.topic<Gm>().refuse("没有正在进行的循环活动");
        moveToNextPhase();
    });
    gm.add("活动", "结束循环活动", "cycleend", [this](Session&, const Gm::Arguments&) { end(); });
}

bool Cycles::start(int loopOrRound) {
    // A number above the loops names a round, so that the rounds after a merge can be had.
    const auto found = std::ranges::find_if(_rounds, [loopOrRound](const Round& round) {
        // A loop number takes the first round of that loop in the file's order, while 901 takes
        // exactly round 901.
        return loopOrRound > LoopThree ? round.round == loopOrRound : round.loop == loopOrRound;
    });
    if (found == _rounds.end()) return false;
    const std::int64_t now = _server.wholeNow();
    // Each start gets a larger number than the one before, even at the same moment: with now and
    // the last both 1000, it becomes 1001.
    _lastBegun = std::max(now, _lastBegun + 1);
    // A round that is still running is replaced without going through end.
    _running = Running{.round = static_cast<std::size_t>(found - _rounds.begin()), .start = now, .begun = _lastBegun};
    tellEveryone();
    return true;
}

void Cycles::moveToNextPhase() {
    if (!_running) return;
    const auto next = nextChange(_server.wholeNow());
    // With no later change left, the next phase is the end of the cycle.
    if (!next) return end();
    // The cycle is moved earlier rather than the clock later, so that nothing else is moved with it.
    _running->start -= *next - _server.wholeNow();
    // Applies the move at once. With start 10000, now 10600 and the next change at 13600, the
    // start becomes 7000 and the change falls on 10600, which is now. If that change was the
    // round's end, the round is dropped here.
    update(0);
}

void Cycles::end() {
    _running.reset();
    tellEveryone();
}

// Both packets go out even when no round runs, with default info and an empty list. tellEveryone
// uses this too, so a change reaches players in the same form as an entry.
void Cycles::onEntry(Session& session) {
    session.send(info());
    session.send(states());
}

void Cycles::update(double) {
    if (_running && _server.wholeNow() >= _running->start + _rounds.at(_running->round).days * Time::DAY) {
        _running.reset();
    }
    if (signature() == _lastSignature) return;
    tellEveryone();
}

void Cycles::tellEveryone() {
    // Remembered before anything is sent, so that the next update does not tell the same change
    // again.
    _lastSignature = signature();
    for (const auto& session : _server.players()) onEntry(*session);
    changed.emit();
}

std::optional<SC_CYCLE_ACTIVITY_INFO> Cycles::running() const {
    if (!_running) return {};
    return info();
}

// A kind that is clearing still counts as open here.
bool Cycles::isKindOpen(int type) const {
    const auto list = states().list;
    return std::ranges::any_of(list, [type](const auto& kind) {
        return kind.type == type && (kind.state == StateOpen || kind.state == StateClearing);
    });
}

// Gives 0 when no round runs or the kind is not announced yet.
int Cycles::stateOf(int type) const {
    const auto list = states().list;
    const auto kind = std::ranges::find(list, type, &LoopActivityStateInfo::type);
    return kind != list.end() ? kind->state : 0;
}

SC_CYCLE_ACTIVITY_INFO Cycles::info() const {
    if (!_running) return {};
    const Round& round = _rounds.at(_running->round);
    return {.loop = round.loop,
            .round = round.round,
            .startTime = _running->start,
            .endTime = _running->start + round.days * Time::DAY};
}

SC_CYCLE_ACTIVITY_STATE Cycles::states() const {
    SC_CYCLE_ACTIVITY_STATE packet;
    if (!_running) return packet;
    const std::int64_t since = _server.wholeNow() - _running->start;
    for (const KindTimes& kind : _rounds.at(_running->round).kinds) {
        if (since < hours(kind.announce)) continue;
        // The latest phase is tested first, as a later hour also satisfies the earlier ones. With
        // open 24, clear 72 and end 96, a kind is clearing at hour 80. The settle hour changes no
        // state and is only sent along.
        const int state = since >= hours(kind.end)     ? StateEnd
                          : since >= hours(kind.clear) ? StateClearing
                          : since >= hours(kind.open)  ? StateOpen
                                                       : StateReady;
        packet.list.push_back({.type = kind.type, .state = state, .calc_time = _running->start + hours(kind.settle)});
    }
    return packet;
}

// The settle hours are left out because no state changes at them. Moments already past are
// included, and nextChange skips them.
std::vector<std::int64_t> Cycles::changes() const {
    std::vector<std::int64_t> moments;
    if (!_running) return moments;
    const Round& round = _rounds.at(_running->round);
    for (const KindTimes& kind : round.kinds) {
        for (const int hour : {kind.announce, kind.open, kind.clear, kind.end})
            moments.push_back(_running->start + hours(hour));
    }
    moments.push_back(_running->start + round.days * Time::DAY);
    return moments;
}

std::optional<std::int64_t> Cycles::nextChange(std::int64_t after) const {
    std::optional<std::int64_t> next;
    for (const std::int64_t moment : changes()) {
        // Strictly later, so that at the very moment of a change the following one is found and
        // moving on does not stand still.
        if (moment > after && (!next || moment < *next)) next = moment;
    }
    return next;
}

// The start time is part of the text, so a moved or restarted cycle counts as a change even when
// all states stay the same.
std::string Cycles::signature() const {
    const auto cycle = info();
    std::string text =
        std::to_string(cycle.loop) + "/" + std::to_string(cycle.round) + "/" + std::to_string(cycle.startTime);
    for (const auto& kind : states().list) text += "," + std::to_string(kind.type) + ":" + std::to_string(kind.state);
    return text;
}

}  // namespace dev
