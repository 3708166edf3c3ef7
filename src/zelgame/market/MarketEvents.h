// What the market reports.
#pragma once

namespace Event {

struct MarketEnterIconRed {};

}  // namespace Event
