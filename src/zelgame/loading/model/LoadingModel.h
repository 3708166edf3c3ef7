// The state of the loading steps and their screen.
#pragma once

#include "core/mvc/BaseModel.h"

class LoadingModel : public BaseModel {
public:
};
