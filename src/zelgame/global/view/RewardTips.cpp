/*
 * Shows a list of received rewards and lets the player confirm them. `show` opens the window
 * through the `UIManager` and passes the list to `onShow`, which sets up the nodes once, restarts
 * the timer, writes the heading and then fills either the fixed slots or the scrolling row. The
 * confirm button starts hidden and a timer brings it in afterwards. One window can be filled
 * repeatedly, so each filling sets visibility anew and works out places from the skin, not from
 * where the nodes stand.
 */
#include "zelgame/global/view/RewardTips.h"

#include <algorithm>
#include <utility>

#include "core/base/Stage.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Events.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/olderUI.h"
#include "zelgame/global/view/ItemGrid.h"
#include "zelgame/global/view/OlderNodes.h"

namespace older {
namespace {

constexpr std::string_view LIST = "gezi";
constexpr std::string_view LIST_ITEM = "gezi1";
constexpr std::string_view COUNT = "sl";
constexpr std::string_view CONFIRM = "confirm";
constexpr float CONFIRM_START_SCALE = 0.2F;
constexpr float CONFIRM_PEAK_SCALE = 1.1F;
constexpr double CONFIRM_GROW_SECONDS = 0.15;
constexpr double CONFIRM_SETTLE_SECONDS = 0.2;

// Slots count from 1, so the names run from "dj1" to "dj4".
std::string slotName(int slot) {
    return "dj" + std::to_string(slot);
}

/// The count keeps its lower right corner where the skin puts it.
void setCount(Object& holder, std::int64_t count) {
    const auto label = dynamic_cast<Control*>(holder.getChild(COUNT).get());
    if (!label) return;
    label->setString(std::to_string(count));
    // Has to follow the text change, as the size comes from the new text. With the anchor at the
    // lower right, a longer number grows to the left.
    label->getWidget()->useNaturalSize();
}

/// An item cell whose touch opens the item's tip.
void showItemIn(Ptr<Object> cell, int id) {
    if (!cell) return;
    ItemGrid::bind(*cell, true, false).setIcon(id);
}

}  // namespace

Shared<WindowPanel> RewardTipsPanel::make() {
    const auto made = makeShared<RewardTipsPanel>(readSkin(NAME), std::vector<std::string>{"ui/plist/olderUI.plist"});
    made->build();
    return made;
}

Ptr<RewardTipsPanel> RewardTipsPanel::show(const std::vector<RewardEntry>& list) {
    // Returns before anything is opened, so an empty list never leaves an empty window on the
    // screen.
    if (list.empty()) return nullptr;
    UIManager& manager = UIManager::get();
    const auto current = manager.getCurrentUI();
    const auto opened = current ? manager.addChildUI(NAME, current) : manager.addUI(NAME);
    // The cast also gives null when nothing was opened, and the caller then gets an empty pointer.
    const auto window = dynamic_cast<RewardTipsPanel*>(opened.get());
    if (window) window->onShow(list);
    return window;
}

void RewardTipsPanel::showTen(const std::vector<RewardEntry>& data) {
    log_info("no ten-draw result window to show {} rewards in", data.size());
}

void RewardTipsPanel::clear(RewardTipsPanel& window) {
    // Stops the timer first, so that a confirm button still waiting to pop in does not do so on a
    // removed window.
    window.closeTimer();
    UIManager::get().removeUI(window);
}

void RewardTipsPanel::prepare() {
    // Guards against a second click handler on the confirm button when the window is filled again.
    if (_isPrepared) return;
    _isPrepared = true;
    const Stage& stage = Stage::get();
    setContentSize({stage.width, stage.height});
    for (const std::string_view name : {"fjfj", "wcmz"}) {
        // Anchors each heading at the middle of its lower edge, so that texts of different length
        // stay centred.
        if (const auto heading = findChild(name)) heading->setAnchorPointInplace(0.5F, 0);
    }
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const auto holder = findChild(slotName(slot));
        // The anchor must be at the lower right before `setCount` resizes the label.
        if (const auto count = holder ? holder->getChild(COUNT) : nullptr) count->setAnchorPointInplace(1, 0);
    }
    if (const auto confirm = getChildAs<Control>(CONFIRM)) {
        confirm->getWidget()->subscribeEvent(zel::Clicked, {this, [this] { close(); }});
    }
}

void RewardTipsPanel::onShow(const std::vector<RewardEntry>& list) {
    if (list.empty()) return;
    prepare();
    if (const auto confirm = findChild(CONFIRM)) confirm->setVisible(false);
    // A second filling within the delay would otherwise leave the first pop-in pending beside the
    // new one.
    closeTimer();
    openTimer();
    showHeading(list);
    // Four rewards still fit the slots; a fifth moves them all to the row.
    if (static_cast<int>(list.size()) <= SLOT_COUNT) {
        showInSlots(list);
    } else {
        showInList(list);
    }
    addTimer({this, [this] { popConfirmIn(); }}, CONFIRM_DELAY, 1);
}

// Reads the first entry, so the list must not be empty; `onShow` has checked that.
void RewardTipsPanel::showHeading(const std::vector<RewardEntry>& list) {
    if (const auto title = getChildAs<Control>("fjfj")) {
        title->setString(list.front().title);
    }
    if (const auto heading = getChildAs<Control>("wcmz")) {
        heading->setString(lang(text::OlderRewardHeading));
    }
}

void RewardTipsPanel::showInSlots(const std::vector<RewardEntry>& list) {
    if (const auto row = findChild(LIST)) row->setVisible(false);
    const int count = static_cast<int>(list.size());
    // Keeps the group centred: 2 rewards leave 2 slots empty and move right by 43 * 2 = 86, while
    // 4 rewards do not move.
    const float shift = SLOT_SHIFT * static_cast<float>(SLOT_COUNT - count);
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const auto holder = getChildAs<Control>(slotName(slot));
        if (!holder) continue;
        // Set both ways, because an earlier filling may have hidden this slot or shown more of
        // them.
        holder->setVisible(slot <= count);
        if (slot > count) continue;
        const RewardEntry& entry = list.at(slot - 1);
        setCount(*holder, entry.num);
        showItemIn(holder->getChild("herobg"), entry.id);
        const SkinRecord& skin = holder->getSkin();
        // Starts from the skin's corner, so repeated fillings do not add up their shifts. The
        // anchor's share turns the corner into the point that `setPosition` takes: corner 100,
        // shift 86, width 80 and anchor 0.5 give 226.
        holder->setPosition(skin.x + shift + skin.anchor.x * skin.width, skin.y + skin.anchor.y * skin.height);
    }
}

void RewardTipsPanel::showInList(const std::vector<RewardEntry>& list) {
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        if (const auto holder = findChild(slotName(slot))) holder->setVisible(false);
    }
    const auto row = getChildAs<Control>(LIST);
    const auto pattern = getChildAs<Control>(LIST_ITEM);
    if (!row || !pattern) return;
    row->setVisible(true);
    const auto items = row->getWidget().as<zel::ListView>();
    items->setBackground({});
    items->setDirection(zel::ScrollDirection::Horizontal);
    // Takes the earlier items out of the view and empties `_listItems` in one go; the exchanged
    // vector keeps the controls alive until the loop ends.
    for (const auto& item : std::exchange(_listItems, {})) items->removeItem(item->getWidget());
    const SkinList& skin = getSkinList();
    const int patternIndex = positionOf(skin, LIST_ITEM);
    for (const RewardEntry& entry : list) {
        const auto item = makeShared<Control>(pattern->getSkin());
        item->createChildren(skin, patternIndex);
        item->setVisible(true);
        if (const auto count = item->getChild(COUNT)) count->setAnchorPointInplace(1, 0);
        setCount(*item, entry.num);
        showItemIn(item->getChild("headBG"), entry.id);
        items->addItem(item->getWidget());
        // The view is handed only the widget, so the control itself is kept here, where
        // `getItemByNum` also finds it.
        _listItems.push_back(item);
    }
    fitRow(*row, static_cast<int>(list.size()));
}

void RewardTipsPanel::fitRow(Control& row, int count) {
    // A short row is as wide as its items, and stays centred where the skin puts the row.
    const SkinRecord& skin = row.getSkin();
    const auto items = row.getWidget().as<zel::ListView>();
    // Not checked for null: `showInList` has already found the pattern before it calls this.
    const float itemWidth = getChildAs<Control>(LIST_ITEM)->getSkin().width;
    const float gap = items->getBox().gap.x;
    // The last item has no gap after it. Items 80 wide with a gap of 10 make 5 * 90 - 10 = 440; in
    // a skin row 600 wide the left edge then moves in by 80. Ten items would need 890, so the row
    // stays at 600 and scrolls.
    const float width = std::min(skin.width, static_cast<float>(count) * (itemWidth + gap) - gap);
    const float left = skin.x + (skin.width - width) / 2;
    row.setContentSize({width, skin.height});
    row.setPosition(left + skin.anchor.x * width, skin.y + skin.anchor.y * skin.height);
}

void RewardTipsPanel::popConfirmIn() {
    const auto confirm = findChild(CONFIRM);
    if (!confirm) return;
    using namespace engine::action;
    // With the anchor in the middle the button grows evenly to all sides.
    confirm->setAnchorPointInplace(0.5F, 0.5F);
    // Scaled down before it becomes visible, so it does not flash at full size.
    confirm->setScale(CONFIRM_START_SCALE);
    confirm->setVisible(true);
    // Overshoots and settles: from 0.2 to 1.1 in 0.15 seconds, then back to 1 in 0.2 seconds.
    confirm->runAction(sequence({scaleTo(CONFIRM_GROW_SECONDS, CONFIRM_PEAK_SCALE).eased(engine::easing::sineOut),
                                 scaleTo(CONFIRM_SETTLE_SECONDS, 1).eased(engine::easing::sineOut)}));
    // The older guide steps that would take this button as their target have no counterpart in the game.
}

Ptr<Control> RewardTipsPanel::getItemByNum(int position) const {
    if (position < 1 || position > static_cast<int>(_listItems.size())) return nullptr;
    return nth(_listItems, position).get();
}

engine::Vec2 RewardTipsPanel::getSlotCorner(int slot) const {
    const auto holder = findChild(slotName(slot));
    if (!holder) return {};
    const engine::Size size = holder->getContentSize();
    const engine::Vec2 anchor = holder->getAnchorPoint();
    // The position is that of the anchor, so its share of the size is taken off again: position
    // 226, width 80 and anchor 0.5 give 186. A missing slot gives the zero point.
    return holder->getPosition() - engine::Vec2{anchor.x * size.width, anchor.y * size.height};
}

}  // namespace older
