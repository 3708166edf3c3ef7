// The thin older wrappers of today's nodes: the generic control around a widget, a colour layer, a sprite, a
// skeletal animation and a clipping node.
#pragma once

#include <optional>
#include <string>

#include "zelgame/global/view/OlderObject.h"

namespace engine {
class ColorLayer;
class SkeletonAnimation;
class Sprite;
struct SpriteFrame;
}  // namespace engine
namespace zel {
class Widget;
}

namespace older {

/// Sizes a widget that no layout holds to its content and puts its anchor point there: outside a layout a widget
/// takes its size, and so its anchor, only when told.
void placeByAnchor(zel::Widget& widget, engine::Vec2 anchor, engine::Vec2 point);

/// Whether an editor host runs the older windows. Nothing sets it, so in the game it is always off.
constexpr bool EDITOR_RUNTIME_MODE = false;

/// How the text of an older text widget lies in its box.
namespace RichText {
enum class Alignment { left, center, right, top, bottom };
}

/// A copy of a skin record's widget, from today's widget factory, placed as the record says.
class Control : public Object {
public:
    static constexpr std::string_view TYPE = "Control";

    explicit Control(const SkinRecord& record);

    Ptr<zel::Widget> getWidget() const;
    const SkinRecord& getSkin() const { return _skin; }

    // The text operations of the older text widgets, over today's labels and rich labels; other widgets ignore them.
    void setString(std::string_view text);
    std::string getString() const;
    /// Left, center or right.
    void setHorizontalAlignment(RichText::Alignment alignment);
    /// Top, center or bottom.
    void setVerticalAlignment(RichText::Alignment alignment);
    /// True: the widget is as large as its text; false: it keeps its skin's size.
    void ignoreContentAdaptWithSize(bool ignore);
    /// Where the text's box keeps its skin place as its width changes: "left", "center" or "right".
    void setHAlign(std::string_view placement);

protected:
    /// For a control that another class has taken over, such as a clipping node.
    Control(const SkinRecord& record, Shared<engine::Node> node, std::string uiType);

private:
    void alignText();

    SkinRecord _skin;
    RichText::Alignment _horizontal = RichText::Alignment::left;
    RichText::Alignment _vertical = RichText::Alignment::top;
};

class LayerColor : public Object {
public:
    LayerColor(std::string name, engine::Color color, float width, float height);

    /// Keeps the alpha.
    void setFillColor(int red, int green, int blue);
    void setFillOpacity(int alpha);
    engine::Color getFillColor() const;

private:
    Ptr<engine::ColorLayer> layer() const;
};

class Sprite : public Object {
public:
    /// A path that is loading already or is loaded shows at once; a synchronous one is read now; otherwise the
    /// sprite starts empty and shows the picture when it lands, if it is still the one asked for.
    static Shared<Sprite> create(std::string name, const std::string& texturePath = {}, bool isSync = false,
                                 std::optional<int> priority = {}, Callback<> onLoaded = {});
    /// Shows the frame "<frameName>.png"; a missing frame is logged and shows the placeholder.
    static Shared<Sprite> createWithSpriteFrameName(const std::string& frameName, std::string name = {});
    static Shared<Sprite> createWithSpriteFrame(std::string name, const engine::SpriteFrame& frame);
    /// The whole texture, or a rectangle of it; an empty texture is logged and shows the placeholder.
    static Shared<Sprite> createWithTexture(std::string name, const Shared<engine::Texture>& texture,
                                            std::optional<engine::Rect> rect = {});

    /// "com.img.color1" gives "com\img\color1.png": the editor's file of a frame.
    static std::string getFileUrlFromSpriteFrameName(std::string frameName);
    /// One blank frame for the whole run, made at the first call with its rectangle.
    static const engine::SpriteFrame& getEmptyFrame(engine::Rect rect = {0, 0, 2, 2});

    explicit Sprite(std::string name);

    void setSpriteFrameByName(const std::string& name);
    void setSpriteFrame(const engine::SpriteFrame& frame);
    /// The same path again does nothing; another one is read now.
    void setTexture(const std::string& path);
    /// The latest request wins: a picture that lands after another was asked for is not shown.
    void setTextureAsync(const std::string& path);
    const std::string& getTextureUrl() const { return _textureUrl; }
    Shared<engine::Texture> getTexture() const;
    Shared<Sprite> clone() const;
    Ptr<engine::Sprite> sprite() const;

private:
    void requestTexture(const std::string& path, Callback<> onLoaded);
    void show(const std::string& path);

    std::string _textureUrl;
    int _priority;
};

class Spine : public Object {
public:
    /// The atlas defaults to the skeleton's path with "atlas" for its last four characters.
    Spine(std::string name, const std::string& skeletonPath, std::string atlasPath = {});

    Ptr<engine::SkeletonAnimation> skeleton() const;
    bool isComplete() const;
    void openEventListener();
    void closeEventListener();
    void setAnimation(int track, const std::string& name, bool loops);
    void addAnimation(int track, const std::string& name, bool loops, double delay = 0);
    void setSkin(const std::string& skin);
    void setSpineFlippedX(bool flipped) { setScaleX(flipped ? -1 : 1); }

    /// Set, it starts each pass anew with its frame count at 0; unset, it stops reporting after its end.
    bool loop = false;

private:
    void onFrameEvent();

    int _frame = 0;
    bool _playEnd = false;
    double _lastTime = -1;
    TimerId _timerId{};
};

class ScissorNode : public Control {
public:
    static constexpr std::string_view TYPE = "ScissorNode";
    static const SkinRecord& defaultSkin();

    explicit ScissorNode(const SkinRecord& record);
    /// Places itself as the skin says and makes the skin's nodes below it.
    static Shared<ScissorNode> newInSkin(const SkinList& skin, int index = 1);
    /// A clipping node of the default skin.
    static Shared<ScissorNode> createDefault() { return makeShared<ScissorNode>(defaultSkin()); }
    /// Takes the control's place in its parent, with its children, and hands back the clipping node that stands
    /// there now.
    static Shared<ScissorNode> createWithControl(Control& control);

    std::string anchorTo;
};

}  // namespace older
