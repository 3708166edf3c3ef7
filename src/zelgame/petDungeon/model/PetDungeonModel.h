// The state of the pet dungeon as the server reports it: the stages reached, the run in progress, what runs have
// banked, and the last fight.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PetDungeonProtocol.h"
#include "zelgame/petDungeon/model/PetDungeonAwards.h"
#include "zelgame/petDungeon/model/PetDungeonOlderForm.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"

class PetDungeonModel : public BaseModel {
public:
    static PetDungeonModel& get() { return ModelManager::getModel<PetDungeonModel>(); }

    void applyInfo(const SC_PET_DUNGEON_INFO& info);
    void applyRunUpdate(const SC_AUTO_FIGHT_UPDATE& update);
    /// Keeps the fight for its replay and its result.
    void applyFight(const SC_START_FIGHT& fight);
    /// After the claim: the list was shown, and nothing waits any more.
    void clearTotalAward();
    /// The starting values, for the next account.
    void reset();

    void setCurStage(int stage);
    void setTopStage(std::optional<int> stage);
    void setFightState(int state);
    void setNextFinishTime(std::int64_t time);
    void setTotalAwardList(std::vector<RewardRecord> list);
    void setStageAwardList(const std::vector<PetDungeonStageAward>& stages);
    void addStageAward(const std::vector<PetDungeonStageAward>& stages);
    void setAutoFightTimes(int times);
    void setFormationConfirm(bool confirmed) { _formationConfirm = confirmed; }
    void setNoTipFightShow(bool held) { _noTipFightShow = held; }
    /// The levels of the dungeon formation's pets now, for the result window's count-up.
    void setFightFormationLvCache();

    int getCurStage() const { return _curStage; }
    /// 1 before the server has told it.
    int getTopStage() const { return _topStage.value_or(1); }
    /// Neither state before the server has told it.
    std::optional<int> getFightState() const { return _fightState; }
    bool isAutoFighting() const { return _fightState == PetDungeonConst::Status::Auto; }
    bool isNormalState() const { return _fightState == PetDungeonConst::Status::Normal; }
    std::int64_t getNextFinishTime() const { return _nextFinishTime; }
    std::optional<int> getYesterdayTopStage() const { return _yesterdayTopStage; }
    std::optional<int> getAutoFightStartStage() const { return _autoFightStartStage; }
    /// Sorted anew at each reading.
    const std::vector<RewardRecord>& getTotalAwardList() { return _awards.getTotal(); }
    bool hasTotalAward() const { return _awards.hasTotal(); }
    const std::map<int, std::vector<RewardRecord>>& getStageAwardList() const { return _awards.getByStage(); }
    int getMaxAutoStage() const { return _awards.getMaxStage(); }
    int getAutoFightTimes() const { return _autoFightTimes; }
    int getAutoFightTimesTotal() const;
    bool getIsFailStop() const { return _stopReason == PetDungeonConst::StopReasonLost; }
    int getFailStage() const { return _failStage; }
    const std::optional<PetBattleReport>& getBattleInfo() const { return _battleInfo; }
    std::optional<int> getFightStage() const { return _fightStage; }
    std::optional<bool> getFormationConfirm() const { return _formationConfirm; }
    bool getNoTipFightShow() const { return _noTipFightShow; }
    /// By companion id.
    const std::map<std::string, int>& getFightFormationLvCache() const { return _levelCache; }

    // The table's view of the stages.
    int getDungeonPassMax() const;
    int getDungeonChapterMax() const;

    PetDungeonOlderForm& older() { return _older; }
    const PetDungeonOlderForm& older() const { return _older; }
    /// The older form's report, played as a fight of its stage.
    void setOlderFight(const PetBattleReport& report, int stage) {
        _battleInfo = report;
        _older.setFightResult({}, stage, report.id);
    }

private:
    int _curStage = 0;
    std::optional<int> _topStage;
    std::optional<int> _fightState;
    std::int64_t _nextFinishTime = 0;
    std::optional<int> _yesterdayTopStage;
    std::optional<int> _autoFightStartStage;
    PetDungeonAwards _awards;
    int _autoFightTimes = 0;
    std::optional<int> _stopReason;
    int _failStage = 0;
    std::optional<PetBattleReport> _battleInfo;
    std::optional<int> _fightStage;
    std::optional<bool> _formationConfirm;
    bool _noTipFightShow = false;
    std::map<std::string, int> _levelCache;
    PetDungeonOlderForm _older;
};
