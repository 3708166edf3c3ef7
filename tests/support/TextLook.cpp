#include "support/TextLook.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <fmt/core.h>

#include "platform/base/Guard.h"
#include "platform/engine/text/TextNode.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "support/PictureLook.h"

namespace TextLook {

namespace {

/// The relative luminance of a colour whose channels go from 0 to 1.
double luminanceOf(double red, double green, double blue) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

/// The colour that most pixels of the band round the part have, to a few bits a channel: what lies behind a text
/// shows there without its strokes. The band reaches so far beside the part and so far above and below it.
engine::Pixel commonestAround(const engine::Image& screen, engine::PixelRect part, int across, int along) {
    constexpr int DROPPED_BITS = 3;
    const auto keyOf = [](const engine::Pixel& pixel) {
        return (pixel.r >> DROPPED_BITS) << 16 | (pixel.g >> DROPPED_BITS) << 8 | pixel.b >> DROPPED_BITS;
    };
    const auto inPart = [&](int x, int y) {
        return x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height;
    };
    std::map<int, int> counts;
    for (int y = std::max(0, part.y - along); y < std::min(screen.height, part.y + part.height + along); ++y) {
        for (int x = std::max(0, part.x - across); x < std::min(screen.width, part.x + part.width + across); ++x) {
            if (!inPart(x, y)) ++counts[keyOf(screen.at(x, y))];
        }
    }
    if (counts.empty()) return {};
    const auto commonest = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(((commonest->first >> shift & 0xff) << DROPPED_BITS) +
                                         (1 << (DROPPED_BITS - 1)));
    };
    return {channel(16), channel(8), channel(0), 255};
}

/// The node that draws the label's text, when it has one.
const engine::TextNode* textNodeOf(const zel::Label& label) {
    for (const auto& child : label.getChildren()) {
        const auto* text = dynamic_cast<const engine::TextNode*>(child.get());
        if (text && !text->getString().empty()) return text;
    }
    return nullptr;
}

/// Whether the label is drawn through the grey effect, its own or one that a widget holding it passes down.
bool isDrawnGrey(const zel::Label& label) {
    for (Ptr<const zel::Widget> at = &label; at; at = at->getParentWidget()) {
        if (at->isGrayEnabled()) return true;
    }
    return false;
}

/// The colour that the grey effect draws in place of one: its weighted sum of the channels, as the shader takes it.
engine::Color greyed(const engine::Color& color) {
    const float grey = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
    return {grey, grey, grey, color.a};
}

}  // namespace

namespace {

engine::Rect inWorld(const engine::Node& node, const engine::Rect& local) {
    const engine::Vec2 corner = node.convertToWorldSpace(local.origin());
    const engine::Vec2 opposite = node.convertToWorldSpace({local.right(), local.top()});
    return {corner, engine::Size{opposite.x - corner.x, opposite.y - corner.y}};
}

}  // namespace

engine::Rect drawnTextFrame(const zel::Label& label) {
    // A rich label draws its pieces itself, each where its layout put it.
    if (const auto* rich = dynamic_cast<const zel::RichLabel*>(&label)) {
        const engine::Rect frame = rich->getContentFrame();
        return frame.isEmpty() ? frame : inWorld(*rich, frame);
    }
    const engine::TextNode* text = textNodeOf(label);
    if (!text) return {};
    return inWorld(*text, {{}, text->getContentSize()});
}

namespace {

double luminanceOf(const engine::Pixel& pixel) {
    return luminanceOf(pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0);
}

double ratioOf(double one, double other) {
    constexpr double FLARE = 0.05;
    return (std::max(one, other) + FLARE) / (std::min(one, other) + FLARE);
}

/// The luminance of the colour drawn, which a palette, a greyed face or a state of the widget may have changed, under
/// the tint that the node and those that hold it pass on.
double drawnLuminanceOf(const zel::Label& label) {
    const engine::TextNode& node = *textNodeOf(label);
    engine::Color text = node.getTextColor();
    for (const engine::Node* holder = &node; holder; holder = holder->getParent().get()) {
        text = text * holder->getColor();
    }
    if (isDrawnGrey(label)) text = greyed(text);
    return luminanceOf(text.r, text.g, text.b);
}

/// The contrast against a ground, where an outlined text stands out by its rim whatever lies behind it.
double againstGround(const zel::Label& label, double ofGround, Rim rim) {
    const double ofText = drawnLuminanceOf(label);
    const auto& style = textNodeOf(label)->getStyle();
    if (style.outlineSize <= 0 || rim == Rim::Ignored) return ratioOf(ofText, ofGround);
    const engine::Color outline = style.outlineColor;
    return std::max(ratioOf(ofText, ofGround), ratioOf(ofText, luminanceOf(outline.r, outline.g, outline.b)));
}

}  // namespace

double contrastOf(const zel::Label& label, const engine::Image& screen, Rim rim) {
    if (dynamic_cast<const zel::RichLabel*>(&label)) fail(label.getPath() + " is a rich label, of no one colour");
    const engine::Rect frame = drawnTextFrame(label);
    if (frame.isEmpty()) return 1;
    const engine::PixelRect part = PictureLook::pixelsOf(frame, screen);
    if (part.width == 0 || part.height == 0) return 1;
    // On a face of its own (a badge, a plate), whose shading runs from top to bottom and whose rim lies close above and
    // below the text, the ground is what lies beside the text.
    constexpr int BAND = 4;
    const int along = label.getBackground().empty() ? BAND : 0;
    return againstGround(label, luminanceOf(commonestAround(screen, part, BAND, along)), rim);
}

double leastContrastOf(zel::Label& label, const std::function<engine::Image()>& drawScreen) {
    if (dynamic_cast<const zel::RichLabel*>(&label)) fail(label.getPath() + " is a rich label, of no one colour");
    const engine::Rect frame = drawnTextFrame(label);
    if (frame.isEmpty()) return 1;
    // The text alone is hidden, so that nothing moves round it.
    auto& text = const_cast<engine::TextNode&>(*textNodeOf(label));
    text.setVisible(false);
    const engine::Image ground = drawScreen();
    text.setVisible(true);
    const engine::PixelRect part = PictureLook::pixelsOf(frame, ground);
    // Colours to a few bits a channel, each with its count and luminance.
    constexpr int DROPPED_BITS = 3;
    std::map<int, std::pair<int, double>> shares;
    for (int y = std::max(0, part.y); y < std::min(ground.height, part.y + part.height); ++y) {
        for (int x = std::max(0, part.x); x < std::min(ground.width, part.x + part.width); ++x) {
            const engine::Pixel& pixel = ground.at(x, y);
            auto& [count, luminance] =
                shares[(pixel.r >> DROPPED_BITS) << 16 | (pixel.g >> DROPPED_BITS) << 8 | pixel.b >> DROPPED_BITS];
            ++count;
            luminance = luminanceOf(pixel);
        }
    }
    if (shares.empty()) return 1;
    // A colour of less than this share of the frame is a speck of the picture, on which no stroke is lost; the
    // commonest counts whatever its share.
    constexpr double GOOD_SHARE = 0.1;
    const int commonest =
        std::ranges::max_element(shares, {}, [](const auto& entry) { return entry.second.first; })->second.first;
    const double least = std::min<double>(commonest, GOOD_SHARE * part.width * part.height);
    double worst = std::numeric_limits<double>::infinity();
    for (const auto& [key, share] : shares) {
        if (share.first >= least) worst = std::min(worst, againstGround(label, share.second, Rim::Counts));
    }
    return worst;
}

double contrastOfStrokes(const engine::Image& screen, engine::Rect frame, engine::Color color) {
    const engine::PixelRect part = PictureLook::pixelsOf(frame, screen);
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    // A stroke's own pixels are its colour to within a little; its antialiased edges lie between it and the ground.
    constexpr int CLOSE = 24;
    const auto isStroke = [&](const engine::Pixel& pixel) {
        return std::abs(pixel.r - channel(color.r)) + std::abs(pixel.g - channel(color.g)) +
                   std::abs(pixel.b - channel(color.b)) <=
               CLOSE;
    };
    const auto inside = [&](int x, int y) {
        return x >= std::max(0, part.x) && y >= std::max(0, part.y) &&
               x < std::min(screen.width, part.x + part.width) && y < std::min(screen.height, part.y + part.height);
    };
    // What lies within a couple of pixels of the strokes, beyond their edges.
    constexpr int REACH = 2;
    constexpr int DROPPED_BITS = 3;
    std::map<int, std::pair<int, double>> around;
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            if (!inside(x, y) || isStroke(screen.at(x, y))) continue;
            bool isNear = false;
            for (int dy = -REACH; dy <= REACH && !isNear; ++dy) {
                for (int dx = -REACH; dx <= REACH && !isNear; ++dx)
                    isNear = inside(x + dx, y + dy) && isStroke(screen.at(x + dx, y + dy));
            }
            if (!isNear) continue;
            const engine::Pixel& pixel = screen.at(x, y);
            auto& [count, luminance] =
                around[(pixel.r >> DROPPED_BITS) << 16 | (pixel.g >> DROPPED_BITS) << 8 | pixel.b >> DROPPED_BITS];
            ++count;
            luminance = luminanceOf(pixel);
        }
    }
    if (around.empty()) return 1;
    const auto commonest = std::ranges::max_element(around, {}, [](const auto& entry) { return entry.second.first; });
    return ratioOf(luminanceOf(color.r, color.g, color.b), commonest->second.second);
}

namespace {

bool isStill(const zel::Widget& widget) {
    constexpr int OPAQUE = 255;
    return widget.getNumberOfRunningActions() == 0 && widget.getOpacity() >= OPAQUE;
}

bool isOnScreen(const engine::Rect& frame) {
    const auto screen = zel::WidgetManager::get().getScreenSize();
    return frame.x >= 0 && frame.y >= 0 && frame.right() <= screen.width && frame.top() <= screen.height;
}

/// Whether a widget that clips what it holds, such as a scrolling list, cuts any of the frame.
bool isCut(const zel::Widget& label, const engine::Rect& frame) {
    for (auto holder = label.getParentWidget(); holder; holder = holder->getParentWidget()) {
        if (!holder->isClippingEnabled()) continue;
        const engine::Rect shown = holder->getDerivedRect();
        if (frame.x < shown.x || frame.y < shown.y || frame.right() > shown.right() || frame.top() > shown.top()) {
            return true;
        }
    }
    return false;
}

void collectPoorlyRead(zel::Widget& widget, const engine::Image& screen, double least,
                       std::vector<std::string>& report) {
    if (!widget.isVisible() || !isStill(widget)) return;
    if (dynamic_cast<const zel::Button*>(&widget) || dynamic_cast<const zel::Checkbox*>(&widget)) return;
    const auto* label = dynamic_cast<const zel::Label*>(&widget);
    if (label && !dynamic_cast<const zel::RichLabel*>(&widget)) {
        const engine::Rect frame = drawnTextFrame(*label);
        if (!frame.isEmpty() && isOnScreen(frame) && !isCut(widget, frame)) {
            const double contrast = contrastOf(*label, screen);
            if (contrast < least) {
                report.push_back(fmt::format("{} \"{}\" ({:.0f} x {:.0f} at {:.0f}, {:.0f}) stands out by {:.2f} only",
                                             widget.getPath(), label->getText(), frame.width, frame.height, frame.x,
                                             frame.y, contrast));
            }
        }
    }
    for (const auto& child : std::vector(widget.getWidgets())) collectPoorlyRead(*child, screen, least, report);
}

/// The panel that a window has lifted last over the rest of it, on a mask of its own.
Ptr<zel::Widget> liftedPanel(zel::Widget& widget) {
    Ptr<zel::Widget> found;
    for (const auto& child : widget.getWidgets()) {
        if (!child->isVisible()) continue;
        if (child->getName() == "PropPanel") found = child;
        if (const auto inner = liftedPanel(*child)) found = inner;
    }
    return found;
}

}  // namespace

namespace {

void collectInCorners(zel::Widget& widget, const std::vector<engine::Rect>& corners, std::vector<std::string>& report) {
    for (const auto& child : widget.getWidgets()) {
        if (!child->isVisible()) continue;
        const auto* label = dynamic_cast<const zel::Label*>(child.get());
        const engine::Rect drawn = label                            ? drawnTextFrame(*label)
                                   : child->getBackground().empty() ? engine::Rect{}
                                                                    : child->getDerivedRect();
        const bool reaches = !drawn.isEmpty() && std::ranges::any_of(corners, [&](const engine::Rect& corner) {
            return drawn.intersects(corner);
        });
        if (reaches) report.push_back(child->getPath());
        collectInCorners(*child, corners, report);
    }
}

}  // namespace

std::vector<std::string> reachingIntoCorners(zel::Widget& panel, float reach) {
    const engine::Rect box = panel.getDerivedRect();
    const engine::Size square{reach, reach};
    const std::vector<engine::Rect> corners{{{box.x, box.y}, square},
                                            {{box.right() - reach, box.y}, square},
                                            {{box.x, box.top() - reach}, square},
                                            {{box.right() - reach, box.top() - reach}, square}};
    std::vector<std::string> report;
    collectInCorners(panel, corners, report);
    return report;
}

std::vector<std::string> poorlyReadLabels(zel::Widget& root, const engine::Image& screen, double least) {
    std::vector<std::string> report;
    // What lies under a lifted panel is behind its mask.
    const auto lifted = liftedPanel(root);
    collectPoorlyRead(lifted ? *lifted : root, screen, least, report);
    return report;
}

}  // namespace TextLook
