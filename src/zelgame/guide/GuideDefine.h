// The constants of the tutorial.
#pragma once

namespace GuideDefine::GUIDE_ID {

constexpr int PET_SKILL_EXP = 2001;
constexpr int PET_SKILL_BOX = 2002;

}  // namespace GuideDefine::GUIDE_ID
