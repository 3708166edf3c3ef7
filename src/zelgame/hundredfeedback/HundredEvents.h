// What the hundred-times gift reports.
#pragma once

namespace Event {

/// The server reported the gift.
struct HundredAfterGetAward {};
struct HundredDataInit {};
/// The gift may be offered: its advert board may show.
struct HundredFeedBack {};
}  // namespace Event
