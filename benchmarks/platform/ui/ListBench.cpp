// A scrolling frame must cost the same however long the list is.
#include <cmath>

#include "Bench.h"
#include "common/TempFolder.h"
#include "platform/base/Clock.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/scroll/PagedGridView.h"

namespace {

/// Sweeps forty rows in the middle of a list, over and over.
class ScrollingList {
public:
    // Fills the list before measuring. The view is eight rows high, 416 units, whatever the number
    // of rows.
    explicit ScrollingList(int rows) {
        const auto row = zel::Widget::create("Label", "row");
        row->setHeight(ROW_HEIGHT);
        _list->setItemTemplate(row);
        _list->setSize({600, 8 * ROW_HEIGHT});
        // The remainder keeps the texts alike in both lists: index 1,234 shows 34, so a long list
        // has no longer numbers to lay out.
        const auto fill = [](const zel::ItemEvent& event) { event.item.as<zel::Label>()->setText(event.index % 50); };
        _list->subscribeEvent(zel::ItemAdd, {*_list, fill});
        _list->reset(rows);
        // Leaves equal room before and after the sweep of 2,080 units. The scroll limit must be at
        // least that long.
        _start = (_list->getScrollLimit() - SWEEP) / 2;
    }

    void sweep() {
        engine::Director& director = engine::Director::get();
        zel::WidgetManager::get().getRootWidget()->addChild(_list);
        // The run before left the list at the end of its sweep.
        _list->jumpToOffset(_start);
        _list->scrollToOffset(_start + SWEEP, 1);
        while (_list->isScrolling()) {
            // Steps by a fixed sixtieth of a second, so the number of frames does not depend on
            // the machine's speed.
            director.step(1.0 / 60);
            director.buildFrame();
        }
        ensure(_list->getVisitItem(_list->getEndIndex()) && std::abs(_list->getScrollOffset() - _start - SWEEP) < 1,
               "the list did not scroll");
        // Taken off the root, so that the other list's sweep does not pay for this one.
        _list->removeFromParent();
    }

private:
    static constexpr float ROW_HEIGHT = 52;
    static constexpr float SWEEP = 40 * ROW_HEIGHT;

    Shared<zel::PagedGridView> _list = zel::Widget::create(zel::PagedGridView::TYPE).as<zel::PagedGridView>();
    float _start = 0;
};

}  // namespace

BENCH_FIGURE(list_growth, bench::atMost(1.2)) {
    // The order matters: the director uses the files and the clock, and the lists need a living
    // director, so they are destroyed first.
    const TempFolder writable;
    const FileSystem files{defaultAssetFolder(), writable.path()};
    const SteppedClock clock;
    engine::Director director{files, clock};
    zel::WidgetManager::get().loadUIResourceConfig("ui/UIResource.config");
    ScrollingList longList(10'000);
    ScrollingList shortList(50);
    return bench::timeRatio([&] { longList.sweep(); }, [&] { shortList.sweep(); });
}
