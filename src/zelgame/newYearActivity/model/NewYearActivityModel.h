// The state of the festival activities.
#pragma once

#include "core/mvc/BaseModel.h"

class NewYearActivityModel : public BaseModel {
public:
};
