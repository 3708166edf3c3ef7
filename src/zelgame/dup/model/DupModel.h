// The state of entering, tracing and leaving dungeons.
#pragma once

#include "core/mvc/BaseModel.h"

class DupModel : public BaseModel {
public:
};
