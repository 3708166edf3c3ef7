/*
 * Keeps a paged row of stage boxes, its progress bar and its two arrows in step. The arithmetic is
 * split into functions that take all their input as arguments: one gives the bar's value for a
 * page at rest, the other for a row in motion. In a movement, the first scroll event or an arrow
 * press remembers the starting offset, each move derives a value from it, and settling sets the
 * final value and forgets the offset. The owner must pass on the list's events and call setBoxes
 * before the bar can mean anything.
 */
#include "zelgame/defendGoddess/view/GoddessBoxPager.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/scroll/ListView.h"

namespace {

constexpr double FULL = 100;
constexpr int PER_PAGE = GoddessBoxPager::BoxesPerPage;

double share(float x, float width) {
    return width > 0 ? static_cast<double>(x) / width * FULL : 0;
}

// Turns a count of reached boxes into an array index: 1 gives 0, and counts outside the page are
// clamped to its first or last slot.
std::size_t slotIndex(int count) {
    return static_cast<std::size_t>(std::clamp(count, 1, PER_PAGE) - 1);
}

}  // namespace

// Counts from the page's start and stops at the first stage above the record, so stages must
// ascend. For 5, 10, 15, 20 and a record of 12 it gives 2; a page outside the row gives 0.
int GoddessBoxPager::reachedOnPage(const std::vector<int>& stages, int page, int curStage) {
    int reached = 0;
    for (int slot = 0; slot < PER_PAGE; ++slot) {
        const int at = page * PER_PAGE + slot;
        if (page < 0 || at >= static_cast<int>(stages.size()) || stages.at(static_cast<std::size_t>(at)) > curStage)
            break;
        ++reached;
    }
    return reached;
}

std::optional<double> GoddessBoxPager::resting(const std::vector<int>& stages, int page, int curStage,
                                               const Layout& layout) {
    if (page < 0) return std::nullopt;
    const int reached = reachedOnPage(stages, page, curStage);
    if (reached == 0) return 0.0;
    // A partly reached page fills the bar up to its last reached box: at x 150 of a width of 600
    // that is 25.
    if (reached < PER_PAGE) return share(layout.x.at(slotIndex(reached)), layout.width);
    const int pages = static_cast<int>(stages.size()) / PER_PAGE;
    const bool hasNext = page + 1 < pages;
    // A fully reached page fills the whole bar if it is the last one or the next page has begun;
    // otherwise the bar stops at its last box.
    if (!hasNext || reachedOnPage(stages, page + 1, curStage) > 0) return FULL;
    return share(layout.x.at(slotIndex(PER_PAGE)), layout.width);
}

// Follows the boxes as they slide, counting the reached ones on the visible pages, normally one or
// two. No value means the bar should stay as it is.
std::optional<double> GoddessBoxPager::moving(const std::vector<int>& stages, int curStage, const Layout& layout,
                                              const Motion& motion) {
    if (motion.firstVisible < 0 || motion.lastVisible < 0 || stages.empty() || layout.width <= 0) return std::nullopt;
    int reached = 0;
    int lastCounted = 0;
    for (int page = motion.firstVisible; page <= motion.lastVisible; ++page) {
        const int onPage = reachedOnPage(stages, page, curStage);
        reached += onPage;
        if (onPage > 0) lastCounted = stages.at(static_cast<std::size_t>(page * PER_PAGE + onPage - 1));
    }
    if (reached == 0) return 0.0;
    const float width = layout.width;
    // How far the next page's left edge is from the view's: for an inner width of 1800, a scroll
    // of 750 and a width of 600 it is 450. Adding the width before the second fmod keeps it from
    // going negative when scrolled past the end.
    const float rest = std::fmod(std::fmod(motion.innerWidth - motion.scroll, width) + width, width);
    const bool forward = motion.scroll > motion.rememberedScroll;
    const bool endsOnLast = reached == PER_PAGE && lastCounted == stages.back();
    const auto atLeastZero = [](double value) { return std::max(0.0, value); };
    const float xn = layout.x.at(slotIndex(reached));
    // Once the count runs past one page it is folded back to a slot: with 4 a page, 6 reached
    // boxes give slot 2 of the second page.
    const float xk = layout.x.at(slotIndex((reached - 1) % PER_PAGE + 1));
    if (forward && reached <= PER_PAGE) {
        if (endsOnLast) return FULL;
        if (motion.currentPage == motion.lastVisible) return 0.0;
        // The box has slid left with its page: at x 400 with rest 450 and width 600 it stands at
        // 250, so the bar shows about 41.7.
        return atLeastZero(share(xn + rest - width, width));
    }
    if (forward) {
        const bool isLastSlot = (reached - 1) % PER_PAGE + 1 == PER_PAGE;
        // The second page's box stands at xk + rest. Beyond the view's right edge the bar is full;
        // at 100 + 400 of 600 it shows about 83.3.
        if (xk + rest - width > 0 || (isLastSlot && lastCounted == stages.back())) return FULL;
        return share(xk + rest, width);
    }
    if (reached <= PER_PAGE) {
        if (endsOnLast) return FULL;
        // On a page boundary rest is near 0 and the page is already in place. Subtracting the
        // width there would drop the bar to 0, so it is done only beyond the slack.
        if (motion.currentPage == motion.firstVisible)
            return atLeastZero(share(xn + rest - (rest > EdgeSlack ? width : 0), width));
        return atLeastZero(share(xn + rest - width, width));
    }
    const double value = share(xk + rest, width);
    if (value > FULL) return FULL;
    if (rest > EdgeSlack) return value;
    return std::nullopt;
}

GoddessBoxPager::GoddessBoxPager(Ptr<zel::ListView> list, Ptr<zel::ProgressBar> bar, Ptr<zel::Widget> left,
                                 Ptr<zel::Widget> right)
    : _list(std::move(list)), _bar(std::move(bar)), _left(std::move(left)), _right(std::move(right)) {}

void GoddessBoxPager::reset() {
    _layout.reset();
    _rememberedScroll.reset();
    _isPageScroll = false;
}

void GoddessBoxPager::setBoxes(std::vector<int> stages, int curStage) {
    // Keeps whole pages only, so each page index below the page count has all its boxes.
    stages.resize(stages.size() / PER_PAGE * PER_PAGE);
    _stages = std::move(stages);
    _curStage = curStage;
}

int GoddessBoxPager::currentPage() const {
    return _list->getCurrentPage();
}

void GoddessBoxPager::scrollToPage(int page) {
    _list->scrollToPage(page, PageSeconds);
}

void GoddessBoxPager::markPageScroll() {
    _isPageScroll = true;
    // Only the first call of a movement stores the offset, so the direction is measured from where
    // it began.
    if (!_rememberedScroll) _rememberedScroll = _list->getScrollOffset();
}

void GoddessBoxPager::next() {
    const int page = currentPage();
    if (page > pageCount() - 2) return;
    markPageScroll();
    scrollToPage(page + 1);
}

void GoddessBoxPager::previous() {
    const int page = currentPage();
    if (page <= 0) return;
    markPageScroll();
    scrollToPage(page - 1);
}

void GoddessBoxPager::onTouchBegan() {
    // A new touch starts a new movement, so the next scroll event stores its own starting offset.
    _rememberedScroll.reset();
}

bool GoddessBoxPager::onScrolling() {
    const bool wasMarked = _isPageScroll;
    markPageScroll();
    return wasMarked;
}

bool GoddessBoxPager::knowsLayout() {
    if (_layout) return true;
    const auto page = _list->getItem(std::max(0, currentPage()));
    // Nothing is cached while the list has no page, so a later call measures again.
    if (!page) return false;
    Layout layout{.width = _list->getWidth()};
    const auto boxes = page->getWidgets();
    for (std::size_t slot = 0; slot < layout.x.size() && slot < boxes.size(); ++slot)
        layout.x.at(slot) = boxes.at(slot)->getPosition().x;
    _layout = layout;
    return true;
}

void GoddessBoxPager::onMoved() {
    // Moves outside a marked movement, such as before the first scroll event, leave the bar alone.
    if (!_rememberedScroll || !knowsLayout()) return;
    const float width = _layout->width;
    const float scroll = _list->getScrollOffset();
    const int last = pageCount() - 1;
    // Scrolled 750 with a width of 600, pages 1 and 2 are visible. Pulled back before the first
    // page the index is -1, for which moving gives no value.
    const Motion motion{.innerWidth = _list->getInnerSize().width,
                        .scroll = scroll,
                        .rememberedScroll = *_rememberedScroll,
                        .firstVisible = std::min(last, static_cast<int>(std::floor(scroll / width))),
                        .lastVisible = std::min(last, static_cast<int>(std::ceil(scroll / width))),
                        .currentPage = currentPage()};
    if (const auto value = moving(_stages, _curStage, *_layout, motion)) _bar->setValue(*value);
}

bool GoddessBoxPager::onSettled() {
    // The mark is read and cleared in one step, so a second settling without a new scroll returns
    // false.
    const bool wasPageScroll = std::exchange(_isPageScroll, false);
    showArrows();
    if (knowsLayout()) {
        if (const auto value = resting(_stages, currentPage(), _curStage, *_layout)) _bar->setValue(*value);
    }
    _rememberedScroll.reset();
    return wasPageScroll;
}

void GoddessBoxPager::showArrows() {
    const int page = currentPage();
    const bool isFirst = page == 0;
    // A single page counts as the first, not the last: the left arrow is disabled, the right one
    // stays enabled, and next() returns without scrolling.
    const bool isLast = !isFirst && page == pageCount() - 1;
    _left->setEnabled(!isFirst);
    _right->setEnabled(!isLast);
}
