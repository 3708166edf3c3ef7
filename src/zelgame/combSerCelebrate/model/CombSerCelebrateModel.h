// The state of the celebration after a server merge.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class CombSerCelebrateModel : public BaseModel {
public:
    bool getMainIconRedDot() const { return notYetBuilt(false); }
};
