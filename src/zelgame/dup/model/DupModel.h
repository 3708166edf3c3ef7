// The state of entering, tracing and leaving dungeons.
#pragma once

#include <map>
#include <optional>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/engine/math/Geometry.h"

class DupModel : public BaseModel {
public:
    /// The dungeon whose first mission is on the map.
    std::optional<int> getDupIDByMapId(int /*mapId*/) const { return notYetBuilt(std::nullopt); }
    int getDupTypeById(int /*dupId*/) const { return notYetBuilt(0); }
    /// Of the extraterritorial boss dungeon: where the first boss of each group stands.
    std::map<int, engine::Vec2> getBossPositionDataList() const { return notYetBuilt(std::map<int, engine::Vec2>()); }
    int getEnterDupId() const { return notYetBuilt(0); }
};
