// The state of the expeditions.
#pragma once

#include "core/mvc/BaseModel.h"

class ExploreModel : public BaseModel {
public:
};
