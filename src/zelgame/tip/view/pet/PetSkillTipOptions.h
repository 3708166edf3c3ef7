// What a caller of the xinfa tip may ask of it besides its skill and buttons.
#pragma once

#include <optional>

#include "platform/base/Ptr.h"

class PetInfoVo;

/// A screen point, and the shares of the tip's width and height that are to lie on it.
struct TipAnchor {
    float x = 0;
    float y = 0;
    float anchX = 0;
    float anchY = 0;
};

struct PetSkillTipOptions {
    bool isLvUpOp = false;
    bool btn1Red = false;
    bool btn2Red = false;
    std::optional<TipAnchor> pos{};
    /// The wearer; kept only while reincarnation is open.
    Shared<PetInfoVo> vo{};
};
