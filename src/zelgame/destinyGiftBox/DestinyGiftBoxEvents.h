// What the destiny gift box and the nine-day treasure report.
#pragma once

#include <vector>

#include "protocol/PropsProtocol.h"

namespace Event {

struct DestinyBoxEnterIconRed {};
struct UpdateNineDayTreasureRed {};
struct DestinyBoxXFXYOver {};
struct DestinyBoxJTXBOver {};
struct UpdateDestinyBoxPanel {};
struct updateNineDayTreasurePanelData {};
/// A destiny draw changed the price of its kind.
struct UpdateDestinyBoxDrawCostGold {};
/// The destiny draw lock changed.
struct SetDestinyBoxBtnState {
    bool blockTye = false;
};
struct UpdateDestinyBoxLog {
    int type = 0;
};
/// A nine-day draw came back.
struct UpdateDestinyGiftAward {
    std::vector<DestinyBoxAwardEntry> awardDataList;
};
/// A nine-day draw changed the price of its kind.
struct UpdateNineDayTreasureTimesGold {};
struct UpNineDayTreasureLog {
    int type = 0;
    std::vector<DestinyBoxLogEntry> log_list;
};
/// A draw of either activity had no reply: the server refused it or the session was resumed.
struct RingDrawFreed {
    bool isNineDay = false;
};
/// The success window closed: the boards bring their cells back.
struct ResetDestinyBoxItems {};
/// The success window's draw again: 1 one more, 2 ten more.
struct OnceAgainShop {
    int times = 1;
};

}  // namespace Event
