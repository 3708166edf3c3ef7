// The state of the rush ranks after a server merge.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseModel.h"

class MergeRankActivityModel : public BaseModel {
public:
    bool isMergeRankActivityOpen() const { return notYetBuilt(false); }
};
