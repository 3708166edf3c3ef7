// The state of the activities after a server merge.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class MergeActivityModel : public BaseModel {
public:
    bool isOpenOnMergeGirlExchange() const { return notYetBuilt(false); }
};
