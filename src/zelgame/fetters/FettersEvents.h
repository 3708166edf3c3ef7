// What the pets' bonds report.
#pragma once

namespace Event {

struct UpdateFetterData {};
/// New training records, or a training material came or went.
struct UpdateFetterTrainPanelData {};
struct FettersUpgradeSucc {};

}  // namespace Event
