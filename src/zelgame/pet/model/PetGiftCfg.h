// The levels of the manual's gifts.
#pragma once

#include <map>

#include "platform/base/Ptr.h"
#include "schema/pet_tables.h"

namespace ConfigManager {

/// By level, so its size is the gift's top level. Empty for an unknown gift.
const std::map<int, Ptr<const PicGiftRow>>& getPetGiftCfg(int giftId);
Ptr<const PicGiftRow> getPetGiftCfg(int giftId, int level);

}  // namespace ConfigManager
