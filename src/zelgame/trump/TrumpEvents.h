// What the treasure reports.
#pragma once

namespace Event {

/// Anything about the treasure has changed, and so perhaps the red dot of its button.
struct TrumpEnterIconRed {};

}  // namespace Event
