// The rules of the xinfa tips that need no window: how an amount of nimbus is written, and which reincarnation
// raises a pet's xinfa cap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class PetInfoVo;

namespace XinfaTipRules {

/// As it is below 10000; from there in 万 with one decimal, the rest cut: 123456 is "12.3万", 120000 "12万".
std::string nimbusText(std::int64_t amount);
/// "needed (拥有：held)", the needed amount green when the held one covers it and red when not.
std::string costLine(std::int64_t needed, std::int64_t held);

struct Reincarnation {
    int count = 0;
    /// The xinfa cap after it.
    int cap = 0;
};
/// The first reincarnation from the pet's present count up to the last whose cap is above its present one.
std::optional<Reincarnation> nextCapRaise(const PetInfoVo& pet);

}  // namespace XinfaTipRules
