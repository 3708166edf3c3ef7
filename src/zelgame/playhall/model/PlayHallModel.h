// The state of the activity hall.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class PlayHallModel : public BaseModel {
public:
    bool checkIsActivityIngByType(int /*type*/) const { return notYetBuilt(false); }
    bool isActivityRunning(int /*activityId*/) const { return notYetBuilt(false); }
};
