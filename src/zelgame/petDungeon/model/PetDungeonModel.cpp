/*
 * Takes the server's messages on the pet dungeon apart into fields and fires a global event for
 * the parts that windows follow. A full report replaces the state, a run update adds to it, and a
 * fight leaves its report for the replay. The setters store first and fire afterwards, so a
 * listener that reads the model finds the new value of the field concerned. Awards are handed on
 * to the awards object, which does the merging and sorting.
 */
#include "zelgame/petDungeon/model/PetDungeonModel.h"

#include <algorithm>

#include "core/managers/SystemParam.h"
#include "params/petDungeon.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/petDungeon/model/PetDungeonStages.h"

void PetDungeonModel::applyInfo(const SC_PET_DUNGEON_INFO& info) {
    setCurStage(info.cur_stage);
    setFightState(info.fight_state);
    setTopStage(info.top_stage);
    _yesterdayTopStage = info.yesterday_top_stage;
    setNextFinishTime(info.next_finish_time);
    _autoFightStartStage = info.auto_fight_start_stage;
    setTotalAwardList(info.total_award_list);
    setStageAwardList(info.stage_award_list);
    setAutoFightTimes(info.auto_fight_times);
}

// Handles one step of an auto-fight run. The order matters: the start of a run is recognised by
// comparing the stored state with the new one, so the state may be overwritten only after that
// check.
void PetDungeonModel::applyRunUpdate(const SC_AUTO_FIGHT_UPDATE& update) {
    using PetDungeonConst::Status::Auto;
    // Only a change from Normal to Auto starts a run. Before the server has told any state this is
    // false, and the stage map is kept.
    if (isNormalState() && update.fight_state == Auto) {
        // The stages need not come sorted, so the lowest number is searched for; an empty list
        // gives NoStartStage.
        const auto first = std::ranges::min_element(update.stages, {}, &PetDungeonStageAward::stage);
        _autoFightStartStage = first != update.stages.end() ? first->stage : PetDungeonConst::NoStartStage;
        // Drops the earlier run's stages before this update's are added below. The merged total
        // stays, as it gathers over several runs until it is claimed.
        _awards.dropStages();
    }
    setCurStage(update.cur_stage);
    setTopStage(update.top_stage);
    _stopReason = update.stop_reason;
    // getIsFailStop reads the stop reason stored just above. After any other reason the last
    // failed stage is kept.
    if (getIsFailStop()) _failStage = update.cur_stage;
    setFightState(update.fight_state);
    setNextFinishTime(update.next_finish_time);
    // An update without stages leaves the awards alone and fires no award events.
    if (!update.stages.empty()) addStageAward(update.stages);
}

void PetDungeonModel::applyFight(const SC_START_FIGHT& fight) {
    setCurStage(fight.cur_stage);
    setTopStage(fight.top_stage);
    _battleInfo = fight.report;
    _fightStage = fight.fight_stage;
    // Anything but a win forgets the formation's confirmation, so it is unset again rather than
    // false.
    if (fight.report.result != PetDungeonConst::FightResult::Win) _formationConfirm.reset();
}

void PetDungeonModel::clearTotalAward() {
    _awards.clearTotal();
    fireGlobalEvent(Event::UpdatePetDungeonTotalAward{});
}

// Every field is put back before the first event fires, so a listener reading several fields sees
// no mixture of two accounts.
void PetDungeonModel::reset() {
    _curStage = 0;
    _topStage.reset();
    _fightState.reset();
    _nextFinishTime = 0;
    _yesterdayTopStage.reset();
    _autoFightStartStage.reset();
    _awards.reset();
    _autoFightTimes = 0;
    _stopReason.reset();
    _failStage = 0;
    _battleInfo.reset();
    _fightStage.reset();
    _formationConfirm.reset();
    _noTipFightShow = false;
    _levelCache.clear();
    _older = PetDungeonOlderForm();
    fireGlobalEvent(Event::UpdatePetDungeonStage{});
    fireGlobalEvent(Event::UpdatePetDungeonTopStage{});
    fireGlobalEvent(Event::UpdatePetDungeonFightState{});
    fireGlobalEvent(Event::UpdatePetDungeonTotalAward{});
    fireGlobalEvent(Event::UpdatePetDungeonAutoFightTimes{});
}

void PetDungeonModel::setCurStage(int stage) {
    _curStage = stage;
    fireGlobalEvent(Event::UpdatePetDungeonStage{});
}

void PetDungeonModel::setTopStage(std::optional<int> stage) {
    _topStage = stage;
    fireGlobalEvent(Event::UpdatePetDungeonTopStage{});
}

void PetDungeonModel::setFightState(int state) {
    _fightState = state;
    fireGlobalEvent(Event::UpdatePetDungeonFightState{});
}

void PetDungeonModel::setNextFinishTime(std::int64_t time) {
    _nextFinishTime = time;
    fireGlobalEvent(Event::UpdateNextFinishTime{});
}

void PetDungeonModel::setTotalAwardList(std::vector<RewardRecord> list) {
    _awards.setTotal(std::move(list));
    fireGlobalEvent(Event::UpdatePetDungeonTotalAward{});
}

// Replaces the stage data only; the total has its own setter and its own event.
void PetDungeonModel::setStageAwardList(const std::vector<PetDungeonStageAward>& stages) {
    _awards.replaceStages(stages);
    fireGlobalEvent(Event::UpdatePetDungeonStageAward{});
}

void PetDungeonModel::addStageAward(const std::vector<PetDungeonStageAward>& stages) {
    _awards.add(stages);
    fireGlobalEvent(Event::UpdatePetDungeonTotalAward{});
    fireGlobalEvent(Event::UpdatePetDungeonAwardAdd{});
}

void PetDungeonModel::setAutoFightTimes(int times) {
    _autoFightTimes = times;
    fireGlobalEvent(Event::UpdatePetDungeonAutoFightTimes{});
}

// A snapshot, to be taken before a fight's experience raises the levels. A member whose pet isn't
// found gets no entry, so a reader must allow for a missing id.
void PetDungeonModel::setFightFormationLvCache() {
    _levelCache.clear();
    auto& pets = PetModel::get();
    for (const FormationMember& member : pets.getFormationInfo(PetConst::FormationType::Dungeon)) {
        if (const auto pet = pets.getPetInfo(member.id)) _levelCache[member.id] = pet->getLevel();
    }
}

int PetDungeonModel::getAutoFightTimesTotal() const {
    return ConfigManager::getSystemParam(param::TimesPerDayKey);
}

int PetDungeonModel::getDungeonPassMax() const {
    return PetDungeonStages::getDungeonPassMax();
}

int PetDungeonModel::getDungeonChapterMax() const {
    return PetDungeonStages::getDungeonChapterMax();
}
