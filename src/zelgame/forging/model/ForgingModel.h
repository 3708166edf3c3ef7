// The state of strengthening, composing and making equipment.
#pragma once

#include "core/mvc/BaseModel.h"

class ForgingModel : public BaseModel {
public:
};
