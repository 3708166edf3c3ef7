// The controller of the popup that explains buffs.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/hud/HudDefine.h"

class BuffVo;

class BuffListController : public Controller<BuffListController> {
public:
    using Controller::openEnter;
    // Each is given the screen position of the icon that was tapped.
    /// Those of the main player, its pet or its target.
    void openEnter(const std::vector<Shared<BuffVo>>& buffs, HudDefine::BuffType kind, engine::Vec2 anchor);
    /// A blood bag, and what is left in it.
    void openNotBuffView(int buffId, std::int64_t remaining, engine::Vec2 anchor);
    void openGuildBuffView(int buffId, engine::Vec2 anchor);

private:
    void addAllGlobalEventHandler() override;
};
