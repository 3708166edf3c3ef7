// What the love track reports.
#pragma once

namespace Event {

/// The whole state arrived.
struct LoveInfoInit {};
struct LoveAfterGetTaskAward {};
struct LoveAfterGetStageAward {
    int stage = 0;
};
/// The tasks of one activity changed.
struct LoveUpdateInfo {
    int type = 0;
};
/// The love value rose.
struct LoveLoveValueChanged {};
/// Last, after each of the love packets.
struct LoveEnterIconRed {};

}  // namespace Event
