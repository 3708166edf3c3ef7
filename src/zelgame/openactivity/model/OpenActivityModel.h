// The state of the activities of a server's first days.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class OpenActivityModel : public BaseModel {
public:
    bool isOpenActivityPromtRankOpen() const { return notYetBuilt(false); }
    bool isOpenOnXFFB() const { return notYetBuilt(false); }
    /// An award of that rank type can be taken.
    bool isHaveAwardCanGet(int /*rankType*/) const { return notYetBuilt(false); }
    bool isHaveAwardOnXFFBFunc() const { return notYetBuilt(false); }
    bool isHaveAwardOnOpenActivity() const { return notYetBuilt(false); }
    int getNowRankActivitRankType() const { return notYetBuilt(0); }
};
