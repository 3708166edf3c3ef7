// The state and the rules of flying up.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/NotYetBuilt.h"
#include "protocol/PlayerProtocol.h"

class FlyupVo {
public:
    void refreshFlyupData(int /*level*/, const std::optional<std::vector<FlyupPointRecord>>& /*points*/ = {}) { notYetBuilt(); }
    void refreshFlyupPointData(int /*pointId*/, int /*level*/) { notYetBuilt(); }
    bool isAnyFlyupPointCanUpgrade() const { return notYetBuilt(false); }
    bool isShowFlyupRed() const { return notYetBuilt(false); }
};
