/*
 * Shows the lucky draw: a foldable panel of pet awards, a countdown and a reel that stops on the
 * winner. active() fills the awards, resets the reel and starts the countdown; at zero its timer
 * gives way to the spin timer, whose firings each move the LuckyReel one step and copy its cells
 * to the widgets. Once the reel stops, the winner's id is compared with the player's to show won
 * or lost. The names come from the war's model, so the draw has to be stored there before active()
 * runs.
 */
#include "zelgame/petGuildWar/view/PetGuildWarLuckyView.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "texts/common.h"
#include "texts/petGuildWar.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/petGuildWar/view/WarViewTools.h"
#include "zelgame/tip/TipController.h"

namespace {

using WarViews::fromTheEnd;
using WarViews::war;

constexpr int LUCKY_AWARD = 191001;
constexpr int COUNT_FROM = 5;
// Only an upper limit: the countdown removes its timer at the fifth firing.
constexpr int COUNT_FIRINGS = 20;
constexpr double SPIN_INTERVAL = 0.01;
// Also just an upper limit, as step() removes the timer once the reel has stopped.
constexpr int SPIN_FIRINGS = 99999999;
constexpr float PANEL_AWAY = -112;
constexpr double PANEL_SECONDS = 0.3;
constexpr float SPREAD_OUT_TURN = 180;
constexpr float REEL_BOTTOM = 22;
/// The pet of the chosen award stands on the foot of its area, small enough to stay inside the panel.
constexpr float PREVIEW_SCALE = 0.4F;
constexpr engine::Vec2 PREVIEW_FEET{0, -50};
enum ResultState { Spinning = 0, Won = 1, Lost = 2 };
enum OwnedState { Owned = 0, NotOwned = 1 };

}  // namespace

void PetGuildWarLuckyView::onCreate() {
    foldAwards(true, false);
}

void PetGuildWarLuckyView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::WarLuckyHelp), _ui.btnHelp->getDerivedPosition()); });
    bindEvent(_ui.awardPanel.btnSpread, [this] { foldAwards(!_isAway, true); });
    bindEvent(_ui.awardPanel.preview, [this] {
        // An item of 0 means that no award is chosen.
        if (_selectedItem != 0) TipController::get().showTipsWithEffectByItemid(_selectedItem);
    });
}

void PetGuildWarLuckyView::active() {
    // A second draw stops the spin of the first at once.
    game().timerManager().removeTimer(_spinTimer);
    fillAwards();
    foldAwards(true, false);
    // Also clears the selected mark of an earlier winner, which start() would leave on.
    _reel.reset([](int cell) { return war().getInitCandidate(cell); });
    showReel();
    countDown();
    // The first draw of a world has no previous winner to name.
    const std::string& last = war().getLastLuckyPlayerName();
    _ui.labLastLucky->setText(last.empty() ? lang(text::NoneYet) : last);
}

void PetGuildWarLuckyView::deactive() {
    _ui.awardPanel.preview->destroyAllChildren();
    if (const Ptr<zel::Widget> cell = _selectedCell) cell->getChild("choose")->setVisible(false);
    // With no pet chosen, the next fillAwards() selects the first award again.
    _selectedPet.reset();
    _selectedCell = nullptr;
    _selectedItem = 0;
    game().timerManager().removeTimer(_spinTimer);
    game().timerManager().removeTimer(_countTimer);
}

// Lists only the rewards whose item leads to a pet; the first one listed is selected if no pet is
// chosen yet.
void PetGuildWarLuckyView::fillAwards() {
    _ui.awardPanel.awards->clearItems();
    const auto award = conf(table::award).find(LUCKY_AWARD);
    if (!award) return;
    for (const RewardRecord& reward : award->index) {
        const auto item = conf(table::item_data).find(reward.tid);
        // The item's first effect parameter is used as the pet's id, with 0 for none.
        const auto petTid = item && !item->effect_param.empty() ? item->effect_param.front() : 0;
        const auto pet = ConfigManager::getPetCfg(petTid);
        if (!pet) continue;
        const Ptr<zel::Widget> cell = _ui.awardPanel.awards->addItem<layout::PetContendLucky::AwardPanel::AwardCell>();
        cell->setName("award" + std::to_string(reward.tid));
        PetLooks::showPetHead(cell, PetLooks::dressHeadIcon(pet->dress), pet->color);
        bindEvent(cell, [this, petTid, tid = reward.tid, cell] { select(petTid, tid, cell); });
        if (!_selectedPet) {
            select(petTid, reward.tid, cell);
        } else if (*_selectedPet == petTid && !_selectedCell) {
            // A draw that comes while the window is open builds the cells again; the pet chosen stays chosen.
            cell->getChild("choose")->setVisible(true);
            _selectedCell = cell.get();
        }
    }
}

// A click on the pet already chosen ends at once, so its preview isn't built again. The pet's
// configuration is read unchecked below, so petTid must exist there; fillAwards() passes only pets
// it has found.
void PetGuildWarLuckyView::select(int petTid, int itemTid, Ptr<zel::Widget> cell) {
    if (_selectedPet == petTid) return;
    if (const Ptr<zel::Widget> earlier = _selectedCell) earlier->getChild("choose")->setVisible(false);
    cell->getChild("choose")->setVisible(true);
    _selectedCell = cell.get();
    _selectedPet = petTid;
    _selectedItem = itemTid;
    const auto pet = ConfigManager::getPetCfg(petTid);
    // Without this, the models of earlier choices would stay in the preview.
    _ui.awardPanel.preview->destroyAllChildren();
    if (!pet->model.empty())
        UIUtil::addEffect(_ui.awardPanel.preview, pet->model.front(), {.offset = PREVIEW_FEET, .scale = PREVIEW_SCALE});
    _ui.awardPanel.labPetName->setText(pet->name);
    UIUtil::setStarImgByStep(_ui.awardPanel.stars, pet->color);
    _ui.awardPanel.imgOwned->setState(PetController::getModel().getPetInfoByTid(petTid) ? Owned : NotOwned);
}

// Brings the panel's lower edge to -112 when away and to 0 when out, counted from where the panel
// stands now. With height 100 and position 50 the edge is at 0, so folding moves it by -112 and a
// repeated call by 0.
void PetGuildWarLuckyView::foldAwards(bool away, bool animated) {
    _isAway = away;
    const auto panel = _ui.awardPanel;
    // A move still running would add to the new one and carry the panel past its target.
    panel->stopAllActions();
    const float target = away ? PANEL_AWAY : 0;
    const float by = target - (panel->getPositionY() - panel->getHeight() / 2);
    if (animated) {
        panel->runAction(engine::action::moveBy(PANEL_SECONDS, {0, by}));
    } else {
        panel->setPositionY(panel->getPositionY() + by);
    }
    _ui.awardPanel.btnSpread->setRotation(away ? 0 : SPREAD_OUT_TURN);
}

// Runs again for a second draw while the window is open, so it hides the earlier result and
// replaces a count still going.
void PetGuildWarLuckyView::countDown() {
    _ui.imgResult->setVisible(false);
    _ui.labCountDown->setVisible(true);
    _count = COUNT_FROM;
    _ui.labCountDown->setText(lang(text::WarLuckyCountDown, _count));
    game().timerManager().removeTimer(_countTimer);
    _countTimer =
        game().timerManager().addTimer({whileOpen(),
                                        [this](double) {
                                            // Lowered before it is shown: after the 5 set above,
                                            // the firings give 4, 3, 2, 1 and 0, and the fifth
                                            // starts the spin.
                                            _ui.labCountDown->setText(lang(text::WarLuckyCountDown, --_count));
                                            if (_count > 0) return;
                                            game().timerManager().removeTimer(_countTimer);
                                            startSpin();
                                        }},
                                       1, COUNT_FIRINGS);
}

void PetGuildWarLuckyView::startSpin() {
    _ui.labCountDown->setVisible(false);
    _ui.imgResult->setVisible(true);
    _ui.imgResult->setState(Spinning);
    _reel.start();
    game().timerManager().removeTimer(_spinTimer);
    _spinTimer = game().timerManager().addTimer({whileOpen(), [this](double) { step(); }}, SPIN_INTERVAL, SPIN_FIRINGS);
}

void PetGuildWarLuckyView::step() {
    // The winner's name is asked for once in a spin, when the first cell wraps after the slowing;
    // the other wraps take names from the model's running cycle.
    const bool stopped = _reel.step([](int cell, bool placeWinner) {
        return placeWinner ? war().getLuckyPlayerName() : war().getRandomCandidate(cell);
    });
    showReel();
    if (!stopped) return;
    game().timerManager().removeTimer(_spinTimer);
    _ui.imgResult->setState(war().getLuckyPlayerID() == MainPlayData::get().getPlayerId() ? Won : Lost);
}

// The name goes to both the normal and the chosen layout, so it is right whichever of them the
// state shows.
void PetGuildWarLuckyView::showReel() {
    for (int k = 0; k < LuckyReel::Cells; ++k) {
        const LuckyReel::Cell& cell = _reel.cells().at(static_cast<std::size_t>(k));
        const auto& shown = _ui.reel.cell.at(static_cast<std::size_t>(k));
        shown->setPositionY(cell.height + REEL_BOTTOM);
        shown->setState(cell.isSelected ? 1 : 0);
        shown.normal.labName->setText(cell.name);
        shown.chosen.labName->setText(cell.name);
    }
}
