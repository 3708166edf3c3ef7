/*
 * Lists the skills in a grid and shows the selected one in a panel at a trial level that the
 * player can raise, lower, type or reset. The entries come from PetController, while the trial
 * levels are kept in the pet model. Touches, sorting and opening lead to selectTalent, which moves
 * the grid's highlight and fills the panel. The level controls go through setLevel, which stores
 * the level first and then redraws the cell and the panel from the model. onShow must create the
 * grid before it resets the layout, and deactive releases it again.
 */
#include "zelgame/pet/view/manual/PetSkillManualSimulatorView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "schema/pet_cfg.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/petManual.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/manual/SkillGridRules.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr const char* SIMULATOR_TITLE = "img_skillbooksimulaortitle.png";
constexpr const char* SIMULATOR_CLOSED_BACKGROUND = "jpg/fullscreenBg.jpg";
constexpr const char* SIMULATOR_RETURN_NAME = "PetSkillManualView";
// The groups that a sort tries first: 5 by grade and 3 by use. firstOf turns to the other groups
// when that one has no entry.
constexpr int SIM_TOP_GRADE = 5;
constexpr int SIM_TOP_USE = 3;

// Trial levels are stored here and not in the view, so clearing the selection in deactive leaves
// them as they are.
PetModel& simBook() {
    return PetController::getModel();
}

// Colours start at 1 and the table at 0, so colour 3 reads index 2. The clamp keeps the index in 0
// to 4: colour 0 takes the first entry and colour 6 the fifth.
std::string simColourOf(int color) {
    return std::string(BagDefine::TalentItemColorValue.at(std::clamp(color, 1, 5) - 1));
}

}  // namespace

// The grid asks for its entries and reports touches through these callbacks. Two of them capture
// this, which holds because the grid is a member and goes with the view.
PetSkillManualSimulatorView::PetSkillManualSimulatorView(const ViewContext& context)
    : PetSkillManualViewMaster(context, layout::PetSkillManualSimulator::FILENAME),
      _grid(
          {.kind = SkillGridRules::GridKind::Simulator,
           .entries = [](int category,
                         int group) { return PetController::get().getPetSkillSimManualDataByColor(category, group); },
           .isOwned =
               [](const SkillManualEntry& entry) { return simBook().getAlreadyCountBySkillId(entry.skillId).have > 0; },
           .fillCell = [this](const layout::SkillCell& cell, const SkillManualEntry& entry) { fillCell(cell, entry); },
           .onTouched = [this](int group, int index,
                               const SkillManualEntry& entry) { selectTalent(group, index, entry); },
           .isGradual = false}) {
    fitNotch(_ui.imgTitle, _ui.btnHelp);
}

void PetSkillManualSimulatorView::bindAllEvents() {
    bindEvent(_ui.wtSimFilter.wtSimSortByGrade.rbGrade, [this] { sortBy(SkillGrid::BY_GRADE); });
    bindEvent(_ui.wtSimFilter.wtSimSortByUse.rbUse, [this] { sortBy(SkillGrid::BY_USE); });
    const auto& bottom = _ui.wtRight.wtBottom;
    // The buttons pass on the wished level unchecked, even one below 1 or above the maximum.
    // setLevel runs it through SkillGridRules::trialLevel with the skill's maximum before it is
    // stored.
    bindEvent(bottom.addbtn, [this] { setLevel(trialLevelOf(_selected->skillId) + 1); });
    bindEvent(bottom.reducebtn, [this] { setLevel(trialLevelOf(_selected->skillId) - 1); });
    bindEvent(bottom.upbtn, [this] {
        // A skill that has no simulator data counts as having a maximum of 1.
        const auto state = simBook().getSimulatorDataBySkillId(_selected->skillId);
        setLevel(state ? state->maxLevel : 1);
    });
    bindEvent(bottom.btnResetLevel, [this] { setLevel(1); });
    bindEvent(bottom.btnMyLevel, &PetSkillManualSimulatorView::onMyLevel);
    bindEvent(bottom.btnResetAll, &PetSkillManualSimulatorView::onResetAll);
    bindEvent(bottom.count, zel::TouchBegan, [this](const zel::TouchEvent&) { openNumberPad(); });
    bindEvent(_ui.wtRight.wtTop.btnSearch, [this] {
        if (_selected) _getWay.show(_selected->tid);
    });
    bindEvent(_ui.wtRight.wtTop.wtNameClicked, [this] {
        // The tip is that of the pet's item, so the pet's row is needed to get from the entry's
        // tid to an item id. Without a selection or a row the click does nothing.
        const auto owner = _selected ? ConfigManager::getPetCfg(_selected->tid) : nullptr;
        if (owner) TipController::get().showTipsWithEffectByItemid(owner->item_id);
    });
    bindEvent(_ui.btnHelp, [this] {
        TipController::get().showHelp(lang(text::SkillSimulatorHelp), _ui.btnHelp->getDerivedPosition(),
                                      lang(text::HelpTitle));
    });
}

void PetSkillManualSimulatorView::active() {
    PetSkillManualViewMaster::active();
    setTitle(SIMULATOR_TITLE);
}

void PetSkillManualSimulatorView::onShow() {
    PetSkillManualViewMaster::onShow();
    simBook().addPetSkillUIName(SIMULATOR_RETURN_NAME);
    markSortButtons(SkillGrid::BY_GRADE);
    _colorIndex = SIM_TOP_GRADE;
    // A selection that is still set is kept. deactive clears it, so after closing, the view starts
    // again at the first entry of the top grade.
    if (!_selected) _selected = firstOf(SkillGrid::BY_GRADE, SIM_TOP_GRADE);
    // deactive releases the grid, so it may have to be built again here. This must come before the
    // layout reset and the scrolling below.
    if (!_grid.isCreated()) _grid.create(_ui.wtMiddle, _ui.wtMiddle.lvSortByGrade);
    _grid.resetPagedLayoutData(SkillGrid::BY_GRADE);
    // The entry may come from another group than the top one. If grade 5 is empty and firstOf
    // found an entry of grade 4, the group to pass on is 4.
    if (_selected) _colorIndex = SkillGrid::groupOf(SkillGrid::BY_GRADE, *_selected);
    _grid.scrollToTop();
    // This comes last because it marks the entry in the grid, which must have its layout by then,
    // and fills the panel.
    selectTalent(_colorIndex, 1, _selected);
}

// Undoes what onShow set up: with no selection and no grid, the next opening picks an entry and
// builds the cells afresh.
void PetSkillManualSimulatorView::deactive() {
    _selected.reset();
    markSortButtons(SkillGrid::BY_GRADE);
    CharacterController::get().setBgImg(SIMULATOR_CLOSED_BACKGROUND);
    _grid.release();
}

// The first entry of the group; for a group without one, the first of the first group that has one.
std::optional<SkillManualEntry> PetSkillManualSimulatorView::firstOf(int category, int group) const {
    const auto entries = PetController::get().getPetSkillSimManualDataByColor(category, group);
    if (entries && !entries->empty()) return entries->front();
    // The order of groupsOf decides which entry is the substitute. A null list and an empty one
    // are both passed over.
    for (const int other : SkillGrid::groupsOf(category)) {
        const auto list = PetController::get().getPetSkillSimManualDataByColor(category, other);
        if (list && !list->empty()) return list->front();
    }
    return std::nullopt;
}

// Both buttons are set from the same value, so lighting one puts the other out.
void PetSkillManualSimulatorView::markSortButtons(int category) {
    _ui.wtSimFilter.wtSimSortByGrade.rbGrade->setSelected(category == SkillGrid::BY_GRADE);
    _ui.wtSimFilter.wtSimSortByUse.rbUse->setSelected(category == SkillGrid::BY_USE);
}

void PetSkillManualSimulatorView::sortBy(int category) {
    markSortButtons(category);
    _grid.resetPagedLayoutData(category);
    _grid.scrollToTop();
    _colorIndex = category == SkillGrid::BY_GRADE ? SIM_TOP_GRADE : SIM_TOP_USE;
    // The earlier selection is dropped: a new sort starts at the first entry of its own order.
    _selected = firstOf(category, _colorIndex);
    selectTalent(_colorIndex, 1, _selected);
}

// Touches, sorting and opening all end here, so the highlight, the panel and _selected stay in
// step. Without an entry the highlight is cleared and the panel hidden. A group below 1 becomes 1.
void PetSkillManualSimulatorView::selectTalent(int group, int index, const std::optional<SkillManualEntry>& entry) {
    _colorIndex = group > 0 ? group : 1;
    _selected = entry;
    _grid.setSelected(entry ? std::optional(entry->skillId) : std::nullopt);
    _ui.wtRight->setVisible(static_cast<bool>(entry));
    if (!entry) return;
    for (const Ptr<zel::Widget> button :
         {Ptr<zel::Widget>(_ui.wtRight.wtTop.btnSearch), Ptr<zel::Widget>(_ui.wtRight.wtTop.wtNameClicked)}) {
        button->setIntParam("skillId", entry->skillId);
        button->setIntParam("tid", entry->tid);
    }
    static_cast<void>(index);
    initRightSkillDescView(*entry);
}

// The cell, the panel and the plus and minus buttons read the level here, so they agree on one
// number. A skill without simulator data is at level 1.
int PetSkillManualSimulatorView::trialLevelOf(int skillId) const {
    const auto state = simBook().getSimulatorDataBySkillId(skillId);
    return state ? SkillGridRules::trialLevel(state->level, state->maxLevel) : 1;
}

// The manual fills the same cell type with locks, counts and tags. Here those are switched off, so
// a skill that the player lacks looks like any other, and the trial level is shown instead.
void PetSkillManualSimulatorView::fillCell(const layout::SkillCell& cell, const SkillManualEntry& entry) const {
    cell.imgLock->setVisible(false);
    cell.wtGift->setGrayEnabled(false);
    cell.spbQuality->setGrayEnabled(false);
    cell.labSkillCounts->setVisible(false);
    cell.imgGetTag->setVisible(false);
    cell.imgRedPoint->setVisible(false);
    cell.imgSkillTypeTag->setVisible(false);
    cell.labLevelCounts->setVisible(true);
    cell.labLevelCounts->setText(fmt::format("{}级", trialLevelOf(entry.skillId)));
}

void PetSkillManualSimulatorView::initRightSkillDescView(const SkillManualEntry& entry) {
    const auto& right = _ui.wtRight;
    const auto skill = ConfigManager::getSkill(entry.skillId);
    if (!skill) return;
    const auto owner = ConfigManager::getPetCfg(entry.tid);
    right.wtTop.wtSkillIcon.skillIcon->setPictureName(fmt::format("icons/skills/{}.png", skill->icon));
    // The frame has six states, 0 to 5, but the text has five colours. A skill of colour 6 gets
    // frame state 5 and the fifth text colour.
    right.wtTop.wtSkillIcon.skillFrame->setState(std::clamp(skill->color, 1, 6) - 1);
    right.wtTop.labSkillName->setText(skill->name);
    right.wtTop.labSkillName->setTextColor(Color::parseStr(simColourOf(skill->color)));
    right.wtTop.wtNameClicked.lab18->setText(owner ? owner->name : "");
    right.wtTop.wtNameClicked.lab18->setTextColor(Color::parseStr(simColourOf(skill->color)));
    const int level = trialLevelOf(entry.skillId);
    right.labLevel->setText(std::to_string(level));
    right.wtBottom.count->setText(std::to_string(level));
    // The description and the middle panel are both worked out from this local skill, so they
    // match the trial level and not the level of a skill the player has.
    PetSkillVo trial(entry.skillId);
    trial.setLevel(level);
    right.message->setText(trial.getDes2());
    SkillPanels::showSkill(right.wtMiddle, trial);
    showTitle(trial);
}

void PetSkillManualSimulatorView::showTitle(const PetSkillVo& skill) {
    const auto title = _ui.wtRight.LabelSkillTitle;
    if (skill.getType() == SkillPanels::DESCRIBED) return title->setText(lang(text::BonusForPet));
    if (skill.getType() != SkillPanels::ADDS_ATTRIBUTES) return;
    // An attribute skill is titled by whom it helps: with both lists filled the title names player
    // and pet, with one filled only that side.
    const bool toPlayer = !skill.getAddAttrList().empty();
    const bool toPet = !skill.getAddAttrToPetList().empty();
    if (toPlayer && toPet) return title->setText(lang(text::BonusForPlayerAndPet));
    if (toPet) return title->setText(lang(text::BonusForPet));
    if (toPlayer) title->setText(lang(text::BonusForPlayer));
}

void PetSkillManualSimulatorView::setLevel(int level) {
    if (!_selected) return;
    const auto state = simBook().getSimulatorDataBySkillId(_selected->skillId);
    // The level is stored before anything is redrawn, because the cell and the panel read it back
    // through trialLevelOf. The other order would show the previous level.
    simBook().setSimulatorDataBySkillId(_selected->skillId,
                                        SkillGridRules::trialLevel(level, state ? state->maxLevel : 1));
    _grid.refreshTimeByTanlentId(_selected->skillId);
    initRightSkillDescView(*_selected);
}

void PetSkillManualSimulatorView::onMyLevel() {
    if (!_selected) return;
    // The message does not end the method: the level is still set from the model's value
    // afterwards.
    if (simBook().getMaxSingleSkillCountBySkillId(_selected->skillId) < 1)
        TipController::get().showMsgOnNode(lang(text::NeverCollectedSkill));
    setLevel(simBook().getMaxSkillMaxLevelBySkillId(_selected->skillId));
}

void PetSkillManualSimulatorView::onResetAll() {
    simBook().resetSimulatorData();
    // Any cell may have had its own trial level, so the whole grid is refreshed here, where
    // setLevel refreshes one skill.
    _grid.refreshTime();
    if (_selected) initRightSkillDescView(*_selected);
}

// Each typed number becomes the trial level at once.
void PetSkillManualSimulatorView::openNumberPad() {
    if (!_selected) return;
    const auto state = simBook().getSimulatorDataBySkillId(_selected->skillId);
    const auto field = _ui.wtRight.wtBottom.count;
    TipController::get().showNumPad(field, field->getDerivedPosition(),
                                    {.onChange = {whileOpen(),
                                                  [this, field] {
                                                      // Text that is not a number, such as an emptied
                                                      // field, is ignored and the last level stays. A
                                                      // valid number passes through setLevel, which writes
                                                      // the stored level back into this field.
                                                      const auto typed = parseInteger(field->getText());
                                                      if (typed) setLevel(static_cast<int>(*typed));
                                                  }},
                                     .min = 1,
                                     .max = std::max(state ? state->maxLevel : 1, 1)});
}
