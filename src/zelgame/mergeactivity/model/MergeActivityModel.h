// The state of the activities after a server merge.
#pragma once

#include "core/mvc/BaseModel.h"

class MergeActivityModel : public BaseModel {
public:
};
