// The state of the appearance figures.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/mount/model/MountPills.h"

class ChangeAppearanceModel : public BaseModel {
public:
    /// How many items the figure's next step takes.
    int getLevelUpNeedNumber(int /*type*/, int /*figureId*/) const { return notYetBuilt(1); }
    MountPillBonus getPillBonus(int /*mountType*/) const { return notYetBuilt(MountPillBonus{}); }
    bool judgeRedPoint(int /*type*/) const { return notYetBuilt(false); }
};
