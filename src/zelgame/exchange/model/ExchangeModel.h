// The state of the exchange of materials.
#pragma once

#include "core/mvc/BaseModel.h"

class ExchangeModel : public BaseModel {
public:
};
