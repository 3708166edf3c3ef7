// An order to the main player that has to wait until its state allows it.
#pragma once

#include <optional>
#include <variant>

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

namespace Command {

struct Atk {
    int skillId = 0;
    std::optional<engine::Vec2> targetPoint{};
    Callback<> onComplete{};
    std::optional<engine::Vec2> forwardPoint{};
};

struct Move {
    /// 0 is the current map.
    int mapId = 0;
    engine::Vec2 target{};
    Callback<> onArrive{};
    double stopRadius = 0;
    bool isAutoFinding = false;
    bool isFly = false;
    bool ignoresTeamFollow = false;
    /// 1 for a flight within the current map.
    int flyCheck = 0;
};

struct Dizzy {};

}  // namespace Command

using CommandVo = std::variant<Command::Atk, Command::Move, Command::Dizzy>;
