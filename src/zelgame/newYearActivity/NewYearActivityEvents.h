// What the festival activities reports.
#pragma once

#include "zelgame/common/frames/FrameEvents.h"

namespace Event {

/// An exchange was granted.
struct FestivalExchangeAfterExchange {};

/// The festival mall's whole shop arrived.
struct UpdateNewYearActivityMallView {};
/// Some of its entries changed.
struct UpdateActivityShopInfoItem {};

/// A roll-count award of the lucky wheel was claimed.
struct HappyRollAwardGet {};
}  // namespace Event
