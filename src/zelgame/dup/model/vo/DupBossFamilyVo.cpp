#include "zelgame/dup/model/vo/DupBossFamilyVo.h"

void DupBossFamilyVo::parseResultAwardData(const std::vector<DupAwardGroup>& groups) {
    _resultGroups = {groups};
    _isPass = !groups.empty();
}
