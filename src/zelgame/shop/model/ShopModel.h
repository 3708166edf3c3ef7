// The state of the shops.
#pragma once

#include "core/mvc/BaseModel.h"

class ShopModel : public BaseModel {
public:
};
