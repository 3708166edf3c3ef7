// The state of the scripted story scenes.
#pragma once

#include "core/mvc/BaseModel.h"

class DramaModel : public BaseModel {
public:
};
