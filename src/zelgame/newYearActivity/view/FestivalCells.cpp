/*
 * Shows a reward in a holder widget, either as a normal item cell or, when the item table lacks
 * its template, as a placeholder picture with a count. Every show clears the holder first, so the
 * two kinds never overlap when a holder is reused.
 */
#include "zelgame/newYearActivity/view/FestivalCells.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "schema/item_data.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

namespace {

// The child's name is how a later call finds the placeholder again instead of adding a second one.
constexpr const char* PLACEHOLDER = "festivalUnknownItem";

void showPlaceholder(Ptr<zel::Widget> holder, const RewardRecord& reward, std::int64_t count) {
    Logger::logOnce(LL_WARN, fmt::format("a festival item of the unknown template {}", reward.tid));
    Ptr<zel::Widget> mark = holder->getDirectChild(PLACEHOLDER);
    if (!mark) {
        const auto made = zel::Widget::create("Picturebox");
        made->setName(PLACEHOLDER);
        holder->addChild(made);
        const auto label = zel::Widget::create("Label", "count");
        label->setName("count");
        made->addChild(label);
        mark = made.get();
    }
    // Needed for a reused placeholder, which clear has hidden.
    mark->setVisible(true);
    // A picture that no recipe makes shows as the marked placeholder.
    mark.as<zel::Picturebox>()->setPictureName(fmt::format("icons/items/{}.png", reward.tid));
    mark->getChild("count").as<zel::Label>()->setText(std::to_string(count));
}

}  // namespace

namespace FestivalCells {

// Hides the placeholder and leaves it in the holder for the next unknown item.
void clear(Ptr<zel::Widget> holder) {
    PropItem::clear(holder);
    if (const auto mark = holder->getDirectChild(PLACEHOLDER)) mark->setVisible(false);
}

void show(Ptr<zel::Widget> holder, const RewardRecord& reward, const FestivalCellOptions& options) {
    clear(holder);
    // A count in the options wins over the reward's own number, and a negative result becomes 0.
    const std::int64_t count = std::max<std::int64_t>(options.count.value_or(reward.num), 0);
    // Leaves before the options for tips and the claimed state are used, so a placeholder shows
    // neither.
    if (!conf(table::item_data).find(reward.tid)) return showPlaceholder(holder, reward, count);
    const auto item = PropsController::createPropsVo(
        {.itemTid = reward.tid, .cnt = count, .isBind = reward.bind, .expTime = reward.deadline});
    PropItem::createItem(holder, item, {.notTips = options.notTips}).setAwardGetState(options.isClaimed);
}

}  // namespace FestivalCells
