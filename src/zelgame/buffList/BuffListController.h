// The controller of the popup that explains buffs.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseController.h"
#include "zelgame/hud/HudDefine.h"

class BuffVo;

class BuffListController : public Controller<BuffListController> {
public:
    using Controller::openEnter;
    /// Those of the main player, its pet or its target.
    void openEnter(const std::vector<Shared<BuffVo>>& buffs, HudDefine::BuffType kind);
    /// A blood bag, and what is left in it.
    void openNotBuffView(int buffId, std::int64_t remaining);
    void openGuildBuffView(int buffId);

private:
    void addAllGlobalEventHandler() override;
};
