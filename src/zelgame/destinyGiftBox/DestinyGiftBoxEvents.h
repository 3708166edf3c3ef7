// What the destiny gift box and the nine-day treasure reports.
#pragma once

namespace Event {

struct DestinyBoxEnterIconRed {};
struct UpdateNineDayTreasureRed {};
struct DestinyBoxXFXYOver {};
struct DestinyBoxJTXBOver {};
struct UpdateDestinyBoxPanel {};
struct updateNineDayTreasurePanelData {};
}  // namespace Event
