/*
 * Shows one chosen god pet and sends its advance requests. A GodPetSelect event sets _god, and
 * refresh then redraws in a fixed order: state and panel, fight, costs. The cost step leaves its
 * result in _costs and _hasCost, which the button handlers read later instead of computing it
 * again. _god is fetched anew from the model before a redraw or a request, and the player's own
 * pet is looked up through it by id.
 */
#include "zelgame/godPet/view/GodPetDevView.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/Markup.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/godPet.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/GodPetEvents.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetAdvancePanels.h"
#include "zelgame/godPet/view/GodPetUpgradePanel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/tip/TipController.h"

namespace {

// Index of the compared number within a condition's values, so a condition needs at least two
// values to count.
constexpr std::size_t CONDITION_VALUE = 1;

GodPetModel& devModel() {
    return GodPetController::getModel();
}

/// The first condition's value; 0 for none.
int firstCondition(const GodPetCost& cost) {
    // Values {7, 3} give 3, while {7} alone gives 0. A result of 0 is met by a pet with a count of
    // zero, so a missing condition does not block the advance.
    if (cost.conditions.empty() || cost.conditions.front().values.size() <= CONDITION_VALUE) return 0;
    return static_cast<int>(cost.conditions.front().values.at(CONDITION_VALUE));
}

std::string qualityColor(int quality) {
    // The clamp keeps the index within 0 to 6: quality 9 takes colour 6 and -1 takes colour 0.
    return std::string(Quality::PropNameColor.at(static_cast<std::size_t>(std::clamp(quality, 0, 6))));
}

}  // namespace

// _show keeps a reference to _middle, so _middle has to stay declared before it in the class.
// whileOpen() is the lifetime that ends the callbacks of the show.
GodPetDevView::GodPetDevView(const ViewContext& context) : View(context), _middle(_ui), _show(whileOpen(), _middle) {}

// Defined here, where the panel headers are included: the unique_ptr members need complete panel
// types to destroy them, and the class header just declares those types.
GodPetDevView::~GodPetDevView() = default;

void GodPetDevView::onCreate() {
    const auto& panels = _ui.scPanel;
    _upgrade = std::make_unique<GodPetUpgradePanel>(panels.wtUpGrade);
    _break = std::make_unique<GodPetBreakPanel>(panels.wtBreakThrough);
    _mind = std::make_unique<GodPetMindPanel>(panels.wtOpenMindSkill);
    _circle = std::make_unique<GodPetCirclePanel>(panels.wtOpenDivideCircle);
    _complete = std::make_unique<GodPetCompletePanel>(panels.wtComplete);
}

void GodPetDevView::bindAllEvents() {
    const auto& panels = _ui.scPanel;
    bindEvent(panels.wtUpGrade.btnUpgrade, &GodPetDevView::onLevelUp);
    bindEvent(panels.wtBreakThrough.btnBreak, &GodPetDevView::onAdvance);
    bindEvent(panels.wtOpenMindSkill.scAble.wtAble.btnOpen, &GodPetDevView::onAdvance);
    bindEvent(panels.wtOpenDivideCircle.scAble.wtAble.btnOpen, &GodPetDevView::onAdvance);
    // Each btnGo leads to the pet window tab for its panel's condition: Reincarnation here, where
    // the reincarnation count is compared, and Attr below, where the skill count is. The pet is
    // looked up at the click, so the handler follows a changed choice.
    bindEvent(panels.wtOpenMindSkill.scAble.wtUnable.btnGo, [this] {
        if (const auto pet = heldPet())
            PetController::get().openSubView(PetConst::ViewTab::Reincarnation,
                                             PetController::getModel().getIndexByPetId(pet->getId()));
    });
    bindEvent(panels.wtOpenDivideCircle.scAble.wtUnable.btnGo, [this] {
        if (const auto pet = heldPet())
            PetController::get().openSubView(PetConst::ViewTab::Attr,
                                             PetController::getModel().getIndexByPetId(pet->getId()));
    });
    bindEvent(panels.wtUpGrade.btnMore, &GodPetDevView::showGodTip);
    bindEvent(panels.wtBreakThrough.btnMore, &GodPetDevView::showGodTip);
    bindEvent(panels.wtOpenMindSkill.btnMore, &GodPetDevView::showGodTip);
    bindEvent(panels.wtOpenDivideCircle.btnMore, &GodPetDevView::showGodTip);
    bindEvent(panels.wtComplete.btnAll, &GodPetDevView::showGodTip);
    bindEvent(_ui.wtMiddleArea.scMiddle.wtNormal.wtModelRight, &GodPetDevView::showGodTip);
    bindEvent(_ui.wtMiddleArea.scMiddle.wtGod.wtModelSingle, &GodPetDevView::showGodTip);
    bindEvent(_ui.wtMiddleArea.scMiddle.wtNormal.wtPetIcon, [this] {
        if (const auto pet = heldPet()) TipController::get().showTipsWithEffectByItemid(pet->getTid());
    });
}

void GodPetDevView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&GodPetDevView::onSelect);
    // Before a pet is chosen refresh finds none and returns, so an early event draws nothing.
    addGlobalEventHandler<Event::GodPetLvChange>([this] { refresh(true); });
    addGlobalEventHandler<Event::PreviewGodPetFight>(&GodPetDevView::updatePreview);
}

void GodPetDevView::active(int /*chosenIndex*/) {
    // Clears both the show and the choice, so the window draws no pet until the next GodPetSelect,
    // and a show cut off by closing cannot keep level-ups blocked.
    _show.reset();
    _god = nullptr;
}

void GodPetDevView::deactive() {
    _show.reset();
    _god = nullptr;
}

// A non-empty result also proves that _god is set, and several methods rely on this when they use
// _god after testing just the pet.
Shared<PetInfoVo> GodPetDevView::heldPet() const {
    return _god ? PetController::getModel().getPetInfo(_god->getPetId()) : nullptr;
}

void GodPetDevView::onSelect(const Event::GodPetSelect& select) {
    const auto god = devModel().getPetInfo(select.godTid);
    // A choice without a god pet record, or whose pet the player no longer has, leaves the former
    // choice on screen.
    if (!god || !PetController::getModel().getPetInfo(god->getPetId())) return;
    _god = god;
    refresh(false);
    if (const auto pet = heldPet()) devModel().setNorPetModel(pet->getModel());
}

void GodPetDevView::retakeGod() {
    // Looked up by template, not by pet id. The result may be empty, so callers test heldPet()
    // afterwards.
    if (_god) _god = devModel().getPetInfo(_god->getPetTid());
}

// showState has to come before showCosts, which reads the panel state and fills the cells of the
// panel just chosen.
void GodPetDevView::refresh(bool isAfterChange) {
    retakeGod();
    const auto pet = heldPet();
    if (!pet) return;
    showState(*pet, isAfterChange);
    // The preview is requested on a new choice and not after a change, and a pet at the GodPet
    // step has no further advance to preview. updatePreview runs again on PreviewGodPetFight.
    if (!isAfterChange && _god->getStep() != PetConst::GOD_PET_STATE::GodPet)
        GodPetController::get().requestPetFight(_god->getPetId(), _god->getPetTid());
    showFight();
    showCosts();
}

// Picks the panel from the step and, at NorPet, from the step level as well.
void GodPetDevView::showState(const PetInfoVo& pet, bool isAfterChange) {
    using namespace PetConst::GOD_PET_STATE;
    const int godTid = _god->getPetTid();
    const int most = devModel().getNorPetMaxLv(godTid);
    const int step = _god->getStep();
    _ui.labTitle->setVisible(step == GodPet);
    _middle.setState(step == NorPet ? GodPetDevMiddle::NORMAL : GodPetDevMiddle::GOD);
    if (step == NorPet) {
        // With a maximum of 10, level 9 still shows the upgrade panel and level 10 the break
        // panel.
        const bool isFull = _god->getStepLv() >= most;
        _ui.scPanel->setState(isFull ? BREAK_PANEL : UPGRADE_PANEL);
        if (isFull) {
            _break->fill(godTid, pet);
        } else {
            _upgrade->fill(*_god, pet);
        }
        _middle.setFullGlow(isFull);
        _middle.showPetIcon(pet);
        _middle.showLights(godTid, _god->getStepLv());
        devModel().setNorPetAptitude(pet.getAptitude());
        devModel().setNorPetIntimacy(pet.getIntimacy());
    } else if (step == DemiGOdPet) {
        _ui.scPanel->setState(MIND_PANEL);
        _mind->fill(*_god, pet);
    } else if (step == GodVPet) {
        _ui.scPanel->setState(CIRCLE_PANEL);
        _circle->fill(*_god, pet);
    } else {
        _ui.scPanel->setState(COMPLETE_PANEL);
        // The title is visible at this last step alone; without a config row its name part is
        // empty.
        const auto row = ConfigManager::getPetCfg(godTid);
        _ui.labTitle->setText(lang(text::GodPetCompleteTitle, row ? row->name : ""));
        _complete->fill(godTid);
    }
    _middle.showModel(godTid);
    // Runs last because showModel empties the holder that the show draws into. showLights has
    // already lit the new level; play puts it out again so that it can come on at the end. Level 0
    // has no light, and the later steps have no step lights to show.
    if (isAfterChange && step == NorPet && _god->getStepLv() > 0) _show.play(godTid, _god->getStepLv(), most);
}

void GodPetDevView::showFight() {
    if (const auto pet = heldPet()) _ui.labFight->setText(pet->getFight());
    updatePreview();
}

// Runs both from refresh and when a preview event arrives, so it has to cope with no chosen pet
// and with a preview that is not there yet.
void GodPetDevView::updatePreview() {
    const auto pet = heldPet();
    if (!pet || _god->getStep() == PetConst::GOD_PET_STATE::GodPet) return _ui.labFightGain->setVisible(false);
    const auto preview = devModel().getPreviewFight(pet->getId());
    if (!preview) return _ui.labFightGain->setVisible(false);
    // A preview of 1200 against a fight of 1000 gives 200. A gain of zero or below is hidden, yet
    // still stored in the model, where the request handlers read it as getAddFight().
    const std::int64_t gain = *preview - pet->getFight();
    _ui.labFightGain->setVisible(gain > 0);
    _ui.labFightGain->setText(gain);
    devModel().setAddFight(gain);
}

// Called from refresh after heldPet() was tested, hence the unchecked use of _god and pet.
void GodPetDevView::showCosts() {
    using namespace PetConst::GOD_PET_STATE;
    // Emptied first, so that the early returns below leave no result of the former pet or step
    // behind.
    _costs = {};
    const auto cost = devModel().getCostInfo(_god->getPetTid());
    _hasCost = cost.has_value();
    if (!cost) return;
    const auto pet = heldPet();
    const int step = _god->getStep();
    const auto& panels = _ui.scPanel;
    if (step == NorPet && _ui.scPanel->getState() == UPGRADE_PANEL) {
        // Only the first cost counts for a step level.
        const std::vector<IntList> first(cost->costs.begin(),
                                         cost->costs.begin() + std::min<std::ptrdiff_t>(1, countOf(cost->costs)));
        // An empty cost list gives an empty vector here, as the end of the range is limited to the
        // list's size.
        _costs = GodPetDevCosts::show({panels.wtUpGrade.wtConsume1}, first);
    } else if (step == NorPet) {
        _costs = GodPetDevCosts::show(_break->costCells(), cost->costs);
    } else if (step == DemiGOdPet || step == GodVPet) {
        const int needed = firstCondition(*cost);
        // A needed count of 3 is met by exactly 3. The DemiGOdPet step compares reincarnations,
        // the GodVPet step skills.
        const bool isMet = step == DemiGOdPet ? needed <= pet->getReincarnationCount() : needed <= pet->getSkillCount();
        if (step == DemiGOdPet) {
            _mind->showAble(isMet, needed);
        } else {
            _circle->showAble(isMet, needed);
        }
        // An unmet condition fills no cell and leaves the button's red dot alone.
        if (!isMet) {
            // onAdvance takes a false _hasCost as nothing to request and returns silently, without
            // the refusal for missing items.
            _hasCost = false;
            return;
        }
        _costs = GodPetDevCosts::show(step == DemiGOdPet ? _mind->costCells() : _circle->costCells(), cost->costs);
    }
    setButtonDot(_costs.enough);
}

// Chosen by the visible panel, since the NorPet step has two buttons. The complete panel has no
// advance button and falls to the default.
void GodPetDevView::setButtonDot(bool isRed) {
    const auto& panels = _ui.scPanel;
    switch (panels->getState()) {
        case UPGRADE_PANEL: UIUtil::setRedDocVisible(panels.wtUpGrade.btnUpgrade, isRed); break;
        case BREAK_PANEL: UIUtil::setRedDocVisible(panels.wtBreakThrough.btnBreak, isRed); break;
        case MIND_PANEL: UIUtil::setRedDocVisible(panels.wtOpenMindSkill.scAble.wtAble.btnOpen, isRed); break;
        case CIRCLE_PANEL: UIUtil::setRedDocVisible(panels.wtOpenDivideCircle.scAble.wtAble.btnOpen, isRed); break;
        default: break;
    }
}

// The checks run from cheap to final: pet and cost present, items enough, god pet bound, nothing
// in progress. Missing items are therefore refused before an unbound pet gets the first-level
// question.
void GodPetDevView::onLevelUp() {
    retakeGod();
    const auto pet = heldPet();
    if (!pet || !_hasCost) return;
    if (!_costs.enough) return GodPetDevCosts::refuse(_costs.missing);
    if (!_god->isBind()) return confirmFirstLevel(*pet);
    if (_show.isPlaying() || GodPetController::get().isAdvancing()) return;
    // Stored before the request, because updatePreview overwrites the current gain when the next
    // preview comes in.
    devModel().setLastAddFight(devModel().getAddFight());
    GodPetController::get().requestPetStep(_god->getPetId());
}

void GodPetDevView::confirmFirstLevel(const PetInfoVo& pet) {
    const auto row = ConfigManager::getPetCfg(_god->getPetTid());
    if (!row) return;
    // The pet's name is what its owner typed.
    const std::string question =
        lang(text::GodPetFirstLevelAsk, qualityColor(pet.getQuality()), zel::escapeMarkup(pet.getName()),
             qualityColor(row->color), zel::escapeMarkup(row->name));
    // The answer may come much later, when _god has been replaced or cleared. The callback
    // therefore carries the two ids by value and does not touch the view.
    TipController::get().showConfirm(lang(text::PromptTitle), question,
                                     {whileOpen(), [godTid = _god->getPetTid(), petId = pet.getId()] {
                                          GodPetController& controller = GodPetController::get();
                                          // Tested again here, as another advance may have begun
                                          // while the question was open.
                                          if (controller.isAdvancing()) return;
                                          // The selection goes out ahead of the step request: the
                                          // god pet is not bound yet, and this ties the template
                                          // to the pet.
                                          controller.requestPetSelect(godTid, petId);
                                          devModel().setLastAddFight(devModel().getAddFight());
                                          controller.requestPetStep(petId);
                                      }});
}

// Serves the break, mind and circle buttons alike, since the target is simply the next step: from
// step 1 it requests step 2. Unlike onLevelUp it does not wait for the wings.
void GodPetDevView::onAdvance() {
    retakeGod();
    if (!heldPet() || !_hasCost) return;
    if (!_costs.enough) return GodPetDevCosts::refuse(_costs.missing);
    if (GodPetController::get().isAdvancing()) return;
    devModel().setLastAddFight(devModel().getAddFight());
    GodPetController::get().requsetPetUpgrade(_god->getPetId(), _god->getStep() + 1);
}

void GodPetDevView::showGodTip() {
    if (_god) TipController::get().showGodPetWithPetTid(_god->getPetTid());
}
