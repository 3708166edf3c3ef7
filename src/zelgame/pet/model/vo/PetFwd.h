// The handles by which the model and its windows share the companions' records, which change in place.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"

class PetInfoVo;
class PetSkillVo;

using Pet = Shared<PetInfoVo>;
using PetList = std::vector<Pet>;
using PetSkill = Shared<PetSkillVo>;
using PetSkillList = std::vector<PetSkill>;
