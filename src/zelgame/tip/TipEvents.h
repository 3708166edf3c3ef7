// What the tips tell other features.
#pragma once

namespace Event {

struct SkillTipClose {};
/// The strengthening window is to show the divine weapon of this suit level.
struct DivineUpdate {
    int level = 0;
};

}  // namespace Event
