// What the operating activities reports.
#pragma once

namespace Event {

struct OperateActivityEnterVisible {};
struct OperateActivityEnterRed {};
}  // namespace Event
