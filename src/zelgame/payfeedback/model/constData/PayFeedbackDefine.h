// The constants of the rewards for recharging.
#pragma once

namespace PayFeedbackDefine {

constexpr int AccPayRebate = 1;

}  // namespace PayFeedbackDefine
