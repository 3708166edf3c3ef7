// The state of the services around items.
#pragma once

#include "core/mvc/BaseModel.h"

class PropsModel : public BaseModel {
public:
};
