// What the forge reports.
#pragma once

namespace Event {

struct UpdateComposeRed {};
struct BlessFull {};
struct GemRedPtChange {};

}  // namespace Event
