// The ways to get a thing as the tables write them: a comma list of get-way links and one of their labels, which
// pair up by position.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct WayLink {
    std::string name;
    /// A BagDefine::Source.
    int linkId = 0;
    /// Where the pair stands in the lists, from 1: other lists of the row that pair with them are read there.
    int position = 0;
};

/// A way shown with its icon number.
struct IconWay {
    std::string name;
    int linkId = 0;
    int icon = 0;
};

namespace WayLinks {

/// The pieces between the commas, in their order; an empty piece is dropped.
std::vector<std::string> pieces(std::string_view list);
/// A piece as a link id or an icon number, blanks around it ignored; nothing for one that is no whole number or too
/// large to be one.
std::optional<int> numberOf(std::string_view piece);
/// The labels and links in pairs, in their order. A pair whose link is no number is left out; its place stays its own.
std::vector<WayLink> pair(std::string_view names, std::string_view links);
/// Names, links and icons by position, where all three lists have a piece; a place whose link or icon is no number
/// is left out.
std::vector<IconWay> withIcons(const std::vector<std::string>& names, const std::vector<std::string>& links,
                               const std::vector<std::string>& icons);

}  // namespace WayLinks
