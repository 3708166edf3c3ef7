// What the material exchange reports.
#pragma once

namespace Event {

struct UpdateExchangeInfo {};
/// Asks the exchange window to redraw its tab red dots.
struct RefreshExchangeRed {};

}  // namespace Event
