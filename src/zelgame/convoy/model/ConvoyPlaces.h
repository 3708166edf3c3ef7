// Where the escort begins and ends: the one row of its places table.
#pragma once

#include "core/managers/ConfigManager.h"
#include "schema/convoy_pos_config.h"

namespace ConvoyPlaces {

/// Empty when the table has no row.
inline Ptr<const ConvoyPosRow> row() {
    return ConfigManager::getConvoyPosConfig().find(1);
}

}  // namespace ConvoyPlaces
