// What the merge celebration reports.
#pragma once

namespace Event {

struct RefreshCombSerRedDoc {};
}  // namespace Event
