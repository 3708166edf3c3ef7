// The square picture of one item that every window draws: icon, quality, count and marks, and its tip on a tap.
#pragma once

#include <optional>

#include "platform/ui/Widget.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct PropItemOptions {
    /// It takes no touches.
    bool notTips = false;
    /// With either of these two it is 64 units wide, and otherwise as large as its parent.
    std::optional<engine::Vec2> pos{};
    std::optional<float> scale{};
    bool notShowCnt = false;
    /// A tap on it does not reach the widgets under it.
    bool isSwallow = false;
    /// Masks an item that the player cannot use yet.
    bool needShowNoUse = false;
    /// Shows whether equipment is better or worse than what is worn.
    bool isShowArrow = false;
    bool notShowLimit = false;
};

/// A handle to widgets that belong to the parent: it may be dropped at once. Another cell on the same parent takes
/// those widgets over.
class PropItem {
public:
    /// Throws without an item.
    static PropItem createItem(Ptr<zel::Widget> parent, const Item& item, const PropItemOptions& options = {});
    static PropItem createRewardItem(Ptr<zel::Widget> parent, const RewardRecord& reward,
                                     const PropItemOptions& options = {});
    /// Leaves the parent an empty cell.
    static void clear(Ptr<zel::Widget> parent);
    /// Flies a copy of a widget onto another, above all windows.
    static void moveTo(Ptr<zel::Widget> source, Ptr<zel::Widget> target, Callback<> onArrival = {},
                       std::optional<float> scale = {}, double seconds = 1);

    const Item& getItem() const { return _itemData; }
    /// A tap runs the callback in place of opening the tip.
    void bindTouchEvent(Callback<> onTap = {}) const;
    void setConItemScale(float scale) const;
    void setGrayEnabled(bool gray) const;
    void setHasGetGray(bool dimmed) const;
    /// Dims it and ticks it off.
    void setAwardGetState(bool isGot) const;

    void createImgArrow() const;
    void createMask() const;
    void addMaskLayer() const;
    void removeMaskLayer() const;
    // These two outlast the next cell on the same parent.
    void addEmptyTag() const;
    void createLblLotteryCnt(int count) const;
    void removeEmptyTag() const;
    void removeLblLotteryCnt() const;
    void createQualityEffectAnimation() const;
    void destroyEffectAnimation() const;

private:
    PropItem(Ptr<zel::Widget> root, Item item, const PropItemOptions& options)
        : _root(root), _itemData(std::move(item)), _options(options) {}

    void showQuality() const;
    void showMarks() const;

    Weak<zel::Widget> _root;
    Item _itemData;
    PropItemOptions _options;
};
