/*
 * Shows skill entries as a scrolling list of groups and keeps widgets just for the groups in view.
 * `create` must run first, then `resetPagedLayoutData` picks the category and lays out the slots.
 * The list's enter event makes or reuses a group widget, whose cells follow at once or in steps
 * from `onUpdate`; the leave event returns cells and group to their pools. Cells are found again
 * by a name built from the skill id, and carry as parameters the entry that a touch reports.
 */
#include "zelgame/pet/view/manual/SkillGrid.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "core/utils/Color.h"
#include "layout/SkillGroupGrade.h"
#include "layout/SkillGroupUse.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/pet_cfg.h"
#include "schema/skill.h"
#include "zelgame/bag/model/constData/BagDefine.h"

namespace {

using SkillGridRules::GridKind;

constexpr double STEP_SECONDS = 0.032;
/// How far a finger may move and still tap a cell.
constexpr float TAP_SLOP = 15;
constexpr int LIST_ORDER = 110;
// Taken off the height of the cell area, which stays centred on the content, so 7 remain free
// above and 7 below.
constexpr float CELL_AREA_INSET = 14;
constexpr float FRAME_WIDTH = 896;
// The header offsets are added to the content height: with a content of 200 the owned count and
// the title sit at y 215, the grade at 211.
constexpr float HEADER_Y = 15;
constexpr float GRADE_HEADER_Y = 11;
// Indexed by the use group minus 1, so the order must follow the group ids 1 to 3.
constexpr const char* USE_TITLES[] = {"综合技能", "防御技能", "攻击技能"};

std::string groupName(int group) {
    return fmt::format("pagedLayout{}", group);
}

// Cells are looked up by this name, so one group's area may hold a single cell per skill id.
std::string cellName(int skillId) {
    return fmt::format("wtSkill{}", skillId);
}

// Writes the centre to the box as well as to the widget, so both agree when the layout runs again.
void placeAt(zel::Widget& widget, engine::Vec2 centre) {
    widget.editBox().floats = true;
    widget.editBox().position = centre;
    widget.setPosition(centre);
}

// Hands out the widget that has waited longest and makes a new one only when the pool is empty. A
// reused widget still has the name of its last use, so the callers rename it.
Shared<zel::Widget> takeFrom(std::vector<Shared<zel::Widget>>& pool, std::string_view layoutFile) {
    if (pool.empty()) return zel::Widget::createFromLayout(layoutFile);
    auto widget = pool.front();
    pool.erase(pool.begin());
    return widget;
}

}  // namespace

SkillGrid::SkillGrid(SkillGridOptions options) : _options(std::move(options)) {}

std::vector<int> SkillGrid::groupsOf(int category) {
    if (category == BY_USE) return {BagDefine::PetSkillItemQuality.begin(), BagDefine::PetSkillItemQuality.end()};
    return {BagDefine::PetTalentItemQuality.begin(), BagDefine::PetTalentItemQuality.end()};
}

int SkillGrid::groupOf(int category, const SkillManualEntry& entry) {
    if (category == BY_USE) {
        const auto skill = ConfigManager::getSkill(entry.skillId);
        return skill ? skill->func_type : 0;
    }
    const auto owner = ConfigManager::getPetCfg(entry.tid);
    return owner ? owner->color : 0;
}

// Reads `_category`, so that must be set before a group is asked for. The result may be null as
// well as empty, and callers treat null as no entries.
Ptr<const PetTalentBooks::Skills> SkillGrid::entriesOf(int group) const {
    return _options.entries(_category, group);
}

std::optional<SkillManualEntry> SkillGrid::firstOf(int group) const {
    const auto entries = entriesOf(group);
    if (!entries || entries->empty()) return std::nullopt;
    return entries->front();
}

void SkillGrid::create(Ptr<zel::Widget> middle, Ptr<zel::Widget> placeholder) {
    const auto list = zel::Widget::create(zel::PagedLayout::TYPE).as<zel::PagedLayout>();
    list->setName("pagedLayout");
    list->editBox() = placeholder->getBox();
    list->setOrder(LIST_ORDER);
    list->setScrollBarVisible(false);
    list->setPointsToMoreBelow(true);
    middle->addChild(list);
    // The middle widget takes the list as its child while the grid keeps a weak pointer, which is
    // why `release` tests it first.
    _list = list.get();
    list->subscribeEvent(zel::ItemEnter,
                         {this, [this](const zel::AreaEvent& area) { onPagedLayoutItemAddHandler(area); }});
    list->subscribeEvent(zel::ItemLeave,
                         {this, [this](const zel::AreaEvent& area) { onPagedLayoutItemRemoveHandler(area); }});
}

void SkillGrid::resetPagedLayoutData(int category) {
    const auto list = _list.get();
    list->clearAllItems();
    list->updateInnerSize();
    // Has to precede the loops, because `entriesOf` looks the groups up in this category.
    _category = category;
    _groupPositions.clear();
    // Positions count from the bottom while the groups are listed from the top, so the full height
    // must be known first. Slots of 300, 200 and 100 give an inner height of 600 and the positions
    // 300, 100 and 0.
    float inner = 0;
    for (const int group : groupsOf(category)) {
        const auto entries = entriesOf(group);
        inner += SkillGridRules::slotHeight(entries ? countOf(*entries) : 0, _options.kind);
    }
    float above = 0;
    for (const int group : groupsOf(category)) {
        const auto entries = entriesOf(group);
        const float slot = SkillGridRules::slotHeight(entries ? countOf(*entries) : 0, _options.kind);
        above += slot;
        _groupPositions[group] = inner - above;
        list->addItem(group, {0, inner - above}, {SkillGridRules::GROUP_WIDTH, slot});
    }
    list->updateInnerSize();
}

// An entry that is not found counts as position 1, and a group without a recorded position as
// standing at 0. The target is worked out from the recorded positions and the inner size, so the
// list must have been built for the category before.
void SkillGrid::scrollTo(const SkillManualEntry& entry) {
    const auto list = _list.get();
    const int group = groupOf(_category, entry);
    const auto entries = entriesOf(group);
    // Without entries the iterator is a mere placeholder, neither compared nor dereferenced, since
    // `entries` is tested first below.
    const auto found = entries ? std::ranges::find(*entries, entry.skillId, &SkillManualEntry::skillId)
                               : PetTalentBooks::Skills::const_iterator();
    const int position = entries && found != entries->end() ? static_cast<int>(found - entries->begin()) + 1 : 1;
    const float cellY = SkillGridRules::cellOffset(position, entries ? countOf(*entries) : 0).y;
    const auto at = _groupPositions.find(group);
    const float groupPosition = at == _groupPositions.end() ? 0 : at->second;
    const float inner = list->getInnerSize().height;
    list->jumpToPositionVertical(SkillGridRules::scrollTarget(inner, groupPosition, cellY, list->getViewLength()));
}

void SkillGrid::scrollToTop() {
    _list.get()->jumpToTop();
}

// The group is sized before its cells are made, because `createSkillItem` places them by the
// height of the cell area. In gradual mode no cell is made here; `onUpdate` adds them.
void SkillGrid::onPagedLayoutItemAddHandler(const zel::AreaEvent& area) {
    const auto widget = allocListItem(area.id);
    widget->setVisible(true);
    sizeGroup(*widget, area.id);
    refreshItem(*widget, area.id);
    _list.get()->placeItem(widget, area);
    if (!_options.isGradual) createSkillItem(area.id, creatablePositions(area.id));
}

// A group whose widget is still alive gets that one back, so a repeated enter event makes no
// second. The two categories use different layouts and therefore separate pools.
Ptr<zel::Widget> SkillGrid::allocListItem(int group) {
    if (const auto found = _groups.find(group); found != _groups.end() && found->second) return found->second.get();
    const bool isUse = _category == BY_USE;
    auto widget = takeFrom(isUse ? _facilityItemList : _pagedLayoutitemList,
                           isUse ? layout::SkillGroupUse::FILENAME : layout::SkillGroupGrade::FILENAME);
    widget->setName(groupName(group));
    _list.get()->getInnerContainer()->addChild(widget);
    _groups[group] = widget.get();
    return widget.get();
}

// Children are placed by their centres. A content of 200 gives a background centred at y 100 and a
// cell area 186 high around the same centre, while the frame also takes in the header, so its
// height and centre come from the sum.
void SkillGrid::sizeGroup(zel::Widget& widget, int group) const {
    const auto entries = entriesOf(group);
    const float content = SkillGridRules::getItemContentHeight(entries ? countOf(*entries) : 0, _options.kind);
    const auto background = widget.getChild("imgBg1");
    background->setSize({SkillGridRules::GROUP_WIDTH, content});
    placeAt(*background, {SkillGridRules::GROUP_WIDTH / 2, content / 2});
    const auto frame = widget.getChild("pgvItemView");
    frame->setSize({FRAME_WIDTH, content + SkillGridRules::GROUP_HEADER});
    placeAt(*frame, {SkillGridRules::GROUP_WIDTH / 2, (content + SkillGridRules::GROUP_HEADER) / 2});
    const auto cells = widget.getChild("wtTalentItems");
    cells->setSize({FRAME_WIDTH, content - CELL_AREA_INSET});
    placeAt(*cells, {SkillGridRules::GROUP_WIDTH / 2, content / 2});
    const auto owned = widget.getChild("labOwn");
    owned->editBox().position = engine::Vec2{owned->getBox().position.value_or(engine::Vec2{}).x, content + HEADER_Y};
    // The layouts by use and by grade have different headers, so both are tried; the one that
    // exists moves in y and keeps its x.
    if (const auto title = widget.getChild("wtTitle"))
        title->editBox().position =
            engine::Vec2{title->getBox().position.value_or(engine::Vec2{}).x, content + HEADER_Y};
    if (const auto grade = widget.getChild("wt1"))
        grade->editBox().position =
            engine::Vec2{grade->getBox().position.value_or(engine::Vec2{}).x, content + GRADE_HEADER_Y};
    widget.requestLayout();
}

void SkillGrid::refreshItem(zel::Widget& widget, int group) const {
    const auto entries = entriesOf(group);
    const int total = entries ? countOf(*entries) : 0;
    const int owned = entries
                          ? static_cast<int>(std::ranges::count_if(
                                *entries, [this](const SkillManualEntry& entry) { return _options.isOwned(entry); }))
                          : 0;
    widget.getChild<zel::Label>("labOwn")->setText(fmt::format("{}/{}", owned, total));
    if (_category == BY_USE) {
        const layout::SkillGroupUse use{&widget};
        use.wtTitle.labQual1->setText(USE_TITLES[std::clamp(group, 1, 3) - 1]);
        return;
    }
    const layout::SkillGroupGrade grade{&widget};
    grade.wt1.imgGrade->setState(std::clamp(group, 1, 5) - 1);
    const Ptr<zel::Widget> bars[] = {grade.wt1.wtGreen, grade.wt1.wtBlue, grade.wt1.wtPurple, grade.wt1.wtOrange,
                                     grade.wt1.wtRed};
    // Colours count from 1 in the order of the bars. Group 3 shows the third bar with the value 3,
    // while the grade picture above takes state 2; a group outside 1 to 5 shows no bar.
    for (int colour = 1; const auto& bar : bars) {
        bar->setVisible(colour == group);
        bar->getChild<zel::StarBar>("spbStar")->setValue(colour);
        ++colour;
    }
}

// Null while the group is out of view or its widget is gone, which callers test before they touch
// cells.
Ptr<zel::Widget> SkillGrid::cellArea(int group) const {
    const auto found = _groups.find(group);
    return found == _groups.end() || !found->second ? nullptr : found->second.get()->getChild("wtTalentItems");
}

void SkillGrid::onPagedLayoutItemRemoveHandler(const zel::AreaEvent& area) {
    const auto found = _groups.find(area.id);
    if (found == _groups.end()) return;
    // Read before the erase, which invalidates the iterator and makes the group count as out of
    // view.
    const auto widget = found->second.get();
    _groups.erase(found);
    if (!widget) return;
    // A copy, since freeing a cell takes it out of the list.
    const std::vector<Ptr<zel::Widget>> cells = widget->getChild("wtTalentItems")->getWidgets();
    // The cells leave first, so the group enters its pool empty. Left inside, they would pass for
    // cells of the next group, both in the lookup by name and in the count that `onUpdate` makes.
    for (const auto& cell : cells) freeItem(*cell);
    freeListItem(*widget);
}

void SkillGrid::freeItem(zel::Widget& cell) {
    _itemList.push_back(cell.detach());
}

void SkillGrid::freeListItem(zel::Widget& group) {
    // The widget itself tells its pool, so the answer also holds when the category has changed
    // since it was made.
    const bool isUse = group.getChild("wtTitle") != nullptr;
    (isUse ? _facilityItemList : _pagedLayoutitemList).push_back(group.detach());
}

Ptr<zel::Widget> SkillGrid::allocItem(int skillId, zel::Widget& area) {
    const bool isNew = _itemList.empty();
    auto cell = takeFrom(_itemList, layout::SkillCell::FILENAME);
    // A pooled cell keeps its subscriptions, so binding it again on reuse would report one touch
    // several times.
    if (isNew) bindTouch(*cell);
    cell->setName(cellName(skillId));
    area.addChild(cell);
    return cell.get();
}

void SkillGrid::onUpdate(double seconds) {
    _sinceStep += seconds;
    if (_sinceStep < STEP_SECONDS) return;
    // The remainder is dropped, so a slow frame brings one step and no burst. At 60 frames a
    // second two frames make about 0.033 s, so a step runs on every second frame.
    _sinceStep = 0;
    // Walks a copy, so that a group entering or leaving meanwhile cannot invalidate the loop.
    for (const auto& [group, widget] : std::map(_groups)) {
        const auto area = cellArea(group);
        if (!area) continue;
        const auto creatable = creatablePositions(group);
        std::vector<int> positions;
        // Cells already in the area count as progress. The indexes number the creatable positions
        // from 1, not the entries: with the positions 1, 2 and 4, index 3 means entry 4.
        for (const int index : SkillGridRules::creationStep(countOf(area->getWidgets()), countOf(creatable)))
            positions.push_back(nth(creatable, index));
        createSkillItem(group, positions);
    }
}

// The later of two entries of one skill gets no cell, so that the creation, which counts the others, ends.
std::vector<int> SkillGrid::creatablePositions(int group) const {
    std::vector<int> positions;
    const auto entries = entriesOf(group);
    if (!entries) return positions;
    std::set<int> seen;
    for (int position = 1; position <= countOf(*entries); ++position) {
        const SkillManualEntry& entry = nth(*entries, position);
        // Insertion fails for a skill already seen: the skills 7, 8, 7, 9 give the positions 1, 2
        // and 4.
        if (seen.insert(entry.skillId).second) {
            positions.push_back(position);
        } else {
            log_warn("pet {} repeats the skill {} of group {}; it gets no cell", entry.tid, entry.skillId, group);
        }
    }
    return positions;
}

void SkillGrid::createSkillItem(int group, const std::vector<int>& positions) {
    const auto area = cellArea(group);
    const auto entries = entriesOf(group);
    if (!area || !entries) return;
    for (const int position : positions) {
        const SkillManualEntry& entry = nth(*entries, position);
        // A skill that has its cell keeps it, so a repeated call adds nothing.
        if (area->getChild(cellName(entry.skillId))) continue;
        const auto cell = allocItem(entry.skillId, *area);
        placeAt(*cell, SkillGridRules::cellCentre(position, area->getHeight(), _options.kind));
        cell->setVisible(true);
        initpgvItemViewItem(layout::SkillCell{cell}, entry, group, position);
    }
}

void SkillGrid::initpgvItemViewItem(const layout::SkillCell& cell, const SkillManualEntry& entry, int group,
                                    int index) {
    const auto skill = ConfigManager::getSkill(entry.skillId);
    if (!skill) return;
    cell.wtGift->setPictureName(fmt::format("icons/skills/{}.png", skill->icon));
    cell.spbQuality->setPictureName(fmt::format("img_petskillbox0{}.png", skill->color));
    cell.labGiftName->setText(skill->name);
    cell.labGiftName->setTextColor(
        Color::parseStr(BagDefine::TalentItemColorValue.at(std::clamp(skill->color, 1, 5) - 1)));
    cell.imgSelect->setVisible(_selected == entry.skillId);
    cell.wtSkillGrade.spb1->setValue(skill->color);
    _options.fillCell(cell, entry);
    // A touch reads these parameters when it happens, so a reused cell reports its present entry.
    // "color" holds the group id, which in the list by use is not a colour.
    cell->setIntParam("index", index);
    cell->setIntParam("skillId", entry.skillId);
    cell->setIntParam("color", group);
    cell->setIntParam("petTid", entry.tid);
}

// A touch that moves further than a tap leaves the cell unselected.
void SkillGrid::bindTouch(zel::Widget& cell) {
    // The handler is stored with the cell it refers to, so the weak pointer stops the cell from
    // keeping itself alive.
    const Weak<zel::Widget> touched = &cell;
    const auto select = [this, touched] {
        const auto widget = touched.get();
        if (!widget) return;
        const SkillManualEntry entry{.tid = static_cast<int>(widget->getIntParam("petTid")),
                                     .skillId = static_cast<int>(widget->getIntParam("skillId"))};
        _options.onTouched(static_cast<int>(widget->getIntParam("color")),
                           static_cast<int>(widget->getIntParam("index")), entry);
    };
    cell.subscribeEvent(zel::TouchBegan,
                        {this, [this](const zel::TouchEvent& touch) { _touch = {touch.location, false}; }});
    cell.subscribeEvent(zel::TouchMoved, {this, [this](const zel::TouchEvent& touch) {
                                              // Measured anew on each move, per axis and against
                                              // the start. From (100, 100) a move to (112, 90) is
                                              // a tap and one to (116, 100) is not; coming back
                                              // within 15 makes it a tap again.
                                              _touch.isTap = std::abs(touch.location.x - _touch.start.x) <= TAP_SLOP &&
                                                             std::abs(touch.location.y - _touch.start.y) <= TAP_SLOP;
                                          }});
    cell.subscribeEvent(zel::TouchEnded, {this, [select](const zel::TouchEvent&) { select(); }});
    cell.subscribeEvent(zel::TouchLeaved, {this, [this, select](const zel::TouchEvent&) {
                                               _touch.start.y = 0;
                                               // The exchange uses the tap up, so a second leave
                                               // event without a new move selects nothing.
                                               if (std::exchange(_touch.isTap, false)) select();
                                           }});
}

void SkillGrid::setSelected(std::optional<int> skillId) {
    // Kept for cells that are made or refilled later; the loop marks just those that exist now. An
    // empty value clears the marks.
    _selected = skillId;
    for (const auto& [group, widget] : _groups) {
        const auto area = cellArea(group);
        if (!area) continue;
        for (const auto& cell : area->getWidgets()) {
            cell->getChild("imgSelect")->setVisible(skillId && cell->getName() == cellName(*skillId));
        }
    }
}

Ptr<zel::Widget> SkillGrid::findCell(int group, int skillId) const {
    const auto area = cellArea(group);
    return area ? area->getChild(cellName(skillId)) : nullptr;
}

// Headers are refilled too, since the owned counts may have changed. Cells not made yet are passed
// over and get their contents on creation.
void SkillGrid::refreshTime() {
    for (const auto& [group, widget] : std::map(_groups)) {
        const auto entries = entriesOf(group);
        if (!entries) continue;
        if (widget) refreshItem(*widget.get(), group);
        for (int position = 1; position <= countOf(*entries); ++position) {
            const SkillManualEntry& entry = nth(*entries, position);
            if (const auto cell = findCell(group, entry.skillId))
                initpgvItemViewItem(layout::SkillCell{cell}, entry, group, position);
        }
    }
}

// Leaves the group's header as it is, so a change in the owned count shows only after
// `refreshTime`.
void SkillGrid::refreshTimeByTanlentId(int skillId) {
    for (const int group : groupsOf(_category)) {
        const auto entries = entriesOf(group);
        if (!entries) continue;
        const auto found = std::ranges::find(*entries, skillId, &SkillManualEntry::skillId);
        if (found == entries->end()) continue;
        if (const auto cell = findCell(group, skillId))
            initpgvItemViewItem(layout::SkillCell{cell}, *found, group, static_cast<int>(found - entries->begin()) + 1);
        return;
    }
}

void SkillGrid::release() {
    // The list is cleared before the pools, so that widgets it hands back on clearing are let go
    // as well.
    if (const auto list = _list.get()) {
        list->clearAllItems();
        list->updateInnerSize();
    }
    _groups.clear();
    _itemList.clear();
    _pagedLayoutitemList.clear();
    _facilityItemList.clear();
    _selected.reset();
}
