// The state of the character window and what it shows.
#pragma once

#include "core/mvc/BaseModel.h"

class CharacterModel : public BaseModel {
public:
};
