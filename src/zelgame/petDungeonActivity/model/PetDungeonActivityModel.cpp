/*
 * Keeps the pet boss state and splits the stage table named by the server into one sorted list per
 * round. Changes made through the setters are announced by events, while parseInfo() leaves the
 * stage event to its caller.
 */
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityEvents.h"

namespace {

// A row's id divided by this gives its round: 20003 belongs to round 2.
constexpr int ROUND_BASE = 10000;

bool isStageTable(std::string_view name) {
    return std::ranges::any_of(allTables(), [&](const TableInfo& info) {
        // The row form must match too, so that a table of another layout is not read as stages.
        return info.name == name && info.rowForm == PetBossStageRow::ROW_FORM;
    });
}

}  // namespace

void PetDungeonActivityModel::parseInfo(const SC_PET_BOSS_INFO& info) {
    _curStage = info.cur_stage;
    _topStage = info.top_stage;
    _sweepState = info.can_sweep_stage;
    setMyRank(info.my_rank);
    if (!info.cfg_name.empty()) setStageTable(info.cfg_name);
}

void PetDungeonActivityModel::setStageTable(std::string_view name) {
    // A repeated name keeps the lists already built.
    if (name == _tableName) return;
    _tableName = name;
    _rounds.clear();
    if (!isStageTable(name)) return log_error_once("the pet boss has no stage table named '{}'", name);
    for (const PetBossStageRow& row : ConfigManager::getConfig<PetBossStageRow>(name))
        _rounds[row.id / ROUND_BASE].emplace_back(&row);
    // The controller takes stage n from index n - 1, which relies on this order and on stages
    // numbered from 1 without gaps.
    for (auto& [round, stages] : _rounds)
        std::ranges::stable_sort(stages, {}, [](const auto& row) { return row->stage; });
}

void PetDungeonActivityModel::reset() {
    // If the name stayed, the same table after the next login would count as already loaded and
    // the lists would remain empty.
    _tableName.clear();
    _rounds.clear();
    _curStage = 1;
    _topStage = 0;
    _sweepState = 0;
    _myRank.reset();
    _battleInfo = {};
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
}

void PetDungeonActivityModel::setCurStage(int stage) {
    _curStage = stage;
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
}

void PetDungeonActivityModel::setTopStage(int stage) {
    _topStage = stage;
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
}

void PetDungeonActivityModel::setMyRank(int rank) {
    // An unset rank equals no number, so the first one is announced even if it is 0.
    if (_myRank == rank) return;
    _myRank = rank;
    fireGlobalEvent(Event::UpdatePetDungeonActivityMyRank{});
}

const PetDungeonActivityModel::StageList& PetDungeonActivityModel::getPetBossCfg(int round) const {
    // A static list, so that the returned reference stays valid when the round is missing.
    static const StageList NONE;
    const auto found = _rounds.find(round);
    return found != _rounds.end() ? found->second : NONE;
}
