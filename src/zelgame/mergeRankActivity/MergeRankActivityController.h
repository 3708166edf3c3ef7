// The controller of the rush ranks after a server merge.
#pragma once

#include "core/mvc/BaseController.h"

class MergeRankActivityModel;

class MergeRankActivityController : public Controller<MergeRankActivityController, MergeRankActivityModel> {
public:
};
