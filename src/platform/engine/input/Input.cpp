/*
 * Routes touches, mouse, wheel, keys and text to the scene's nodes and to listeners. A touch is
 * offered to the nodes under it from front to back; those that take it become its holders and get
 * its moves and its end. Handlers may remove nodes or cancel and capture touches in the middle of
 * this, so the loops work on copies and weak references and look the touch up again by its id.
 */
#include "platform/engine/input/Input.h"

#include <algorithm>

#include "platform/base/Guard.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Window.h"
#include "platform/engine/scene/Node.h"

namespace engine {
namespace {

// The raw pointer is used only within nodesAt, which turns it into a weak reference before any
// touch handler runs.
struct Hit {
    Node* node;
    int globalZOrder;
};

/// In the order in which the tree is drawn, but for the global order.
void collectHits(Node& node, Vec2 location, int inheritedOrder, std::vector<Hit>& hits) {
    // Stops the whole branch: children of a hidden node, or of a clipping one that the point
    // misses, are not hit either.
    if (!node.isVisible() || (node.isClippingEnabled() && !node.getWorldBoundingBox().contains(location))) return;
    // An order of 0 means that the nearest ancestor with another one decides.
    const int order = node.getGlobalZOrder() != 0 ? node.getGlobalZOrder() : inheritedOrder;
    const auto& children = node.getChildren();
    std::size_t next = 0;
    // Children with a negative local order lie behind their parent. With orders -1, 0 and 2, the
    // first is collected before the node and the others after it; this relies on the children
    // being sorted.
    for (; next < children.size() && children[next]->getLocalZOrder() < 0; ++next) {
        collectHits(*children[next], location, order, hits);
    }
    if (node.isTouchEnabled() && node.hitTest(location)) hits.push_back({&node, order});
    for (; next < children.size(); ++next) collectHits(*children[next], location, order, hits);
}

/// A node that has left the scene in mid-touch is told that the touch was cancelled, however it ended.
void tellTouchIsOver(const std::vector<Weak<Node>>& holders, const Touch& touch, bool wasLifted) {
    for (const auto& holder : holders) {
        if (!holder) continue;
        // Keeps the node alive through a handler that removes it from the scene.
        const auto node = holder->shared_from_this();
        guarded([&] { wasLifted && node->isRunning() ? node->onTouchEnded(touch) : node->onTouchCancelled(touch); });
    }
}

}  // namespace

std::vector<Weak<Node>> Input::nodesAt(Vec2 location) const {
    std::vector<Hit> hits;
    guarded([&] { collectHits(_director.getRunningScene(), location, 0, hits); });
    // Stability keeps the drawing order among equals. A, B, C with global orders 0, 1, 0 become A,
    // C, B, and the reversed walk below gives B, C, A, frontmost first.
    std::ranges::stable_sort(hits, {}, &Hit::globalZOrder);
    std::vector<Weak<Node>> nodes;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) nodes.emplace_back(hit->node);
    return nodes;
}

void Input::touchBegan(int id, Vec2 location) {
    // If the id is still in use, the holders of its old touch hear of the end before the entry is
    // replaced.
    touchCancelled(id);
    const Touch touch{id, location, location, location};
    // Stored before anyone is told, so that a listener can already cancel or capture it.
    _touches[id] = {.touch = touch};
    guarded([&] { onTouchBegan.emit(touch); });

    for (const auto& node : nodesAt(location)) {
        // Any handler may cancel or capture the touch.
        if (const auto active = findIn(_touches, id); !active || active->isCaptured) return;
        if (!node || !node->isRunning()) continue;
        // Read before the handler runs, as that may destroy the node.
        const bool swallows = node->isSwallowTouches();
        // A node whose handler throws still shields what lies behind it.
        bool isTaken = true;
        guarded([&] { isTaken = node->onTouchBegan(touch); });
        if (!isTaken) continue;
        // After a capture the holders are already settled, so the node is not added to them.
        if (const auto active = findIn(_touches, id); active && !active->isCaptured) active->holders.push_back(node);
        if (swallows) return;
    }
}

void Input::touchMoved(int id, Vec2 location) {
    const auto active = findIn(_touches, id);
    if (!active || active->touch.location == location) return;
    active->touch.previousLocation = std::exchange(active->touch.location, location);

    // A copy, since handlers may change or erase the entry.
    const auto [touch, holders, isCaptured] = *active;
    for (const auto& node : holders) {
        const auto current = findIn(_touches, id);
        // Skips nodes that lost the touch to an earlier handler in this loop; a capture has
        // already sent them the cancellation.
        if (!current || !node || std::ranges::count(current->holders, node) == 0 || !node->isRunning()) continue;
        guarded([&] { node->onTouchMoved(touch); });
    }
}

void Input::touchEnded(int id, Vec2 location) {
    // Taken out before the holders are told, so that a handler which cancels the same id finds
    // nothing and nobody is told twice.
    const auto ended = _touches.extract(id);
    if (!ended) return;
    Touch& touch = ended.mapped().touch;
    touch.previousLocation = std::exchange(touch.location, location);
    tellTouchIsOver(ended.mapped().holders, touch, true);
}

void Input::touchCancelled(int id) {
    if (const auto ended = _touches.extract(id)) tellTouchIsOver(ended.mapped().holders, ended.mapped().touch, false);
}

// Starts from the first entry each time, because a handler may remove other touches.
void Input::cancelAllTouches() {
    while (!_touches.empty()) touchCancelled(_touches.begin()->first);
}

void Input::captureTouch(int id, Node& node) {
    const auto active = findIn(_touches, id);
    if (!active) return;
    active->isCaptured = true;
    auto others = std::exchange(active->holders, {&node});
    // The capturing node may have been a holder already, and must not be told that its touch was
    // cancelled.
    std::erase(others, Weak<Node>(&node));
    // The touch is copied because a handler may erase the entry it comes from.
    tellTouchIsOver(others, Touch(active->touch), false);
}

void Input::mouseMoved(Vec2 location) {
    guarded([&] { onMouseMoved.emit(location); });
}

void Input::wheelTurned(const Wheel& wheel) {
    const auto isHandledBy = [&](Node& node) {
        // Stays true if the handler throws, so the wheel then goes no further.
        bool isHandled = true;
        guarded([&] { isHandled = node.onWheel(wheel); });
        return isHandled;
    };
    for (const auto& hit : nodesAt(wheel.location)) {
        if (!hit) continue;
        if (isHandledBy(*hit)) return;
        // A node that does not swallow touches lets the wheel through to the next one behind it.
        if (!hit || !hit->isSwallowTouches()) continue;
        // A swallowing node that ignores the wheel offers it to its ancestors in turn, so that a
        // list can scroll under a button, and nothing behind is asked.
        for (auto above = hit->getParent(); above && !isHandledBy(*above);) above = above->getParent();
        return;
    }
}

void Input::keyChanged(const KeyEvent& event) {
    // Only presses go to the text listener. Releases continue below, so a key held since before
    // the input began is still let go.
    if (event.pressed && isTextInputActive()) {
        // While the input method composes, the keys edit its text and not ours.
        if (!_isComposing) guarded([&] { Callback(_textListener.key)(event); });
        return;
    }
    if (event.pressed) {
        _keysDown.insert(event.key);
    } else if (_keysDown.erase(event.key) == 0) {
        // The press was never recorded, for instance because it went to the text input, so its
        // release is not reported.
        return;
    }
    guarded([&] { onKey.emit(event); });
}

void Input::releaseAllKeys() {
    // Iterates over a copy, as each release erases its key from the set.
    for (const Key key : std::set(_keysDown)) keyChanged({.key = key, .pressed = false});
}

void Input::startTextInput(TextInputListener listener, const Rect& area) {
    // The former listener is told of its end before the new one is installed.
    stopTextInput();
    _textListener = std::move(listener);
    _textArea = area;
}

void Input::stopTextInput() {
    _isComposing = false;
    // The listener is cleared before it is told, so that it can start a new input from there
    // without losing it.
    guarded(std::exchange(_textListener, {}).ended);
}

// The listener is copied for each call, since it may stop the input.

void Input::textTyped(std::string_view text) {
    // Clears the unfinished composition first, so that the listener does not show it beside the
    // final text.
    if (_isComposing) textComposed("", 0);
    guarded([&] { Callback(_textListener.text)(text); });
}

void Input::textComposed(std::string_view text, int caret) {
    _isComposing = !text.empty();
    guarded([&] { Callback(_textListener.composition)(text, caret); });
}

std::string Input::getClipboardText() const {
    const auto window = _director.window();
    return window && !window->isHeadless() ? window->getClipboardText() : _clipboard;
}

void Input::setClipboardText(const std::string& text) {
    // Kept here too, since without a visible window this copy is the one read back.
    _clipboard = text;
    if (const auto window = _director.window(); window && !window->isHeadless()) window->setClipboardText(text);
}

}  // namespace engine
