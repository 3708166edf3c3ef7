// The events of the holy shields.
#pragma once

#include <optional>

#include "zelgame/holyShield/model/constData/HolyShieldDefine.h"

namespace Event {

struct UpdataShieldInfo {
    HolyShieldDefine::Change type = HolyShieldDefine::All;
    /// Empty when all were replaced.
    std::optional<int> id{};
};

}  // namespace Event
