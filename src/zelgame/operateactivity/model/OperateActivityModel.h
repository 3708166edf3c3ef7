// The state of the activities that the server configures.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class OperateActivityModel : public BaseModel {
public:
    bool isCanShowEnter() const { return notYetBuilt(false); }
    bool getActivityOpen(int /*theme*/, int /*activityType*/) const { return notYetBuilt(false); }
    bool isRedOnFunc() const { return notYetBuilt(false); }
};
