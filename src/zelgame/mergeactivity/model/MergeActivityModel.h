// The state of the activities after a server merge.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseModel.h"

class MergeActivityModel : public BaseModel {
public:
    bool isOpenOnMergeGirlExchange() const { return notYetBuilt(false); }
};
