// The controller of chat.
#pragma once

#include "core/mvc/BaseController.h"

class SocialityModel;

class SocialityController : public Controller<SocialityController, SocialityModel> {
public:
};
