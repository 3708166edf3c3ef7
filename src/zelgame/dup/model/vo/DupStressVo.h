// The boss challenges: the stages in the lobby's order, the challenges left and each stage's best star rating.
#pragma once

#include "zelgame/dup/model/vo/DupBaseVo.h"

class DupStressVo : public DupBaseVo {
public:
    DupStressVo();

    /// The stages come from the boss challenge's own table.
    void insertDupId(int /*dupId*/) override {}
    void parseViewData(const SC_DUP_STRESS_PANEL& panel);

    /// 0 for a stage the panel does not list.
    int getDupStar(int dupId) const;
    int getPassId() const { return _passId; }
    int getRemainTimes() const { return _remainTimes; }
    void setRemainTimes(int count);
    int getTotalTimes() const { return _totalTimes; }
    const std::vector<DupStressStage>& getDupInfo() const { return _dupInfo; }

    bool isDupCanChallenge() const override;
    void backLogin() override;

private:
    int _passId = 0;
    int _remainTimes = 0;
    int _totalTimes = 0;
    std::vector<DupStressStage> _dupInfo;
};
