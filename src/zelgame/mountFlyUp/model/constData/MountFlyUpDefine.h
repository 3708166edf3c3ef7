// The constants of the items that make a mount or wings jump a step.
#pragma once

namespace MountFlyUpDefine {

constexpr int MOUINT_TID_1 = 1050001;
constexpr int MOUINT_TID_2 = 1050003;
constexpr int FEATHER_TID = 1050002;

}  // namespace MountFlyUpDefine
