// The markup of rich labels: <font> and <text> with color, align and links, <br/> and <img src/>.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

enum class MarkupAlign { Left, Center, Right };

/// What the enclosing elements say about a run. Whatever they leave open comes from the label.
struct MarkupStyle {
    /// 0xRRGGBB.
    std::optional<std::uint32_t> color;
    std::optional<MarkupAlign> align;
    /// An index into Markup::links.
    std::optional<int> link;

    friend bool operator==(const MarkupStyle&, const MarkupStyle&) = default;
};

struct MarkupRun {
    enum class Kind { Text, Picture, Break };

    Kind kind = Kind::Text;
    /// The characters of a text, or the name of a picture.
    std::string content;
    MarkupStyle style;
};

struct Markup {
    std::vector<MarkupRun> runs;
    /// The `value` of each element with touch='true'.
    std::vector<std::string> links;

    /// The characters alone, with "\n" for a break.
    std::string plainText() const;
};

/// Takes any bytes, in time linear in their number. What is no known tag is text; open elements end with the input.
Markup parseMarkup(std::string_view source);

/// Makes text that a player wrote show as it stands, also inside a quoted attribute.
std::string escapeMarkup(std::string_view text);

}  // namespace zel
