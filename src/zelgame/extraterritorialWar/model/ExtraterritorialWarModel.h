// The state of the extraterritorial field.
#pragma once

#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialBossVo.h"

class ExtraterritorialWarModel : public BaseModel {
public:
    bool checkPoisonCircleWhetherAppear() const { return notYetBuilt(false); }
    std::vector<engine::Vec2> getSpecialMonsterPositionDataList() const {
        return notYetBuilt(std::vector<engine::Vec2>());
    }
    bool getRedDotState() const { return notYetBuilt(false); }
    /// The difficulty of a boss dungeon of the field, which picks its award previews.
    int getBossDifficulty(int dupId) const { return _bossVo.getBossDifficulty(dupId); }
    const ExtraterritorialBossVo& getBossVo() const { return _bossVo; }
    ExtraterritorialBossVo& bossVo() { return _bossVo; }

private:
    ExtraterritorialBossVo _bossVo;
};
