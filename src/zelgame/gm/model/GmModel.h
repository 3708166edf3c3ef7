// The state of the GM console.
#pragma once

#include "core/mvc/BaseModel.h"

class GmModel : public BaseModel {
public:
};
