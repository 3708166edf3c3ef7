// The state of the escort event.
#pragma once

#include "core/mvc/BaseModel.h"

class ConvoyModel : public BaseModel {
public:
};
