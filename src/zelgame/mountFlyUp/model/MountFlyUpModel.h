// The state of the items that make a mount or wings jump a step.
#pragma once

#include "core/mvc/BaseModel.h"

class MountFlyUpModel : public BaseModel {
public:
};
