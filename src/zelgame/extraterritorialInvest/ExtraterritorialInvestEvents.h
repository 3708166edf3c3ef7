// What the extraterritorial fund reports.
#pragma once

namespace Event {

struct UpdateOutsideOnceAward {};
struct UpdataOutsideFundsAward {};
struct UpdateOutsidePanelInfo {};
}  // namespace Event
