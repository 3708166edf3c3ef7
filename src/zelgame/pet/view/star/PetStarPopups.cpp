/*
 * Fills three popups of the star pulse from the pet model and StarPulseRules. Each is drawn by a
 * refreshView that its active runs, and no model event is bound here, so the widgets show what the
 * model held at opening. The unlock popup grows the star, moves it home and fades its text in, and
 * closing it opens the level-up view. The overview copies the lists it needs into its fields, then
 * adds one item per pet from them. The steps view measures its layout before drawing, because the
 * bar depends on those sizes.
 */
#include "zelgame/pet/view/star/PetStarPopups.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "texts/pet_star.h"
#include "zelgame/common/Motions.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetStarVo.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace action = engine::action;

constexpr double UNLOCK_LIGHT_TURN = 3;
// The scale the star starts from, just above nothing; the sequence in refreshView brings it to 1.
constexpr float SMALL_STAR = 0.01F;
constexpr double STAR_GROW = 0.3;
constexpr double TEXT_FADE = 0.2;
// Levels between two combination steps. A star at level 37 has reached 37 / 10 = 3 of them, and
// the fourth is read from the row of level 40.
constexpr int POPUP_STEP_LEVELS = 10;
constexpr int REACHED = 0;
constexpr int AHEAD = 1;
constexpr int BATTLE_LOOK = 0;
constexpr int SLOT_LOOK = 1;
// Used in two ways: as the divisor that turns a stored attribute value into a percentage, and as
// the full scale of the steps bar.
constexpr double HUNDRED = 100;

PetStarVo& starData() {
    return PetController::getModel().getPetStarVo();
}

}  // namespace

// ---- Unlock popup.

void PetStarUnlockView::onCreate() {
    // Kept before any motion, because refreshView puts the star in the middle of the panel. Read
    // later, the moved place would become the target of the flight home.
    _starHome = _ui.panel.star->getPosition();
}

void PetStarUnlockView::bindAllEvents() {
    bindEvent(_ui.panel.btnClose, &PetStarUnlockView::onClose);
}

void PetStarUnlockView::onClose() {
    const int star = _starId;
    openPetWindow("PetStarDevView", {star});
    close();
}

void PetStarUnlockView::active(int starId) {
    _starId = starId;
    refreshView();
}

// A row that is not found skips its own section, so the popup still opens and animates with
// whatever could be filled in.
void PetStarUnlockView::refreshView() {
    const int starId = _starId;
    const auto& panel = _ui.panel;
    panel.texts->setAlpha(0);
    panel.star->setScale(SMALL_STAR);
    const auto entry = starData().getStarInfoById(starId);
    const auto lock = starData().getStarLockCfg(starId);
    const auto row = entry ? starData().getStarCfg(starId, entry->value) : nullptr;
    // The bare opening phrase stands in when the rows are missing; showSentence replaces it with
    // the full sentence otherwise.
    panel.texts.labSentence->setText(lang(text::StarUnlockSentence));
    if (row && lock) {
        // Clears the effect of an earlier showing, so that two effects never lie on top of each
        // other.
        panel.star.effect->removeAllChildren();
        UIUtil::addEffectRo(panel.star.effect, lock->effectid);
        // Runs over the lines of the layout, not over the attributes: unused lines are hidden, and
        // attributes beyond the last line are not shown.
        for (std::size_t j = 0; j < panel.texts.attr.size(); ++j) {
            const auto& line = panel.texts.attr.at(j);
            line->setVisible(j < row->common_attr.size());
            if (j >= row->common_attr.size()) continue;
            line.labName->setText(AttributeConsts::getAttrDes(row->common_attr.at(j).type));
            line.labValue->setText(row->common_attr.at(j).value);
            // Value and gain get the same figure, since the gain is counted from zero and not from
            // an earlier row.
            line.labAdd->setText(row->common_attr.at(j).value);
        }
        showSentence(row->battle_attr);
    }
    if (const auto fight = starData().getStarFight(starId)) {
        panel.texts.labPower->setText(fight->curFight);
        panel.texts.labAddPower->setText(fight->curFight);
    }
    if (lock) {
        panel.imgName->setPictureName(fmt::format("img_starName{:02}.png", lock->icon));
        panel.star.imgStar->setPictureName(fmt::format("img_forceOfStarsStar{:03}.png", lock->icon));
    }
    Motions::turnForever(panel.imgLight, UNLOCK_LIGHT_TURN);
    const auto star = panel.star;
    // A sequence left from an earlier draw would fight with the new one, so it is stopped before
    // the star is placed. The star then grows for 0.3 s at mid-panel, flies home for 0.3 s, and
    // the text fades in over 0.2 s, about 0.8 s in all.
    star->stopAllActions();
    star->setPosition({panel->getWidth() / 2, _starHome.y});
    const auto texts = panel.texts;
    star->runAction(
        action::sequence({action::scaleTo(STAR_GROW, 1), action::moveTo(STAR_GROW, _starHome),
                          action::call({whileOpen(), [texts] { texts->runAction(action::fadeIn(TEXT_FADE)); }})}));
}

// Starts from the opening phrase and appends every battle attribute. A percentage is the stored
// value divided by 100 without decimals, so 1500 reads 15% and 1260 reads 13%. PET_APTITUDE is
// written in points even if it counts as a percentage attribute, and ADD_PET_ALL_ATTR leaves out
// the "rises by" wording. An empty list leaves just the phrase.
void PetStarUnlockView::showSentence(const std::vector<AttrEntry>& battle) {
    std::string sentence = lang(text::StarUnlockSentence);
    for (std::size_t i = 0; i < battle.size(); ++i) {
        const auto& entry = battle.at(i);
        const std::string name = AttributeConsts::getAttrDes(entry.type);
        if (AttributeConsts::PercentShowAttr(entry.type) && entry.type != AttributeConsts::PET_APTITUDE) {
            const double percent = static_cast<double>(entry.value) / HUNDRED;
            sentence += entry.type == AttributeConsts::ADD_PET_ALL_ATTR
                            ? fmt::format("{}{:.0f}%", name, percent)
                            : fmt::format("{}{}{:.0f}%", name, lang(text::StarRisesBy), percent);
        } else {
            sentence += fmt::format("{}{}{}{}", name, lang(text::StarRisesBy), entry.value, lang(text::StarPoints));
        }
        if (i + 1 < battle.size()) sentence += "，";
    }
    _ui.panel.texts.labSentence->setText(sentence);
}

// The light turns without end and the star may still be in flight, so both are stopped when the
// view goes.
void PetStarUnlockView::deactive() {
    _ui.panel.imgLight->stopAllActions();
    _ui.panel.star->stopAllActions();
}

// ---- Overview.

void PetStarAttrView::onCreate() {
    _ui.dialogTitle->setText(lang(text::StarOverviewTitle));
    _ui.summary.labCaption->setText(lang(text::StarTotalCaption));
}

void PetStarAttrView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.summary.btnHelp, [this] {
        TipController::get().showHelp(lang(text::StarOverviewHelp), _ui.summary.btnHelp->getDerivedPosition());
    });
}

void PetStarAttrView::active() {
    refreshView();
}

// Has to run before the items are drawn: onAddPet reads `_combIdList`, and updatePetInfo and
// updateTopAttr read the attribute lists. A fighting pet with pets in slots 2 and 5 gives {0, 2,
// 5}; a slot whose pet the model cannot find is left out.
void PetStarAttrView::udpateAttrData() {
    auto overview = StarPulseRules::buildOverview(starData());
    _listBattle = std::move(overview.battle);
    _listCombi = std::move(overview.slots);
    const auto& model = PetController::getModel();
    _hasFightPet = static_cast<bool>(model.getFightPet());
    _combIdList.clear();
    if (_hasFightPet) _combIdList.push_back(0);
    for (const auto& [slot, petId] : model.getPetCombineList()) {
        if (model.getPetInfo(petId)) _combIdList.push_back(slot);
    }
}

void PetStarAttrView::refreshView() {
    udpateAttrData();
    const int count = countOf(_combIdList);
    _ui.lvPets->setVisible(count > 0);
    _ui.labEmpty->setVisible(count == 0);
    // Items are added, not replaced, so both lists are emptied first or a second draw would double
    // them.
    _ui.lvPets->clearItems();
    for (int index = 0; index < count; ++index) onAddPet(index);
    _ui.summary.labPower->setText(starData().getTotalPower());
    _ui.summary.lvTotal->clearItems();
    for (const AttrEntry& entry : starData().getTotalAttrList()) onAddAttrItem(entry);
    updateTopAttr();
}

void PetStarAttrView::onAddPet(int index) {
    const auto& model = PetController::getModel();
    const int slot = _combIdList.at(static_cast<std::size_t>(index));
    // Slot 0 is a marker and no key of the combine list, so the fighting pet is fetched on its own
    // path.
    const Pet pet = slot == 0 ? model.getFightPet() : model.getPetInfo(model.getPetCombineList().at(slot));
    if (pet) updatePetInfo(_ui.lvPets->addItem<PetItem>(), *pet, slot);
}

void PetStarAttrView::updatePetInfo(const PetItem& item, const PetInfoVo& pet, int slot) {
    const bool isFighter = slot == 0;
    item.look->setState(isFighter ? BATTLE_LOOK : SLOT_LOOK);
    item.look.labSlot->setText(fmt::format("{}号贴身位", slot));
    const int count = pet.getReincarnationCount();
    item.labName->setText(count > 0 ? fmt::format("{}·{}", lang(text::ReincarnationN, count), pet.getName())
                                    : pet.getName());
    UIUtil::setNameColorByStep(item.labName, PetLooks::validQuality(pet.getQuality()), NameColors::ExceptBag);
    PetLooks::showPetHead(item.head, PetLooks::headIcon(pet), pet.getQuality());
    item.labFight->setText(pet.getAddFight());
    // `nth` counts from 1 as the fit slots do, so slot 6 reads the last of the six lists; slot 0
    // must not reach it.
    updateAttrView(item, isFighter ? _listBattle : nth(_listCombi, slot), isFighter);
}

void PetStarAttrView::updateAttrView(const PetItem& item, const std::vector<AttrEntry>& entries, bool isFighting) {
    const auto lines = StarPulseRules::petLines(entries, isFighting);
    for (std::size_t i = 0; i < item.attrs.lab.size(); ++i) {
        item.attrs.lab.at(i)->setVisible(i < lines.size());
        if (i < lines.size()) item.attrs.lab.at(i)->setText(lines.at(i));
    }
}

void PetStarAttrView::onAddAttrItem(const AttrEntry& entry) {
    updateAttrText(_ui.summary.lvTotal->addItem<layout::ForceOfStarsList::Summary::AttrItem>(), entry);
}

void PetStarAttrView::updateAttrText(const zel::Handle<zel::Label>& label, const AttrEntry& entry) {
    label->setText(StarPulseRules::attrText(entry.type, entry.value));
}

// Sums the fighting pet's list alone; what the fit slots gain is not part of these two figures.
void PetStarAttrView::updateTopAttr() {
    for (const auto& [label, type] : {std::pair{_ui.summary.labTop1, AttributeConsts::DAMAGE_APPORTIONMENT},
                                      std::pair{_ui.summary.labTop2, AttributeConsts::DAMAGE_DEFENSE}})
        label->setText(StarPulseRules::attrText(type, StarPulseRules::sumOf(_listBattle, type)));
}

// ---- Combination steps.

void PetStarAttrAddView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetStarAttrAddView::active(int starId) {
    _starId = starId;
    // Both sizes feed refreshProgress, so they are read before refreshView. The bar's height
    // serves as its length.
    _markerHeight = _ui.step.front()->getHeight();
    _barLength = _ui.bar->getHeight();
    refreshView();
}

void PetStarAttrAddView::refreshProgress(int level) {
    _ui.bar->setValue(StarPulseRules::combinationBar(level, _barLength, _markerHeight), HUNDRED);
}

void PetStarAttrAddView::refreshView() {
    const auto& stars = starData();
    const auto entry = stars.getStarInfoById(_starId);
    const auto lock = stars.getStarLockCfg(_starId);
    const int level = entry ? entry->value : 0;
    const int reached = level / POPUP_STEP_LEVELS;
    refreshProgress(level);
    const std::string name = lock ? lock->star_pulse_name : std::string();
    _ui.labTitle->setText(name);
    _ui.labTip->setText(lang(text::StarStepsTip, name));
    // The star's limit decides how many lines show: a limit of 60 gives six. Without a lock row
    // the count is 0 and every line is hidden.
    const int steps = lock ? lock->star_limit / POPUP_STEP_LEVELS : 0;
    for (int i = 1; i <= countOf(_ui.step); ++i) {
        const auto& line = nth(_ui.step, i);
        line->setVisible(i <= steps);
        if (i > steps) continue;
        line.labLevel->setText(lang(text::LevelN, i * POPUP_STEP_LEVELS));
        line.imgMark->setState(i <= reached ? REACHED : AHEAD);
        const auto row = stars.getStarCfg(_starId, i * POPUP_STEP_LEVELS);
        // Takes the last combination bonus of the row as the one this step brings. The pointer
        // reaches into `row`, which must live until the text is set. With no row or an empty list
        // the text is cleared, so an old one does not stay.
        const auto bonus = row && !row->combi_attr.empty() ? &row->combi_attr.back() : nullptr;
        line.labText->setText(bonus ? lang(i <= reached ? text::StarStepReached : text::StarStepAhead,
                                           StarPulseRules::slotName(bonus->combi_pos),
                                           StarPulseRules::attrText(bonus->attr_type, bonus->attr_value))
                                    : std::string());
    }
}
