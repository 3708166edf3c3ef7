// The state of the bonds between pets.
#pragma once

#include "core/mvc/BaseModel.h"

class FettersModel : public BaseModel {
public:
};
