// The lobby data and traces of the staged dungeons: the boss challenge, the tower, the limit dungeon and the boss
// family's guide dungeon.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "protocol/DupProtocol.h"

class DupModel;

class DupStagePanels : public Topic<DupStagePanels, DupModel> {
public:
    void requsetStressInfo();
    void requestPressureViewInfo();
    void requestDupStress2Rank();
    void requestDupStress2RankModel(std::int64_t playerId);
    void requestDupLimitPanel();
    void requestDupLimitSweep();
    void requestDupLimitSweepAward();
    /// The limit dungeon's stage table, as the last limit panel named it.
    std::string getLimitDupCfgName() const;

    void onSCDupStressPanel(const SC_DUP_STRESS_PANEL& packet);
    void onSCDupStressTrace(const SC_DUP_STRESS_TRACE& packet);
    void onSCDupStress2Panel(const SC_DUP_STRESS2_PANEL& packet);
    void onSCDupStress2Trace(const SC_DUP_STRESS2_TRACE& packet);
    void onSCDupStress2Rank(const SC_DUP_STRESS2_RANK& packet);
    void onSCDupStress2RankModel(const SC_DUP_STRESS2_RANK_MODEL& packet);
    void onSCDupLimitPanel(const SC_DUP_LIMIT_PANEL& packet);
    void onSCDupLimitTrace(const SC_DUP_LIMIT_TRACE& packet);
    void onSCDupLimitSweep(const SC_DUP_LIMIT_SWEEP& packet);
    void onSCDupLimitBossWarn(const SC_DUP_LIMIT_BOSS_WARN& packet);
    void onSCDupLimitBuffOverlying(const SC_DUP_LIMIT_BUFF_OVERLYING& packet);
    void onSCBsfamilyInfos(const SC_BSFAMILY_INFOS& packet);
    void onSCBsfamilyHp(const SC_BSFAMILY_HP& packet);
};
