// The state of the appearance figures.
#pragma once

#include "core/mvc/BaseModel.h"

class ChangeAppearanceModel : public BaseModel {
public:
};
