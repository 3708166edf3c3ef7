// The state of the speed ranks of a new server.
#pragma once

#include "core/mvc/BaseModel.h"

class OpenServerRankModel : public BaseModel {
public:
};
