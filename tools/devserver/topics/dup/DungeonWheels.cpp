#include "devserver/topics/dup/DungeonWheels.h"

#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "devserver/server/Draws.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupRules.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "platform/base/Guard.h"
#include "zelgame/bag/model/constData/GetWaySources.h"

namespace dev {
namespace {

constexpr auto FILE_NAME = "dungeon_wheels.json";
constexpr int SLOT_COUNT = 8;
constexpr int NO_PRIZE = 0;
constexpr int SOURCE = BagDefine::SourceType::Drop;
/// The wheels a character has spun.
constexpr auto ROLLS = "dupWheel.rolls";

}  // namespace

DungeonWheels::DungeonWheels(Server& server) : Topic(server), _random(server.options().seed) {
    load();
    server.on(this, &DungeonWheels::onRoll);
    server.on(this, &DungeonWheels::onAward);
    Dungeons& dungeons = server.topic<Dungeons>();
    dungeons.passed.connect({*this, [this](Session& session, const DupRun& run) { onPassed(session, run, false); }});
    dungeons.reported.connect({*this, [this](Session& session, const DupRun& run) { onPassed(session, run, true); }});
    dungeons.left.connect({*this, [this](Session& session) { settle(session); }});
    Gm& gm = server.topic<Gm>();
    gm.add("副本", "副本结束的转盘（N为第几个）", "wheel 1", [this](Session& session, const Gm::Arguments& arguments) {
        const int index = std::clamp(arguments.get(0, 1), 1, static_cast<int>(_wheels.size()));
        offer(session, _wheels.at(static_cast<std::size_t>(index - 1)));
    });
    gm.add("副本", "转盘的随机种子设为N", "wheelseed 1", [this](Session&, const Gm::Arguments& arguments) {
        _random = Random(static_cast<std::uint64_t>(arguments.get(0, 1)));
    });
}

void DungeonWheels::load() {
    const auto data = readDataFile(FILE_NAME);
    _wheels.clear();
    for (const auto& row : data.at("wheels")) {
        Wheel wheel{.dupId = row.at("dup").get<int>(), .isEmpty = row.value("empty", false)};
        for (const auto& prize : row.at("prizes")) {
            const RewardRecord item = rewardOf(prize);
            wheel.prizes.push_back({.item_tid = item.tid, .num = item.num});
            wheel.weights.push_back(prize.value("weight", 1));
        }
        ensure(wheel.prizes.size() == SLOT_COUNT, "a dungeon wheel has other than eight prizes");
        _wheels.push_back(std::move(wheel));
    }
    ensure(!_wheels.empty(), "the dungeon wheels' file has no wheel");
}

void DungeonWheels::offer(Session& session, const Wheel& wheel) {
    // A wheel still unpaid is paid before the next one comes.
    settle(session);
    _offers[session.character->id()] = Offer{.wheel = wheel};
    session.send(SC_DUP_ROLL_LIST{.list = wheel.prizes});
}

void DungeonWheels::onPassed(Session& session, const DupRun& run, bool isReported) {
    // The client closes the wheel when its player leaves the dungeon: one who is taken out at the pass is offered it
    // outside, with the run's report.
    const auto rule = dupRuleOf(run.type);
    if (!rule || rule->leavesAtPass != isReported) return;
    for (const Wheel& wheel : _wheels)
        if (wheel.dupId == run.dupId) return offer(session, wheel);
}

void DungeonWheels::roll(Offer& offer) {
    offer.isRolled = true;
    if (offer.wheel.isEmpty) return;
    if (const auto position = drawByWeight(_random, offer.wheel.weights)) offer.slot = *position;
}

void DungeonWheels::onRoll(Session& session, const CS_DUP_ROLL&) {
    const auto found = _offers.find(session.character->id());
    // No wheel to roll closes the window; a second roll changes nothing and tells the slot again.
    if (found == _offers.end()) return session.send(SC_DUP_ROLL{.slot = NO_PRIZE});
    if (found->second.isRolled) return session.send(SC_DUP_ROLL{.slot = found->second.slot});
    roll(found->second);
    session.character->number(ROLLS) += 1;
    session.send(SC_DUP_ROLL{.slot = found->second.slot});
    if (found->second.slot == NO_PRIZE) _offers.erase(found);
}

void DungeonWheels::onAward(Session& session, const CS_DUP_ROLL_AWARD&) {
    const auto found = _offers.find(session.character->id());
    if (found == _offers.end() || !found->second.isRolled) return;
    settle(session);
}

void DungeonWheels::onLeave(Session& session) {
    if (session.character) settle(session);
}

void DungeonWheels::settle(Session& session) {
    const auto found = _offers.find(session.character->id());
    if (found == _offers.end()) return;
    Offer& offer = found->second;
    if (!offer.isRolled) roll(offer);
    if (offer.slot != NO_PRIZE && !offer.isPaid) {
        offer.isPaid = true;
        const DupRollEntry& prize = offer.wheel.prizes.at(static_cast<std::size_t>(offer.slot - 1));
        // As every award: what the bag has no room for goes by mail, and one who has gone is told nothing now.
        _server.topic<Bag>().give(session, {{.tid = prize.item_tid, .num = prize.num, .bind = 1}}, SOURCE);
        // Its player learns of it with everything else when he is back.
        if (session.isRetired()) _server.topic<Accounts>().requireFullResume(*session.character);
    }
    _offers.erase(found);
}

}  // namespace dev
