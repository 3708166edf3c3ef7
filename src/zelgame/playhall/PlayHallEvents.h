// What the activity hall reports.
#pragma once

/// The activity that the HUD's notice bar shows; id 0 when there is none.
struct HallActivityNotice {
    int id = 0;
    int state = -1;
};

namespace Event {

/// The current activity has changed.
struct UpdateActivityNotice {
    HallActivityNotice notice{};
};
/// A new list of live states has been applied.
struct DailyActivityUpdate {};
/// Today's list of activities has come.
struct UpdateTimeTableDatas {};
/// Something that the hall's red dots depend on has changed.
struct PlayHallEnterIconRed {};

}  // namespace Event
