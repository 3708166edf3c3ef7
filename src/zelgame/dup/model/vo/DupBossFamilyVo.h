// The boss family's guide dungeon: its bosses as the server last listed them, and the awards that mark it passed.
#pragma once

#include "zelgame/dup/model/vo/DupBaseVo.h"

class DupBossFamilyVo : public DupBaseVo {
public:
    void parseInfo(std::vector<DupBossFamilyBoss> bosses) { _DupList = std::move(bosses); }
    const std::vector<DupBossFamilyBoss>& getDupInfos() const { return _DupList; }
    /// Keeps the award list whole for the drops window, and listed for the result window; any award marks the
    /// dungeon passed.
    void parseResultAwardData(const std::vector<DupAwardGroup>& groups) override;
    const std::vector<std::vector<DupAwardGroup>>& getResultAwards() const { return _resultGroups; }
    const std::vector<int>& getDupCfg() const { return _dupIdList; }

private:
    std::vector<DupBossFamilyBoss> _DupList;
    std::vector<std::vector<DupAwardGroup>> _resultGroups;
};
