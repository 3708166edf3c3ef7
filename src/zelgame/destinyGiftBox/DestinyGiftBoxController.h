// The controller of the destiny gift box.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class DestinyGiftBoxModel;

class DestinyGiftBoxController : public Controller<DestinyGiftBoxController, DestinyGiftBoxModel> {
public:
    bool isOpenOnXFXY() const { return notYetBuilt(false); }
    bool isFunctionOpen() const { return notYetBuilt(false); }
};
