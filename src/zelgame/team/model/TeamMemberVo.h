// One member of a team.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/math/Geometry.h"

struct TeamMemberVo {
    std::string id{};
    std::string name{};
    int mapId = 0;
    bool online = false;
    std::optional<engine::Vec2> pos{};

    int getMapId() const { return mapId; }
    bool isOnline() const { return online; }
    std::optional<engine::Vec2> getPos() const { return pos; }
};
