// What the smithy reports.
#pragma once

#include <cstdint>
#include <vector>

struct DazaoLogRecord;

namespace Event {

/// A compose or make material changed in the bag.
struct UpdateComposeRed {};
/// A make material changed in the bag.
struct RefreshMakeItems {};
/// 1 copper, 2 gold, 3 bound gold.
struct ForgingConvertMoneyChanged {
    int moneyType = 0;
};
struct ComposeProps {
    int tid = 0;
    std::int64_t num = 0;
};
struct MakeAfterMake {
    int tid = 0;
};
/// 1 the player's own makes, 2 the whole server's.
struct MakeLogReturn {
    int type = 0;
    std::vector<DazaoLogRecord> list;
};
struct UpdateEquipSuitInfo {};
/// The selected slot's blessing is full.
struct BlessFull {};

}  // namespace Event
