// The controller of the destiny gift box.
#pragma once

#include "core/mvc/BaseController.h"

class DestinyGiftBoxModel;

class DestinyGiftBoxController : public Controller<DestinyGiftBoxController, DestinyGiftBoxModel> {
public:
};
