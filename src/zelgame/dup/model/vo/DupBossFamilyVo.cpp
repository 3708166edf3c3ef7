#include "zelgame/dup/model/vo/DupBossFamilyVo.h"

void DupBossFamilyVo::parseResultAwardData(const std::vector<DupAwardGroup>& groups) {
    _resultGroups = {groups};
    // The result window lists them as every kind's.
    _resultAwardList = sortedAwards(groups);
    _isPass = !groups.empty();
}
