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

}  // namespace DupDefine
