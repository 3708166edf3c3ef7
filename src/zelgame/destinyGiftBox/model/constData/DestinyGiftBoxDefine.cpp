/*
 * Looks up the destiny fragment's item id in the system parameters, with a fixed default when that
 * yields no value.
 */
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"

namespace DestinyGiftBoxDefine {

namespace {

constexpr int SUIPIAN_PARAMETER = 130;

}  // namespace

int getSuiPianId() {
    return ConfigManager::getSystemParam<int>(SUIPIAN_PARAMETER).value_or(DEFAULT_SUIPIAN_ID);
}

}  // namespace DestinyGiftBoxDefine
