// The stage boxes of the goddess defence's window, three to a page of a horizontal list, and the progress bar under
// them: the arrows and drags that turn the pages, and the bar's share at rest and while the list moves.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"

namespace zel {
class ListView;
class ProgressBar;
class Widget;
}  // namespace zel

class GoddessBoxPager {
public:
    static constexpr int BoxesPerPage = 3;
    static constexpr double PageSeconds = 0.5;
    /// Below this remainder the list counts as standing on a page's edge.
    static constexpr float EdgeSlack = 5;

    /// The x of the three boxes inside a page, and the page's width.
    struct Layout {
        std::array<float, BoxesPerPage> x{};
        float width = 0;
    };
    /// Where the list stands while it moves.
    struct Motion {
        float innerWidth = 0;
        float scroll = 0;
        float rememberedScroll = 0;
        int firstVisible = 0;
        int lastVisible = 0;
        int currentPage = 0;
    };

    /// The boxes of a page reached by the stage, in slot order up to the first beyond it.
    static int reachedOnPage(const std::vector<int>& stages, int page, int curStage);
    /// The bar on a page at rest; nothing for a page below 0.
    static std::optional<double> resting(const std::vector<int>& stages, int page, int curStage, const Layout& layout);
    /// The bar while the list moves; nothing when it keeps its value.
    static std::optional<double> moving(const std::vector<int>& stages, int curStage, const Layout& layout,
                                        const Motion& motion);

    GoddessBoxPager(Ptr<zel::ListView> list, Ptr<zel::ProgressBar> bar, Ptr<zel::Widget> left, Ptr<zel::Widget> right);

    /// At each opening: the box positions and page width are taken again.
    void reset();
    /// The stages of the boxes shown, whole pages only, and the best stage reached.
    void setBoxes(std::vector<int> stages, int curStage);
    int pageCount() const { return static_cast<int>(_stages.size()) / BoxesPerPage; }
    int currentPage() const;
    void scrollToPage(int page);
    void next();
    void previous();

    void onTouchBegan();
    /// Whether a page scroll was marked before.
    bool onScrolling();
    void onMoved();
    /// The end of a scroll: true when a page scroll had been marked, so that its third box opens.
    bool onSettled();

private:
    bool knowsLayout();
    void markPageScroll();
    void showArrows();

    Ptr<zel::ListView> _list;
    Ptr<zel::ProgressBar> _bar;
    Ptr<zel::Widget> _left;
    Ptr<zel::Widget> _right;
    std::vector<int> _stages;
    int _curStage = 0;
    std::optional<Layout> _layout;
    std::optional<float> _rememberedScroll;
    bool _isPageScroll = false;
};
