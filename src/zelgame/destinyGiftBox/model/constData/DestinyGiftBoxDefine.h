// Fixed figures of the destiny gift box that other draw windows share.
#pragma once

namespace DestinyGiftBoxDefine {

/// Seconds a draw's result window stays open by itself.
inline constexpr int SUCCESS_VIEW_CLOSE_COUNT_DOWN = 30;

}  // namespace DestinyGiftBoxDefine
