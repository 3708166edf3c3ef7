// What the gem sockets report.
#pragma once

namespace Event {

/// A hole took a gem of a higher template than it had; a first inlay counts.
struct GemHoleLevUp {
    int equipPos = 0;
    int gemPos = 0;
};
/// The hole of this number changed at some slot.
struct GemHoleChange {
    int gemPos = 0;
};
struct GemEquipChange {
    int equipPos = 0;
};
struct GemRedPtChange {};
struct GemTotalAchieveChange {};

}  // namespace Event
