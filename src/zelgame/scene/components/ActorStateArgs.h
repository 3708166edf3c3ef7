// What an actor's commands hand to the states that they enter.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/StateConsts.h"

/// Of the states that only need to know what follows them.
struct CompletionArgs {
    Callback<> onComplete{};
};

/// Of a rush, a flight and a knock-back.
struct PointArgs {
    engine::Vec2 point{};
    Callback<> onComplete{};
};

struct MoveArgs {
    engine::Vec2 point{};
    Callback<> onComplete{};
    std::optional<double> speed{};
    MoveType moveType = MoveType::Move;
};

struct JumpArgs {
    engine::Vec2 targetPoint{};
    bool secondJump = false;
    Callback<> onComplete{};
};

struct AttackArgs {
    int skillId = 0;
    engine::Vec2 targetPoint{};
    Callback<> onComplete{};
    /// Where the attacker lunges to.
    std::optional<engine::Vec2> forwardDest{};
};

/// A free-attack buff gives its id and `endTime`; the main player's own skill gives the two skill ids.
struct FreeAttackArgs {
    int buffId = 0;
    std::optional<engine::Vec2> targetPoint{};
    Callback<> onComplete{};
    /// The length in seconds.
    double endTime = 0;
    int skillId = 0;
    int stepSkillId = 0;
};

struct HurtArgs {
    Callback<> onComplete{};
    int count = 1;
};

struct BeatFlyArgs {
    engine::Vec2 attackPoint{};
    Callback<> onComplete{};
    std::string attackerId{};
    int skillId = 0;
};

struct FakeAnimationArgs {
    Actions action = Actions::Stand;
    bool loop = true;
};

struct GatherArgs {
    std::string targetId{};
    Callback<> onComplete{};
};

struct ChangeMapDownArgs {
    Callback<> onComplete{};
    double delay = 0;
};

using ActorStateArgs =
    std::variant<std::monostate, CompletionArgs, PointArgs, MoveArgs, JumpArgs, AttackArgs, FreeAttackArgs, HurtArgs,
                 BeatFlyArgs, FakeAnimationArgs, GatherArgs, ChangeMapDownArgs>;
