// The state of the bag, the warehouse and the worn equipment.
#pragma once

#include "core/mvc/BaseModel.h"

class BagModel : public BaseModel {
public:
};
