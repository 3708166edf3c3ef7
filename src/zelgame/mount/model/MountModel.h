// The state of mounts and wings.
#pragma once

#include "core/mvc/BaseModel.h"

class MountModel : public BaseModel {
public:
};
