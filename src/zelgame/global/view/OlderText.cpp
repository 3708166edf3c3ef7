// The text operations of the older controls, over today's labels.
#include "platform/ui/Box.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/Widget.h"
#include "zelgame/global/view/OlderNodes.h"

namespace older {
namespace {

using RichText::Alignment;

// Top and bottom have no horizontal meaning and count as left.
zel::HAlign horizontalOf(Alignment alignment) {
    if (alignment == Alignment::center) return zel::HAlign::Center;
    return alignment == Alignment::right ? zel::HAlign::Right : zel::HAlign::Left;
}

// Left and right count as top here.
zel::VAlign verticalOf(Alignment alignment) {
    if (alignment == Alignment::center) return zel::VAlign::Center;
    return alignment == Alignment::bottom ? zel::VAlign::Bottom : zel::VAlign::Top;
}

/// The anchors run in rows from the top left.
zel::Anchor anchorOf(Alignment horizontal, Alignment vertical) {
    // The casts need both enums to count from 0 in the order of the anchors. Row 2 and column 1
    // give 2 * 3 + 1 = 7.
    constexpr int PER_ROW = 3;
    return static_cast<zel::Anchor>(static_cast<int>(verticalOf(vertical)) * PER_ROW +
                                    static_cast<int>(horizontalOf(horizontal)));
}

}  // namespace

void Control::setString(std::string_view text) {
    if (const auto shown = getWidget().as<zel::TextWidget>()) shown->setText(text);
}

std::string Control::getString() const {
    const auto shown = getWidget().as<zel::TextWidget>();
    return shown ? shown->getText() : std::string();
}

void Control::setHorizontalAlignment(Alignment alignment) {
    _horizontal = alignment;
    alignText();
}

void Control::setVerticalAlignment(Alignment alignment) {
    _vertical = alignment;
    alignText();
}

// The label takes one anchor for both axes, so both kept values are sent together and a change of
// one axis does not lose the other.
void Control::alignText() {
    if (const auto label = getWidget().as<zel::Label>()) label->setTextAlignment(anchorOf(_horizontal, _vertical));
}

void Control::ignoreContentAdaptWithSize(bool ignore) {
    const auto widget = getWidget();
    if (!widget) return;
    if (ignore) return widget->useNaturalSize();
    widget->setSize({_skin.width, _skin.height});
}

// Starts from the skin's place each time, so repeated calls do not add up. With a skin at x 10 and
// 100 wide and a text 40 wide, the left edge is 10, 40 for "center" or 70 for "right"; another
// word counts as left.
void Control::setHAlign(std::string_view placement) {
    const auto widget = getWidget();
    if (!widget) return;
    const float width = widget->measure().width;
    const float anchor = widget->getAnchorPoint().x;
    float left = _skin.x;
    if (placement == "center") left += (_skin.width - width) / 2;
    if (placement == "right") left += _skin.width - width;
    // Turns the left edge into the anchor's place: edge 40, width 40 and anchor 0.5 give 60.
    widget->setPositionX(left + anchor * width);
}

}  // namespace older
