// The state of the leaderboards.
#pragma once

#include "core/mvc/BaseModel.h"

class RankModel : public BaseModel {
public:
};
