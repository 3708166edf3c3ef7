// What the shops report.
#pragma once

namespace Event {

struct ShopTabRedChange {};

}  // namespace Event
