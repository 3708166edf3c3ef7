/*
 * Compares captured frames pixel by pixel to measure what a node draws, covers or changes. Areas
 * arrive in design units counted up from the bottom left, and pixelsOf turns them into picture
 * rows and columns, which drawnArea undoes for its result. Most measurements capture one frame
 * with the node and one without it, then put the node back, so they need a director that can draw
 * the scene at that moment. The likeness functions work on a single frame already taken.
 */
#include "support/PictureLook.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/engine/loop/Director.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"

namespace PictureLook {

// With a design of 1000 by 500 and a picture of 2000 by 1000, the area {100, 50, 200, 100} becomes
// columns 200 to 599 and rows 700 to 899, that is {200, 700, 400, 200}.
engine::PixelRect pixelsOf(engine::Rect area, const engine::Image& screen) {
    const auto design = zel::WidgetManager::get().getScreenSize();
    const float scaleX = static_cast<float>(screen.width) / design.width;
    const float scaleY = static_cast<float>(screen.height) / design.height;
    const int left = std::clamp(static_cast<int>(area.x * scaleX), 0, screen.width);
    // The lower bound is left, not 0, so the width cannot turn negative; an area wholly off the
    // screen shrinks to no pixels instead of reading outside the picture.
    const int right = std::clamp(static_cast<int>(area.right() * scaleX), left, screen.width);
    // The picture's rows go down from the top.
    const int top = std::clamp(screen.height - static_cast<int>(area.top() * scaleY), 0, screen.height);
    const int bottom = std::clamp(screen.height - static_cast<int>(area.y * scaleY), top, screen.height);
    return {left, top, right - left, bottom - top};
}

double brightnessOf(engine::Rect area, const engine::Image& screen) {
    const engine::PixelRect part = pixelsOf(area, screen);
    // An area without pixels counts as black, which also keeps the mean from dividing by zero.
    if (part.width == 0 || part.height == 0) return 0;
    double sum = 0;
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            const engine::Pixel& pixel = screen.at(x, y);
            sum += pixel.r + pixel.g + pixel.b;
        }
    }
    return sum / (static_cast<double>(part.width) * part.height);
}

namespace {

/// A pixel's brightness, 0 to 255, as the eye weighs the channels.
int luminance(const engine::Pixel& pixel) {
    // The weights add up to 100, so white stays 255; pure red gives 76.
    return (pixel.r * 30 + pixel.g * 59 + pixel.b * 11) / 100;
}

/// Whether the brightness steps sharply to the next pixel across or down: an outline rather than a plate's gradient.
bool onEdge(const engine::Image& screen, int x, int y) {
    // A step of exactly 20 is no edge yet. The test reads the pixels at x + 1 and y + 1, so
    // callers must stop one column and one row before the picture ends.
    constexpr int STEP = 20;
    const int here = luminance(screen.at(x, y));
    return std::abs(here - luminance(screen.at(x + 1, y))) > STEP ||
           std::abs(here - luminance(screen.at(x, y + 1))) > STEP;
}

}  // namespace

double outlineLikeness(const engine::Image& screen, engine::Rect one, engine::Rect other) {
    const engine::PixelRect first = pixelsOf(one, screen), second = pixelsOf(other, screen);
    // Areas that differ by a pixel after rounding are compared over their common size, aligned at
    // the top left. The last column and row are given up for onEdge's look ahead; an empty area
    // leaves no loop to run.
    const int width = std::min(first.width, second.width) - 1, height = std::min(first.height, second.height) - 1;
    int either = 0, both = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inFirst = onEdge(screen, first.x + x, first.y + y);
            const bool inSecond = onEdge(screen, second.x + x, second.y + y);
            either += inFirst || inSecond;
            both += inFirst && inSecond;
        }
    }
    // Pixels without an edge in either area do not count, so flat plates cannot raise the share:
    // 40 shared edges out of 50 give 0.8. Two areas without edges count as alike.
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

engine::Rect itemPictureArea(engine::Rect cell) {
    // Shares of the cell, measured from its bottom left: a cell of 100 by 100 at the origin gives
    // {12, 12, 44, 76}.
    constexpr float LEFT = 0.12F, WIDTH = 0.44F, FOOT = 0.12F, HEIGHT = 0.76F;
    return {cell.x + cell.width * LEFT, cell.y + cell.height * FOOT, cell.width * WIDTH, cell.height * HEIGHT};
}

double itemLikeness(const engine::Image& screen, engine::Rect cell, engine::Rect other) {
    return outlineLikeness(screen, itemPictureArea(cell), itemPictureArea(other));
}

namespace {

/// Beneath this a change is the rasteriser's rounding, not a stroke.
int change(const engine::Pixel& one, const engine::Pixel& other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

bool differs(const engine::Pixel& one, const engine::Pixel& other) {
    // The limit applies to the sum over the three channels: a change of 8 in each makes 24 and is
    // ignored, 25 counts.
    constexpr int NOTICED = 24;
    return change(one, other) > NOTICED;
}

/// The screen with the widget and without it.
std::pair<engine::Image, engine::Image> withAndWithout(engine::Director& director, engine::Node& node) {
    engine::Image with = director.captureFrame();
    // The first frame must be taken before this. The node ends up visible whatever it was before,
    // so it has to be showing when the measurement starts.
    node.setVisible(false);
    engine::Image without = director.captureFrame();
    node.setVisible(true);
    return {std::move(with), std::move(without)};
}

/// The same, the node faded out rather than hidden, which would lay the rest out anew.
std::pair<engine::Image, engine::Image> withAndFadedOut(engine::Director& director, engine::Node& node) {
    engine::Image with = director.captureFrame();
    // Kept so that a node that was half transparent gets its own opacity back, not full opacity.
    const int opacity = node.getOpacity();
    node.setOpacity(0);
    engine::Image without = director.captureFrame();
    node.setOpacity(opacity);
    return {std::move(with), std::move(without)};
}

int changedPixels(const engine::Image& with, const engine::Image& without, engine::Rect area) {
    const engine::PixelRect part = pixelsOf(area, with);
    int changed = 0;
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) changed += differs(with.at(x, y), without.at(x, y));
    }
    return changed;
}

}  // namespace

Ptr<engine::Node> figureIn(const zel::Widget& widget) {
    // Looks at direct children only.
    for (const auto& child : widget.getChildren()) {
        if (!dynamic_cast<const zel::Widget*>(child.get())) return child.get();
    }
    return nullptr;
}

Ptr<engine::Node> spriteIn(const engine::Node& figure) {
    // Goes depth first: a child's whole subtree is searched before its next sibling. The figure
    // itself is not tested.
    for (const auto& child : figure.getChildren()) {
        if (dynamic_cast<const engine::Sprite*>(child.get())) return child.get();
        if (const auto found = spriteIn(*child)) return found;
    }
    return nullptr;
}

int pixelsDrawnOver(engine::Director& director, engine::Node& node, engine::Rect area) {
    const auto [with, without] = withAndWithout(director, node);
    return changedPixels(with, without, area);
}

double outlineKeptUnder(engine::Director& director, engine::Node& node, engine::Rect area) {
    const auto [with, without] = withAndWithout(director, node);
    const engine::PixelRect part = pixelsOf(area, with);
    int outline = 0, kept = 0;
    for (int y = part.y; y < part.y + part.height - 1; ++y) {
        for (int x = part.x; x < part.x + part.width - 1; ++x) {
            // The frame without the node decides which pixels count, so edges that the node itself
            // adds elsewhere do not raise the share.
            if (!onEdge(without, x, y)) continue;
            ++outline;
            kept += onEdge(with, x, y);
        }
    }
    // With no outline underneath there is nothing to lose, hence 1.
    return outline == 0 ? 1.0 : static_cast<double>(kept) / outline;
}

int pixelsDrawnInPlace(engine::Director& director, engine::Node& node, engine::Rect area) {
    const auto [with, without] = withAndFadedOut(director, node);
    return changedPixels(with, without, area);
}

int mostChangeOver(engine::Director& director, engine::Node& node, engine::Rect area) {
    const auto [with, without] = withAndWithout(director, node);
    const engine::PixelRect part = pixelsOf(area, with);
    // No threshold applies here, so even a change too faint for differs shows in the result.
    int most = 0;
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x)
            most = std::max(most, change(with.at(x, y), without.at(x, y)));
    }
    return most;
}

int pixelsDrawnOverStrokes(engine::Director& director, engine::Node& over, engine::Node& under) {
    // The under node has its opacity back before the next capture, so that frame lacks only the
    // over node.
    const auto [with, withoutUnder] = withAndFadedOut(director, under);
    over.setVisible(false);
    const engine::Image withoutOver = director.captureFrame();
    over.setVisible(true);
    int covered = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const engine::Pixel& shown = with.at(x, y);
            // A pixel counts only when the full frame differs from both others, so that each of
            // the two nodes has a visible part in its colour.
            covered += differs(shown, withoutUnder.at(x, y)) && differs(shown, withoutOver.at(x, y));
        }
    }
    return covered;
}

engine::Rect drawnArea(engine::Director& director, zel::Widget& widget) {
    const auto [with, without] = withAndWithout(director, widget);
    // The bounds start inside out, so the first changed pixel sets all four, and right stays below
    // left if none changes.
    int left = with.width, right = -1, top = with.height, bottom = -1;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (!differs(with.at(x, y), without.at(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {};
    const auto design = zel::WidgetManager::get().getScreenSize();
    // Undoes the scaling of pixelsOf. Both ends of the box are inclusive, hence the 1 in its
    // sizes: rows 700 to 899 of 1000, at half a unit per pixel, give a foot at 50 and a height of
    // 100.
    const float perPixelX = design.width / static_cast<float>(with.width);
    const float perPixelY = design.height / static_cast<float>(with.height);
    // The picture's rows go down from the top.
    return {left * perPixelX, (with.height - 1 - bottom) * perPixelY, (right - left + 1) * perPixelX,
            (bottom - top + 1) * perPixelY};
}

int pixelsInCorners(engine::Director& director, zel::Widget& widget, float share) {
    const engine::Rect box = drawnArea(director, widget);
    const float side = box.width * share;
    int drawn = 0;
    // The factors 0 and 1 pick the corner: in a box 100 wide with a share of 0.2 the squares are
    // 20 wide and start at 0 or 80 across. Above a share of one half they overlap, and shared
    // pixels count twice.
    for (const auto& [across, up] : {std::pair{0.0F, 0.0F}, {1.0F, 0.0F}, {0.0F, 1.0F}, {1.0F, 1.0F}}) {
        const engine::Rect corner{box.x + across * (box.width - side), box.y + up * (box.height - side), side, side};
        drawn += pixelsDrawnOver(director, widget, corner);
    }
    return drawn;
}

}  // namespace PictureLook
