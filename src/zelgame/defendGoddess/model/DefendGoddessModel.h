// The state of the goddess defence event.
#pragma once

#include "core/mvc/BaseModel.h"

class DefendGoddessModel : public BaseModel {
public:
};
