/*
 * Shows the pet skills in a grid, the selected skill with its collection progress and reward, and
 * a summary on top with attribute sums and a chest for the total collected. Selections go through
 * selectTalent, which marks the grid and refills the panel from the model. Claims are sent through
 * PetController, and global events later bring the panel, the cells or the chest up to date.
 * onShow creates the grid, lays it out, scrolls and then selects, in that order. Updates run from
 * onShow until deactive, which stops them before it releases the grid.
 */
#include "zelgame/pet/view/manual/PetSkillManualView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/petManual.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/common/Spinning.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/manual/SkillGridRules.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using SkillGridRules::SkillClaim;

constexpr const char* MANUAL_TITLE = "img_skillbookbigtitle.png";
constexpr const char* CLOSED_BACKGROUND = "jpg/fullscreenBg.jpg";
constexpr const char* RETURN_NAME = "PetNatureView";
// sortBy falls back on these groups when the new order has no entry to take a group from.
constexpr int TOP_GRADE = 5;
constexpr int TOP_USE = 3;
// The panel has this many icons, named wtSkill1 to wtSkill7, however many copies a skill needs.
constexpr int COLLECTION_ICONS = 7;
constexpr int BAR_PERCENT = 100;
constexpr double LIGHT_TURN_SECONDS = 3;
constexpr int CHEST_EFFECT = 70036;
constexpr engine::Vec2 CHEST_EFFECT_OFFSET{5, -5};
constexpr const char* SHORT_COLOUR = "#fc1b1b";
constexpr auto CLAIMABLE_COLOUR = engine::Color::rgb(0, 211, 42);
// Each value is both the state of the chest's picture and the "state" parameter that
// onChestClicked switches on, so the numbers must match the layout's states.
constexpr int CHEST_LOCKED = 0, CHEST_READY = 1, CHEST_EMPTY = 2;
// The states of scAttribute: which page of sums is open under the two tabs.
constexpr int ELEMENTS = 0, SPECIALS = 1;
// The first number of rewards that needs the full preview: 3 rewards use the compact one, 4 the
// full one.
constexpr int COMPACT_REWARDS = 4;
constexpr const char* CLAIMED_ALREADY = "已经领取过该奖励!";
constexpr const char* ALL_CLAIMED = "该奖励已经全部领取!";

// Measures for the chest's reward preview. listY is the list's edge with the smaller y, and
// refreshWtGiftList adds half the list's height to it to get the centre.
struct PreviewSize {
    engine::Size background;
    engine::Size list;
    float listY;
};
constexpr PreviewSize COMPACT_PREVIEW{{312, 140}, {295, 85}, 133};
constexpr PreviewSize FULL_PREVIEW{{312, 260}, {295, 200}, 14};

PetModel& book() {
    return PetController::getModel();
}

// How many copies complete a skill. A pet row that says 3 gives 3, while a row with 0 or less, or
// no row, gives the common default. The progress bar divides by this result.
int neededCopies(int tid) {
    const auto owner = ConfigManager::getPetCfg(tid);
    return owner && owner->need_collect_num > 0 ? owner->need_collect_num : PetConst::CollectAllPetSkillNum;
}

// Weighs the highest copy count, the need, whether the reward was taken, and the skill's colour,
// which is 0 if the skill has no row. The result drives the cell's red point and the panel's
// button.
SkillClaim claimOf(const SkillManualEntry& entry) {
    const auto skill = ConfigManager::getSkill(entry.skillId);
    return SkillGridRules::skillClaim(book().getMaxSingleSkillCountBySkillId(entry.skillId), neededCopies(entry.tid),
                                      book().isSingleSkillStateBySkillId(entry.skillId), skill ? skill->color : 0);
}

// Maps colours 1 to 5 onto indexes 0 to 4. The clamp gives colour 0 the first entry and colour 6
// the last of the five instead of reading outside that range.
std::string colourOf(int color) {
    return std::string(BagDefine::TalentItemColorValue.at(std::clamp(color, 1, 5) - 1));
}

/// The skill at its top level; a top level of 0 counts as 1.
Shared<PetSkillVo> atTopLevel(int skillId) {
    auto skill = std::make_shared<PetSkillVo>(skillId);
    const auto row = ConfigManager::getSkill(skillId);
    // A skill without a row is also put at level 1.
    skill->setLevel(std::max(row ? row->max_lv : 1, 1));
    return skill;
}

// The value is not scaled: 12 of a type that counts as a percentage reads 12%, and 12 of another
// type reads 12.
std::string sumText(const PetSkillCollection::AttrSum& sum) {
    const std::string value = numberText(sum.value);
    return AttributeConsts::PercentShowAttr(sum.type) ? value + "%" : value;
}

}  // namespace

// Owned here means that the highest copy count is above 0, the same count that fillCell shows. The
// grid is set to be gradual, so it depends on the calls that onUpdate passes on.
PetSkillManualView::PetSkillManualView(const ViewContext& context)
    : PetSkillManualViewMaster(context, layout::PetSkillManual::FILENAME),
      _grid(
          {.kind = SkillGridRules::GridKind::Manual,
           .entries = [](int category,
                         int group) { return PetController::get().getPetSkillManualDataByColor(category, group); },
           .isOwned =
               [](const SkillManualEntry& entry) { return book().getMaxSingleSkillCountBySkillId(entry.skillId) > 0; },
           .fillCell = [this](const layout::SkillCell& cell, const SkillManualEntry& entry) { fillCell(cell, entry); },
           .onTouched = [this](int group, int index,
                               const SkillManualEntry& entry) { selectTalent(group, index, entry); },
           .isGradual = true}) {
    fitNotch(_ui.img81, _ui.btnHelp);
}

void PetSkillManualView::bindAllEvents() {
    bindEvent(_ui.wtSortByGrade.rbGrade, [this] { sortBy(SkillGrid::BY_GRADE); });
    bindEvent(_ui.wtSortByUse.rbUse, [this] { sortBy(SkillGrid::BY_USE); });
    bindEvent(_ui.sc1.wtSkillAttribute.scBtn.btnAction, &PetSkillManualView::onClaimClicked);
    bindEvent(_ui.sc1.wtSkillAttribute.scBtn.btnGetSkill, [this] {
        if (_selected) _getWay.show(_selected->tid);
    });
    bindEvent(_ui.wtTop.wtChest.wt2, &PetSkillManualView::onChestClicked);
    bindEvent(_ui.sc1.wtSkillAttribute.wtSkillPetOrigin, [this] {
        // The pet's row leads from the entry's tid to the item whose tip is shown. With nothing
        // selected or no row, the click has no effect.
        const auto owner = _selected ? ConfigManager::getPetCfg(_selected->tid) : nullptr;
        if (owner) TipController::get().showTipsWithEffectByItemid(owner->item_id);
    });
    bindEvent(_ui.btnHelp, [this] {
        TipController::get().showHelp(lang(text::SkillManualHelp), _ui.btnHelp->getDerivedPosition(),
                                      lang(text::HelpTitle));
    });
    bindEvent(_ui.wtTop.btnSkillSimulator, [] { PetController::get().openPetSkillManualSimulatorView(); });
    // Sets both tabs and the page from one number, so the lit tab and the visible sums cannot
    // differ. Both tab handlers hold their own copy of this function.
    const auto showSums = [this](int page) {
        _ui.wtTop.scTabElement->setSelected(page == ELEMENTS);
        _ui.wtTop.scTabSpcAttribute->setSelected(page == SPECIALS);
        _ui.wtTop.scAttribute->setState(page);
    };
    bindEvent(_ui.wtTop.scTabElement, [showSums] { showSums(ELEMENTS); });
    bindEvent(_ui.wtTop.scTabSpcAttribute, [showSums] { showSums(SPECIALS); });
    // Fills one item of the chest's preview after refreshWtGiftList has reset the box.
    bindEvent(_ui.wtGiftList.wtBox, zel::ItemAdd, [](const zel::ItemEvent& event) {
        // The award is looked up again for each item, by the tier that is current at that moment,
        // and not passed along from the reset.
        const int tier = book().getSkillAwardIndex();
        const auto row = ConfigManager::getPetSkillCollectRewardCfg(tier);
        const auto award = row ? ConfigManager::getAwardInfo(row->award_id) : nullptr;
        if (!award) return;
        event.item->setIntParam("tag", event.index);
        // An item may still hold the icon of an earlier filling, which would otherwise stay
        // beneath the new one.
        event.item->destroyAllChildren();
        // The item's index goes straight into the award's list, so the number given to the box's
        // reset must not exceed that list's size.
        PropItem::createRewardItem(event.item, award->index.at(event.index));
    });
}

void PetSkillManualView::addAllGlobalEventHandler() {
    // The event type is taken from the handler's parameter. This event may move the selection,
    // while the two below refresh only the chest or the cells and leave the selection alone.
    addGlobalEventHandler(&PetSkillManualView::onSingleCollected);
    addGlobalEventHandler<Event::PetAllSkillCollectRefresh>(&PetSkillManualView::initTopView);
    addGlobalEventHandler<Event::PetSkillCollectRefresh>([this] { _grid.refreshTime(); });
}

void PetSkillManualView::active(bool isByLink) {
    PetSkillManualViewMaster::active();
    // Kept for onShow, which registers RETURN_NAME only if the view was not opened by a link.
    _isByLink = isByLink;
    book().sortAllSkillManualData();
    _ui.img81->setVisible(false);
    setTitle(MANUAL_TITLE);
    _ui.wtGiftList->setVisible(false);
}

void PetSkillManualView::onShow() {
    PetSkillManualViewMaster::onShow();
    if (!_isByLink) book().addPetSkillUIName(RETURN_NAME);
    _ui.sc1.wtSkillAttribute.btn_close->setVisible(false);
    _ui.sc1->setState(0);
    _colorIndex = TOP_GRADE;
    // Chosen anew at each showing, so a reward that can be claimed by now comes first.
    _selected = firstChoice(SkillGrid::BY_GRADE);
    // Resetting the layout and scrolling below need a created grid, and deactive has released the
    // one from the last opening.
    if (!_grid.isCreated()) _grid.create(_ui.wtMiddle, _ui.wtMiddle.lvSortByGrade);
    markSortButtons(SkillGrid::BY_GRADE);
    _grid.resetPagedLayoutData(SkillGrid::BY_GRADE);
    // Scrolling comes after the reset because the entry's place depends on the new layout.
    if (_selected) _grid.scrollTo(*_selected);
    initRightView();
    initTopView();
    // From here on onUpdate passes the time to the grid, which needs it to fill gradually.
    enableUpdate(true);
    selectTalent(_colorIndex, 1, _selected);
}

void PetSkillManualView::deactive() {
    // Updates stop first, so that onUpdate no longer reaches the grid once it is released below.
    enableUpdate(false);
    _selected.reset();
    markSortButtons(SkillGrid::BY_GRADE);
    CharacterController::get().setBgImg(CLOSED_BACKGROUND);
    _grid.release();
    // Sent last, when the selection and the grid are already cleared, so listeners meet a closed
    // view.
    fireGlobalEvent(Event::PetSkillManualViewRefresh{});
}

void PetSkillManualView::onUpdate(double seconds) {
    _grid.onUpdate(seconds);
}

// A skill whose reward is waiting goes before the sort order. Only without one does the first
// entry of the first filled group count. onSingleCollected relies on this to move on to the next
// reward after a claim.
std::optional<SkillManualEntry> PetSkillManualView::firstChoice(int category) const {
    if (const auto waiting = PetController::get().getCanGetAwardSkillId(category)) return *waiting;
    for (const int group : SkillGrid::groupsOf(category)) {
        const auto entries = PetController::get().getPetSkillManualDataByColor(category, group);
        if (entries && !entries->empty()) return entries->front();
    }
    return std::nullopt;
}

// One comparison value sets both buttons, so they cannot both be lit.
void PetSkillManualView::markSortButtons(int category) {
    _ui.wtSortByGrade.rbGrade->setSelected(category == SkillGrid::BY_GRADE);
    _ui.wtSortByUse.rbUse->setSelected(category == SkillGrid::BY_USE);
}

void PetSkillManualView::sortBy(int category) {
    markSortButtons(category);
    _selected = firstChoice(category);
    // The group follows the entry that was found, since a waiting reward can lie in any group. The
    // top group serves only when there is no entry.
    _colorIndex =
        _selected ? SkillGrid::groupOf(category, *_selected) : (category == SkillGrid::BY_GRADE ? TOP_GRADE : TOP_USE);
    // The layout must be that of the new sort before the scrolling, or the entry would be sought
    // at its old place.
    _grid.resetPagedLayoutData(category);
    if (_selected) _grid.scrollTo(*_selected);
    selectTalent(_colorIndex, 1, _selected);
}

// Called for touches, sorts, openings and claims. It keeps _selected, the grid's highlight and the
// panel in step. A group or index below 1 becomes 1, and without an entry the highlight is cleared
// and the panel hidden.
void PetSkillManualView::selectTalent(int group, int index, const std::optional<SkillManualEntry>& entry) {
    _colorIndex = group > 0 ? group : 1;
    _selectedIndex = index > 0 ? index : 1;
    _selected = entry;
    _grid.setSelected(entry ? std::optional(entry->skillId) : std::nullopt);
    const auto& panel = _ui.sc1.wtSkillAttribute;
    panel->setVisible(static_cast<bool>(entry));
    if (!entry) return;
    panel.scBtn.btnAction->setIntParam("skillId", entry->skillId);
    panel.scBtn.btnAction->setIntParam("tid", entry->tid);
    panel.scBtn.btnGetSkill->setIntParam("skillId", entry->skillId);
    panel.scBtn.btnGetSkill->setIntParam("tid", entry->tid);
    initRightSkillDescView(*entry);
}

// With a need of 3, a count of 0 is grey and locked, 2 is in colour and reads 2/3, and 3 also gets
// the tag for a full set.
void PetSkillManualView::fillCell(const layout::SkillCell& cell, const SkillManualEntry& entry) const {
    const int count = book().getMaxSingleSkillCountBySkillId(entry.skillId);
    const int needed = neededCopies(entry.tid);
    cell.wtGift->setGrayEnabled(count == 0);
    cell.spbQuality->setGrayEnabled(count == 0);
    cell.imgLock->setVisible(count == 0);
    cell.labSkillCounts->setVisible(true);
    cell.labSkillCounts->setText(fmt::format("拥有:{}/{}", count, needed));
    cell.labLevelCounts->setVisible(false);
    cell.imgGetTag->setVisible(count >= needed);
    // The tag above depends on the count alone. The red point also takes into account whether the
    // reward was claimed, so the two can differ.
    cell.imgRedPoint->setVisible(claimOf(entry) == SkillClaim::Claimable);
    const auto skill = ConfigManager::getSkill(entry.skillId);
    // A label of 0, or a skill without a row, hides the tag. Label 2 picks img_petskilltag02.png.
    const int label = skill ? skill->skill_label : 0;
    cell.imgSkillTypeTag->setVisible(label > 0);
    if (label > 0) cell.imgSkillTypeTag->setPictureName(fmt::format("img_petskilltag0{}.png", label));
}

// ---- The selected skill.

void PetSkillManualView::initRightSkillDescView(const SkillManualEntry& entry) {
    const auto& panel = _ui.sc1.wtSkillAttribute;
    const auto skill = ConfigManager::getSkill(entry.skillId);
    const auto owner = ConfigManager::getPetCfg(entry.tid);
    // Both rows are needed, and the check comes before anything is changed. refreshscBtnState,
    // called below, uses the skill's row without a check of its own and relies on this one.
    if (!skill || !owner) return;
    panel.labSkillName->setText(skill->name);
    panel.labSkillName->setTextColor(Color::parseStr(colourOf(skill->color)));
    panel.wtSkillPetOrigin.petName->setText(owner->name);
    // The pet's name takes the colour of the skill, not one of the pet's own.
    UIUtil::setNameColorByStep(panel.wtSkillPetOrigin.petName, skill->color, NameColors::ExceptBag);
    panel.wtSkillPetOrigin->setIntParam("petTid", entry.tid);
    refreshLVGiftList(entry);
    // The preview shows the skill at its top level, whatever level the player has reached.
    SkillPanels::showSkill(panel.wtMaxPreView, *atTopLevel(entry.skillId));
    refreshscBtnState(entry);
}

void PetSkillManualView::refreshLVGiftList(const SkillManualEntry& entry) {
    const auto& list = _ui.sc1.wtSkillAttribute.lvgiftList;
    // Cleared before the lookups, so a pet without an award shows an empty list and not the gifts
    // of the skill selected before.
    list->clearItems();
    const auto owner = ConfigManager::getPetCfg(entry.tid);
    const auto award = owner ? ConfigManager::getAwardInfo(owner->collect_reward) : nullptr;
    if (!award) return;
    // The award belongs to the pet's row but is claimed per skill as a whole, so this one flag
    // marks all its gifts alike.
    const bool isClaimed = book().isSingleSkillStateBySkillId(entry.skillId);
    for (int position = 1; const RewardRecord& reward : award->index) {
        // Each gift gets its own copy of the list's template, named item1, item2 and so on in the
        // award's order.
        const auto item = list->getItemTemplate()->clone();
        item->setName(fmt::format("item{}", position++));
        list->addItem(item);
        const auto cell = PropItem::createItem(
            item->getChild("itemIcon"),
            PropsController::createPropsVo(
                {.itemTid = reward.tid, .cnt = reward.num, .isBind = reward.bind, .expTime = reward.deadline}));
        cell.setAwardGetState(isClaimed);
    }
}

// Shows the progress as text, icons and a bar, then picks the button. The skill must have a row,
// which the caller checks.
void PetSkillManualView::refreshscBtnState(const SkillManualEntry& entry) {
    const auto& collect = _ui.sc1.wtSkillAttribute.wtColloect;
    const auto skill = ConfigManager::getSkill(entry.skillId);
    const int count = book().getMaxSingleSkillCountBySkillId(entry.skillId);
    const int needed = neededCopies(entry.tid);
    collect.pbSkillBar.labProgress->setText(fmt::format("{}/{}", count, needed));
    for (int i = 1; i <= COLLECTION_ICONS; ++i) {
        const auto icon = collect->getChild(fmt::format("wtSkill{}", i));
        icon->getChild<zel::Picturebox>("icon")->setPictureName(fmt::format("icons/skills/{}.png", skill->icon));
        icon->getChild<zel::Picturebox>("frame")->setPictureName(fmt::format("img_petskillbox0{}.png", skill->color));
        // Icon i is in colour once the player has at least i copies: with a count of 3, icons 1 to
        // 3 are lit and 4 to 7 are grey.
        icon->setGrayEnabled(count < i);
    }
    // Past the need the bar shows more than its whole.
    collect.pbSkillBar->setAnimEnabled(false);
    // The cast keeps the fraction, since 2 / 4 in whole numbers would be 0 and not 50. A count of
    // 5 with a need of 4 gives 125 on a bar of 100.
    collect.pbSkillBar->setValue(static_cast<double>(count) / needed * BAR_PERCENT, BAR_PERCENT);
    // A whole number, so it multiplies before it divides: 2 of 3 gives 200 / 3 = 66.
    collect.pbSkillBar->setIntParam("percent", count * BAR_PERCENT / std::max(needed, 1));
    // The claim's value is used directly as the button's state, so the order of SkillClaim must
    // match the states in the layout.
    _ui.sc1.wtSkillAttribute.scBtn->setState(static_cast<int>(claimOf(entry)));
}

void PetSkillManualView::onClaimClicked() {
    if (!_selected) return;
    // A reward that was already taken is answered with a message and no request is sent. Otherwise
    // the panel stays as it is until onSingleCollected runs.
    if (book().isSingleSkillStateBySkillId(_selected->skillId))
        return TipController::get().showMsgOnNode(CLAIMED_ALREADY);
    PetController::get().reqGetPetSkillAwardInfo(_selected->tid, _selected->skillId);
}

// Moves on to whatever firstChoice now offers in the current sort, which is the next waiting
// reward if there is one. Selecting it also refills the panel. If no entry is left, the panel is
// hidden.
void PetSkillManualView::onSingleCollected(const Event::PetSingleSkillCollectRefresh& /*reply*/) {
    const int category = _grid.getCategory();
    _selected = firstChoice(category);
    if (!_selected) return selectTalent(0, 1, std::nullopt);
    _colorIndex = SkillGrid::groupOf(category, *_selected);
    _grid.scrollTo(*_selected);
    selectTalent(_colorIndex, 1, _selected);
}

// ---- The summary and the chest.

void PetSkillManualView::initRightView() {
    const auto fights = book().getSkillSumFight();
    _ui.wtTop.wtFightPowerPlayer.blabFightPower->setText(std::to_string(fights.player));
    _ui.wtTop.wtFightPower.blabFightPower->setText(std::to_string(fights.battlePets));
    // Labels and sums are paired by position alone: the first sum goes to attack, the second to
    // defense, the third to life. A change to the order here must be matched in
    // getAlreadyPetAttCount.
    const Ptr<zel::Label> labels[] = {_ui.wtTop.attack,
                                      _ui.wtTop.defense,
                                      _ui.wtTop.life,
                                      _ui.wtTop.scAttribute.wtSpcAttribute.hit,
                                      _ui.wtTop.scAttribute.wtSpcAttribute.damagebuff,
                                      _ui.wtTop.scAttribute.wtSpcAttribute.dodge,
                                      _ui.wtTop.scAttribute.wtSpcAttribute.critdamagederate,
                                      _ui.wtTop.scAttribute.wtSpcAttribute.crit,
                                      _ui.wtTop.scAttribute.wtSpcAttribute.toughness,
                                      _ui.wtTop.scAttribute.wtSpcAttribute.critdamage,
                                      _ui.wtTop.scAttribute.wtSpcAttribute.damagederate,
                                      _ui.wtTop.scAttribute.wtElement.labLightningDef,
                                      _ui.wtTop.scAttribute.wtElement.labLightningAtk,
                                      _ui.wtTop.scAttribute.wtElement.labPoisonAtk,
                                      _ui.wtTop.scAttribute.wtElement.labPoisonDef,
                                      _ui.wtTop.scAttribute.wtElement.labIceAtk,
                                      _ui.wtTop.scAttribute.wtElement.labIceDef,
                                      _ui.wtTop.scAttribute.wtElement.labFireAtk,
                                      _ui.wtTop.scAttribute.wtElement.labFireDef};
    const auto sums = book().getAlreadyPetAttCount();
    // Stops at the shorter of the two, so extra sums are left out and labels without a sum keep
    // their text.
    for (std::size_t i = 0; i < std::size(labels) && i < sums.size(); ++i) labels[i]->setText(sumText(sums[i]));
    // The tabs are put back to the elements page at each showing, together with the page itself.
    _ui.wtTop.scTabElement->setSelected(true);
    _ui.wtTop.scTabSpcAttribute->setSelected(false);
    _ui.wtTop.scAttribute->setState(ELEMENTS);
}

// Runs at each showing and again on the event for the whole collection, so it first takes the
// chest back to its plain look. Otherwise a second run would add another effect, and a chest that
// is no longer ready would keep its light.
void PetSkillManualView::initTopView() {
    const auto& chest = _ui.wtTop.wtChest;
    chest.labCollectNum->setTextColor(Color::parseStr(SHORT_COLOUR));
    chest.wt2.wtEffect->destroyAllChildren();
    stopSpinning(chest.wt2.imgLight);
    chest.wt2.imgLight->setVisible(false);
    const int tier = book().getSkillAwardIndex();
    // A negative tier, or one without a row, means that no chest is left to claim.
    const auto row = tier >= 0 ? ConfigManager::getPetSkillCollectRewardCfg(tier) : nullptr;
    const int total = book().getSkillManualAllSkillCount();
    if (!row) {
        chest.labCollectNum->setText(fmt::format("{}/{}", total, book().getAllPetSkillCount()));
        chest.labCollectNum->setVisible(false);
        chest.labChestState->setText(lang(text::ChestAllClaimed));
        chest.wt2.chest->setState(CHEST_EMPTY);
        // Stored on the widget for onChestClicked, which then answers with a message instead of a
        // preview or a request.
        chest.wt2->setIntParam("state", CHEST_EMPTY);
        return;
    }
    chest.labCollectNum->setVisible(true);
    chest.labCollectNum->setText(fmt::format("{}/{}", total, row->value));
    chest.labChestState->setText(lang(text::ChestCollectHint));
    // The tier's target is weighed together with the collected count, the manual's total and the
    // number of skills there are. The text above shows only the total against the target.
    const bool isReady =
        SkillGridRules::isTierClaimable(book().getAllGetSkillCount(), total, row->value, book().getAllPetSkillCount());
    chest.wt2.chest->setState(isReady ? CHEST_READY : CHEST_LOCKED);
    chest.wt2->setIntParam("state", isReady ? CHEST_READY : CHEST_LOCKED);
    // What follows is only for a chest that can be opened: the light, its turning, the effect and
    // the other text colour.
    if (!isReady) return;
    chest.wt2.imgLight->setVisible(true);
    chest.labCollectNum->setTextColor(CLAIMABLE_COLOUR);
    spinForever(chest.wt2.imgLight, LIGHT_TURN_SECONDS);
    UIUtil::addEffectRo(chest.wt2.wtEffect, CHEST_EFFECT, {.offset = CHEST_EFFECT_OFFSET});
}

// Acts on the state that initTopView stored, so a click matches the chest as it is drawn. A locked
// chest previews its rewards, a ready one requests them for the current tier.
void PetSkillManualView::onChestClicked() {
    switch (_ui.wtTop.wtChest.wt2->getIntParam("state")) {
        case CHEST_LOCKED: return refreshWtGiftList();
        case CHEST_READY: return PetController::get().reqPetSkillCollectAwardInfo(book().getSkillAwardIndex());
        default: TipController::get().showMsgOnNode(ALL_CLAIMED);
    }
}

void PetSkillManualView::refreshWtGiftList() {
    const auto row = ConfigManager::getPetSkillCollectRewardCfg(book().getSkillAwardIndex());
    const auto award = row ? ConfigManager::getAwardInfo(row->award_id) : nullptr;
    // Without a row or an award the preview is not opened.
    if (!award) return;
    const int rewards = countOf(award->index);
    const PreviewSize& size = rewards < COMPACT_REWARDS ? COMPACT_PREVIEW : FULL_PREVIEW;
    _ui.wtGiftList.imgBg->setSize(size.background);
    _ui.wtGiftList.wtBox->setSize(size.list);
    // The position is the list's centre. For the full preview that is x = 312 / 2 = 156 and y = 14
    // + 200 / 2 = 114.
    _ui.wtGiftList.wtBox->editBox().position =
        engine::Vec2{size.background.width / 2, size.listY + size.list.height / 2};
    _ui.wtGiftList->setSize(size.background);
    // Comes after the sizes are set. The items are then filled by the ItemAdd handler in
    // bindAllEvents, which reads the same award.
    _ui.wtGiftList.wtBox->reset(rewards);
    _ui.wtGiftList.wtBox->jumpToTop();
    showPropPanel(_ui.wtGiftList);
}
