/*
 * Maps an item's tid to its exchange material, effect and texts; apart from getMsg, unlisted tids
 * fall into a default branch.
 */
#include "zelgame/mountFlyUp/model/constData/MountFlyUpDefine.h"

#include "core/utils/Lang.h"
#include "texts/mount.h"

namespace MountFlyUpDefine {

const char* NAME(int tid) {
    return tid == FEATHER_TID ? "仙羽" : "坐骑";
}

int ITEM_EXCHANGE_ITEM(int tid) {
    return tid == FEATHER_TID ? 2020001 : 2010001;
}

const char* GETPATHMAG(int tid) {
    switch (tid) {
        case MOUINT_TID_1: return "VIP3获得";
        case FEATHER_TID: return "VIP5获得";
        default: return "首充奖励获得";
    }
}

int EFFECTID(int tid) {
    return tid == FEATHER_TID ? 70057 : 70062;
}

// Only the two mount items have a text; useMountFlyUpItem turns the empty result into an empty
// message.
std::optional<std::string> getMsg(int tid, int step) {
    if (tid == MOUINT_TID_1) return lang(text::MountJumpAskVip, step);
    if (tid == MOUINT_TID_2) return lang(text::MountJumpAskFirstPay, step);
    return std::nullopt;
}

}  // namespace MountFlyUpDefine
