// The state of chat.
#pragma once

#include "core/mvc/BaseModel.h"

class SocialityModel : public BaseModel {
public:
};
