// What the activities after a server merge report.
#pragma once

namespace Event {

/// The merge double pay's end time or flag has come.
struct UpdateMergeDoublePayData {};

}  // namespace Event
