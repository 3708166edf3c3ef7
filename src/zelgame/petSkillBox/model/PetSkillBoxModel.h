// The state of the pet skill boxes.
#pragma once

#include "core/mvc/BaseModel.h"

class PetSkillBoxModel : public BaseModel {
public:
};
