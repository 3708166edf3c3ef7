// The state of the extraterritorial field: its records of bosses, hunt monsters, dungeons, their entrances and the
// activity, the fire area, and the
// action and trace page that wait between a request to enter the field and the arrival there.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialBossVo.h"
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialDupEntranceVo.h"
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialDupVo.h"
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialMonsterVo.h"
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialTaskVo.h"

class ExtraterritorialWarModel : public BaseModel {
public:
    /// The fire area, in map pixels.
    struct FireArea {
        engine::Vec2 center{};
        double radius = 0;
    };

    /// Every record anew from the tables; nothing pending, no fire area.
    void resetData();

    const ExtraterritorialBossVo& getBossVo() const { return _bossVo; }
    ExtraterritorialBossVo& bossVo() { return _bossVo; }
    const ExtraterritorialMonsterVo& getMonsterVo() const { return _monsterVo; }
    ExtraterritorialMonsterVo& monsterVo() { return _monsterVo; }
    const ExtraterritorialTaskVo& getTaskVo() const { return _taskVo; }
    ExtraterritorialTaskVo& taskVo() { return _taskVo; }
    const ExtraterritorialDupVo& getDupVo() const { return _dupVo; }
    ExtraterritorialDupVo& dupVo() { return _dupVo; }
    const ExtraterritorialDupEntranceVo& getEntranceVo() const { return _dupEntranceVo; }
    /// The difficulty of a boss dungeon of the field, which picks its award previews.
    int getBossDifficulty(int dupId) const { return _bossVo.getBossDifficulty(dupId); }

    void setEnterWarBehaviorCallBack(Callback<> action) { _enterWarBehaviorCallBack = std::move(action); }
    /// Hands the pending action over and forgets it.
    Callback<> takeEnterWarBehaviorCallBack() { return std::exchange(_enterWarBehaviorCallBack, {}); }
    void setEnterWarBehaviorType(std::optional<int> page) {
        _enterWarBehaviorType = page.value_or(ExtraterritorialWarDefine::showDup);
    }
    int getEnterWarBehaviorType() const { return _enterWarBehaviorType; }

    void updatePoisonCircleData(int x, int y, int radius);
    void removePoisonCircleData();
    /// On entering the field: the scene gets the fire area again, or loses it.
    void checkPoisonCircleState();
    bool checkPoisonCircleWhetherAppear() const { return _fireArea.has_value(); }
    std::optional<FireArea> getFireArea() const { return _fireArea; }
    const std::vector<engine::Vec2>& getSpecialMonsterPositionDataList() const {
        return _monsterVo.getSpecialMonsterPositionDataList();
    }
    /// One claim of an activity box in flight at most.
    RequestLatch& claimLatch() { return _claimLatch; }

    /// A box to claim, or a dungeon whose tickets wait.
    bool getRedDotState() const { return _taskVo.getActiveBoxWhetherCouldReceive() || _dupVo.getAllDupRedDotState(); }

private:
    void handFireAreaToScene() const;

    ExtraterritorialBossVo _bossVo;
    ExtraterritorialMonsterVo _monsterVo;
    ExtraterritorialDupVo _dupVo;
    ExtraterritorialTaskVo _taskVo;
    ExtraterritorialDupEntranceVo _dupEntranceVo;
    Callback<> _enterWarBehaviorCallBack;
    int _enterWarBehaviorType = ExtraterritorialWarDefine::showDup;
    std::optional<FireArea> _fireArea;
    RequestLatch _claimLatch;
};
