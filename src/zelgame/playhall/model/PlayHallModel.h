// The state of the activity hall.
#pragma once

#include "core/mvc/BaseModel.h"

class PlayHallModel : public BaseModel {
public:
};
