// The state of the activities that the server configures.
#pragma once

#include "core/mvc/BaseModel.h"

class OperateActivityModel : public BaseModel {
public:
};
