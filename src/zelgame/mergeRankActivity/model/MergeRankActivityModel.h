// The state of the rush ranks after a server merge.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class MergeRankActivityModel : public BaseModel {
public:
    bool isMergeRankActivityOpen() const { return notYetBuilt(false); }
};
