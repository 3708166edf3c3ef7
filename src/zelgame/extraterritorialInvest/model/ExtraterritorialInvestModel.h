// The state of the investment plan of the extraterritorial field.
#pragma once

#include "core/mvc/BaseModel.h"

class ExtraterritorialInvestModel : public BaseModel {
public:
};
