// The state of the destiny gift box.
#pragma once

#include "core/mvc/BaseModel.h"

class DestinyGiftBoxModel : public BaseModel {
public:
};
