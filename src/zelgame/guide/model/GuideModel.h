// The state of the tutorial.
#pragma once

#include "core/mvc/BaseModel.h"

class GuideModel : public BaseModel {
public:
};
