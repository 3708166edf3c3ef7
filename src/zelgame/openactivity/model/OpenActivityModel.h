// The state of the activities of a server's first days.
#pragma once

#include "core/mvc/BaseModel.h"

class OpenActivityModel : public BaseModel {
public:
};
