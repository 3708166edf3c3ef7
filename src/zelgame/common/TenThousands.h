// Large counts as whole ten-thousands: 15000 reads "1万", with no decimal and no larger unit.
#pragma once

#include <cstdint>
#include <string>

namespace TenThousands {

/// Below ten thousand the number as it is.
std::string whole(std::int64_t number);

}  // namespace TenThousands
