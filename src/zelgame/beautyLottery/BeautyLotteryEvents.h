// What the beauty lottery reports.
#pragma once

namespace Event {

struct UpdateBeautyLotteryRedDot {};
struct UpdateBeautyLotteryView {};
}  // namespace Event
