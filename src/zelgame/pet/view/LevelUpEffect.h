// The gains of a level, floating over a window for a moment. A newer one pushes the older ones up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Owner.h"
#include "protocol/ProtocolType.h"

namespace zel {
class Widget;
}

/// A bonus for the pet in one fit slot.
struct FitGain {
    int pos = 0;
    int type = 0;
    std::int64_t value = 0;
};

struct LevelUpGains {
    /// The first three are shown; attack, defence and life with their pictures, the others by name.
    std::vector<AttrEntry> attrs{};
    /// The first is shown, and the level with it.
    std::vector<FitGain> fits{};
    std::string level{};
};

class LevelUpEffect {
public:
    static constexpr int MAIN_EFFECT = 70198;

    /// Shows nothing without a gain of an attribute.
    void play(const LevelUpGains& gains, int mainEffectId = MAIN_EFFECT);

private:
    std::vector<Weak<zel::Widget>> _nodes;
    int _counter = 0;
};
