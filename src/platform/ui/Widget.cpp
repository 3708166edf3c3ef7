// Making, copying and finding widgets, their looks and the values hung on them.
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Scheduler.h"
#include "platform/engine/render/Renderer.h"
#include "platform/ui/WidgetFactory.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/format/LayoutReader.h"
#include "platform/ui/format/Theme.h"

namespace zel {

namespace {

// Applies the styles in the order listed, then settles the palette before the colours are resolved
// against it. A palette already among the attributes, from the defaults or a style, wins over the
// one passed in.
Attributes styled(Attributes attributes, const WidgetSchema& type, std::string_view styles, std::string_view palette) {
    const auto& theme = WidgetManager::get().getTheme();
    for (const auto style : splitWords(styles)) {
        if (!theme.applyStyle(style, type, attributes)) fail("unknown style \"" + std::string(style) + "\"");
    }
    attributes.set("palette", attributes.text("palette", palette));
    theme.resolveColors(type, attributes.text("palette"), attributes);
    return attributes;
}

Shared<Widget> buildWidget(const LayoutElement& element) {
    const auto widget = makeWidget(*element.type);
    widget->setName(element.name);
    widget->build(element);
    // Set after `build`, so this overrides what reading the attributes left in the box. A `pos`
    // makes a widget float even without `float`.
    widget->editBox().floats = element.attributes->flag("float") || element.attributes->has("pos");
    return widget;
}

}  // namespace

Widget::Widget() {
    Node::setAnchorPoint({0.5f, 0.5f});
}

// The defaults of the type with the styles laid over them become the widget's stored attributes,
// so a later `clone` starts from the same look. `onLoaded` runs here too, though there are no
// children yet.
Shared<Widget> Widget::create(std::string_view type, std::string_view styles, std::string_view palette) {
    const auto schema = findWidgetSchema(type);
    if (!schema) fail("unknown widget type \"" + std::string(type) + "\"");
    const auto defaults = WidgetManager::get().getTheme().defaultsOf(*schema);
    const auto widget = makeWidget(*schema);
    widget->initialize(*schema, std::make_shared<Attributes>(styled(defaults, *schema, styles, palette)));
    widget->onLoaded();
    return widget;
}

Shared<Widget> Widget::createFromLayout(std::string_view filename) {
    return buildWidget(*WidgetManager::get().getLayout(filename));
}

// The order matters to overrides: attributes first, then children, then `onLoaded`. Each child is
// fully built, with its own `onLoaded` done, before this widget adopts it.
void Widget::build(const LayoutElement& element) {
    initialize(*element.type, element.attributes);
    for (const auto& child : element.children) adoptLayoutChild(buildWidget(child));
    onLoaded();
}

void Widget::initialize(const WidgetSchema& type, std::shared_ptr<const Attributes> attributes) {
    _schema = &type;
    // Stored before they are applied, so that an override of `applyAttributes` can already use
    // `getAttributes`. The object is shared with clones, hence const.
    _attributes = std::move(attributes);
    applyAttributes(*_attributes);
}

const Attributes& Widget::getAttributes() const {
    static const Attributes NONE;
    return _attributes ? *_attributes : NONE;
}

std::string_view Widget::getType() const {
    // A widget made without a schema is looked up by its dynamic class.
    return (_schema ? *_schema : schemaOfClass(typeid(*this))).className();
}

// What is absent stays untouched, which lets `setStyle` lay a partial set over the present look.
void Widget::applyAttributes(const Attributes& attributes) {
    editBox().read(attributes);
    if (Vec2 pivot; attributes.readPair("pivot", pivot)) setAnchorPoint(pivot);
    if (Vec2 scale; attributes.readPair("scale", scale)) setScale(scale.x, scale.y);
    if (ColourValue tint; attributes.readColor("tint", tint)) setColor(tint);
    if (attributes.has("visible")) setVisible(attributes.flag("visible"));
    if (attributes.has("alpha")) setAlpha(attributes.number("alpha"));
    if (attributes.has("gray")) setGrayEnabled(attributes.flag("gray"));
    if (attributes.has("rotation")) setRotation(attributes.number("rotation"));
    if (attributes.has("order")) setOrder(attributes.integer("order"));
    if (attributes.has("clip")) setClippingEnabled(attributes.flag("clip"));
    if (attributes.has("background")) setBackground(attributes.text("background"));
    if (attributes.has("touch")) setTouchEnabled(attributes.flag("touch"));
    if (attributes.has("swallow")) setSwallowTouches(attributes.flag("swallow"));
    attributes.readColor("backgroundColor", _backgroundColor);
    if (attributes.has("open")) {
        const auto ends = attributes.text("open");
        // A value other than "top", "bottom" or "both" closes both ends.
        _openEnds = {.top = ends == "top" || ends == "both", .bottom = ends == "bottom" || ends == "both"};
    }
    attributes.read("flipX", _isFlippedX);
    attributes.read("flipY", _isFlippedY);
    attributes.read("enabled", _isEnabled);

    const auto params = attributes.text("params");
    // The first "=" splits a word, and a word without one gets "1": "id=7 big" sets `id` to "7"
    // and `big` to "1".
    for (const auto param : splitWords(params)) {
        const auto equals = param.find('=');
        setParam(param.substr(0, equals),
                 equals == std::string_view::npos ? "1" : std::string(param.substr(equals + 1)));
    }
}

// Rebuilds the widget from its attributes, then lays the live state over it. `copyState` has to
// come last: a text loaded as "A" and changed by code to "B" is first set to "A" in the copy, then
// to "B". Children go through the same steps in their own `clone` before they are adopted.
Shared<Widget> Widget::clone() const {
    const auto& type = _schema ? *_schema : schemaOfClass(typeid(*this));
    const auto copy = makeWidget(type);
    copy->setName(getName());
    copy->initialize(type, _attributes ? _attributes : std::make_shared<Attributes>());
    for (const auto child : getLayoutChildren()) copy->adoptLayoutChild(child->clone());
    copy->onLoaded();
    copy->copyState(*this);
    return copy;
}

void Widget::copyState(const Widget& source) {
    restoreLayoutState(source.saveLayoutState());
    setOrder(source.getOrder());
    setColor(source.getColor());
    // Passes the effect itself as well as the grey flag, so that an effect other than grey is
    // kept.
    setEffect(source.getEffect(), source.isGrayEnabled());
    setClippingEnabled(source.isClippingEnabled());
    setSwallowTouches(source.isSwallowTouches());
    // Touches that were switched on just by subscribing are not copied, as the copy has no
    // subscriptions.
    if (source._isTouchChosen) setTouchEnabled(source.isTouchEnabled());
    _background = source._background;
    _backgroundColor = source._backgroundColor;
    _openEnds = source._openEnds;
    _params = source._params;
    _isEnabled = source._isEnabled;
    _isFlippedX = source._isFlippedX;
    _isFlippedY = source._isFlippedY;
}

Ptr<Widget> Widget::createChild(std::string name, std::string_view type, std::string_view styles) {
    // The child is made in this widget's palette, unless its defaults or styles name one.
    const auto child = create(type, styles, getAttributes().text("palette"));
    child->setName(std::move(name));
    addChild(child);
    return child;
}

Ptr<Widget> Widget::getOrCreateChild(std::string name, std::string_view type, std::string_view styles) {
    const auto child = getDirectChild(name);
    // A child that exists is returned as it is; `type` and `styles` count only when one has to be
    // made.
    return child ? child : createChild(std::move(name), type, styles);
}

Ptr<Widget> Widget::createLayoutChild(std::string_view filename, std::string name) {
    const auto child = createFromLayout(filename);
    // Replaces the name that the layout gives its root, with one derived from the file name when
    // none is passed.
    child->setName(name.empty() ? layoutNameOf(filename) : std::move(name));
    addChild(child);
    return child;
}

Ptr<Widget> Widget::getDirectChild(std::string_view name) const {
    for (const auto child : _widgets) {
        if (child->getName() == name) return child;
    }
    return nullptr;
}

// Searches level by level: for children a and b, with x under a, the order is a, b, x. The queue
// starts as a copy, so the tree's own lists stay as they are.
Ptr<Widget> Widget::getChild(std::string_view name) const {
    // Otherwise the first unnamed widget would match.
    if (name.empty()) return nullptr;
    auto queue = _widgets;
    // Goes by index because the insertion below may reallocate the queue, which would invalidate
    // iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const auto widget = queue[next];
        if (widget->getName() == name) return widget;
        queue.insert(queue.end(), widget->_widgets.begin(), widget->_widgets.end());
    }
    return nullptr;
}

// "a/b/c" finds "a", then looks for "b/c" below it. The search stays with the first "a" found,
// even when the rest lies only under another one. An empty part, as in "a/", finds nothing.
Ptr<Widget> Widget::getChildByPath(std::string_view path) const {
    const auto slash = path.find('/');
    const auto child = getChild(path.substr(0, slash));
    return child && slash != std::string_view::npos ? child->getChildByPath(path.substr(slash + 1)) : child;
}

std::string Widget::getPath() const {
    const auto parent = getParentWidget();
    const auto above = parent ? parent->getPath() : std::string();
    // An unnamed widget adds neither a name nor a slash: "win", an unnamed row and "ok" give
    // "win/ok".
    return above.empty() || getName().empty() ? above + getName() : above + "/" + getName();
}

void Widget::moveChild(Ptr<Widget> child, int index) {
    // Taken out first, so `index` counts among the remaining children. With three children, an
    // index of 9 is clamped to 2, the end. A widget that is not a child is ignored.
    if (std::erase(_widgets, child) == 0) return;
    _widgets.insert(_widgets.begin() + std::clamp(index, 0, countOf(_widgets)), child);
    requestLayout();
}

Shared<Widget> Widget::detach() {
    // Holds the widget through the removal, which could otherwise release its last owner.
    Shared<Widget> self = std::static_pointer_cast<Widget>(shared_from_this());
    removeFromParent(false);
    return self;
}

void Widget::destroyLater() {
    // Lets code that is running inside this widget, such as its own event handler, finish before
    // it goes.
    engine::Director::get().scheduler().scheduleOnce({this, &Widget::removeSelf});
}

void Widget::destroyChild(std::string_view name) {
    if (const auto child = getDirectChild(name)) child->destroy();
}

void Widget::destroyAllChildren() {
    // Walks a copy, since destroying a child can take it out of `_widgets` through
    // `onChildRemoved`. Child nodes that are not widgets are left alone.
    for (const auto child : std::vector(_widgets)) child->destroy();
}

void Widget::onChildAdded(Node& child) {
    const auto widget = Ptr(&child).as<Widget>();
    // Plain nodes, such as the animation node of a sprite, are drawn but take no part in the flow
    // or in searches by name.
    if (!widget) return;
    _widgets.push_back(widget);
    requestLayout();
}

void Widget::onChildRemoved(Node& child) {
    if (std::erase(_widgets, Ptr(&child).as<Widget>()) > 0) requestLayout();
}

void Widget::onDestroy() {
    // Raised while subscriptions and attachments still exist, so that handlers can use them.
    // Events are cleared next, and the attachments go last, the newest first.
    raise(Destroy);
    _events.clear();
    while (!_attachments.empty()) setAttachment(*_attachments.back().first, nullptr);
}

void Widget::setVisible(bool visible) {
    if (_isConcealed) {
        _showsOnceRevealed = visible;
    } else {
        Node::setVisible(visible);
    }
}

void Widget::setConcealed(bool concealed) {
    // Repeating the same value changes nothing. Otherwise a second call to conceal would record
    // the hidden state as the wish, and the widget would stay hidden once revealed.
    if (std::exchange(_isConcealed, concealed) == concealed) return;
    if (concealed) {
        _showsOnceRevealed = isVisible();
        // Goes to the node directly: `_isConcealed` is already true, so the widget's own
        // `setVisible` would only overwrite the wish just saved.
        Node::setVisible(false);
    } else {
        Node::setVisible(_showsOnceRevealed);
    }
}

void Widget::setAlpha(float alpha) {
    // Stored as a whole-number opacity, so `getAlpha` may differ slightly from what was set.
    setOpacity(toInt(std::round(std::clamp(alpha, 0.0f, 1.0f) * engine::OPAQUE)));
}

float Widget::getAlpha() const {
    return ColourValue::unit(getOpacity());
}

void Widget::setGrayEnabled(bool gray) {
    // Grey shares one slot with the other effects: turning it on replaces a different effect, and
    // turning it off clears whichever is set.
    setEffect(gray ? engine::Effect::Gray : engine::Effect::None, gray);
}

void Widget::setBackground(const std::string& picture) {
    if (picture == _background.name()) return;
    _background = Picture(picture);
    requestLayout();
}

void Widget::setStyle(std::string_view styles) {
    // Starts from empty attributes, so only what the styles bring is applied, by way of the
    // subclass's override. The stored attributes do not change; a clone gets the result through
    // `copyState`.
    applyAttributes(styled({}, *findWidgetSchema(getType()), styles, getAttributes().text("palette")));
}

ColourValue Widget::getThemeColor(std::string_view name) const {
    return WidgetManager::get().getColor(name, getAttributes().text("palette"));
}

void Widget::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    // The colour goes first and so lies under the picture.
    if (_backgroundColor.a > 0) renderer.fillRect(state, getLocalBounds(), _backgroundColor);
    getShownBackground().draw(renderer, state, getLocalBounds(), _openEnds);
}

void Widget::drawTree(engine::Renderer& renderer, const engine::DrawState& own, const engine::DrawState& forChildren) {
    if (!_isFlippedX && !_isFlippedY) return Node::drawTree(renderer, own, forChildren);
    const auto size = getContentSize();
    // Scaling by -1 turns 0 to width into -width to 0, and the translation moves that back into
    // place. At width 100, a point at x 30 is drawn at 70. An axis that is not flipped keeps scale
    // 1 and offset 0.
    const auto mirror = engine::Affine::translation({_isFlippedX ? size.width : 0, _isFlippedY ? size.height : 0}) *
                        engine::Affine::scaling(_isFlippedX ? -1 : 1, _isFlippedY ? -1 : 1);
    Node::drawTree(renderer, own.transformed(mirror), forChildren.transformed(mirror));
}

void Widget::setParam(std::string_view name, std::string value) {
    // Removing the old entry first keeps one value for each name.
    std::erase_if(_params, [&](const auto& param) { return param.first == name; });
    _params.emplace_back(name, std::move(value));
}

std::string Widget::getParam(std::string_view name) const {
    for (const auto& [key, value] : _params) {
        if (key == name) return value;
    }
    return {};
}

std::int64_t Widget::getIntParam(std::string_view name) const {
    // A value that does not parse as an integer gives 0 too, while a bare word in the layout's
    // `params` reads as 1.
    return parseInteger(getParam(name)).value_or(0);
}

// Keeps one object for each type; a null `object` only removes. Types are compared by value, not
// by address, since one type may have more than one `type_info` object.
void Widget::setAttachment(const std::type_info& type, std::shared_ptr<void> object) {
    const auto old = std::ranges::find_if(_attachments, [&](const auto& entry) { return *entry.first == type; });
    if (old != _attachments.end()) {
        // It may be the caller.
        auto released = std::move(old->second);
        _attachments.erase(old);
        // The director holds the old object a little longer. When there is no director, it is
        // released at the end of this block.
        if (const auto director = engine::Director::find()) director->releaseLater(std::move(released));
    }
    if (object) _attachments.emplace_back(&type, std::move(object));
}

void* Widget::findAttachment(const std::type_info& type) const {
    for (const auto& [key, object] : _attachments) {
        // The exact type given to `attach` has to match; asking for a base class of it finds
        // nothing.
        if (*key == type) return object.get();
    }
    return nullptr;
}

}  // namespace zel
