// The state of the pet skill boxes.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class PetSkillBoxModel : public BaseModel {
public:
    bool isRedOnFunc() const { return notYetBuilt(false); }
};
