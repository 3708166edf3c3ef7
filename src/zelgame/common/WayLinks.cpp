/*
 * Turns comma lists into typed entries: pieces() cuts a list, numberOf() reads a piece, and pair()
 * and withIcons() join lists by index as far as the shortest one reaches.
 */
#include "zelgame/common/WayLinks.h"

#include <algorithm>
#include <limits>

#include "core/utils/Utility.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace WayLinks {

std::vector<std::string> pieces(std::string_view list) {
    return utility::split(list, ",");
}

std::optional<int> numberOf(std::string_view piece) {
    const auto number = parseInteger(piece);
    // Checked before the cast, so a number beyond the range of int gives nothing instead of a
    // different number.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(*number);
}

std::vector<WayLink> pair(std::string_view names, std::string_view links) {
    const auto nameList = pieces(names);
    const auto linkList = pieces(links);
    // Unequal counts are only logged; the surplus pieces of the longer list get no entry.
    if (nameList.size() != linkList.size()) log_warn("ways to get of unequal count: \"{}\" and \"{}\"", names, links);
    std::vector<WayLink> ways;
    for (std::size_t i = 0; i < std::min(nameList.size(), linkList.size()); ++i) {
        // Names "a,b,c" with links "5,x,7" give a at position 1 and c at position 3.
        if (const auto link = numberOf(linkList[i])) ways.push_back({nameList[i], *link, static_cast<int>(i) + 1});
    }
    return ways;
}

std::vector<IconWay> withIcons(const std::vector<std::string>& names, const std::vector<std::string>& links,
                               const std::vector<std::string>& icons) {
    std::vector<IconWay> ways;
    for (std::size_t at = 0; at < std::min({names.size(), links.size(), icons.size()}); ++at) {
        const auto link = numberOf(links[at]);
        const auto icon = numberOf(icons[at]);
        if (link && icon) ways.push_back({names[at], *link, *icon});
    }
    return ways;
}

}  // namespace WayLinks
