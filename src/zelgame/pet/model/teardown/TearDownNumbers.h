// The short form in which the card tear-down window shows experience: "9999", "1.5万", "100万", "1亿".
#pragma once

#include <cstdint>
#include <string>

namespace TearDownNumbers {

/// One decimal only from ten thousand up to a million, and only when the thousands digit is not 0; never rounds up.
std::string shortNumber(std::int64_t number);

}  // namespace TearDownNumbers
