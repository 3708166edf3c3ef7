// The state of the activities after a server merge.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class MergeActivityModel : public BaseModel {
public:
    bool isOpenOnMergeGirlExchange() const { return notYetBuilt(false); }
    /// The merge double pay: ended, and used (1) or not (0).
    bool getMergeDoublePayIsEnd() const { return notYetBuilt(true); }
    int getMergeDoublePayFlag() const { return notYetBuilt(1); }
    bool isHaveRedOnMergeActivityFunc() const { return notYetBuilt(false); }
    bool isRedOnMergeGirlExchange() const { return notYetBuilt(false); }
};
