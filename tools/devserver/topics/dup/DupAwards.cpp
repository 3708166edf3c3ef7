/*
 * Works out what a run or a sweep pays and puts it in the player's bag. The mission awards come
 * from the dungeon's configuration row, and the extra groups from a data file read into a shared
 * list. Paying a run records on it what was given, and the result window's list is later built
 * from that record, not worked out again.
 */
#include <iterator>

#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupRules.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "zelgame/bag/model/constData/GetWaySources.h"

namespace dev {
namespace {

constexpr int AWARD_SOURCE = BagDefine::SourceType::Drop;

}  // namespace

// Appends to the list without emptying it, so a second call would make each group pay twice. A
// missing key throws.
void Dungeons::loadAwardGroups() {
    const auto data = readDataFile("dup_award_groups.json");
    for (const auto& group : data.at("groups")) {
        _awardGroups.push_back({.dupId = group.at("dup_id").get<int>(),
                                .type = group.at("type").get<int>(),
                                .awardId = group.at("award").get<int>(),
                                .firstClearOnly = group.at("first_clear").get<bool>()});
    }
}

// An unpassed run is still fighting the mission at its index, which counts from 1: at index 3, two
// are cleared.
int Dungeons::clearedMissions(const DupRun& run) {
    return run.passed ? run.cleared : run.missionIndex - 1;
}

std::vector<RewardRecord> Dungeons::awardsOf(const DupRun& run, int mission) {
    if (!run.row || mission < 1 || mission > std::ssize(run.row->mission_list)) return {};
    const DupMissionRecord& record = run.row->mission_list[static_cast<std::size_t>(mission - 1)];
    // A mission without a first-clear award, marked by 0, pays its repeat award on the first clear
    // too.
    const int awardId = run.firstClear && record.first_pai != 0 ? record.first_pai : record.pai;
    return awardItems(awardId);
}

DupSweepRecord Dungeons::sweepRecordOf(const DupConfigRow& row) {
    DupSweepRecord record{.dup_id = row.id, .type = RUN_AWARD_GROUP};
    for (const DupMissionRecord& mission : row.mission_list) {
        addRewards(record.award_list, awardItems(mission.pai));
    }
    return record;
}

std::vector<DupAwardGroup> Dungeons::awardGroupsOf(const DupRun& run) {
    std::vector<DupAwardGroup> groups{{.type = RUN_AWARD_GROUP, .list = run.awards}};
    groups.insert(groups.end(), run.extraAwards.begin(), run.extraAwards.end());
    return groups;
}

void Dungeons::giveAwards(Session& session, DupRun& run, bool isWhole) {
    // The lists start empty so that they hold this payment alone, but the bag is given the items
    // on each call.
    run.awards.clear();
    run.extraAwards.clear();
    for (int mission = 1; mission <= clearedMissions(run); ++mission) {
        addRewards(run.awards, awardsOf(run, mission));
    }
    Bag& bag = _server.topic<Bag>();
    bag.give(session, run.awards, AWARD_SOURCE);
    if (!isWhole) return;
    for (const AwardGroup& group : _awardGroups) {
        // A first-clear group is skipped on a repeat run, while the dungeon's other groups are
        // paid again.
        if (group.dupId != run.dupId || (group.firstClearOnly && !run.firstClear)) continue;
        const auto award = ConfigManager::getAwardInfo(group.awardId);
        if (!award) continue;
        run.extraAwards.push_back({.type = group.type, .list = award->index});
        bag.give(session, award->index, AWARD_SOURCE);
    }
}

void Dungeons::onSweep(Session& session, const CS_DUP_SWEEP& request) {
    const auto row = ConfigManager::getDupCfg(request.dup_id);
    const auto rule = row ? dupRuleOf(row->type) : nullptr;
    // Nothing is swept during a run; the request is dropped without an answer, as it is when the
    // kind returns no records.
    if (!rule || runOf(session)) return;
    const std::vector<DupSweepRecord> records = rule->kind->sweep(*this, session, request.dup_id);
    if (records.empty()) return;
    for (const DupSweepRecord& record : records) _server.topic<Bag>().give(session, record.award_list, AWARD_SOURCE);
    session.send(SC_DUP_SWEEP{.dup_type = row->type, .sweep_list = records});
    rule->kind->sendPanel(*this, session);
}

}  // namespace dev
