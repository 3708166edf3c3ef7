// The state of the advice on how to become stronger.
#pragma once

#include "core/mvc/BaseModel.h"

class BeStrongModel : public BaseModel {
public:
};
