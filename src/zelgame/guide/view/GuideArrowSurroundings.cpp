#include "zelgame/guide/view/GuideArrowSurroundings.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/ui/UIDefine.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/AnimationData.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/format/Attributes.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/view/SceneView.h"

namespace GuideArrowSurroundings {

namespace {

/// A drawn or tappable widget is an icon, a cell or a button while it is no larger than this many times the target,
/// each way, or than an icon.
constexpr float LARGEST_SHARE = 2;
constexpr engine::Size ICON_SIZE{120, 120};
/// A line of text, partly hidden, reads as nothing: it weighs this much more than an icon of its size.
constexpr float TEXT_WEIGHT = 2;
/// A window's title names it and is read first: partly hidden, it weighs twice a line of text.
constexpr float TITLE_WEIGHT = 2 * TEXT_WEIGHT;
/// A box or panel that holds none of the rest weighs this much of an icon.
constexpr float BOX_WEIGHT = 0.25F;
/// What lies dimmed behind a window's mask weighs this much of what is bright.
constexpr float DIMMED_WEIGHT = 0.25F;
/// What a window drawn over the bubble's own shows weighs this much more: it hides the bubble's text, too.
constexpr float OVER_WEIGHT = 4;
/// A panel as large as this share of the screen is the ground of a window, which a bubble may lie on.
constexpr float GROUND_SHARE = 0.5F;
/// A part of the bubble this near a holder's edge lies on its frame; one outside it may touch it by less than the
/// other.
constexpr float FRAME_WIDTH = 12;
constexpr float TOUCH_ROOM = 2;
/// Lying across a frame hides no more than lying over an empty box does.
constexpr float ACROSS_WEIGHT = BOX_WEIGHT;
/// The room that a bubble leaves round what it keeps in sight.
constexpr float SIGHT_ROOM = 4;
/// A thing at least this much under a panel of a window drawn over its own is out of sight.
constexpr float HIDDEN_SHARE = 0.5F;
/// Two lines of text on one line with no more than this empty room between them, as a name and its value across a
/// row, read as one: a bubble in that room reads as what they say, and hidden in part the row reads as nothing.
constexpr float ROW_GAP_MOST = 400;
constexpr float ROW_WEIGHT = TEXT_WEIGHT;
/// The top of a figure that its head takes.
constexpr float HEAD_SHARE = 1.F / 3;

float areaOf(const engine::Rect& box) {
    return box.isEmpty() ? 0 : box.width * box.height;
}

float sharedArea(const engine::Rect& one, const engine::Rect& other) {
    return areaOf(one.intersection(other));
}

engine::Rect grown(const engine::Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

bool encloses(const engine::Rect& outer, const engine::Rect& inner) {
    return !inner.isEmpty() && outer.intersection(inner) == inner;
}

/// A window's title is of its chrome, as its close button is; a panel's own title, such as the name over a card of
/// details, is read first as well.
float weightOfText(zel::Label& label) {
    const auto& attributes = label.getAttributes();
    return attributes.flag("chrome") || attributes.flag("heading") ? TITLE_WEIGHT : TEXT_WEIGHT;
}

bool drawsItself(zel::Widget& widget) {
    if (!widget.getBackground().empty()) return true;
    const auto picture = Ptr<zel::Widget>(&widget).as<zel::Picturebox>();
    return picture && !picture->getPictureName().empty();
}

/// From the world's space to the screen's design units, in which widgets are placed.
engine::Rect onTheScreen(const engine::Rect& world) {
    return zel::WidgetManager::get().getRootWidget()->getNodeToWorldTransform().inverse().apply(world);
}

/// Where a node draws in world space: an animation, which has no size of its own, draws its present frame.
engine::Rect drawnBoxOf(const engine::Node& node) {
    const auto animation = dynamic_cast<const engine::AnimationNode*>(&node);
    if (!animation) return node.getWorldBoundingBox();
    const int number = animation->getFrameNumber();
    const auto data = animation->getCurrentAnimationData();
    if (number < 1 || !data) return {};
    return node.getNodeToWorldTransform().apply(nth(data->getFrames(), number).target);
}

/// What the nodes below a widget draw that are no widgets, such as a figure's pictures or an effect, in world space.
void addDrawings(const engine::Node& node, engine::Rect& drawn) {
    for (const auto& child : node.getChildren()) {
        if (!child->isVisible() || dynamic_cast<const zel::Widget*>(child.get())) continue;
        const engine::Rect box = drawnBoxOf(*child);
        if (!box.isEmpty()) drawn = drawn.isEmpty() ? box : drawn.united(box);
        addDrawings(*child, drawn);
    }
}

/// What one window shows, or the world, before what the windows drawn over it hide is taken away.
struct Layer {
    std::vector<engine::Rect> tappables;
    std::vector<Sight> sights;
    /// The panels it draws, which hide what lies behind them.
    std::vector<engine::Rect> covers;
    /// The frames of its panels, those that hold the target among them.
    std::vector<engine::Rect> frames;
    /// All that it draws, small or large.
    std::vector<engine::Rect> drawn;
    /// Its mask dims what lies behind it.
    bool dims = false;
    /// Where a guide's mask in it takes every tap, so that what lies below can be tapped no more.
    std::vector<engine::Rect> takesTaps;
    /// A window of its own or one's chrome, as the currency bar over a window, rather than a tip or a popup that
    /// passes or waits for an answer.
    bool stands = false;
    bool holdsTarget = false;
};

/// Whether the two boxes stand on one line, each over at least half of the lower one's height.
bool areOnOneLine(const engine::Rect& one, const engine::Rect& other) {
    const float shared = std::min(one.top(), other.top()) - std::max(one.y, other.y);
    return shared >= std::min(one.height, other.height) / 2;
}

/// Whether a panel smaller than a window's ground holds both boxes, as a card holds its rows.
bool isInOnePanel(const Layer& layer, const engine::Rect& one, const engine::Rect& other) {
    return std::ranges::any_of(
        layer.frames, [&](const engine::Rect& panel) { return encloses(panel, one) && encloses(panel, other); });
}

/// Whether nothing but the panels round it lies in the room, as between a name and its value.
bool isEmptyRoom(const Layer& layer, const engine::Rect& room) {
    return std::ranges::none_of(layer.sights, [&room](const Sight& sight) {
        return !encloses(sight.box, room) && sharedArea(sight.box, room) > 0;
    });
}

/// The room between each line of text and the next one to its right on its line, as between a name and its value
/// across a row.
void addRows(Layer& layer) {
    std::vector<Sight> rows;
    for (const Sight& left : layer.sights) {
        if (!left.isText) continue;
        const Sight* next = nullptr;
        for (const Sight& right : layer.sights) {
            if (!right.isText || right.box.x < left.box.right() || !areOnOneLine(left.box, right.box)) continue;
            if (!next || right.box.x < next->box.x) next = &right;
        }
        if (!next || next->box.x - left.box.right() > ROW_GAP_MOST) continue;
        const float bottom = std::max(left.box.y, next->box.y);
        const float top = std::min(left.box.top(), next->box.top());
        const engine::Rect room{left.box.right(), bottom, next->box.x - left.box.right(), top - bottom};
        if (isInOnePanel(layer, left.box, next->box) && isEmptyRoom(layer, room))
            rows.push_back({room, ROW_WEIGHT, true});
    }
    layer.sights.insert(layer.sights.end(), rows.begin(), rows.end());
}

/// Whether the widget is a window or mask that dims what lies behind it.
bool dimsBehind(zel::Widget& widget) {
    const auto ui = Ptr<zel::Widget>(&widget).as<zel::UI>();
    return ui && ui->isMaskEnabled() && ui->getMaskColor().a > 0;
}

class Collector {
public:
    explicit Collector(zel::Widget& target)
        : _target(target),
          _targetBox(target.getDerivedRect()),
          _largest(std::max(target.getSize().width * LARGEST_SHARE, ICON_SIZE.width),
                   std::max(target.getSize().height * LARGEST_SHARE, ICON_SIZE.height)),
          _groundArea(areaOf({engine::Vec2(), zel::WidgetManager::get().getScreenSize()}) * GROUND_SHARE) {}

    Layer collectWindow(zel::Widget& root) {
        Layer layer;
        const auto ui = Ptr<zel::Widget>(&root).as<zel::UI>();
        layer.dims = ui && ui->isMaskEnabled() && ui->getMaskColor().a > 0;
        layer.holdsTarget = _target.isDescendantOf(root);
        layer.stands = isStandingWindow(root);
        collect(root, layer, std::nullopt);
        addRows(layer);
        return layer;
    }

private:
    bool isSmall(const engine::Rect& box) const { return box.width <= _largest.width && box.height <= _largest.height; }

    void collect(zel::Widget& widget, Layer& layer, std::optional<engine::Rect> clip) {
        // A guide's dimming mask lets only the bright copy of its target be tapped: an arrow over a dimmed button
        // below it points at nothing else.
        if (widget.getName() == "GuideLayer" && widget.isVisible() && widget.isSwallowTouches() && dimsBehind(widget)) {
            layer.takesTaps.push_back(widget.getDerivedRect());
        }
        // The guide's own mask and pointer are not what it must leave in sight, nor is what the target holds.
        if (widget.getName() == "GuideLayer" || widget.getName() == "guideArrows") return;
        if (&widget == &_target || widget.isDescendantOf(_target)) return;
        // A window may be made visible only once it is ready, as the arrow on it is made.
        const bool holdsTarget = _target.isDescendantOf(widget);
        if (!widget.isVisible() && !holdsTarget) return;
        engine::Rect box = widget.getDerivedRect();
        if (clip) box = box.intersection(*clip);
        if (box.isEmpty() && (clip || widget.isClippingEnabled())) return;
        if (holdsTarget) {
            if (drawsItself(widget)) layer.covers.push_back(box), layer.frames.push_back(box);
        } else {
            addOwn(widget, box, clip, layer);
        }
        if (widget.isClippingEnabled()) clip = box;
        for (const auto& child : std::vector(widget.getWidgets())) collect(*child, layer, clip);
    }

    void addOwn(zel::Widget& widget, const engine::Rect& box, std::optional<engine::Rect> clip, Layer& layer) {
        const bool isSmallOne = isSmall(box);
        if (widget.isTouchEnabled() && isSmallOne) {
            layer.tappables.push_back(box);
            layer.sights.push_back({box});
        }
        if (const auto label = Ptr<zel::Widget>(&widget).as<zel::Label>()) {
            if (!label->getText().empty()) layer.sights.push_back({textBoxOf(*label), weightOfText(*label), true});
        } else if (const auto text = Ptr<zel::Widget>(&widget).as<zel::TextWidget>()) {
            if (!text->getText().empty()) layer.sights.push_back({box, TEXT_WEIGHT, true});
        } else {
            addFigure(widget, clip, layer);
        }
        if (!drawsItself(widget)) return;
        layer.drawn.push_back(box);
        if (isSmallOne) return layer.sights.push_back({box});
        layer.covers.push_back(box);
        // A panel round the target holds it on the screen, as its own would, though the target stands over it.
        if (areaOf(box) >= _groundArea && !encloses(box, _targetBox)) return;
        layer.frames.push_back(box);
        if (!encloses(box, _targetBox)) layer.sights.push_back({box, BOX_WEIGHT});
    }

    /// A figure or an effect that a widget holds as pictures of its own, which may reach out of its box.
    void addFigure(zel::Widget& widget, std::optional<engine::Rect> clip, Layer& layer) {
        engine::Rect drawn;
        addDrawings(widget, drawn);
        if (drawn.isEmpty()) return;
        engine::Rect shown = onTheScreen(drawn);
        if (widget.isClippingEnabled())
            clip = clip ? clip->intersection(widget.getDerivedRect()) : widget.getDerivedRect();
        if (clip) shown = shown.intersection(*clip);
        if (shown.isEmpty() || areaOf(shown) >= _groundArea) return;
        layer.sights.push_back({shown});
        // A figure's face is what the player looks at first: its head weighs twice.
        const float head = shown.height * HEAD_SHARE;
        layer.sights.push_back({{shown.x, shown.top() - head, shown.width, head}});
    }

    zel::Widget& _target;
    engine::Rect _targetBox;
    engine::Size _largest;
    float _groundArea;
};

void addPlate(const BaseSo& owner, Layer& world) {
    const auto plate = FigureUtil::titleOf(owner);
    if (!plate || !plate->isShown()) return;
    const engine::Rect name = plate->getShownBox();
    if (!name.isEmpty()) world.sights.push_back({onTheScreen(name)});
}

/// The player's own figure, and the names over the heads of all who stand on the field, his first: the plates that
/// show are those the player reads.
Layer collectWorld() {
    Layer world;
    const auto view = SceneView::instance();
    const auto player = SceneQueries::getMainPlayerSo();
    const auto ro = player ? player->getRo() : nullptr;
    if (!view || !ro) return world;
    const engine::Rect figure = ro->getNode()->getNodeToWorldTransform().apply(ro->getCheckRect());
    if (!figure.isEmpty()) world.sights.push_back({onTheScreen(figure)});
    addPlate(*player, world);
    for (const auto& [id, object] : view->getAllSo()) {
        if (object.get() != player.get()) addPlate(*object, world);
    }
    return world;
}

bool isHidden(const engine::Rect& box, const std::vector<Layer>& layers, std::size_t above) {
    const float area = areaOf(box);
    for (std::size_t index = above; index < layers.size(); ++index) {
        for (const engine::Rect& cover : layers[index].covers) {
            if (sharedArea(box, cover) >= area * HIDDEN_SHARE) return true;
        }
    }
    return false;
}

/// Whether a guide's mask in that window or one drawn over it takes the taps meant for the box.
bool isMasked(const engine::Rect& box, const std::vector<Layer>& layers, std::size_t from) {
    const float area = areaOf(box);
    for (std::size_t index = from; index < layers.size(); ++index) {
        for (const engine::Rect& mask : layers[index].takesTaps) {
            if (sharedArea(box, mask) >= area * HIDDEN_SHARE) return true;
        }
    }
    return false;
}

bool isLoadingScreen(const zel::Widget& window) {
    return window.getOrder() >= UIDefine::UI_ORDER_LOADING && window.getOrder() < UIDefine::UI_ORDER_SYSTEM;
}

/// The window that holds the target; the last when none does.
std::size_t targetsLayer(const std::vector<Layer>& layers) {
    const auto holder = std::ranges::find_if(layers, &Layer::holdsTarget);
    return holder == layers.end() ? layers.size() - 1 : static_cast<std::size_t>(holder - layers.begin());
}

/// Behind the topmost window whose mask dims what lies behind it, unless the target is behind that mask too.
std::size_t firstBright(const std::vector<Layer>& layers, std::size_t targets) {
    std::size_t first = 0;
    for (std::size_t index = 0; index <= targets; ++index) {
        if (layers[index].dims) first = index;
    }
    return first;
}

/// What a widget and all below it draw.
void addDrawnBoxes(zel::Widget& widget, std::vector<engine::Rect>& drawn) {
    if (!widget.isVisible() || widget.getName() == "GuideLayer") return;
    if (drawsItself(widget)) drawn.push_back(widget.getDerivedRect());
    for (const auto& child : std::vector(widget.getWidgets())) addDrawnBoxes(*child, drawn);
}

/// What its own window draws over the pointer: the widgets drawn after it and after each that holds it.
std::vector<engine::Rect> drawnOverInItsWindow(const zel::Widget& pointer) {
    std::vector<engine::Rect> drawn;
    const auto root = zel::WidgetManager::get().getRootWidget();
    const zel::Widget* held = &pointer;
    for (auto holder = pointer.getParentWidget(); holder && holder != root; holder = holder->getParentWidget()) {
        const auto& children = holder->getChildren();
        const auto at = std::ranges::find_if(children, [held](const auto& child) { return child.get() == held; });
        for (auto later = at == children.end() ? at : std::next(at); later != children.end(); ++later) {
            if (const auto widget = dynamic_cast<zel::Widget*>(later->get())) addDrawnBoxes(*widget, drawn);
        }
        held = holder.get();
    }
    return drawn;
}

}  // namespace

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

bool isStandingWindow(const zel::Widget& window) {
    return window.getOrder() < UIDefine::UI_ORDER_TIP;
}

Surroundings surroundingsOf(zel::Widget& target, const zel::Widget& pointer, bool isOverAll) {
    Collector collector(target);
    // The world lies under every window; the windows follow in the order in which they are drawn.
    std::vector<Layer> layers{collectWorld()};
    const auto root = zel::WidgetManager::get().getRootWidget();
    for (const auto& child : std::vector(root->getChildren())) {
        const auto window = dynamic_cast<zel::Widget*>(child.get());
        // Flights and bursts pass over everything for a moment, and a loading screen for a while: the bubble is seen
        // once they have gone.
        if (!window || window->getName() == "uiEffectLayer" || isLoadingScreen(*window)) continue;
        if (!window->isVisible() && !target.isDescendantOf(*window)) continue;
        layers.push_back(collector.collectWindow(*window));
    }
    const std::size_t targets = targetsLayer(layers);
    const std::size_t bright = firstBright(layers, targets);
    Surroundings around;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        float weight = index < bright ? DIMMED_WEIGHT : 1;
        if (index > targets && !isOverAll) {
            weight = OVER_WEIGHT;
            if (layers[index].stands) {
                around.over.insert(around.over.end(), layers[index].drawn.begin(), layers[index].drawn.end());
            }
        }
        for (const engine::Rect& box : layers[index].tappables) {
            if (!isHidden(box, layers, index + 1) && !isMasked(box, layers, index)) around.tappables.push_back(box);
        }
        for (const Sight& sight : layers[index].sights) {
            if (isHidden(sight.box, layers, index + 1)) continue;
            around.sights.push_back({grown(sight.box, SIGHT_ROOM), sight.weight * weight, sight.isText});
        }
        if (index < bright) continue;
        for (const engine::Rect& frame : layers[index].frames) {
            if (!isHidden(frame, layers, index + 1)) around.frames.push_back(frame);
        }
    }
    std::ranges::copy(drawnOverInItsWindow(pointer), std::back_inserter(around.over));
    return around;
}

float coveredArea(const std::vector<engine::Rect>& parts, const std::vector<engine::Rect>& boxes) {
    float covered = 0;
    for (const engine::Rect& box : boxes) {
        for (const engine::Rect& part : parts) covered += sharedArea(part, box);
    }
    return covered;
}

float coveredWeight(const std::vector<engine::Rect>& parts, const std::vector<Sight>& sights) {
    float covered = 0;
    for (const Sight& sight : sights) {
        for (const engine::Rect& part : parts) covered += sharedArea(part, sight.box) * sight.weight;
    }
    return covered;
}

float coveredText(const std::vector<engine::Rect>& parts, const std::vector<Sight>& sights, bool withRoom) {
    float covered = 0;
    for (const Sight& sight : sights) {
        if (!sight.isText) continue;
        const engine::Rect line = withRoom ? sight.box : grown(sight.box, -SIGHT_ROOM);
        for (const engine::Rect& part : parts) covered += sharedArea(part, line);
    }
    return covered;
}

float cutRemainder(const std::vector<engine::Rect>& parts, const std::vector<Sight>& sights) {
    float remainder = 0;
    for (const Sight& sight : sights) {
        if (!sight.isText) continue;
        const engine::Rect letters = grown(sight.box, -SIGHT_ROOM);
        const bool isCut =
            std::ranges::any_of(parts, [&letters](const engine::Rect& part) { return sharedArea(part, letters) > 0; });
        if (!isCut) continue;
        float covered = 0;
        for (const engine::Rect& part : parts) covered += sharedArea(part, sight.box);
        remainder += std::max(0.F, areaOf(sight.box) - covered) * sight.weight;
    }
    return remainder;
}

float acrossEdges(const std::vector<engine::Rect>& parts, const std::vector<engine::Rect>& frames) {
    float across = 0;
    for (const engine::Rect& frame : frames) {
        const engine::Rect touching = grown(frame, -TOUCH_ROOM);
        const engine::Rect within = grown(frame, -FRAME_WIDTH);
        for (const engine::Rect& part : parts) {
            const float inside = sharedArea(part, touching);
            if (inside == 0) continue;
            across += std::min(inside, areaOf(part) - sharedArea(part, within));
        }
    }
    return across * ACROSS_WEIGHT;
}

}  // namespace GuideArrowSurroundings
