// What the end-of-dungeon wheel reports.
#pragma once

namespace Event {

/// The wheel's slots have come: the wheel opens.
struct ActiveLottery {};
/// The wheel has its winning slot, or none.
struct ActiveLotteryResult {};
/// The wheel's window has closed.
struct CloseLotteryView {};

}  // namespace Event
