/*
 * Shortens by whole-number division, so the rest is cut off: 19999 gives 1万, while negative
 * numbers stay in full.
 */
#include "zelgame/common/TenThousands.h"

#include <fmt/format.h>

namespace TenThousands {

namespace {

constexpr std::int64_t TEN_THOUSAND = 10000;

}  // namespace

std::string whole(std::int64_t number) {
    if (number < TEN_THOUSAND) return fmt::format("{}", number);
    return fmt::format("{}万", number / TEN_THOUSAND);
}

}  // namespace TenThousands
