// The state of the list of what the player could improve.
#pragma once

#include "core/mvc/BaseModel.h"

class ModuleNotificationModel : public BaseModel {
public:
};
