// The state of mounts and wings.
#pragma once

#include "core/mvc/BaseModel.h"

struct MountStepRow;

class MountModel : public BaseModel {
public:
    static Ptr<const MountStepRow> getConsumeConfig(int type, int step);
};
