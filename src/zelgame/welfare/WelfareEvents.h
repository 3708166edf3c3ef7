// What the welfare offers report.
#pragma once

namespace Event {

/// The HUD's welfare button asks the welfare feature for its red dot again.
struct WelfareEnterIconRed {};

}  // namespace Event
