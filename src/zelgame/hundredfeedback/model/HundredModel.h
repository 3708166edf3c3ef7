// The state of the paid fund.
#pragma once

#include "core/mvc/BaseModel.h"

class HundredModel : public BaseModel {
public:
};
