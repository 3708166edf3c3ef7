// The constants of the tutorial.
#pragma once

namespace GuideDefine {

constexpr int OVER_GUIDE = 0;
constexpr int PET_REBORN = 110;
constexpr int XPDramaIndex = 5;

namespace GUIDE_ARROW_DIR {
enum : int { LEFT = 1, RIGHT, TOP, BOTTOM };
}

namespace GuideStoryType {
constexpr int dupStoryType = 1;
}

}  // namespace GuideDefine

namespace GuideDefine::GUIDE_ID {

constexpr int PET_GAIN_GUIDE = 1;
constexpr int MOUNT_GUIDE1 = 1401;
constexpr int DRESS_OPEN_GUIDE = 1402;
constexpr int PET_SKILL_EXP = 2001;
constexpr int PET_SKILL_BOX = 2002;
constexpr int PET_LVUP_GUIDE = 2011;
constexpr int PET_COMB_GUIDE = 2012;
constexpr int PET_MERGRE = 2013;
constexpr int BOSS_FAMILY = 2014;

}  // namespace GuideDefine::GUIDE_ID
