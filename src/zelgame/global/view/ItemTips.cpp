/*
 * Keeps one shared tip and refills it for whichever cell is touched. `show` builds the tip on
 * first use and reuses it afterwards; both ways end in `refresh`, which fills the texts and the
 * icon from the config tables, fits the height to the description and then places the tip. That
 * order matters, since the placement tests the fitted size against the room of the root widget.
 * Hiding only turns the tip invisible, while `clear` takes it off the scene and drops the shared
 * pointer, so that the next showing builds a new one.
 */
#include "zelgame/global/view/ItemTips.h"

#include <algorithm>

#include "core/base/PerRun.h"
#include "core/ui/UIDefine.h"
#include "core/utils/Lang.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"
#include "schema/item_data.h"
#include "schema/skill_group_config.h"
#include "schema/wine_item_config.h"
#include "texts/common.h"
#include "texts/olderUI.h"
#include "zelgame/global/view/ItemGrid.h"
#include "zelgame/global/view/OlderNodes.h"

namespace older {
namespace {

constexpr std::string_view ICON_CELL = "xem";
constexpr std::string_view SKILL_GROUP_PICTURE = "skillGroupIcon";
constexpr std::string_view DESCRIPTION = "sm";
constexpr std::string_view BACKGROUND = "bg";
/// Where the tip starts in the tips' band of the window order.
constexpr int TIP_ORDER = UIDefine::UI_ORDER_TIP;

// Null means that no tip is built. `show`, `instance` and `clear` all go through this one pointer,
// so they agree on which tip is the current one.
struct SharedTip : PerRun<SharedTip> {
    Shared<ItemTips> tip;
};

std::string skillIconOf(int icon) {
    return "icons/skills/" + std::to_string(icon) + ".png";
}

}  // namespace

Ptr<ItemTips> ItemTips::instance() {
    return SharedTip::get().tip.get();
}

Ptr<ItemTips> ItemTips::show(const TipCell& cell, engine::Vec2 point) {
    Shared<ItemTips>& tip = SharedTip::get().tip;
    if (tip) {
        refresh(*tip, cell, point);
        return tip.get();
    }
    tip = makeShared<ItemTips>(readSkin(SKIN), std::vector<std::string>{"ui/plist/olderUI.plist"});
    tip->build();
    zel::WidgetManager::get().getRootWidget()->addChild(tip->getNode(), TIP_ORDER);
    // Runs only when the tip is made, so the click on the background is subscribed once and not
    // again at each showing.
    tip->prepare();
    refresh(*tip, cell, point);
    return tip.get();
}

void ItemTips::hide() {
    if (const auto tip = instance()) tip->setVisible(false);
}

// The shared pointer goes last, because dropping it can destroy the tip that the reference names;
// the reference must not be used after that. A tip that is not the shared one is taken off its
// parent but leaves the pointer alone.
void ItemTips::clear(ItemTips& tip) {
    tip.closeTimer();
    tip.getNode()->removeFromParent();
    Shared<ItemTips>& shared = SharedTip::get().tip;
    if (shared.get() == &tip) shared = nullptr;
}

void ItemTips::prepare() {
    if (const auto cell = getChild(ICON_CELL)) ItemGrid::bind(*cell, false, false);
    if (const auto frame = findChild("txbk2")) frame->setVisible(false);
    if (const auto name = getChildAs<Control>("mz")) {
        name->getWidget().as<zel::Label>()->setFontSize(static_cast<float>(NAME_FONT_SIZE));
    }
    if (const auto description = getChildAs<Control>(DESCRIPTION)) {
        const SkinRecord& skin = description->getSkin();
        // Anchored by its upper left corner, so taller text extends downwards from a fixed top
        // edge. A label at y 20 with a height of 60 in the skin has its top pinned at 80.
        description->getWidget()->setAnchorPoint({0, 1});
        description->setPosition(skin.x, skin.y + skin.height);
    }
    // The background covers the whole tip.
    if (const auto background = getChildAs<Control>(BACKGROUND)) {
        background->getWidget()->setTouchEnabled(true);
        background->getWidget()->subscribeEvent(zel::Clicked, {this, [] { hide(); }});
    }
}

void ItemTips::refresh(ItemTips& tip, const TipCell& cell, engine::Vec2 point) {
    if (!cell._id) return;
    tip.getNode()->bringToFront();
    tip.setVisible(true);
    // The fit follows a successful fill only, and comes before `place`, which reads the tip's
    // size.
    if (tip.fill(*cell._id, cell._numId.value_or(0))) tip.fitDescription();
    tip.place(cell, point);
}

// Each axis is flipped on its own when the tip would pass the far edge of the room. In a room 800
// wide, a tip 300 wide at x 600 would end at 900; with a cell 80 wide its right edge goes to 680
// instead, so it covers 380 to 680. Upwards, the tip's top edge goes one cell height below the
// point.
void ItemTips::place(const TipCell& cell, engine::Vec2 point) {
    // The tip lives in the windows' own space, where the older layer's UI scale is already applied.
    const engine::Size room = zel::WidgetManager::get().getRootWidget()->getSize();
    const engine::Size own = getContentSize();
    engine::Vec2 anchor{0, 0};
    engine::Vec2 at = point;
    if (point.x + own.width > room.width) {
        anchor.x = 1;
        at.x = point.x + cell.size.width;
    }
    if (point.y + own.height > room.height) {
        anchor.y = 1;
        at.y = point.y - cell.size.height;
    }
    setAnchorPoint(anchor.x, anchor.y);
    setPosition(at.x, at.y);
}

// The position is where the anchor lies, so the anchor's share of the size is taken off: a
// position of 680 with anchor 1 and width 300 gives 380.
engine::Vec2 ItemTips::getCorner() const {
    const engine::Size own = getContentSize();
    const engine::Vec2 anchor = getAnchorPoint();
    return getPosition() - engine::Vec2{anchor.x * own.width, anchor.y * own.height};
}

// The order of the lookups decides for an id that several tables have: wine wins over item, and
// item over skill group. A wine takes its description from its own table but its name from the
// item table, and the name is empty when there is no such row. `_content` keeps its former value
// when nothing is found.
bool ItemTips::fill(int id, std::int64_t count) {
    if (const auto wine = ConfigManager::getWineItemConfig(id)) {
        const auto item = ConfigManager::getItemData(id);
        showItem(id, count, item ? item->name : std::string(), wine->desc);
        _content = TipContent::WINE;
        return true;
    }
    if (const auto item = ConfigManager::getItemData(id)) {
        showItem(id, count, item->name, item->itemdes);
        _content = TipContent::ITEM;
        return true;
    }
    if (ConfigManager::getSkillGroupConfig(id)) {
        showSkillGroup(id);
        _content = TipContent::SKILL_GROUP;
        return true;
    }
    return false;
}

void ItemTips::showItem(int id, std::int64_t count, const std::string& name, const std::string& description) {
    // The same cell serves items and skill groups, so a picture left by an earlier group has to go
    // first.
    removeSkillGroupIcon();
    const auto cell = getChild(ICON_CELL);
    if (const auto grid = cell ? ItemGrid::of(*cell) : nullptr) {
        grid->setIcon(id);
        grid->setCnt(count);
    }
    setText("mz", name);
    setText(DESCRIPTION, description);
    // Besides emptying the labels, `setText` turns them visible again, which undoes the hiding of
    // `lv` in `showSkillGroup`.
    for (const std::string_view label : {"lv", "boss", "je"}) setText(label, "");
}

void ItemTips::showSkillGroup(int id) {
    const auto group = ConfigManager::getSkillGroupConfig(id);
    const auto cell = getChild(ICON_CELL);
    if (!group || !cell) return;
    // Clears the item's icon and count, which would otherwise stay in the cell together with the
    // group's picture.
    if (const auto grid = ItemGrid::of(*cell)) grid->clearGrid();
    setSkillGroupIcon(*cell, group->icon);
    setText("mz", group->groupName);
    // The game has no heroes: no career has a name, and no hero holds the group to measure its attack on.
    setText(DESCRIPTION, lang(text::OlderSkillGroupCareer) + lang(text::NoneYet));
    if (const auto attack = findChild("lv")) attack->setVisible(false);
    for (const std::string_view label : {"boss", "je"}) setText(label, "");
}

void ItemTips::setSkillGroupIcon(Object& cell, int icon) {
    removeSkillGroupIcon();
    // Loaded synchronously, because the scale below is worked out from the picture's size at once.
    const auto picture = Sprite::create(std::string(SKILL_GROUP_PICTURE), skillIconOf(icon), true);
    if (!picture) return;
    const engine::Size size = picture->getContentSize();
    const float longest = std::max(size.width, size.height);
    // Scales by the longer side and keeps the proportions: 140 by 100 gets 0.5 and shows as 70 by
    // 50. A picture without a size keeps its scale, which avoids a division by zero.
    if (longest > 0) picture->setScale(SKILL_GROUP_ICON_SIZE / longest);
    picture->setAnchorPoint(0.5F, 0.5F);
    const engine::Size room = cell.getContentSize();
    picture->setPosition(room.width / 2, room.height / 2);
    cell.addOlderChild(picture);
}

void ItemTips::removeSkillGroupIcon() {
    if (const auto cell = getChild(ICON_CELL)) cell->removeChildByName(SKILL_GROUP_PICTURE);
}

void ItemTips::setText(std::string_view label, const std::string& text) {
    const auto control = getChildAs<Control>(label);
    if (!control) return;
    control->setVisible(true);
    control->setString(text);
}

// Everything is reckoned from the skin records and not from the current places, so fitting again
// for another text never adds to an earlier shift. With a tip 200 high and a description of 60 in
// the skin, text 100 high gives a tip of 240 and a rise of 40. Shorter text keeps the skin's
// height.
void ItemTips::fitDescription() {
    const auto description = getChildAs<Control>(DESCRIPTION);
    const auto background = getChildAs<Control>(BACKGROUND);
    if (!description || !background) return;
    const auto text = description->getWidget();
    const float width = description->getSkin().width;
    const float skinHeight = description->getSkin().height;
    text->useNaturalSize();
    // The width is set after the natural size, so that the height read next is that of the text at
    // the skin's width.
    text->setWidth(width);
    const float height = std::max(text->getHeight(), skinHeight);
    text->setSize({width, height});
    // The tip grows downwards with the text, keeping the icon and the name where they are.
    const SkinRecord& own = getSkinList().front();
    const float grown = own.height + height - skinHeight;
    const float rise = grown - own.height;
    setContentSize({own.width, grown});
    background->setContentSize({own.width, grown});
    background->setPosition(own.width / 2, grown / 2);
    for (const auto& child : getOlderChildren()) {
        if (child.get() == background.get()) continue;
        const auto control = dynamic_cast<Control*>(child.get());
        if (!control) continue;
        const SkinRecord& skin = control->getSkin();
        const engine::Vec2 anchor = control->getAnchorPoint();
        // The origin is at the bottom, so adding the rise keeps each control's distance from the
        // top edge. The skin gives the lower left corner, hence the anchor's share of the size.
        control->setPosition(skin.x + anchor.x * skin.width, skin.y + rise + anchor.y * skin.height);
    }
}

}  // namespace older
