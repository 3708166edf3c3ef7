/*
 * Sets a VIP mark or hides it, and joins a target's name with its level range for the team
 * windows.
 */
#include "zelgame/team/view/TeamLooks.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/ui/Picturebox.h"
#include "texts/common.h"
#include "zelgame/vip/VipDefine.h"

namespace TeamLooks {

void showVipBeside(Ptr<zel::Picturebox> mark, int vip) {
    // A level of 0 or less skips the lookup; an empty picture name hides the mark as well.
    const std::string picture = vip > 0 ? VipDefine::VipIcons(vip) : std::string();
    mark->setVisible(!picture.empty());
    if (!picture.empty()) mark->setPictureName(picture);
}

std::string targetWithRange(const std::string& targetName, int minLv, int maxLv) {
    return fmt::format("{}({}~{}{})", targetName, minLv, maxLv, lang(text::WordLevel));
}

}  // namespace TeamLooks
