#include "zelgame/guide/view/GuideArrowSurroundings.h"

#include <algorithm>
#include <optional>

#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/UI.h"

namespace GuideArrowSurroundings {

namespace {

/// A tappable widget counts while it is no larger than this many times the target, each way.
constexpr float LARGEST_SHARE = 2;

/// The window the target stands in: its nearest holder that is a window's root. None for a widget of the bare screen.
Ptr<zel::Widget> windowOf(zel::Widget& target) {
    for (auto holder = target.getParentWidget(); holder; holder = holder->getParentWidget()) {
        if (holder.as<zel::UI>()) return holder;
    }
    return nullptr;
}

bool isAround(zel::Widget& widget, zel::Widget& target, engine::Size targetSize) {
    if (&widget == &target || !widget.isTouchEnabled()) return false;
    if (target.isDescendantOf(widget) || widget.isDescendantOf(target)) return false;
    const engine::Size size = widget.getSize();
    return size.width <= targetSize.width * LARGEST_SHARE && size.height <= targetSize.height * LARGEST_SHARE;
}

/// Where a label's text stands in its box, which is often wider than the text.
engine::Rect textBoxOf(zel::Label& label) {
    const engine::Rect whole = label.getDerivedRect();
    const engine::Size own = label.getSize();
    if (own.width <= 0 || own.height <= 0) return {};
    const engine::Size text = label.getTextSize();
    const float width = std::min(whole.width, text.width * whole.width / own.width);
    const float height = std::min(whole.height, text.height * whole.height / own.height);
    float alongX = 0.5F;
    float alongY = 0.5F;
    switch (label.getBox().align) {
        case zel::Anchor::TopLeft:
        case zel::Anchor::Left:
        case zel::Anchor::BottomLeft: alongX = 0; break;
        case zel::Anchor::TopRight:
        case zel::Anchor::Right:
        case zel::Anchor::BottomRight: alongX = 1; break;
        default: break;
    }
    switch (label.getBox().align) {
        case zel::Anchor::TopLeft:
        case zel::Anchor::Top:
        case zel::Anchor::TopRight: alongY = 1; break;
        case zel::Anchor::BottomLeft:
        case zel::Anchor::Bottom:
        case zel::Anchor::BottomRight: alongY = 0; break;
        default: break;
    }
    return {whole.x + (whole.width - width) * alongX, whole.y + (whole.height - height) * alongY, width, height};
}

/// What the player reads round the target: a line of text, or a small picture such as an award's icon. A picture
/// much larger than the target is a background.
std::optional<engine::Rect> readableBoxOf(zel::Widget& widget, zel::Widget& target, engine::Size targetSize) {
    if (&widget == &target || target.isDescendantOf(widget) || widget.isDescendantOf(target)) return {};
    if (const auto label = Ptr<zel::Widget>(&widget).as<zel::Label>()) {
        if (label->getText().empty()) return {};
        return textBoxOf(*label);
    }
    const auto picture = Ptr<zel::Widget>(&widget).as<zel::Picturebox>();
    if (!picture || picture->getPictureName().empty()) return {};
    const engine::Size size = widget.getSize();
    if (size.width > targetSize.width * LARGEST_SHARE || size.height > targetSize.height * LARGEST_SHARE) return {};
    return widget.getDerivedRect();
}

void collect(zel::Widget& from, zel::Widget& target, engine::Size targetSize, std::vector<engine::Rect>& boxes) {
    for (const auto& child : from.getWidgets()) {
        // The guide's own mask and pointer are not what it must leave in sight.
        if (!child->isVisible() || child->getName() == "GuideLayer" || child->getName() == "guideArrows") continue;
        if (isAround(*child, target, targetSize)) {
            boxes.push_back(child->getDerivedRect());
        } else if (const auto readable = readableBoxOf(*child, target, targetSize); readable && !readable->isEmpty()) {
            boxes.push_back(*readable);
        }
        collect(*child, target, targetSize, boxes);
    }
}

}  // namespace

std::vector<engine::Rect> tappablesAround(zel::Widget& target) {
    std::vector<engine::Rect> boxes;
    if (const auto window = windowOf(target)) collect(*window, target, target.getSize(), boxes);
    return boxes;
}

float coveredArea(const std::vector<engine::Rect>& parts, const std::vector<engine::Rect>& boxes) {
    float covered = 0;
    for (const engine::Rect& box : boxes) {
        for (const engine::Rect& part : parts) {
            const engine::Rect shared = part.intersection(box);
            if (!shared.isEmpty()) covered += shared.width * shared.height;
        }
    }
    return covered;
}

}  // namespace GuideArrowSurroundings
