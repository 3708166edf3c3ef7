// The base of the older display classes: a display object that owns its older children, makes them from a skin, and
// has a timer of its own that delivers the frame event and interval calls.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/base/DisplayObject.h"
#include "core/base/TimerTable.h"
#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "zelgame/global/view/SkinRecord.h"

namespace engine {
class Texture;
}
namespace zel {
class Widget;
}

namespace older {

class Object : public DisplayObject {
public:
    Object(Shared<engine::Node> node, std::string uiType);
    ~Object() override;

    const std::string& getUiType() const { return _uiType; }
    // What kind of older node this is, for callers that branch on it.
    bool isClickThrough = false;
    bool isLayerColor = false;
    bool isSprite = false;
    bool isScissorNode = false;

    /// A widget's place and size go through its layout, so that it stays where it is put.
    Vec2 getPosition() const override;
    void setPosition(float x, float y) override;
    engine::Size getContentSize() const;
    void setContentSize(engine::Size size);
    Ptr<zel::Widget> asWidget() const;

    /// Makes the nodes whose parent is the record at `parentIndex` (from 1), and theirs below them, in list order.
    void createChildren(const SkinList& skin, int parentIndex = 1);
    /// Runs when the nodes and the pictures of a window are ready.
    virtual void childrenLoadCallback() {}

    int getChildrenCount() const { return static_cast<int>(_children.size()); }
    /// A direct child; empty when there is none of that name.
    Ptr<Object> getChild(std::string_view name) const;
    /// A child at any depth, the shallowest first.
    Ptr<Object> findChild(std::string_view name) const;
    template <class T>
    Ptr<T> getChildAs(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name).get());
    }
    void removeChildByName(std::string_view name);
    void addOlderChild(Shared<Object> child, int zOrder = 0);
    /// Centres the child in this object's content.
    void addChildAtCenter(Shared<Object> child, int zOrder = 0);
    const std::vector<Shared<Object>>& getOlderChildren() const { return _children; }

    /// Keeps the picture loaded for as long as the object lives.
    void addTexture(const Shared<engine::Texture>& texture);

    /// While open, the object dispatches `Event::Frame` with the frame's delta to its own listeners.
    void openTimer();
    /// Stops the frame event and every interval call.
    void closeTimer();
    bool timerOpened() const { return _frameTimer != TimerId{}; }
    /// `count` -1 runs without end.
    TimerId addTimer(Callback<> handler, double interval, int count = -1);
    void delTimer(TimerId id);
    bool hasIntervalTimers() const { return !_intervalTimers.empty(); }

    static constexpr int LAYOUT_NONE = 0;
    static constexpr int LAYOUT_CENTER = 1;
    /// Centres the object in the reference along each axis given `LAYOUT_CENTER`, and keeps the reference and modes
    /// for `refreshLayout`, which places it again once either has changed size.
    void setLayout(Ptr<Object> reference, int horizontal, int vertical);
    void refreshLayout();

    /// A helper that gives the object more operations, such as an item cell; it lives as long as the object.
    template <class T, class... Args>
    T& attach(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        T& kept = *made;
        _attachments[typeid(T)] = std::move(made);
        return kept;
    }
    template <class T>
    Ptr<T> getAttachment() const {
        const auto found = _attachments.find(typeid(T));
        return found == _attachments.end() ? nullptr : static_cast<T*>(found->second.get());
    }

protected:
    std::vector<Shared<Object>> _children;

private:
    std::string _uiType;
    TimerId _frameTimer{};
    std::set<TimerId> _intervalTimers;
    std::vector<Shared<engine::Texture>> _textures;
    std::map<std::type_index, std::shared_ptr<void>> _attachments;
    Weak<Object> _layoutReference;
    int _layoutHorizontal = LAYOUT_NONE;
    int _layoutVertical = LAYOUT_NONE;
};

/// Builds the node of a record through the class that its type names, or a generic control. Empty for a record of
/// a type that cannot be made.
Shared<Object> makeFromSkin(const SkinRecord& record);

}  // namespace older
