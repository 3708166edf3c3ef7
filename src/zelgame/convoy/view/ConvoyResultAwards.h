// The parts of the escort's result windows that are not tied to a layout: the awards of each kind of end, how a
// cell shows one, and the escorts left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/convoy/model/ConvoyAwards.h"

namespace zel {
class Label;
class Widget;
}  // namespace zel

struct ConvoyResultAward {
    int itemTid = 0;
    std::int64_t cnt = 0;
};

namespace ConvoyResultAwards {

/// The first two records of that column of the award level's row, raised by the rate.
std::vector<ConvoyResultAward> of(int convoyLevel, int awardLevel, int rate, ConvoyAwards::Kind kind);
void show(const ConvoyResultAward& award, Ptr<zel::Widget> cell, Ptr<zel::Label> name);
bool isTimesLeft();
/// "Escorts left today: left/limit".
std::string againText();
/// Back to the start NPC for another escort.
void again();

}  // namespace ConvoyResultAwards
