// What the pets' bonds report.
#pragma once

namespace Event {

struct UpdateFetterData {};
struct UpdateFetterTrainPanelData {};

}  // namespace Event
