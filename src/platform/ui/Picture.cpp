/*
 * Looks up a sprite frame by name and draws it whole, in nine slices or in part. Without a frame
 * the size is empty and drawing does nothing, so callers need not check first. Copies of a picture
 * share one frame, which is never changed in place.
 */
#include "platform/ui/Picture.h"

#include "platform/engine/loop/Director.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/texture/SpriteFrameCache.h"

namespace zel {

Picture::Picture(std::string name) : _name(std::move(name)) {
    if (_name.empty()) return;
    _frame = std::make_shared<engine::SpriteFrame>(engine::Director::get().spriteFrames().getPicture(_name));
}

engine::Size Picture::size() const {
    return _frame ? _frame->size : engine::Size();
}

bool Picture::isSliced() const {
    return _frame && _frame->borders;
}

void Picture::setBorders(const engine::Insets& borders) {
    if (!_frame) return;
    // Other pictures may share the frame, so the borders go into a copy and the others keep
    // theirs.
    auto frame = std::make_shared<engine::SpriteFrame>(*_frame);
    frame->borders = borders;
    _frame = std::move(frame);
}

void Picture::draw(engine::Renderer& renderer, const engine::DrawState& state, const engine::Rect& target,
                   engine::OpenEnds open) const {
    if (!_frame || !*_frame) return;
    if (_frame->borders) {
        renderer.drawNineSlice(state, *_frame, target, *_frame->borders, open);
    } else {
        renderer.drawFrame(state, *_frame, target);
    }
}

void Picture::drawFilled(engine::Renderer& renderer, const engine::DrawState& state, const engine::Rect& target,
                         engine::Fill fill, float share) const {
    using enum engine::Fill;
    if (!_frame || !*_frame || share <= 0) return;
    // A round fill has no smaller rectangle to draw into, and a picture without borders would be
    // squeezed by one, so both are cut instead.
    if (!isSliced() || fill == Clockwise || fill == CounterClockwise) {
        return engine::drawFilled(renderer, state, *_frame, target, fill, share);
    }
    engine::Rect filled = target;
    (fill == LeftToRight || fill == RightToLeft ? filled.width : filled.height) *= share;
    // The filled part must end at the target's right edge: a quarter of a target 200 wide at x 10
    // is 50 wide and starts at 160.
    if (fill == RightToLeft) filled.x = target.right() - filled.width;
    if (fill == TopToBottom) filled.y = target.top() - filled.height;
    draw(renderer, state, filled);
}

void Picture::findFaults(std::vector<std::string>& faults) const {
    if (_frame && _frame->isPlaceholder()) faults.push_back("the picture \"" + _name + "\" is missing");
}

}  // namespace zel
