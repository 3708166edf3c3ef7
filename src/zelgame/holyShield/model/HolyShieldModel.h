// The state of the holy shields.
#pragma once

#include <optional>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class HolyShieldModel : public BaseModel {
public:
    std::optional<int> isHaveShieldCanActive() const { return notYetBuilt(std::nullopt); }
    std::optional<int> isHaveShieldCanUpStar() const { return notYetBuilt(std::nullopt); }
    std::optional<int> isHaveShieldCanUpLevel() const { return notYetBuilt(std::nullopt); }
};
