// The base of all widgets, and the plain container: a node that is laid out, found by name and raises events.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/scene/Node.h"
#include "platform/ui/Box.h"
#include "platform/ui/Events.h"
#include "platform/ui/Picture.h"

namespace zel {

class Attributes;
struct LayoutElement;
struct WidgetSchema;

/// What layout and animation change about a widget.
struct LayoutState {
    Box box;
    std::optional<Vec2> movedTo;
    Vec2 anchorPoint;
    Vec2 scale;
    float rotation = 0;
    int opacity = 0;
    bool visible = true;
};

/// A stretch of what a widget shows that a view ending across it would cut in two: a line of text, a picture, a face.
struct WholePart {
    Rect frame;
    /// It belongs with what follows it, as a heading does.
    bool keepsWithNext = false;
    /// The face of what holds other parts, such as a panel: what may stand over it is what it holds.
    bool holdsOthers = false;
};

/// Anchored at its centre. Layout is lazy: it happens before a frame is drawn or a size or position is asked for.
/// A widget that code or an action has moved stays where it was put until `resetAlignment`.
class Widget : public engine::Node {
public:
    static constexpr std::string_view TYPE = "Widget";

    Widget();

    /// A widget with the theme's look for its type, which is any tag of the layout format.
    static Shared<Widget> create(std::string_view type, std::string_view styles = {}, std::string_view palette = {});
    /// The tree of a layout file.
    static Shared<Widget> createFromLayout(std::string_view filename);
    /// The name of its class, such as "Button".
    std::string_view getType() const;

    // The tree.

    /// The child floats at the centre until it is moved or aligned.
    Ptr<Widget> createChild(std::string name, std::string_view type = TYPE, std::string_view styles = {});
    Ptr<Widget> getOrCreateChild(std::string name, std::string_view type = TYPE, std::string_view styles = {});
    template <class T>
    Ptr<T> createChild(std::string name, std::string_view styles = {}) {
        return createChild(std::move(name), T::TYPE, styles).template as<T>();
    }
    template <class T>
    Ptr<T> getOrCreateChild(std::string name, std::string_view styles = {}) {
        return getOrCreateChild(std::move(name), T::TYPE, styles).template as<T>();
    }
    /// Adds the tree of a layout file, in this widget's flow: `auto cell = holder->createLayout<layout::Cell>("cell")`.
    template <class Layout>
    Layout createLayout(std::string name = {}) {
        return Layout{createLayoutChild(Layout::FILENAME, std::move(name))};
    }
    Ptr<Widget> createLayoutChild(std::string_view filename, std::string name = {});
    /// A copy of it and of the widgets below it, without subscriptions, attachments or actions.
    Shared<Widget> clone() const;

    /// At any depth, the shallowest first; empty when there is none.
    Ptr<Widget> getChild(std::string_view name) const;
    /// Names joined by "/", each found as by `getChild`.
    Ptr<Widget> getChildByPath(std::string_view path) const;
    template <class T>
    Ptr<T> getChild(std::string_view path) const {
        return getChildByPath(path).template as<T>();
    }
    Ptr<Widget> getDirectChild(std::string_view name) const;
    /// The children that are widgets, in the order they were added.
    const std::vector<Ptr<Widget>>& getWidgets() const { return _widgets; }
    Ptr<Widget> getParentWidget() const { return getParent().as<Widget>(); }
    /// The names from the root down, for messages.
    std::string getPath() const;
    engine::Node& getRenderer() { return *this; }

    /// Moves it under another widget, where it floats at the same place on the screen.
    void reparent(Ptr<Widget> parent);
    /// Gives a child another index, from 0, in the flow.
    void moveChild(Ptr<Widget> child, int index);
    /// Takes it out of its parent and hands it over.
    Shared<Widget> detach();
    void removeSelf() { destroy(); }
    /// Destroys it in the next frame.
    void destroyLater();
    /// Destroys the direct child of that name, if there is one.
    void destroyChild(std::string_view name);
    virtual void destroyAllChildren();

    // Size and place.

    Size getSize();
    float getWidth() { return getSize().width; }
    float getHeight() { return getSize().height; }
    void setSize(Size size);
    void setWidth(float width);
    void setHeight(float height);
    /// Gives up a set size for the one that its content needs.
    void useNaturalSize();

    Vec2 getPosition();
    float getPositionX() { return getPosition().x; }
    float getPositionY() { return getPosition().y; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, getPosition().y}); }
    void setPositionY(float y) { setPosition({getPosition().x, y}); }
    void setAnchorPoint(Vec2 anchor);
    void setAnchorPoint(float x, float y) { setAnchorPoint({x, y}); }
    /// "Derived" is in the coordinates of the whole UI, which are design units; the position is the anchor point's.
    Vec2 getDerivedPosition();
    void setDerivedPosition(Vec2 position);
    Rect getDerivedRect();
    /// A derived position in this widget's own space.
    Vec2 derivedToLocal(Vec2 position);
    /// Its centre in the window, which is where a finger would touch it.
    Vec2 getScreenCenter();

    /// Hands its position back to the layout, at an edge or corner of the parent.
    void setAlignment(Anchor anchor, Vec2 offset = {});
    /// Empty when it has no anchor of its own, or was moved by code.
    std::optional<Anchor> getAlignment() const;
    /// Returns to where the layout puts it.
    void resetAlignment();
    bool isMovedByCode() const { return _isMovedByCode; }
    /// Shifts it from its laid-out place, which it goes on following.
    void setOffset(Vec2 offset) { editBox().offset = offset; }
    const Box& getBox() const { return _box; }
    /// For changes that are made at once: do not keep the reference.
    Box& editBox();
    LayoutState saveLayoutState() const;
    void restoreLayoutState(const LayoutState& state);

    // Looks.

    /// Higher is on top. It changes the drawing only, not the place in a row or column.
    void setOrder(int order) { setLocalZOrder(order); }
    int getOrder() const { return getLocalZOrder(); }
    /// While the widget is concealed, this only sets whether it shows once it is revealed.
    void setVisible(bool visible);
    /// Takes it off the screen for a while, as a window's title and close button while a popup stands over the window;
    /// what code asks of its visibility meanwhile holds once it is revealed.
    void setConcealed(bool concealed);
    bool isConcealed() const { return _isConcealed; }
    /// 0 to 1.
    void setAlpha(float alpha);
    float getAlpha() const;
    /// Greys it and all below it. It still takes clicks.
    void setGrayEnabled(bool gray);
    bool isGrayEnabled() const { return getEffect() == engine::Effect::Gray; }
    /// These mirror the drawing of it and of all below it in place.
    void setFlippedX(bool flipped) { _isFlippedX = flipped; }
    void setFlippedY(bool flipped) { _isFlippedY = flipped; }
    bool isFlippedX() const { return _isFlippedX; }
    bool isFlippedY() const { return _isFlippedY; }
    void setBackground(const std::string& picture);
    const std::string& getBackground() const { return _background.name(); }
    void setBackgroundColor(const ColourValue& color) { _backgroundColor = color; }
    /// Ends of a sliced background drawn open, so that it joins the widget stacked against them.
    void setOpenEnds(engine::OpenEnds ends) { _openEnds = ends; }
    engine::OpenEnds getOpenEnds() const { return _openEnds; }
    /// Lays styles of the theme over its present look, as in `label->setStyle("bad")`.
    void setStyle(std::string_view styles);
    /// A colour of the theme, in the palette of the panel that the widget stands on.
    ColourValue getThemeColor(std::string_view name) const;
    engine::ActionId runAction(engine::Action action, int tag = 0);

    // Touches and events.

    /// Until this is called, subscribing to a touch event switches touches on.
    void setTouchEnabled(bool enabled);
    /// A disabled widget, and all below it, raises "DisabledClicked" in place of the other touch events.
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const;
    bool isPressed() const { return _isPressed; }
    /// Does what a tap on it does.
    void performClick();

    template <class Payload>
    Connection subscribeEvent(EventType<Payload> type, EventHandler<Payload> handler) {
        if (std::is_same_v<Payload, TouchEvent> && !_isTouchChosen) Node::setTouchEnabled(true);
        return _events.subscribeEvent(type, std::move(handler));
    }
    template <class Payload>
    void raise(EventType<Payload> type, std::type_identity_t<Payload> event = {}) {
        event.sender = event.widget = this;
        _events.emit(type, event);
    }
    template <class Payload>
    void clearEvent(EventType<Payload> type) {
        _events.clear(type.name);
    }
    void clearEvents() { _events.clear(); }
    /// Also of all below it, but for "Destroy": for a cell that is used again.
    void clearEventsInTree();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // Values that code hangs on a widget.

    void setParam(std::string_view name, std::string value);
    /// "" when absent.
    std::string getParam(std::string_view name) const;
    void setIntParam(std::string_view name, std::int64_t value) { setParam(name, std::to_string(value)); }
    /// 0 when absent.
    std::int64_t getIntParam(std::string_view name) const;

    /// Makes the widget's one T, which dies with it.
    template <class T, class... Args>
    T& attach(Args&&... args) {
        const auto object = std::make_shared<T>(std::forward<Args>(args)...);
        setAttachment(typeid(T), object);
        return *object;
    }
    template <class T>
    Ptr<T> getAttachment() const {
        return static_cast<T*>(findAttachment(typeid(T)));
    }
    template <class T>
    void removeAttachment() {
        setAttachment(typeid(T), nullptr);
    }

    // For containers and the loader.

    /// The size it wants when it may be so wide.
    Size measure(float maxWidth = UNBOUNDED);
    /// Gives it a frame in its parent's space and lays out what it holds.
    void place(const Rect& frame);
    /// Its own space without the padding.
    Rect getContentArea() const { return shrunk(getLocalBounds(), _box.padding); }
    /// Says that what it holds, or the size it wants, has changed.
    void requestLayout();
    /// Carries out any layout that is due and that it takes part in.
    void updateLayout();
    /// Takes on the element's attributes and builds its children.
    void build(const LayoutElement& element);
    /// What the layout said of it; empty for a widget made with `add`.
    const Attributes& getAttributes() const;
    /// Adds a sentence for each fault that a player would see, such as a missing picture.
    virtual void findFaults(std::vector<std::string>& faults);
    /// Adds the parts of what it shows, as last laid out, that a view ending across it would cut, each in the space
    /// that `toSpace` maps its own into: its lines of text and its pictures, and all of it where it draws a face.
    virtual void addWholeParts(std::vector<WholePart>& parts, const engine::Affine& toSpace);

protected:
    /// Reads those that are present and leaves the rest as it is. An override calls the base first.
    virtual void applyAttributes(const Attributes& attributes);
    /// Takes a child that the layout, or `clone`, has built.
    virtual void adoptLayoutChild(Shared<Widget> child) { addChild(child); }
    /// What `clone` copies and hands to `adoptLayoutChild`.
    virtual std::vector<Ptr<Widget>> getLayoutChildren() const { return _widgets; }
    /// After the attributes and all children.
    virtual void onLoaded() {}
    /// Copies what code may have changed in a widget of the same class. An override calls the base first.
    virtual void copyState(const Widget& source);

    /// The size that its content needs, without the padding. It changes nothing.
    virtual Size measureContent(float maxWidth);
    /// Places its content, when its size has changed or a layout was requested.
    virtual void arrangeContent();
    /// The part of the frame that its parent gives it that it takes; all of it, unless it may end short of it.
    virtual Rect takenPartOf(const Rect& frame) { return frame; }

    /// A touch has begun on a widget below this one. On true, the touch is this widget's alone and presses nothing
    /// below.
    virtual bool onTouchBeganBelow(const engine::Touch&) { return false; }
    /// Asked, the innermost first, whenever such a touch moves. On true, the touch is this widget's alone from then on.
    virtual bool interceptsTouch(const engine::Touch&) { return false; }
    virtual void onPressedChanged() {}
    /// Just before "Clicked".
    virtual void onClick() {}
    virtual const Picture& getShownBackground() const { return _background; }
    /// A background of its own, a picture or a colour.
    bool drawsFace() const { return getShownBackground() || _backgroundColor.a > 0; }
    /// Those of its shown children; false when none shows.
    bool addWholePartsOfChildren(std::vector<WholePart>& parts, const engine::Affine& toSpace);
    /// A stretch of its own space, unless it is empty.
    void addWholePart(std::vector<WholePart>& parts, const engine::Affine& toSpace, const Rect& frame,
                      bool holdsOthers = false) const;
    bool isTouchChosen() const { return _isTouchChosen; }
    template <class Payload>
    bool isSubscribed(EventType<Payload> type) const {
        return _events.has(type.name);
    }
    /// Ends the press with "TouchLeaved", so that it becomes no click.
    void cancelPress(const engine::Touch& touch);

    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;
    void drawTree(engine::Renderer& renderer, const engine::DrawState& own,
                  const engine::DrawState& forChildren) override;
    void onDestroy() override;
    void onChildAdded(Node& child) override;
    void onChildRemoved(Node& child) override;
    void onPositionChanged() override;
    void onSizeChanged() override;
    void onVisibleChanged() override;

private:
    struct Measurement {
        float maxWidth;
        Size size;
    };

    void initialize(const WidgetSchema& type, std::shared_ptr<const Attributes> attributes);
    void takeFrame(const Rect& frame);
    void takeSize(Size size);
    void arrangeIfDue();
    void setPressed(bool pressed);
    void raiseTouch(EventType<TouchEvent> own, EventType<TouchEvent> global, const engine::Touch& touch);
    void click(const engine::Touch& touch);
    void setAttachment(const std::type_info& type, std::shared_ptr<void> object);
    void* findAttachment(const std::type_info& type) const;

    Ptr<const WidgetSchema> _schema;
    std::shared_ptr<const Attributes> _attributes;
    std::vector<Ptr<Widget>> _widgets;
    Box _box;
    std::vector<Measurement> _measurements;
    std::optional<Rect> _frame;
    Picture _background;
    ColourValue _backgroundColor = ColourValue::clear();
    engine::OpenEnds _openEnds;
    EventSet _events;
    std::vector<std::pair<std::string, std::string>> _params;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> _attachments;
    std::optional<int> _touchId;
    bool _isLayoutDue = true;
    bool _isArranging = false;
    bool _isTakingSize = false;
    bool _isMovedByCode = false;
    bool _isEnabled = true;
    bool _isPressed = false;
    bool _isTouchChosen = false;
    bool _isFlippedX = false;
    bool _isFlippedY = false;
    bool _isConcealed = false;
    bool _showsOnceRevealed = true;
};

}  // namespace zel
