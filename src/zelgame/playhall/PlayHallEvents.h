// What the activity hall reports.
#pragma once

#include <functional>
#include <optional>
#include <string>

/// The activity that the HUD's notice bar shows; id 0 when there is none.
struct HallActivityNotice {
    int id = 0;
    int state = -1;
};

/// What the start notice window shows; whatever is missing comes from the activity's row.
struct ActivityNoticeRequest {
    /// Chooses where the go button leads, and names the notice for `CloseActivityNoticeView`.
    std::optional<int> id{};
    std::optional<int> state{};
    std::optional<std::string> name{};
    std::optional<std::string> icon{};
    /// Markup.
    std::optional<std::string> desc{};
    /// Seconds, at least 1, after which the notice goes by itself.
    std::optional<int> cd{};
    /// When the player goes, or the count-down runs out.
    std::function<void()> confirmCallBack{};
    /// When the player closes the notice, or it is closed for its activity.
    std::function<void()> closeCallBack{};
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
/// The open start notice shows this record instead.
struct UpdateActivityNoticeView {
    ActivityNoticeRequest record{};
};
/// The start notice of this activity closes, as its close button would.
struct CloseActivityNoticeView {
    int id = 0;
};

}  // namespace Event
