// The state of the love track.
#pragma once

#include "core/mvc/BaseModel.h"

class LoveModel : public BaseModel {
public:
};
