// The exp dungeon: the day's time and runs, the summary of the last run, the exit of the wave map the player is sent
// on from, and the help of other players with its applicant.
#pragma once

#include <cstdint>
#include <optional>

#include "zelgame/dup/model/vo/DupBaseVo.h"

/// Where the player is sent on from the current wave map; map 0 for nowhere.
struct DupExitPoint {
    int mapId = 0;
    int x = 0;
    int y = 0;
};

/// Of the last help info: whether today's help award is taken, whether requests are refused, the helps left and the
/// award of helping.
struct DupHelpInfo {
    int had_award = 0;
    int is_canel = 0;
    int remain_times = 0;
    int award_id = 0;
};

class DupExpVo : public DupBaseVo {
public:
    /// The tutorial's exp dungeon is neither listed nor counted.
    void insertDupId(int dupId) override;
    void parseViewData(const SC_DUP_EXP_PANEL& panel);
    using DupBaseVo::parseResultAwardData;
    /// The summary of a run: its time and experience, and what the bonus buffs gave.
    void parseResultAwardData(const SC_DUP_EXP_REPORT& report);
    void setChangeMapInfo(int mapId, int x, int y) {
        _mapId = mapId;
        _exitX = x;
        _exitY = y;
    }
    DupExitPoint getChangeMapInfo() const { return {_mapId, _exitX, _exitY}; }
    /// The dungeon at that place of the list, from 1; 0 past its end.
    int getDupId(int position) const;
    bool isDupCanChallenge() const override;

    void updateDupHelpInfo(const DupHelpInfo& info) { _helpInfo = info; }
    const DupHelpInfo& getHelpInfo() const { return _helpInfo; }
    void updateApplyHelpPlayer(const SC_DUP_HELP_APPLY& applicant) { _applicant = applicant; }
    const std::optional<SC_DUP_HELP_APPLY>& getApplyHelpPlayer() const { return _applicant; }
    /// The award of helping: the server's, else the usual one.
    int getHelpAwardId() const;
    bool isHelpRefused() const { return _helpInfo.is_canel != 0; }
    bool getIsCancle() const { return isHelpRefused(); }
    /// The helps left today.
    int getHelpRemainTime() const { return _helpInfo.remain_times; }
    /// The wave of the run that help is asked for.
    int getNextWaveId() const { return _nextWaveId; }
    void setNextWaveId(int wave) { _nextWaveId = wave; }

    // The page reads these directly.
    int _remain_time = 0;
    int _remain_times = 0;
    int _total_times = 0;
    std::int64_t _today_exp = 0;
    std::int64_t _history_exp = 0;
    int _dupId = 0;
    int _passTime = 0;
    std::int64_t _totalExp = 0;
    std::int64_t _buffExp = 0;
    int _mapId = 0;
    int _exitX = 0;
    int _exitY = 0;

private:
    DupHelpInfo _helpInfo;
    int _nextWaveId = 0;
    std::optional<SC_DUP_HELP_APPLY> _applicant;
};
