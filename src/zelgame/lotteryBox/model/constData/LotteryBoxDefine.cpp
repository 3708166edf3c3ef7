/*
 * Reads the bond box's limits from the system parameters at each call and keeps no copy, so
 * callers get what ConfigManager returns at that moment.
 */
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "params/bag.h"
#include "params/lotteryBox.h"

namespace LotteryBoxDefine {

int wishLimit() {
    return ConfigManager::getSystemParam(param::BondWishLimit);
}

int exchangeMaterialCount() {
    return ConfigManager::getSystemParam(param::BondExchangeMaterials);
}

int drawsPerBox() {
    return ConfigManager::getSystemParam(param::BondBoxDraws);
}

}  // namespace LotteryBoxDefine
