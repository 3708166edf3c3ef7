// The controller of the leaderboards.
#pragma once

#include "core/mvc/BaseController.h"

class RankModel;

class RankController : public Controller<RankController, RankModel> {
public:
};
