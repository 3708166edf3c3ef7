// The state of the goddess defence: the event's panel with the box rows and skill groups derived from the tables it
// names, the fight's trace, the skills' cooldowns, the monsters of the event map and the last fight's result.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "protocol/DefendGoddessProtocol.h"
#include "zelgame/defendGoddess/model/GoddessFightTables.h"

struct GuildGoddessRow;

struct GoddessMapMonster {
    std::string mon_id{};
    int mon_tid = 0;
    engine::Vec2 pos{};
};

/// A stage table row with a box, by its stage.
struct GoddessBoxRow {
    int index = 0;
    Ptr<const GuildGoddessRow> row{};
};

/// What a trace update changed.
struct GoddessTraceChange {
    int previousState = 0;
    std::int64_t previousPower = 0;
};

class DefendGoddessModel : public BaseModel {
public:
    /// Rebuilds the box rows and skill groups when the record names its stage table.
    void updatePanelInfo(const SC_PANEL_INFO& panel);
    /// Fires `DefendGoddessLvUP` when a known level changed.
    GoddessTraceChange updateTraceInfo(const SC_TRACE_PANEL& trace);
    void updateResultInfo(const SC_CALC_PANEL& result) { _result = result; }
    void resetResultInfo() { _result.reset(); }
    void updateAwardInfo(int stage);

    void addMonster(const std::vector<GoddessMonsterRecord>& monsters);
    void updateMonster(const std::vector<GoddessMonsterRecord>& monsters) { addMonster(monsters); }
    void removeMonster(const std::vector<GoddessMonsterRecord>& monsters);
    void clearMonsterList() { _monsters.clear(); }
    std::vector<GoddessMapMonster> getMonsterList() const;

    void setSkillCd(std::vector<GoddessSkillCd> cooldowns) { _cooldowns = std::move(cooldowns); }
    void clearSkillCd() { _cooldowns.clear(); }
    /// `slot` is 1 to 3.
    void setSkillCDByIndex(int slot, std::int64_t time);
    /// Seconds left; 0 or below is ready.
    std::int64_t getSkillCDByIndex(int slot);
    /// The level-th row of the skill's group; a skill missing from the named table turns to the fallback table.
    Ptr<const GoddessSkillRow> getSkillCfg(int skill, int level = 1);
    void setBossLvUp() { ++_trace.guardBoss.boss_lv; }

    /// The stored state while fighting; the clearing phase of the cycle; else not fighting.
    int getState() const;
    /// A box of a reached stage waits.
    bool hasBoxToClaim() const;
    bool getAwardStage(int stage) const;

    int getCurStage() const { return _panel.cur_stage; }
    int getMyRank() const { return _panel.rank; }
    int getRemainTimes() const { return _panel.residueTime; }
    const std::vector<GoddessStageAward>& getAwardList() const { return _panel.awardList; }
    std::string getAwardCfgName() const { return _panel.awardCfgName.value_or(""); }
    const std::vector<GoddessBoxRow>& getAwardCfgList() const { return _boxRows; }
    std::string getMonseterCfgName() const { return _panel.monsterCfgName.value_or(""); }
    int getTraceState() const { return _trace.state; }
    const GoddessGuardBoss& getTraceBossInfo() const { return _trace.guardBoss; }
    std::int64_t getTraceGodPower() const { return _trace.power; }
    int getCurMonsterStage() const { return _trace.mon_stage; }
    std::int64_t getStartTime() const { return _trace.start_time; }
    int getResultStage() const { return _result ? _result->passStage : 0; }
    std::vector<RewardRecord> getResultAward() const {
        return _result ? _result->awardList : std::vector<RewardRecord>();
    }
    bool getResuleNewRecord() const { return _result && _result->is_record == 1; }
    int getResultFightTime() const { return _result ? _result->fightTime : 0; }

private:
    void rebuildBoxRows();
    /// Groups the named skill table by skill, each group ascending by level.
    void initSkillCfg();

    SC_PANEL_INFO _panel{};
    std::string _skillTable;
    std::vector<GoddessBoxRow> _boxRows;
    GoddessSkills::Groups _skills;
    SC_TRACE_PANEL _trace{};
    bool _hasLevel = false;
    std::vector<GoddessSkillCd> _cooldowns;
    std::map<std::string, GoddessMonsterRecord> _monsters;
    std::optional<SC_CALC_PANEL> _result;
};
