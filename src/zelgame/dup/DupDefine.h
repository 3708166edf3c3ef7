// Constants of the dungeons.
#pragma once

namespace DupDefine {

enum DupType : int { TyroType = 0, ExtraterritorialBoss = 10 };

}  // namespace DupDefine
