// A count written over a bar stands inside the bar's fill, in every window that shows one.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "platform/ui/Label.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "support/InWorld.h"
#include "support/PictureLook.h"

namespace {

/// As wide and tall as a bar's counts come: 55/60, 1万/1万, 已满级, 75%.
constexpr std::string_view WIDE_COUNT = "88/88万级%";
/// Rings and upright bars hold no line of text along them.
constexpr float LEAST_BAR_ASPECT = 2;
constexpr float ROUNDING = 1;

void findBars(zel::Widget& widget, std::vector<Ptr<zel::ProgressBar>>& bars) {
    if (!widget.isVisible()) return;
    if (const auto bar = Ptr(&widget).as<zel::ProgressBar>();
        bar && bar->getSize().width >= LEAST_BAR_ASPECT * bar->getSize().height)
        bars.push_back(bar);
    for (const auto child : widget.getWidgets()) findBars(*child, bars);
}

/// The labels whose middle lies on the bar: its count, in it or laid over it.
void findCountsOn(zel::Widget& widget, const engine::Rect& bar, std::vector<Ptr<zel::Label>>& counts) {
    if (!widget.isVisible()) return;
    // A button or a stamp on a bar, such as a chest at one of its steps, is no count of it.
    const bool isText = widget.getType() == zel::Label::TYPE || widget.getType() == zel::RichLabel::TYPE;
    const auto label = isText ? Ptr(&widget).as<zel::Label>() : nullptr;
    if (label && label->getBackground().empty() && bar.contains(widget.getDerivedRect().center()))
        counts.push_back(label);
    for (const auto child : widget.getWidgets()) findCountsOn(*child, bar, counts);
}

class BarCounts : public InWorld {};

TEST_F(BarCounts, EveryCountOverABarStandsInsideItsFill) {
    if (!PictureLook::READS_PIXELS) GTEST_SKIP() << "the frame's pixels are not read under the leak checker";
    std::vector<std::string> overflowing;
    int measured = 0;
    for (const std::string& name : game().ui().getViewNames()) {
        const auto view = openAlone(name);
        takeErrors();
        if (!view) continue;
        std::vector<Ptr<zel::ProgressBar>> bars;
        findBars(*view->getRootWidget(), bars);
        for (const auto& bar : bars) {
            const engine::Rect frame = bar->getDerivedRect();
            const engine::Rect fill = zel::shrunk(frame, bar->getBox().padding);
            std::vector<Ptr<zel::Label>> counts;
            findCountsOn(*view->getRootWidget(), frame, counts);
            for (const auto& count : counts) {
                count->setText(std::string(WIDE_COUNT));
                step();
                const engine::Rect drawn = PictureLook::drawnArea(game().director(), *count);
                if (drawn.isEmpty()) continue;
                ++measured;
                // A pixel's rounding either way.
                if (drawn.y < fill.y - ROUNDING || drawn.top() > fill.top() + ROUNDING)
                    overflowing.push_back(fmt::format("{} {}: {:.1f}..{:.1f} on a fill of {:.1f}..{:.1f}", name,
                                                      count->getPath(), drawn.y, drawn.top(), fill.y, fill.top()));
            }
        }
    }
    EXPECT_THAT(overflowing, testing::IsEmpty());
    EXPECT_GT(measured, 10) << "so few counts on bars that the search must be wrong";
}

}  // namespace
