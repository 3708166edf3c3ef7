// What mounts and wings report.
#pragma once

namespace Event {

struct RefreshMountRedDoc {};

}  // namespace Event
