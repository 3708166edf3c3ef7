/*
 * Wraps engine nodes and widgets as the objects that the older windows are built from. Controls
 * take their size, anchor and place from a skin record, and `makeFromSkin` picks the class by the
 * record's type. Sprites load their textures from the cache, at once or later, and remember the
 * path asked for last, so that a late texture cannot replace a newer picture. Skeletons turn their
 * running time into frame and end events while a timer is open. Scissor nodes clip their children
 * to a rectangle and can take the place of an existing control.
 */
#include "zelgame/global/view/OlderNodes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameMode.h"
#include "core/base/PerRun.h"
#include "core/base/TextureCache.h"
#include "core/managers/ResourceLoader.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Log.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/scene/ClippingNode.h"
#include "platform/engine/scene/ColorLayer.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/texture/SpriteFrameCache.h"
#include "platform/ui/Widget.h"
#include "zelgame/global/view/OlderEvents.h"

namespace older {
namespace {

constexpr std::string_view EMPTY_FRAME_PICTURE = "ui/common/non.png";
/// The time of a skeleton's frame event is counted in whole hundredths.
constexpr double FRAME_TIME_STEP = 0.01;

// Each control works on its own clone, so changes to it leave the skin's prototype as it was. A
// record without a prototype gets a plain widget.
Shared<engine::Node> copyOf(const SkinRecord& record) {
    if (!record.prototype) return makeShared<zel::Widget>();
    return record.prototype->clone();
}

// A record gives the lower left corner, while an object's position is where its anchor lies. With
// x 10, width 100 and anchor 0.5, the position is 60.
void place(Object& object, const SkinRecord& record) {
    object.setName(record.name);
    object.setContentSize({record.width, record.height});
    object.setAnchorPoint(record.anchor.x, record.anchor.y);
    object.setPosition(record.x + record.anchor.x * record.width, record.y + record.anchor.y * record.height);
}

struct EmptyFrame : PerRun<EmptyFrame> {
    std::optional<engine::SpriteFrame> frame;
};

}  // namespace

Control::Control(const SkinRecord& record) : Control(record, copyOf(record), std::string(TYPE)) {}

// A widget is sized, anchored and placed through its own calls; another kind of node, such as the
// clipping node of `ScissorNode`, goes through `place`. Both apply the same arithmetic, so a
// record lands in the same spot either way.
Control::Control(const SkinRecord& record, Shared<engine::Node> node, std::string uiType)
    : Object(std::move(node), std::move(uiType)), _skin(record) {
    if (const auto widget = getWidget()) {
        widget->setSize({record.width, record.height});
        widget->setAnchorPoint(record.anchor);
        widget->setPosition(record.x + record.anchor.x * record.width, record.y + record.anchor.y * record.height);
        setName(record.name);
    } else {
        place(*this, record);
    }
}

// Null when the node is not a widget, which the constructor relies on to choose its way of
// placing.
Ptr<zel::Widget> Control::getWidget() const {
    return dynamic_cast<zel::Widget*>(getNode().get());
}

LayerColor::LayerColor(std::string name, engine::Color color, float width, float height)
    : Object(makeShared<engine::ColorLayer>(color, engine::Size{width, height}), "LayerColor") {
    isLayerColor = true;
    setName(std::move(name));
    setAnchorPoint(0, 0);
}

Ptr<engine::ColorLayer> LayerColor::layer() const {
    return dynamic_cast<engine::ColorLayer*>(getNode().get());
}

void LayerColor::setFillColor(int red, int green, int blue) {
    engine::Color color = engine::Color::rgb(red, green, blue);
    // Takes over the present alpha, so a change of colour leaves the opacity alone.
    color.a = layer()->getFillColor().a;
    layer()->setFillColor(color);
}

void LayerColor::setFillOpacity(int alpha) {
    engine::Color color = layer()->getFillColor();
    // Out of range values are clamped first. The cast comes before the division, as whole numbers
    // would leave nothing between 0 and 1.
    color.a = static_cast<float>(std::clamp(alpha, 0, engine::OPAQUE)) / engine::OPAQUE;
    layer()->setFillColor(color);
}

engine::Color LayerColor::getFillColor() const {
    return layer()->getFillColor();
}

Sprite::Sprite(std::string name)
    : Object(makeShared<engine::Sprite>(), "Sprite"), _priority(ResourceLoader::PRIORITY_UI) {
    isSprite = true;
    setName(std::move(name));
    setAnchorPoint(0, 0);
}

// Gives back a sprite in every case, also for an empty path, which leaves it without a picture. A
// cached texture shows at once, a synchronous load shows before the return, and otherwise the
// picture follows when it lands. The callback belongs to the asynchronous use: with `isSync` it is
// not called.
Shared<Sprite> Sprite::create(std::string name, const std::string& texturePath, bool isSync,
                              std::optional<int> priority, Callback<> onLoaded) {
    const auto made = makeShared<Sprite>(std::move(name));
    made->_priority = priority.value_or(ResourceLoader::PRIORITY_UI);
    if (texturePath.empty()) return made;
    TextureCache& cache = TextureCache::get();
    // Set before any request, because `requestTexture` shows only the path that is still recorded
    // here when the texture lands.
    made->_textureUrl = texturePath;
    if (const auto loaded = cache.getTexture(texturePath)) {
        made->addTexture(loaded);
        made->show(texturePath);
        if (!isSync && onLoaded) {
            // Put off through the timer even though the texture is there, so the callback does not
            // run before the caller has the returned sprite.
            game().timerManager().delayToTime({*made, [onLoaded] { onLoaded(); }}, FRAME_TIME_STEP);
        }
    } else if (isSync) {
        cache.addGTextureSync(texturePath);
        made->show(texturePath);
    } else {
        made->requestTexture(texturePath, std::move(onLoaded));
    }
    return made;
}

Shared<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName, std::string name) {
    const auto made = makeShared<Sprite>(name.empty() ? frameName : std::move(name));
    if (EDITOR_RUNTIME_MODE) {
        // In the editor's runtime the picture comes from a file whose path is derived from the
        // frame name, otherwise from the named sprite frame.
        made->show(getFileUrlFromSpriteFrameName(frameName));
    } else {
        made->setSpriteFrameByName(frameName);
    }
    return made;
}

Shared<Sprite> Sprite::createWithSpriteFrame(std::string name, const engine::SpriteFrame& frame) {
    const auto made = makeShared<Sprite>(std::move(name));
    made->setSpriteFrame(frame);
    return made;
}

Shared<Sprite> Sprite::createWithTexture(std::string name, const Shared<engine::Texture>& texture,
                                         std::optional<engine::Rect> rect) {
    const auto made = makeShared<Sprite>(std::move(name));
    if (!texture) {
        log_error("no texture for the sprite {}", made->getName());
        // A missing texture is logged and replaced by the empty picture, so the caller still gets
        // a sprite it can use.
        made->sprite()->setPicture(std::string(EMPTY_FRAME_PICTURE));
        return made;
    }
    made->setSpriteFrame(rect ? engine::SpriteFrame(texture, *rect) : engine::SpriteFrame(texture));
    made->addTexture(texture);
    return made;
}

// Turns `com.img.quality1.png` into `com\img\quality1.png`. The ending is cut off before the dots
// are replaced, or its own dot would become a separator too; a name without the ending gets one.
std::string Sprite::getFileUrlFromSpriteFrameName(std::string frameName) {
    constexpr std::string_view PNG = ".png";
    if (frameName.ends_with(PNG)) frameName.resize(frameName.size() - PNG.size());
    std::ranges::replace(frameName, '.', '\\');
    return frameName + std::string(PNG);
}

// Cut once per run with the rectangle of the first call; later calls get that same frame, whatever
// rectangle they pass.
const engine::SpriteFrame& Sprite::getEmptyFrame(engine::Rect rect) {
    auto& kept = EmptyFrame::get().frame;
    if (!kept) {
        const engine::SpriteFrame whole =
            engine::Director::get().spriteFrames().getPicture(std::string(EMPTY_FRAME_PICTURE));
        kept = engine::SpriteFrame(whole.texture, rect);
    }
    return *kept;
}

Ptr<engine::Sprite> Sprite::sprite() const {
    return dynamic_cast<engine::Sprite*>(getNode().get());
}

void Sprite::setSpriteFrameByName(const std::string& name) {
    sprite()->setPicture(name + ".png");
    // Forgetting the path does two things: a texture still on its way no longer matches and is
    // dropped, and a later `setTexture` with the former path is not skipped as already shown.
    _textureUrl.clear();
}

void Sprite::setSpriteFrame(const engine::SpriteFrame& frame) {
    sprite()->setSpriteFrame(frame);
    _textureUrl.clear();
}

void Sprite::setTexture(const std::string& path) {
    if (path == _textureUrl) return;
    // Recorded here as well, so an asynchronous request made earlier for another path is dropped
    // when it lands.
    _textureUrl = path;
    TextureCache::get().addGTextureSync(path);
    show(path);
}

void Sprite::setTextureAsync(const std::string& path) {
    if (path == _textureUrl) return;
    _textureUrl = path;
    requestTexture(path, {});
}

void Sprite::requestTexture(const std::string& path, Callback<> onLoaded) {
    TextureCache::get().addGTextureAsync(path,
                                         {this,
                                          [this, path, onLoaded] {
                                              // If A is asked for and then B, the landing of A
                                              // ends here, without a picture, callback or event,
                                              // even when it comes after B. For the path still
                                              // wanted, the picture is in place before the
                                              // callback and the event are sent.
                                              if (path != _textureUrl) return;
                                              show(path);
                                              onLoaded();
                                              dispatchEvent(::Event::TextureLoadEnd{path});
                                          }},
                                         _priority);
}

void Sprite::show(const std::string& path) {
    if (const auto texture = TextureCache::get().getTexture(path)) {
        sprite()->setTexture(texture);
    } else {
        sprite()->setPicture(path);  // logged once, and shown as the placeholder
    }
}

Shared<engine::Texture> Sprite::getTexture() const {
    return sprite()->getTexture();
}

// Takes over the name and the frame only. Position, scale and the remembered path are not copied,
// so the copy starts with an empty path.
Shared<Sprite> Sprite::clone() const {
    return createWithSpriteFrame(getName(), sprite()->getSpriteFrame());
}

// Without an atlas path, the last four characters are replaced: `hero.json` becomes `hero.` and
// then `hero.atlas`. The skeleton's extension must therefore have four letters.
Spine::Spine(std::string name, const std::string& skeletonPath, std::string atlasPath)
    : Object(makeShared<engine::SkeletonAnimation>(
                 skeletonPath,
                 atlasPath.empty() ? skeletonPath.substr(0, skeletonPath.size() - 4) + "atlas" : std::move(atlasPath)),
             "Spine") {
    setName(std::move(name));
}

Ptr<engine::SkeletonAnimation> Spine::skeleton() const {
    return dynamic_cast<engine::SkeletonAnimation*>(getNode().get());
}

bool Spine::isComplete() const {
    const auto state = skeleton()->getState();
    return state && state->isComplete();
}

void Spine::openEventListener() {
    // A second call while the listener is open adds no second timer, which would send every event
    // twice.
    if (_timerId != TimerId{}) return;
    _timerId = game().timerManager().addEachFrame({this, &Spine::onFrameEvent});
}

void Spine::closeEventListener() {
    // The id is emptied as the timer is removed, so closing again does nothing and the listener
    // can be opened anew.
    if (_timerId != TimerId{}) game().timerManager().removeEachFrame(std::exchange(_timerId, TimerId{}));
}

void Spine::setAnimation(int track, const std::string& name, bool loops) {
    skeleton()->setAnimation(track, name, loops);
}

void Spine::addAnimation(int track, const std::string& name, bool loops, double delay) {
    skeleton()->addAnimation(track, name, loops, delay);
}

void Spine::setSkin(const std::string& skin) {
    skeleton()->setSkin(skin);
}

void Spine::onFrameEvent() {
    const auto state = skeleton()->getState();
    if (!state) return;
    // Rounds down to whole hundredths. The tiny addition catches a quotient that falls just under
    // a whole number: 28.9999999999 counts as 29, not 28.
    const double time = std::floor(state->time / FRAME_TIME_STEP + 1e-9) * FRAME_TIME_STEP;
    // Taken before the increase, so the events carry the count from before this call. The count
    // rises only when the rounded time has changed.
    const int reported = _frame;
    if (time != _lastTime) ++_frame;
    _lastTime = time;
    if (_playEnd) return;
    dispatchEvent(::Event::PlayFrame{.time = time, .frame = reported});
    if (!state->isComplete()) return;
    // Completion comes after the ordinary frame event of the same call, with the same time and
    // frame.
    dispatchEvent(::Event::PlayEnd{.time = time, .frame = reported});
    // A looping animation is wound back with its count at 0, so the end is told once each round.
    // Otherwise `_playEnd` stops all further events, though the frames are still counted.
    if (loop) {
        state->time = 0;
        _frame = 0;
    } else {
        _playEnd = true;
    }
}

const SkinRecord& ScissorNode::defaultSkin() {
    static const SkinRecord SKIN{
        .name = "myScissorNode", .type = std::string(TYPE), .width = 145, .height = 14, .anchor = {0, 0}};
    return SKIN;
}

ScissorNode::ScissorNode(const SkinRecord& record)
    : Control(record, makeShared<engine::ClippingNode>(), std::string(TYPE)) {
    const auto clipping = dynamic_cast<engine::ClippingNode*>(getNode().get());
    // The stencil takes its size from the record, and the children show only within that
    // rectangle.
    const auto stencil =
        makeShared<engine::ColorLayer>(engine::Color::rgb(255, 255, 255), engine::Size{record.width, record.height});
    clipping->setStencil(stencil);
    isScissorNode = true;
    anchorTo = record.anchorTo;
}

// The index counts from 1, so 1 means the first record; `at` throws for one outside the list.
// `createChildren` gets the same index unshifted.
Shared<ScissorNode> ScissorNode::newInSkin(const SkinList& skin, int index) {
    const auto made = makeShared<ScissorNode>(skin.at(index - 1));
    made->createChildren(skin, index);
    return made;
}

// Puts a clipping node in the control's place, with its position, anchor, size, children and
// order. The control ends up without children, and leaves its parent if that is an `Object`;
// without such a parent the new node is returned unattached.
Shared<ScissorNode> ScissorNode::createWithControl(Control& control) {
    SkinRecord record = control.getSkin();
    record.type = std::string(TYPE);
    const auto made = makeShared<ScissorNode>(record);
    made->setPosition(control.getPositionX(), control.getPositionY());
    made->setAnchorPoint(control.getAnchorPoint().x, control.getAnchorPoint().y);
    made->setContentSize(control.getContentSize());
    // Walks over a copy, because each removal changes the control's own list.
    for (const auto& child : std::vector(control.getOlderChildren())) {
        control.removeChildByName(child->getName());
        made->addOlderChild(child, child->getZOrder());
    }
    if (const auto parent = dynamic_cast<Object*>(control.getParent().get())) {
        parent->addOlderChild(made, control.getZOrder());
        parent->removeChildByName(control.getName());
    }
    return made;
}

}  // namespace older

namespace older {

void placeByAnchor(zel::Widget& widget, engine::Vec2 anchor, engine::Vec2 point) {
    // The natural size has to be set before measuring, as the rectangle below is built from it. A
    // widget of 40 by 20 with its anchor in the middle, at the point 100, 100, gets its lower left
    // corner at 80, 90.
    widget.useNaturalSize();
    const engine::Size size = widget.measure();
    widget.setAnchorPoint(anchor);
    widget.place({point - engine::Vec2{anchor.x * size.width, anchor.y * size.height}, size});
    // Kept there, also inside a widget whose layout would centre it.
    widget.setPosition(point);
}

// Every type other than the scissor node's becomes a plain `Control`, including types that nothing
// here knows.
Shared<Object> makeFromSkin(const SkinRecord& record) {
    if (record.type == ScissorNode::TYPE) return makeShared<ScissorNode>(record);
    return makeShared<Control>(record);
}

}  // namespace older
