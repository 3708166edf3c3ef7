// Constants of the dungeons.
#pragma once

namespace DupDefine {

enum DupType : int {
    TyroType = 0,
    ExpType = 2,
    PushType = 4,
    PressureType = 6,
    LimitType = 8,
    ExtraterritorialBoss = 10
};

/// The first experience dungeon, and the first of the boss challenge.
constexpr int ExpDupBeginID = 6001;
constexpr int StressDupBeginId = 1001;
/// The story dungeon of the first tasks.
constexpr int TyroDupID = 201;

}  // namespace DupDefine
