// The controller of the overlay of the running game.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/engine/math/Geometry.h"

class HudModel;

class HudController : public Controller<HudController, HudModel> {
public:
    void goldFlyToLeftTop(engine::Vec2 /*start*/, int /*count*/) { notYetBuilt(); }
    void bindGoldFlyToLeftTop(engine::Vec2 /*start*/, int /*count*/) { notYetBuilt(); }
    bool isJoystickStartMove() const { return notYetBuilt(false); }
    engine::Vec2 getJoystickPt() const { return notYetBuilt(engine::Vec2{}); }
};
