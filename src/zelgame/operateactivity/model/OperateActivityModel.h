// The state of the activities that the server configures.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseModel.h"

class OperateActivityModel : public BaseModel {
public:
    bool isCanShowEnter() const { return notYetBuilt(false); }
};
