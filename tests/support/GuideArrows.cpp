/*
 * Tells what the tutorial arrow's bubble and body cover on the screen by comparing the boxes of
 * widgets. Nothing is kept between calls: each query asks the controller for the current arrow
 * again, so an answer holds only for the moment it was asked. One group of queries walks down a
 * window and collects what is seen under given boxes, another measures the bubble against panels,
 * figures and name plates, and a third looks for windows drawn over its text. Without an arrow the
 * results are empty, false or zero, so a test that expects nothing to be covered should also make
 * sure that an arrow stands.
 */
#include "support/GuideArrows.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/WidgetManager.h"
#include "support/NamePlate.h"
#include "zelgame/guide/view/GuideArrowSurroundings.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/model/vo/ObjectVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

/// An icon or an item cell is no larger than this each way; a larger picture is a panel.
constexpr float LARGEST_ICON = 120;
/// A corner of a text is looked at this far inside its box.
constexpr float INSIDE_A_CORNER = 3;
/// A panel's frame is drawn this far inside its edge; a bubble outside it may touch it by a hair.
constexpr float FRAME_WIDTH = 8;
constexpr float HAIR = 2;
/// The arrow's picture has a soft halo this share of its side wide round its body.
constexpr float ARROW_HALO_SHARE = 1.F / 6;

// Takes `by` off each side and keeps the centre: a box of 100 by 40 at (0, 0) shrunk by 8 becomes
// 84 by 24 at (8, 8). The box must be larger than twice `by` each way, or its size turns negative.
engine::Rect shrunk(const engine::Rect& box, float by) {
    return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

// The plate and the head stay two boxes instead of one drawn round both, so that a widget in a gap
// between them does not count as covered. "headIcon" must exist even while it is hidden, as its
// visibility is asked without a check.
std::vector<engine::Rect> bubbleParts() {
    const auto arrow = GuideController::get().getCurrentArrow();
    const auto pointer = arrow ? arrow->getPointer() : nullptr;
    if (!pointer) return {};
    std::vector<engine::Rect> parts{pointer->getChild("bg")->getDerivedRect()};
    if (const auto head = pointer->getChild("headIcon"); head->isVisible()) parts.push_back(head->getDerivedRect());
    return parts;
}

// With no parts, as when there is no bubble, this is false for any box.
bool isUnder(const engine::Rect& box, const std::vector<engine::Rect>& parts) {
    return std::ranges::any_of(parts, [&box](const engine::Rect& part) { return part.intersects(box); });
}

/// Its text, or the picture it shows when it is an icon or a cell.
std::optional<std::pair<engine::Rect, std::string>> seenOf(zel::Widget& widget) {
    // A label counts by the box of its text and not by its own, so empty room round the words may
    // be covered. A label without text ends here and is not judged by its background.
    if (const auto label = Ptr<zel::Widget>(&widget).as<zel::Label>()) {
        if (label->getText().empty()) return {};
        return std::pair{GuideArrowSurroundings::textBoxOf(*label), label->getText()};
    }
    // The size is tested before the picture, which passes over frames and backdrops: 120 by 120
    // still counts, 121 by 40 does not. Only the widget itself is left out, since `collectUnder`
    // goes on to its children.
    const engine::Rect box = widget.getDerivedRect();
    if (box.width > LARGEST_ICON || box.height > LARGEST_ICON) return {};
    const auto picture = Ptr<zel::Widget>(&widget).as<zel::Picturebox>();
    if (picture && !picture->getPictureName().empty()) return std::pair{box, picture->getPictureName()};
    if (!widget.getBackground().empty()) return std::pair{box, widget.getBackground()};
    return {};
}

// Depth first, a parent before its children. `clip` is passed by value, so what one branch narrows
// does not reach its siblings.
void collectUnder(zel::Widget& widget, zel::Widget& target, std::optional<engine::Rect> clip,
                  const std::vector<engine::Rect>& parts, std::vector<std::string>& seen) {
    // Returning here drops the whole branch, so nothing inside the target or inside a hidden
    // widget is reported.
    if (!widget.isVisible() || &widget == &target || widget.getName() == "guideArrows") return;
    if (const auto shown = seenOf(widget)) {
        // Only the part left by the clipping ancestors counts: a row scrolled out of its list has
        // an empty box here and is not reported, though its own box may lie under the bubble.
        const engine::Rect box = clip ? shown->first.intersection(*clip) : shown->first;
        if (!box.isEmpty() && isUnder(box, parts)) seen.push_back(shown->second);
    }
    // This comes after the widget's own test because its clipping bounds its children, not itself.
    // Nested clips narrow each other: 0 to 200 and 150 to 300 leave 150 to 200.
    if (widget.isClippingEnabled()) clip = clip ? clip->intersection(widget.getDerivedRect()) : widget.getDerivedRect();
    for (const auto& child : std::vector(widget.getWidgets())) collectUnder(*child, target, clip, parts, seen);
}

/// The arrow's body, inside the halo round it, as its picture stands now.
std::vector<engine::Rect> arrowBody() {
    const auto arrow = GuideController::get().getCurrentArrow();
    const auto pointer = arrow ? arrow->getPointer() : nullptr;
    const auto picture = pointer ? pointer->getChildByPath("bg/arrow") : nullptr;
    if (!picture || !picture->isVisible()) return {};
    const engine::Rect box = picture->getDerivedRect();
    // The shorter side sets the halo for both directions: a picture of 60 by 90 loses 10 on each
    // side, which leaves 40 by 70.
    return {shrunk(box, std::min(box.width, box.height) * ARROW_HALO_SHARE)};
}

// The target is needed to know what to leave out, so without one nothing is collected.
std::vector<std::string> seenUnder(zel::Widget& window, const std::vector<engine::Rect>& parts) {
    const auto arrow = GuideController::get().getCurrentArrow();
    const auto target = arrow ? arrow->getTarget() : nullptr;
    std::vector<std::string> seen;
    if (target) collectUnder(window, *target, std::nullopt, parts, seen);
    return seen;
}

}  // namespace

std::vector<std::string> seenUnderGuideBubble(zel::Widget& window) {
    return seenUnder(window, bubbleParts());
}

std::vector<std::string> seenUnderGuideArrow(zel::Widget& window) {
    return seenUnder(window, arrowBody());
}

bool guideBubbleHidesThePlayer() {
    return isUnder(mainPlayerFigure(), bubbleParts());
}

// Objects without a title and plates that are not shown are passed over. Two objects of the same
// name give that name twice.
std::vector<std::string> platesUnderGuideBubble() {
    std::vector<std::string> names;
    const auto view = SceneView::instance();
    if (!view) return names;
    for (const auto& [id, object] : view->getAllSo()) {
        const auto plate = FigureUtil::titleOf(*object);
        if (plate && plate->isShown() && isUnder(plate->getShownBox(), bubbleParts())) {
            names.push_back(object->getVo()->getName());
        }
    }
    return names;
}

// For a panel from 0 to 200 the inner box runs from 8 to 192 and the outer limit from 2 to 198. A
// part from 100 to 190 is inside, one from 100 to 195 lies across, and one that begins at 199 is
// outside. The plate and the head are judged apart, and one of them across the edge is enough.
bool guideBubbleLiesAcross(zel::Widget& panel) {
    const engine::Rect edge = panel.getDerivedRect();
    const engine::Rect within = shrunk(edge, FRAME_WIDTH);
    return std::ranges::any_of(bubbleParts(), [&](const engine::Rect& part) {
        // Cutting a part to the inner box leaves it unchanged only when it lies wholly within.
        const bool isInside = part.intersection(within) == part;
        return !isInside && part.intersects(shrunk(edge, HAIR));
    });
}

std::vector<std::string> holdersTheGuideBubbleLiesAcross() {
    const auto arrow = GuideController::get().getCurrentArrow();
    const auto target = arrow ? arrow->getTarget() : nullptr;
    std::vector<std::string> across;
    if (!target) return across;
    // The walk begins at the parent, so the target's own edge does not count, and goes up to the
    // root. A holder without a background has no edge to see and is skipped.
    for (auto holder = target->getParentWidget(); holder; holder = holder->getParentWidget()) {
        if (!holder->getBackground().empty() && guideBubbleLiesAcross(*holder)) across.push_back(holder->getPath());
    }
    return across;
}

namespace {

// The children are asked even when the point is outside the parent's box or the parent draws
// nothing itself, as a plain container may hold pictures. A hidden widget rules out its whole
// branch.
bool drawsAt(zel::Widget& widget, engine::Vec2 point) {
    if (!widget.isVisible()) return false;
    const auto label = Ptr<zel::Widget>(&widget).as<zel::Label>();
    const auto picture = Ptr<zel::Widget>(&widget).as<zel::Picturebox>();
    const bool draws = !widget.getBackground().empty() || (picture && !picture->getPictureName().empty()) ||
                       (label && !label->getText().empty());
    if (draws && widget.getDerivedRect().contains(point)) return true;
    return std::ranges::any_of(std::vector(widget.getWidgets()),
                               [point](const Ptr<zel::Widget>& child) { return drawsAt(*child, point); });
}

/// Whether a window drawn after the one that holds the widget draws anything at that point.
bool drawnOver(zel::Widget& widget, engine::Vec2 point) {
    const auto root = zel::WidgetManager::get().getRootWidget();
    bool isAfter = false;
    // The order of the root's children is taken as the order of drawing. With windows A, B and C
    // and the widget in B, only C is tested.
    for (const auto& child : std::vector(root->getChildren())) {
        // The root's children are nodes, and those that are not widgets are left out.
        const auto window = dynamic_cast<zel::Widget*>(child.get());
        if (!window) continue;
        if (isAfter && drawsAt(*window, point)) return true;
        // Set after the test above, so that the widget's own window does not count as lying over
        // it.
        if (widget.isDescendantOf(*window)) isAfter = true;
    }
    return false;
}

}  // namespace

bool guideBubbleTextInSight() {
    const auto arrow = GuideController::get().getCurrentArrow();
    const auto pointer = arrow ? arrow->getPointer() : nullptr;
    if (!pointer) return false;
    const auto label = pointer->getChild<zel::Label>("content");
    // The corners are taken 3 units inside the text, so that a window that merely touches the edge
    // of its box does not count as covering it.
    const engine::Rect text = shrunk(GuideArrowSurroundings::textBoxOf(*label), INSIDE_A_CORNER);
    const engine::Vec2 corners[] = {
        {text.x, text.y}, {text.right(), text.y}, {text.x, text.top()}, {text.right(), text.top()}};
    return std::ranges::none_of(corners, [&label](engine::Vec2 corner) { return drawnOver(*label, corner); });
}

std::vector<std::string> guideBubbleLines() {
    const auto arrow = GuideController::get().getCurrentArrow();
    const auto pointer = arrow ? arrow->getPointer() : nullptr;
    if (!pointer) return {};
    return pointer->getChild<zel::Label>("content")->getShownLines();
}

bool guideBubbleShowsHead() {
    const auto arrow = GuideController::get().getCurrentArrow();
    const auto pointer = arrow ? arrow->getPointer() : nullptr;
    return pointer && pointer->getChild("headIcon")->isVisible();
}

// A plate 90 high round 50 of text gives 40. The 0 without a bubble would also pass a test that
// only sets an upper limit.
float guideBubbleRoomOverItsText() {
    const auto arrow = GuideController::get().getCurrentArrow();
    const auto pointer = arrow ? arrow->getPointer() : nullptr;
    if (!pointer) return 0;
    const auto label = pointer->getChild<zel::Label>("content");
    return pointer->getChild("bg")->getDerivedRect().height - GuideArrowSurroundings::textBoxOf(*label).height;
}
