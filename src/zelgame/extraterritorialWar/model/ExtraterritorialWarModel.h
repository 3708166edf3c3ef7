// The state of the extraterritorial field.
#pragma once

#include "core/mvc/BaseModel.h"

class ExtraterritorialWarModel : public BaseModel {
public:
};
