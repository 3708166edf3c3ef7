// The state of the currency bar.
#pragma once

#include "core/mvc/BaseModel.h"

class TopCurrencyModel : public BaseModel {
public:
};
