#include "zelgame/guide/view/GuideBubbleChooser.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <utility>

#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

namespace Dir = GuideDefine::GUIDE_ARROW_DIR;

/// A bubble's height when its guide gives none.
constexpr float STANDARD_BUBBLE_HEIGHT = 104;
/// A low bubble of one line, for a narrow room above or below the target.
constexpr float LOW_BUBBLE_HEIGHT = 56;
/// Above and below two lines of text, inside the bubble.
constexpr float TEXT_MARGIN = 16;

/// The arrow's picture has a halo this share of its width wide on each side of its body.
constexpr float ARROW_HALO_SHARE = 1.F / 6;

/// Where a bubble above or below its target may stand along its arrow, by the share of the way from the arrow at its
/// one end to the arrow at its other.
constexpr float ALONG_SHARES[] = {0.25F, 0.5F};

/// The arrow at the very end of a bubble above or below its target stands this far in from that end.
constexpr float ARROW_END_ROOM = 4;

int oppositeOf(int dir) {
    switch (dir) {
        case Dir::LEFT: return Dir::RIGHT;
        case Dir::RIGHT: return Dir::LEFT;
        case Dir::TOP: return Dir::BOTTOM;
        case Dir::BOTTOM: return Dir::TOP;
        default: return dir;
    }
}

/// Whether the bubble stands beside its target rather than above or below it.
bool isBeside(int dir) {
    return dir == Dir::LEFT || dir == Dir::RIGHT;
}

/// Where the arrow's tip stands: the middle of the end of its picture that it points with. The picture points down
/// unrotated, and turns clockwise.
engine::Vec2 tipOf(zel::Widget& arrow, const GuideArrowLayout& layout) {
    const engine::Rect box = arrow.getDerivedRect();
    const float turn = layout.arrowRotation * std::numbers::pi_v<float> / 180;
    const engine::Vec2 towards{-std::sin(turn), -std::cos(turn)};
    // A square picture's box grows with its turn; its tip stays half its side from its middle.
    const float half = box.width / (std::abs(towards.x) + std::abs(towards.y)) / 2;
    return box.center() + towards * half;
}

/// Whether the arrow lies aslant, off its target's corner.
bool isAslant(const GuideArrowLayout& layout) {
    return static_cast<int>(layout.arrowRotation) % 90 != 0;
}

/// Whether the box reaches past the arrow's body on both its hands by the body's width: the arrow lies well inside
/// it, as inside a card of lines beside its target, rather than across a button.
bool holdsWithRoom(const engine::Rect& box, const engine::Rect& body, const GuideArrowLayout& layout) {
    if (isAslant(layout)) return false;
    const bool pointsAcross = static_cast<int>(layout.arrowRotation) % 180 != 0;
    if (pointsAcross) return box.y <= body.y - body.height && box.top() >= body.top() + body.height;
    return box.x <= body.x - body.width && box.right() >= body.right() + body.width;
}

/// Whether the whole box lies behind the arrow's tip, as it points: the arrow comes out of it, towards what lies ahead.
bool liesBehindTheTip(const engine::Rect& box, engine::Vec2 tip, const GuideArrowLayout& layout) {
    const float turn = layout.arrowRotation * std::numbers::pi_v<float> / 180;
    const engine::Vec2 towards{-std::sin(turn), -std::cos(turn)};
    const float furthest =
        std::max(box.x * towards.x, box.right() * towards.x) + std::max(box.y * towards.y, box.top() * towards.y);
    return furthest <= tip.x * towards.x + tip.y * towards.y;
}

/// What the arrow's body lies on of what takes taps: it seems to point there. An arrow well inside a panel that takes
/// taps points past it, unless its tip rests on it. Ahead only: of the boxes before its tip, not of those it comes
/// out of, pointing away from them.
float misleadingArea(const engine::Rect& body, engine::Vec2 tip, const GuideArrowLayout& layout,
                     const std::vector<engine::Rect>& tappables, bool aheadOnly) {
    float area = 0;
    for (const engine::Rect& box : tappables) {
        if (holdsWithRoom(box, body, layout) && !box.contains(tip)) continue;
        if (aheadOnly && liesBehindTheTip(box, tip, layout)) continue;
        const engine::Rect shared = box.intersection(body);
        if (!shared.isEmpty()) area += shared.width * shared.height;
    }
    return area;
}

/// How much of the widget's area lies off the screen; less than a pixel's worth is rounding, and counts as none.
float areaOffScreen(zel::Widget& widget) {
    constexpr float ROUNDING = 1;
    const engine::Rect box = widget.getDerivedRect();
    const engine::Rect shown = box.intersection({engine::Vec2(), zel::WidgetManager::get().getScreenSize()});
    const float off = box.width * box.height - (shown.isEmpty() ? 0 : shown.width * shown.height);
    return off < ROUNDING ? 0 : off;
}

}  // namespace

GuideBubbleChooser::GuideBubbleChooser(zel::Widget& group, zel::Widget& aim, std::string text)
    : _group(group), _aim(aim), _text(std::move(text)) {}

GuideBubblePlace GuideBubbleChooser::choose(const GuideBubblePlace& asked,
                                            const GuideArrowSurroundings::Surroundings& around) {
    // A bubble that would run off the screen, or lie over what can be tapped or read or looked at there (the cell
    // beside its target in a row of goods, the button of the next card, the line of text above it, the task rows and
    // buttons of the HUD, the player's own figure on the field), stands higher or lower beside it, else goes to the
    // other side of the target, else above or below it; where none of them is clear, it tries them again with its
    // text on two lines, then further round with the guide's head (along its arrow, off a corner, with a tail), then
    // without the head, one line as low as its text, beside, above or below and then further round. Where still none
    // is, it takes, of those and of the bubbles above and below that stand further along their arrows, the one on the
    // screen that covers the least, else the one that leaves the least of it off the screen or under another window;
    // and where that one still hides some of a line, one off the target's corner that hides none.
    std::optional<Fit> best;
    bool headTriedFurther = !asked.shape.showsHead;
    for (const GuideBubbleShape& shape : shapesToTry(asked.shape)) {
        // The guide speaks its line: before its head goes, the bubble with it tries the places further round.
        if (!shape.showsHead && !std::exchange(headTriedFurther, true)) {
            if (const auto clear = clearFurtherRound(asked, around, true)) return *clear;
        }
        for (const GuideBubbleSide& side : sidesToTry(asked.side, shape)) {
            const Fit fit = measure({side, shape}, around);
            if (fit.isClear()) return fit.place;
            if (!best || fit < *best) best = fit;
        }
    }
    // So does the bubble without it, before it lies over anything or across a frame.
    if (const auto clear = clearFurtherRound(asked, around, false)) return *clear;
    // Above or below, a bubble may still stand along its arrow, the arrow between its ends.
    for (const GuideBubbleShape& shape : shapesToTry(asked.shape)) {
        for (const GuideBubbleSide& side : sidesAlong(shape)) {
            const Fit fit = measure({side, shape}, around);
            if (fit < *best) best = fit;
        }
    }
    // Where it would still hide some of the letters of a line, a bubble in sight whose arrow points plainly at its
    // target stands off the target's corner instead, the arrow aslant, or beside it further up or down, the arrow half
    // out of its corner as a tail, or at one of the straight places whose arrow only comes out of a box beside the
    // target, pointing away from it, if it leaves every line whole there, comes nearer to fewer of them than the
    // straight place, and hides less than that place with the rest of the lines it cuts, which read as nothing. One
    // that only comes near a line keeps its straight place.
    if (best->outOfSight > 0 || best->misleading > 0 || best->textHidden == 0) return best->place;
    std::optional<Fit> whole;
    for (const GuideBubbleShape& shape : shapesToTry(asked.shape)) {
        std::vector<GuideBubbleSide> sides = sidesOffCorners();
        std::ranges::copy(sidesWithATail(asked.side, shape), std::back_inserter(sides));
        std::ranges::copy(sidesToTry(asked.side, shape), std::back_inserter(sides));
        for (const GuideBubbleSide& side : sides) {
            const Fit fit = measure({side, shape}, around);
            if (fit.textHidden > 0 || fit.textNear >= best->textNear || fit.outOfSight > 0) continue;
            if (fit.misleadingAhead > 0) continue;
            if (fit.covered >= best->covered + best->cut) continue;
            if (!whole || fit < *whole) whole = fit;
        }
    }
    if (whole) return whole->place;
    return best->place;
}

std::optional<GuideBubblePlace> GuideBubbleChooser::clearFurtherRound(
    const GuideBubblePlace& asked, const GuideArrowSurroundings::Surroundings& around, bool withTheHead) {
    for (const GuideBubbleShape& shape : shapesToTry(asked.shape)) {
        if (shape.showsHead != withTheHead) continue;
        std::vector<GuideBubbleSide> sides = sidesAlong(shape);
        std::ranges::copy(sidesOffCorners(), std::back_inserter(sides));
        std::ranges::copy(sidesWithATail(asked.side, shape), std::back_inserter(sides));
        for (const GuideBubbleSide& side : sides) {
            const Fit fit = measure({side, shape}, around);
            if (fit.isClear()) return fit.place;
        }
    }
    return std::nullopt;
}

std::vector<GuideBubbleShape> GuideBubbleChooser::shapesToTry(const GuideBubbleShape& asked) {
    std::vector<GuideBubbleShape> shapes{asked};
    const bool breaks = brokenInTwo(_text).has_value();
    float twoLinesHigh = 0;
    if (breaks) {
        // Measured as it would show; each place tried lays its own shape out.
        const auto label = _group.getChild<zel::Label>("content");
        showText(*label, true);
        twoLinesHigh = std::max(heightOf(asked), label->getTextSize().height + 2 * TEXT_MARGIN);
        shapes.push_back({.showsHead = asked.showsHead, .twoLines = true, .height = twoLinesHigh});
    }
    // The head stands as high as a standard bubble: one line without it is only as high as a low bubble.
    if (asked.showsHead) {
        shapes.push_back({.showsHead = false, .height = std::min(heightOf(asked), LOW_BUBBLE_HEIGHT)});
        if (breaks) shapes.push_back({.showsHead = false, .twoLines = true, .height = twoLinesHigh});
        return shapes;
    }
    if (heightOf(asked) > LOW_BUBBLE_HEIGHT) {
        shapes.push_back({.showsHead = false, .height = LOW_BUBBLE_HEIGHT, .width = asked.width});
    }
    return shapes;
}

float GuideBubbleChooser::heightOf(const GuideBubbleShape& shape) {
    return shape.height > 0 ? shape.height : STANDARD_BUBBLE_HEIGHT;
}

std::vector<GuideBubbleSide> GuideBubbleChooser::sidesToTry(const GuideBubbleSide& asked,
                                                            const GuideBubbleShape& shape) const {
    // The arrow, turned on its side, keeps within the bubble's height, its bubble's edge at the target's; further
    // still, it stands at the bubble's corner as a bubble's tail does, reaching past the bubble's edge by a quarter of
    // its width, and the bubble past the target's edge by as much.
    const float arrowWidth = arrowWidthOf();
    const float shifts[] = {besideShift(shape, 0), besideShift(shape, arrowWidth / 4)};
    std::vector<GuideBubbleSide> sides;
    const auto add = [&sides](GuideBubbleSide side) {
        const bool isNew = std::ranges::none_of(sides, [&side](const GuideBubbleSide& tried) {
            return tried.dir == side.dir && tried.pos == side.pos && tried.shift == side.shift;
        });
        if (isNew) sides.push_back(side);
    };
    const auto addSide = [&](int dir, int pos) {
        // Beside the target the end of the arrow means nothing.
        if (isBeside(dir)) {
            add({dir, asked.pos});
            for (const float shift : shifts) {
                if (shift > 0) add({dir, asked.pos, -shift}), add({dir, asked.pos, shift});
            }
            return;
        }
        // Above or below, reaching out to either hand of the arrow, and further with the arrow at its very end.
        const int first = pos == Dir::LEFT ? Dir::LEFT : Dir::RIGHT;
        const int second = first == Dir::LEFT ? Dir::RIGHT : Dir::LEFT;
        add({dir, first});
        add({dir, second});
        const float toTheEnd = arrowWidth / 2 - ARROW_END_ROOM;
        for (const int end : {first, second}) add({dir, end, end == Dir::LEFT ? toTheEnd : -toTheEnd});
    };
    // The asked side and its opposite first, then above and below with the arrow at the bubble's right end first,
    // as the guides have it, then beside.
    addSide(asked.dir, asked.pos);
    addSide(oppositeOf(asked.dir), asked.pos);
    for (const int dir : {Dir::TOP, Dir::BOTTOM, Dir::LEFT, Dir::RIGHT}) addSide(dir, Dir::RIGHT);
    return sides;
}

float GuideBubbleChooser::arrowWidthOf() const {
    return _group.getChild<zel::Picturebox>("bg/arrow")->getPictureSize().width;
}

float GuideBubbleChooser::besideShift(const GuideBubbleShape& shape, float overhang) const {
    const float height = heightOf(shape);
    const float most = std::max(0.F, (height - arrowWidthOf()) / 2 + overhang);
    return std::min(most, std::max(0.F, (height - _aim.getSize().height) / 2 + overhang));
}

std::vector<GuideBubbleSide> GuideBubbleChooser::sidesWithATail(const GuideBubbleSide& asked,
                                                                const GuideBubbleShape& shape) const {
    const float shift = besideShift(shape, arrowWidthOf() / 2);
    std::vector<GuideBubbleSide> sides;
    for (const int dir : {Dir::LEFT, Dir::RIGHT}) {
        sides.push_back({dir, asked.pos, -shift});
        sides.push_back({dir, asked.pos, shift});
    }
    return sides;
}

std::vector<GuideBubbleSide> GuideBubbleChooser::sidesAlong(const GuideBubbleShape& shape) {
    const float width = arrange({{Dir::TOP, Dir::RIGHT}, shape}).bubble.width;
    const float arrowWidth = arrowWidthOf();
    // From its place at one end towards the other, which the other end's place holds.
    const float way = std::max(0.F, width - 2 * arrowWidth);
    std::vector<GuideBubbleSide> sides;
    for (const int dir : {Dir::TOP, Dir::BOTTOM}) {
        for (const float share : ALONG_SHARES) {
            sides.push_back({dir, Dir::RIGHT, share * way});
            sides.push_back({dir, Dir::LEFT, -share * way});
        }
    }
    return sides;
}

std::vector<GuideBubbleSide> GuideBubbleChooser::sidesOffCorners() {
    std::vector<GuideBubbleSide> sides;
    for (const int dir : {Dir::TOP, Dir::BOTTOM}) {
        for (const int end : {Dir::RIGHT, Dir::LEFT}) sides.push_back({.dir = dir, .pos = end, .corner = true});
    }
    return sides;
}

GuideBubbleChooser::Fit GuideBubbleChooser::measure(const GuideBubblePlace& place,
                                                    const GuideArrowSurroundings::Surroundings& around) {
    const GuideArrowLayout layout = arrange(place);
    const auto head = _group.getChild("headIcon");
    const auto arrow = _group.getChildByPath("bg/arrow");
    std::vector<engine::Rect> bubble{swept(*_group.getChild("bg"), layout)};
    if (head->isVisible()) bubble.push_back(swept(*head, layout));
    // The arrow hides what it lies on, too; it seems to point at what its body, inside its halo, lies on.
    std::vector<engine::Rect> pointing;
    std::vector<engine::Rect> body;
    if (arrow->isVisible()) {
        pointing.push_back(swept(*arrow, layout));
        const float halo = arrow->getSize().width * ARROW_HALO_SHARE;
        const engine::Rect& box = pointing.front();
        body.push_back({box.x + halo, box.y + halo, box.width - 2 * halo, box.height - 2 * halo});
    }
    const engine::Vec2 tip = body.empty() ? engine::Vec2() : nearestTip(*arrow, layout);
    std::vector<engine::Rect> parts = bubble;
    parts.insert(parts.end(), pointing.begin(), pointing.end());
    return {.place = place,
            .outOfSight = bubbleAreaOffScreen() + GuideArrowSurroundings::coveredArea(bubble, around.over),
            .misleading = body.empty() ? 0 : misleadingArea(body.front(), tip, layout, around.tappables, false),
            .misleadingAhead = body.empty() ? 0 : misleadingArea(body.front(), tip, layout, around.tappables, true),
            .covered = GuideArrowSurroundings::coveredWeight(bubble, around.sights) +
                       GuideArrowSurroundings::coveredWeight(pointing, around.sights) +
                       GuideArrowSurroundings::acrossEdges(bubble, around.frames),
            .textHidden = GuideArrowSurroundings::coveredText(bubble, around.sights, false) +
                          GuideArrowSurroundings::coveredText(pointing, around.sights, false),
            .textNear = GuideArrowSurroundings::coveredText(bubble, around.sights, true) +
                        GuideArrowSurroundings::coveredText(pointing, around.sights, true),
            .cut = GuideArrowSurroundings::cutRemainder(parts, around.sights)};
}

engine::Rect GuideBubbleChooser::swept(zel::Widget& part, const GuideArrowLayout& layout) {
    const engine::Rect atRest = part.getDerivedRect();
    _group.setPosition(layout.far);
    const engine::Rect atFar = part.getDerivedRect();
    _group.setPosition(layout.rest);
    return atRest.united(atFar);
}

engine::Vec2 GuideBubbleChooser::nearestTip(zel::Widget& arrow, const GuideArrowLayout& layout) {
    const engine::Vec2 atRest = tipOf(arrow, layout);
    _group.setPosition(layout.far);
    const engine::Vec2 atFar = tipOf(arrow, layout);
    _group.setPosition(layout.rest);
    const engine::Vec2 aim = _aim.getDerivedRect().center();
    const auto distance = [&aim](engine::Vec2 point) { return std::hypot(point.x - aim.x, point.y - aim.y); };
    return distance(atRest) <= distance(atFar) ? atRest : atFar;
}

float GuideBubbleChooser::bubbleAreaOffScreen() const {
    const auto head = _group.getChild("headIcon");
    return areaOffScreen(*_group.getChild("bg")) + (head->isVisible() ? areaOffScreen(*head) : 0);
}

void GuideBubbleChooser::showText(zel::Label& label, bool twoLines) const {
    showText(label, _text, twoLines);
}

void GuideBubbleChooser::showText(zel::Label& label, std::string_view text, bool twoLines) {
    // The lines end where the text breaks, not where a wrap of its width would end them.
    const auto lines = twoLines ? brokenInTwo(text) : std::nullopt;
    label.setWrapEnabled(false);
    label.editBox().width.reset();
    label.setText(lines ? lines->first + "\n" + lines->second : onOneLine(text));
}

GuideArrowLayout GuideBubbleChooser::placeAt(const GuideBubblePlace& place) {
    const GuideArrowLayout layout = arrange(place);
    _group.stopAllActions();
    _group.setPosition(layout.rest);
    return layout;
}

GuideArrowLayout GuideBubbleChooser::arrange(const GuideBubblePlace& place) {
    const GuideBubbleSide& side = place.side;
    const GuideBubbleShape& shape = place.shape;
    const auto label = _group.getChild<zel::Label>("content");
    showText(*label, shape.twoLines);
    const auto head = _group.getChild<zel::Picturebox>("headIcon");
    const auto cloud = _group.getChild<zel::Picturebox>("cloundIcon");
    const auto arrow = _group.getChild<zel::Picturebox>("bg/arrow");

    GuideArrowLayout layout = layoutGuideArrow({.dir = side.dir,
                                                .arrowPos = side.pos,
                                                .corner = side.corner,
                                                .target = _aim.getSize(),
                                                .textWidth = label->getTextSize().width,
                                                .textHeight = label->getTextSize().height,

                                                .head = head->getPictureSize(),
                                                .cloud = cloud->getPictureSize(),
                                                .arrow = arrow->getPictureSize(),
                                                .height = shape.height,
                                                .width = shape.twoLines ? 0 : shape.width,
                                                .isShowHead = shape.showsHead});
    if (isBeside(side.dir)) {
        layout.rest.y += side.shift;
        layout.far.y += side.shift;
        layout.arrow.y -= side.shift;
    } else {
        layout.rest.x += side.shift;
        layout.far.x += side.shift;
        layout.arrow.x -= side.shift;
    }
    const auto bg = _group.getChild("bg");
    bg->setSize(layout.bubble);
    bg->setPosition(-layout.bubble.width / 2, -layout.bubble.height / 2);
    const auto bubble = _group.getChild<zel::Picturebox>("bg/arrowHead");
    bubble->setSize(layout.bubble);
    bubble->setPosition(layout.bubble.width / 2, layout.bubble.height / 2);
    // The arrow's place is from the bubble's centre, which is the middle of "bg".
    arrow->setRotation(layout.arrowRotation);
    arrow->setPosition(layout.arrow.x + layout.bubble.width / 2, layout.arrow.y + layout.bubble.height / 2);
    head->setVisible(layout.headVisible);
    head->setPosition(layout.head);
    label->setPosition(layout.label);
    cloud->setPosition(layout.cloud);
    cloud->setScaleX(layout.cloudMirrored ? -1 : 1);
    _group.setPosition(layout.rest);
    return layout;
}
