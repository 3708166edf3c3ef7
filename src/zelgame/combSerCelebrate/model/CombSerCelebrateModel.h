// The state of the celebration after a server merge.
#pragma once

#include "core/mvc/BaseModel.h"

class CombSerCelebrateModel : public BaseModel {
public:
};
