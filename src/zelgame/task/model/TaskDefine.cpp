/*
 * Turns task kinds into a sorting rank and display types into icon names.
 */
#include "zelgame/task/model/TaskDefine.h"

#include <algorithm>

#include <fmt/format.h>

namespace TaskDefine {

int TypeSort(int type) {
    using namespace TYPE;
    static constexpr int ORDER[] = {Main,  PetReincarnation, GodPet, Branch, Bounty,      Daily,
                                    Guild, JoinGuild,        Dup,    Team,   ExploreTask, DisplayExtraterritorialWar};
    // Bounty gives 4; a kind that is not listed, such as Null, gives 12 and sorts behind all the
    // others.
    return static_cast<int>(std::ranges::find(ORDER, type) - ORDER);
}

std::string DisplayTypeTitle(int displayType) {
    constexpr int ICON_COUNT = 9;
    // 9 gives "img_taskType9.png", while 0 and 10 give an empty name.
    return displayType >= 1 && displayType <= ICON_COUNT ? fmt::format("img_taskType{}.png", displayType) : "";
}

}  // namespace TaskDefine
