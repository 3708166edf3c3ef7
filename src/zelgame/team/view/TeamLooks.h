// What the team windows show alike: a VIP mark beside a name, and a target with its level range.
#pragma once

#include <string>

#include "platform/base/Ptr.h"

namespace zel {
class Picturebox;
}

namespace TeamLooks {

/// The mark of a VIP level, hidden for none; the row that holds it closes up, so the name moves left by its width.
void showVipBeside(Ptr<zel::Picturebox> mark, int vip);
/// "目标(min~max级)" of a target's display name.
std::string targetWithRange(const std::string& targetName, int minLv, int maxLv);

}  // namespace TeamLooks
