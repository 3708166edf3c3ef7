// The state of the rush ranks after a server merge.
#pragma once

#include "core/mvc/BaseModel.h"

class MergeRankActivityModel : public BaseModel {
public:
};
