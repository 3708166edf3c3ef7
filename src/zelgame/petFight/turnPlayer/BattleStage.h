// What the battle screen offers the turn player and its steps: the fight area, the title templates and the strips
// that follow the fight.
#pragma once

#include "platform/base/Ptr.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"

namespace zel {
class Widget;
}
struct BattleAction;

class BattleStage {
public:
    virtual ~BattleStage() = default;

    /// Empty once the screen's widgets have gone.
    virtual Ptr<zel::Widget> getFightArea() = 0;
    virtual Ptr<zel::Widget> getTitleTemplate(PetFightConst::CampType camp) = 0;
    virtual void startEffect() = 0;
    virtual void setSkipVisible(bool visible) = 0;
    virtual void updateReportInfo(const BattleAction& action) = 0;
    virtual void startSubstitute() = 0;
    virtual void endSubstitute() = 0;
};
