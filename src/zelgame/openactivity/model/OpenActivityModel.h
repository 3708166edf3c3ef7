// The state of the activities of a server's first days.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class OpenActivityModel : public BaseModel {
public:
    bool isOpenActivityPromtRankOpen() const { return notYetBuilt(false); }
    bool isOpenOnXFFB() const { return notYetBuilt(false); }
    /// Some opening-server rank has an award to collect.
    bool isHaveAwardCanGet() const { return notYetBuilt(false); }
    bool isHaveAwardOnXFFBFunc() const { return notYetBuilt(false); }
    bool isHaveAwardOnOpenActivity() const { return notYetBuilt(false); }
    int getNowRankActivitRankType() const { return notYetBuilt(0); }
};
