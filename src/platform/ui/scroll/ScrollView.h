// A window onto content that is longer than it, moved by finger, wheel or code; the base of the lists.
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Widget.h"
#include "platform/ui/scroll/Scroller.h"

namespace zel {

enum class ScrollDirection { Horizontal, Vertical };

/// Offsets count from the top, or from the left. The events of a movement are raised in the frame's update:
/// "ContainerMoved" for any, "Scrolling" unless it was a jump, "ScrollToBottom" and "AutoScrollEnded".
class ScrollView : public Widget {
public:
    static constexpr std::string_view TYPE = "ScrollView";

    ScrollView();

    /// What moves; the parent of the content.
    Ptr<Widget> getInnerContainer() const { return _container; }
    /// At least the size of the view without its padding.
    Size getInnerSize();
    /// Those of the inner container.
    void destroyAllChildren() override { _container->destroyAllChildren(); }

    void setDirection(ScrollDirection direction);
    /// The columns of a grid's flow.
    void setColumns(int columns);
    bool isVertical() const { return _direction == ScrollDirection::Vertical; }
    /// Off, only code moves it.
    void setScrollEnabled(bool enabled) { _isScrollEnabled = enabled; }
    bool isScrollEnabled() const { return _isScrollEnabled; }
    void setScrollBarVisible(bool visible) { _showsScrollBar = visible; }
    /// Whether it draws its bar: it has one, and its content is longer than its view.
    bool showsScrollBar() const { return _showsScrollBar && !isPaged() && _scroller.limit() > 0; }
    /// Where the bar is drawn, in the view's own space.
    Rect getScrollBarFrame() const;
    /// An upright view without a scroll bar points down at its foot while more of it lies below.
    void setPointsToMoreBelow(bool points) { _pointsToMoreBelow = points; }
    /// Where that sign is drawn, in the view's own space, while it shows.
    std::optional<Rect> getMoreBelowSignFrame();
    /// Makes it as long as its content, up to a limit.
    void fitToContent(float maxLength = UNBOUNDED);
    /// A list whose content is longer than its room ends its view after its last whole item, not across one: a fitted
    /// list is that long, an upright one with a frame of its own leaves the rest of its frame empty below that item,
    /// and a sideways one stands in the middle of its frame. An upright list of rows that are all alike does so unless
    /// it is told not to.
    void setEndsOnWholeItem(bool ends);
    /// What of the frame shows the content, in the view's own space: while it scrolls, no more of the padding along
    /// its way than the gap between its items, so that no item beyond those in view peeks in.
    Rect getShownArea() const;
    /// Where the view lies, in its own space: its content area, ending where the last whole item does when it ends on
    /// whole items, which may leave room below it or reach into the padding at the foot.
    Rect getViewArea() const;

    float getScrollOffset();
    /// The offset at the end; 0 when all of the content is in view.
    float getScrollLimit();
    /// How much content lies beyond the view.
    float getRemainingLength() { return getScrollLimit() - getScrollOffset(); }
    float getViewLength();
    bool isScrolling() const { return _scroller.isDragged() || _scroller.isAutoScrolling(); }

    void jumpToTop();
    void jumpToBottom() { jumpToOffset(UNBOUNDED); }
    void jumpToOffset(float offset);
    void jumpToPositionVertical(float offset) { jumpToOffset(offset); }
    void scrollToTop(double seconds) { scrollToOffset(0, seconds); }
    void scrollToBottom(double seconds) { scrollToOffset(UNBOUNDED, seconds); }
    void scrollToOffset(float offset, double seconds);

    /// A page is one view long; they count from 0.
    int getCurrentPage();
    void jumpToPage(int page);
    void scrollToPage(int page, double seconds);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    bool onWheel(const engine::Wheel& wheel) override;
    void findFaults(std::vector<std::string>& faults) override;
    /// All of it, where it clips what it holds: what it holds, where it shows all of it.
    void addWholeParts(std::vector<WholePart>& parts, const engine::Affine& toSpace) override;

protected:
    /// The size of all of the content when the view is so wide.
    virtual Size measureInner(float width);
    /// As narrow as it can be laid out up to so broad, to leave a shown bar its room.
    virtual Size measureInnerBesideBar(float breadth) { return measureInner(breadth); }
    /// Where across the content its rows begin and end.
    struct Across {
        float start = 0;
        float end = 0;

        float span() const { return end - start; }
    };
    /// How far across its content the rows would reach, laid out so broad.
    virtual Across rowsAcrossAt(float breadth);
    /// The distance from one item to the next, for `snap="item"`.
    virtual float getItemPitch() { return 0; }
    /// Another stretch of the content may be in view.
    virtual void onViewportChanged() {}

    float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
    float breadthOf(Size size) const { return isVertical() ? size.width : size.height; }
    Size sizeOf(float length, float breadth) const {
        return isVertical() ? Size(breadth, length) : Size(length, breadth);
    }
    bool isPaged() const { return _snap == Scroller::Snap::Page; }
    /// A list of items, rather than a page of content.
    virtual bool holdsRows() const { return false; }
    /// Whether the lines of items, laid out so broad, are all of one length.
    virtual bool rowsAreAlike(float breadth);
    /// What can be seen, in the container's space, as of the last layout.
    Rect getViewport() const;
    /// The offset nearest to the present one at which a stretch of the content is in view; where the list rests on
    /// whole items, the nearest such at which an item begins at the top.
    float offsetShowing(float start, float length);
    /// With `snap="item"` it comes to rest where an item begins at the top of the view, its end too.
    bool restsOnItems();

    void applyAttributes(const Attributes& attributes) override;
    void adoptLayoutChild(Shared<Widget> child) override { _container->addChild(child); }
    std::vector<Ptr<Widget>> getLayoutChildren() const override { return _container->getWidgets(); }
    void onLoaded() override;
    void copyState(const Widget& source) override;
    Size measureContent(float maxWidth) override;
    void arrangeContent() override;
    Rect takenPartOf(const Rect& frame) override;
    /// How far from `from` the last item ends that ends within this length of it, the content being so broad; none
    /// when not even the first does. `from` is the start of an item, or the top.
    virtual std::optional<float> endOfWholeItemsWithin(float length, float breadth, float from);
    bool onTouchBeganBelow(const engine::Touch& touch) override;
    bool interceptsTouch(const engine::Touch& touch) override;
    void update(double seconds) override;
    void drawTree(engine::Renderer& renderer, const engine::DrawState& own,
                  const engine::DrawState& forChildren) override;
    void onExit() override;

private:
    class Content;

    /// Rounding in a list's lengths does not cost it a step of its own.
    static constexpr float STEP_TOLERANCE = 0.01F;
    /// How long a bar that has just moved takes to fade back to its resting look.
    static constexpr float SCROLL_BAR_FADE_SECONDS = 0.8F;

    /// Where an item begins and ends along the content.
    struct Span {
        float start;
        float end;
    };

    void layOutContent(float length, float breadth);
    /// Whether it ends on whole items where its content, laid out so broad, is longer than its room.
    bool endsOnWholeItems(float breadth);
    /// How far from its start a view of content longer than the room ends on whole items or whole lines, where it
    /// does; none where nothing whole would show.
    std::optional<float> endOfWholeContentWithin(Size room);
    /// What is left below the last whole item of an upright view that ends on whole items or lines; less than
    /// nothing where that item reaches into the padding at the foot.
    float roomBelowWholeItems();
    /// The breadth the rows are laid out across while the bar shows: narrower where that keeps them clear of it.
    float breadthBesideBar();
    float barSidePadding() const;
    /// How far across the content its rows reach, as they are laid out, towards the bar's side.
    Across rowsAcross() const;
    /// Brakes a glide, and tells whether there was one.
    bool stopsGlide();
    void passFlowToContainer();
    void placeContainer();
    void placeOverlays();
    float pageLength() const;
    float restingLimit(float limit);
    /// The offset at the end of content so long, laid out so broad.
    float limitOf(float length, float breadth);
    std::vector<Span> itemSpans(float breadth);
    /// As `endOfWholeItemsWithin`, for the lines of what it holds, laid out at the room's breadth.
    std::optional<float> endOfWholeLinesWithin(Size room, float from);
    float distanceAlong(Vec2 from, Vec2 to) const;
    void reportMovement(bool isJump);
    void endDrag(const engine::Touch& touch);
    /// A sideways list that ends on whole items points, in the room beside them, to where more of it lies.
    void drawMoreSigns(engine::Renderer& renderer, const engine::DrawState& own);
    void drawMoreBelowSign(engine::Renderer& renderer, const engine::DrawState& own);

    Ptr<Widget> _container;
    Scroller _scroller;
    ScrollDirection _direction = ScrollDirection::Vertical;
    Scroller::Snap _snap = Scroller::Snap::None;
    /// Set while it fits its content.
    std::optional<float> _maxLength;
    Picture _scrollBar;
    std::optional<int> _dragTouch;
    float _reportedOffset = 0;
    float _scrollBarSeconds = 0;
    bool _hasReportedEnd = false;
    bool _isScrollEnabled = true;
    bool _showsScrollBar = true;
    /// Set where the layout or code says; otherwise an upright list of like rows ends on whole ones.
    std::optional<bool> _endsOnWholeItem;
    /// With `wholeLines`, a view of one document, such as a page of texts under headings, ends likewise after its last
    /// whole line: no line of text or picture is cut across, and no heading is left at the bottom without what follows.
    bool _endsOnWholeLine = false;
    bool _pointsToMoreBelow = false;
    /// With `barBeside`, rows that stand in line with heads or rows outside the list keep their breadth while the bar
    /// shows, and the bar stands beside the view rather than narrowing their columns out of line.
    bool _keepsBreadthBesideBar = false;
    /// Left on either side of a sideways list that ends on whole items.
    float _sideRoom = 0;
    /// Left below the last whole item of an upright one; less than nothing where it reaches into the padding.
    float _footRoom = 0;
    /// How far across the content its rows reach, as last laid out with a bar.
    float _rowsEnd = 0;
    Picture _moreSign;
};

}  // namespace zel
