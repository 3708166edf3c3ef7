// The state of the god pets.
#pragma once

#include <string>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/base/Ptr.h"

class GodPetVo;

class GodPetModel : public BaseModel {
public:
    /// The god pet bound to the pet of that id; empty when none is.
    Ptr<const GodPetVo> getGodPetInfoById(const std::string& /*petId*/) const { return notYetBuilt(nullptr); }
};
