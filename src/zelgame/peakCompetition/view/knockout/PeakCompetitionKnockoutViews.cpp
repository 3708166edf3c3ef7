/*
 * Shows a knockout match: the fight panel with both players, their pets and the clock, then the
 * knock-out animation and the result windows. On opening, the fight panel maps player and pet ids
 * to the left or right slot; later health and join events find their panel through those maps and
 * are ignored for unknown ids. Health bars move in two steps, with a shadow that follows the real
 * bar. The result windows share a template that shows an effect, an award and a countdown, and
 * both the button and the end of the count leave the match through the same method.
 */
#include "zelgame/peakCompetition/view/knockout/PeakCompetitionKnockoutViews.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/bars/ProgressBar.h"
#include "texts/peakCompetition.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/peakCompetition/view/rank/ArenaPlayerMenu.h"

namespace {

namespace Define = PeakCompetitionDefine;

constexpr double BAR_SECONDS = 0.3;
// Serves both as the second at which the warning opens and as the time it stays, so the banner
// lasts until the clock runs out.
constexpr int END_BANNER_AT = 5;
constexpr int MATCH_ENDS_WARNING = 9;
constexpr float KO_OFFSET_X = 60;
constexpr double KO_DELAY = 0.3;
constexpr int KO_EFFECT = 70201;
constexpr int SUCCESS_EFFECT = 70194;
constexpr int FAIL_EFFECT = 70195;
constexpr auto NO_PET = "0";
/// The result windows' state by the knockout level just fought.
enum Level { QUARTER_FINAL = 0, SEMI_FINAL = 1, FINAL = 2 };

PeakCompetitionModel& knockout() {
    return PeakCompetitionController::getModel();
}

// Gathers the widgets of a layout part into one structure, so that differently typed parts can be
// handled alike. The last member, the death label, stays null for players.
template <class Part>
KnockoutPanel panelOf(const Part& part) {
    return {part.get(), part.imgHeadIcon, part.lblName, part.lblLevel, part.lblFightPower,
            part.pbHp,  part.pbShadow,    part.conBuff, nullptr};
}

template <class Part>
KnockoutPanel petPanelOf(const Part& part) {
    KnockoutPanel panel = panelOf(part);
    panel.death = part.lblDeath;
    return panel;
}

}  // namespace

// Returns a percentage from 0 to 100: 50 of 200 gives 25, and 300 of 200 is held at 100. A maximum
// of 0 or less gives 0, which avoids dividing by it.
double KnockoutBars::percentOf(std::int64_t hp, std::int64_t maxHp) {
    if (maxHp <= 0) return 0;
    return std::clamp(static_cast<double>(hp) / static_cast<double>(maxHp) * 100, 0.0, 100.0);
}

// The fight panel.

void PeakCompetitionSingleCombatBattleView::onCreate() {
    _players[0] = panelOf(_ui.conPlayer1);
    _players[1] = panelOf(_ui.conPlayer2);
    _pets[0] = petPanelOf(_ui.conPet1);
    _pets[1] = petPanelOf(_ui.conPet2);
    // The handlers below keep these pointers, so the panels must stay where they are in _players
    // and _pets for as long as the handlers are bound.
    for (KnockoutPanel* panel : {&_players[0], &_players[1], &_pets[0], &_pets[1]}) {
        // When the real bar has arrived, the shadow appears and slides to the same value, then
        // hides itself. After a hit from 100 to 60, the bar drops to 60 first, and the shadow
        // follows from 100.
        bindEvent(panel->hp, zel::AnimFinished, [panel] {
            panel->shadow->setVisible(true);
            panel->shadow->animateTo(panel->hp->getValue(), BAR_SECONDS);
        });
        bindEvent(panel->shadow, zel::AnimFinished, [panel] { panel->shadow->setVisible(false); });
    }
}

void PeakCompetitionSingleCombatBattleView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PeakCompetitionSingleCombatBattleView::onPlayerHp);
    addGlobalEventHandler(&PeakCompetitionSingleCombatBattleView::onPetHp);
    addGlobalEventHandler(&PeakCompetitionSingleCombatBattleView::onPetJoin);
}

void PeakCompetitionSingleCombatBattleView::active() {
    // Forgetting the last shown values makes the first bars of a new fight start without a trail
    // from the former one.
    _playerPanelOf.clear();
    _petPanelOf.clear();
    _playerShown.clear();
    _petShown.clear();
    // Players come before pets, because fillPets looks up each owner's slot in _playerPanelOf.
    fillPlayers();
    fillPets();
    startClock();
}

void PeakCompetitionSingleCombatBattleView::deactive() {
    _clock.stop();
}

void PeakCompetitionSingleCombatBattleView::fillPlayers() {
    // The main player on the left; a fight he watches in the order the fighters are held.
    int slot = 0;
    const auto& fighters = knockout().getSingleCombatPlayerData();
    // Decides once for all fighters whether the main player takes part; if not, the slots simply
    // follow the map's order.
    const bool mainFights = fighters.contains(MainPlayData::get().getPlayerId());
    for (const auto& [id, fighter] : fighters) {
        const int at = mainFights ? (ArenaPlayerMenu::isMainPlayer(id) ? 0 : 1) : slot;
        ++slot;
        // There are two panels; a watched fight with further entries leaves those out, and later
        // health events for them find no panel.
        if (at > 1) continue;
        KnockoutPanel& panel = _players[at];
        _playerPanelOf[id] = at;
        // An avatar of 0 is none.
        if (fighter.avatar > 0) UIUtil::setAvatar(panel.head, fighter.avatar);
        panel.name->setText(fighter.player_name);
        panel.level->setText(fmt::format("Lv.{}", fighter.level));
        panel.fight->setText(std::to_string(fighter.fight));
        panel.buff->setVisible(false);
        // Opening values are set without animation, which also records them as the starting point
        // for the next change.
        showBars(panel, _playerShown, id, fighter.hp, fighter.max_hp, false);
    }
}

void PeakCompetitionSingleCombatBattleView::fillPets() {
    // Hides both pet panels first, so a side without a pet does not keep the former fight's panel.
    for (KnockoutPanel& panel : _pets) panel.root->setVisible(false);
    int slot = 0;
    for (const auto& [id, pet] : knockout().getSingleCombatPetData()) {
        const auto owner = _playerPanelOf.find(pet.record.player_id);
        // A pet stands beside its owner. If the owner has no panel, its position among the pets
        // decides, held at 1: positions 0, 1 and 2 give panels 0, 1 and 1.
        const int at = owner != _playerPanelOf.end() ? owner->second : std::min(slot, 1);
        ++slot;
        KnockoutPanel& panel = _pets[at];
        _petPanelOf[id] = at;
        panel.root->setVisible(pet.joinState == 1);
        // The entry "0" stands for no pet: it keeps its slot and visibility, but gets no name,
        // icon or bars.
        if (id == NO_PET) continue;
        panel.name->setText(pet.record.pet_name);
        // The colour step is held within 0 to 6, so a colour of 9 is drawn as 6.
        UIUtil::setNameColorByStep(panel.name, std::clamp(pet.record.color, 0, 6));
        const std::string icon = PeakCompetitionModel::getPetHeadIconUrl(pet.record.dress);
        // The icon is a number in text form. The empty check must come before std::stoi, which
        // throws on empty text.
        if (!icon.empty()) UIUtil::setAvatar(panel.head, std::stoi(icon));
        panel.fight->setText(std::to_string(pet.record.fight));
        panel.level->setText(fmt::format("Lv.{}", pet.record.level));
        panel.buff->setVisible(false);
        showBars(panel, _petShown, id, pet.record.hp, pet.record.max_hp, false);
    }
}

// Sets the bar and its shadow and remembers the value under the id. Opening the panel jumps the
// bar, while health events animate it. The maps for players and pets are passed in separately.
void PeakCompetitionSingleCombatBattleView::showBars(KnockoutPanel& panel, std::map<std::string, double>& shown,
                                                     const std::string& id, std::int64_t hp, std::int64_t maxHp,
                                                     bool animates) {
    const double percent = KnockoutBars::percentOf(hp, maxHp);
    if (animates) {
        panel.hp->animateTo(percent, BAR_SECONDS);
    } else {
        panel.hp->jumpToValue(percent);
    }
    const auto last = shown.find(id);
    // The shadow waits at the value shown before this change. An id seen for the first time has
    // none, so bar and shadow start level.
    panel.shadow->jumpToValue(last == shown.end() ? percent : last->second);
    // Stored after the shadow has used the former value; storing it sooner would leave no
    // difference to trail.
    shown[id] = percent;
    // Player panels have no death label and end here, so just the pets' heads turn grey at 0
    // health. A pet whose health rises above 0 again loses both the label and the grey.
    if (!panel.death) return;
    panel.death->setText(lang(text::PeakPetDown));
    panel.death->setVisible(hp <= 0);
    panel.head->setGrayEnabled(hp <= 0);
}

void PeakCompetitionSingleCombatBattleView::onPlayerHp(const Event::UpdatePeakCompetitionSingleCombatPlayerHp& event) {
    const auto at = _playerPanelOf.find(event.playerId);
    if (at != _playerPanelOf.end())
        showBars(_players[at->second], _playerShown, event.playerId, event.hp, event.maxHp, true);
}

void PeakCompetitionSingleCombatBattleView::onPetHp(const Event::UpdatePeakCompetitionSingleCombatPetHp& event) {
    const auto at = _petPanelOf.find(event.petId);
    // The entry "0" has a slot but no bars of its own, so its health events are dropped along with
    // those of unknown pets.
    if (at == _petPanelOf.end() || event.petId == NO_PET) return;
    showBars(_pets[at->second], _petShown, event.petId, event.hp, event.maxHp, true);
}

void PeakCompetitionSingleCombatBattleView::onPetJoin(
    const Event::UpdatePeakCompetitionSingleCombatPetJoinState& event) {
    const auto at = _petPanelOf.find(event.petId);
    // Changes visibility alone; the name and bars were already filled by fillPets, even for a pet
    // that had not joined yet.
    if (at != _petPanelOf.end()) _pets[at->second].root->setVisible(event.joinState == 1);
}

/// The clock shows the seconds left after this one; opened at or past the end it stands still.
void PeakCompetitionSingleCombatBattleView::startClock() {
    _clock.startUntil(knockout().getSingleCombatEndTime(), [this](std::int64_t left) { showClock(left); }, {},
                      {.lowersFirst = true, .waitsAtZero = true});
}

void PeakCompetitionSingleCombatBattleView::showClock(std::int64_t secondsLeft) {
    const Time::Duration left = Time::getDHMSByTime(static_cast<double>(secondsLeft));
    // Prints minutes and seconds with two digits each, so 65 seconds read 01：05. Hours are not
    // shown.
    _ui.lblBattleTime->setText(fmt::format("{:02}：{:02}", left.minutes, static_cast<int>(left.seconds)));
    // The equality opens the banner once as the clock passes 5. A window opened with 5 seconds
    // left starts its display at 4 and gets no banner.
    if (secondsLeft != END_BANNER_AT) return;
    PeakCompetitionController::get().openPeakCompetitionWarningView(
        {.warningType = MATCH_ENDS_WARNING, .viewExistTime = END_BANNER_AT});
}

// The knock-out animation.

void PeakCompetitionSingleCombatKoView::active(std::function<void()> callBack) {
    _callBack = std::move(callBack);
    // Drops a delay still pending from an earlier showing, so it cannot close this one early.
    _pendingDelay.dropCallbacks();
    UIUtil::addEffect(_ui.conAnimation, KO_EFFECT,
                      {.offset = engine::Vec2{KO_OFFSET_X, 0},
                       .once = true,
                       .onDone = {whileOpen(), [this] {
                                      game().timer().delayCallback(KO_DELAY, {_pendingDelay, [this] {
                                                                                  // The callback is moved out before closing, because
                                                                                  // deactive empties _callBack. It runs last, so
                                                                                  // whatever it opens comes after this window has
                                                                                  // closed.
                                                                                  auto callBack =
                                                                                      std::exchange(_callBack, {});
                                                                                  close();
                                                                                  if (callBack) callBack();
                                                                              }});
                                  }}});
}

void PeakCompetitionSingleCombatKoView::deactive() {
    // Closing early cancels the wait and discards the callback, so it does not run in that case.
    _pendingDelay.dropCallbacks();
    _callBack = {};
    UIUtil::removeEffect(_ui.conAnimation, KO_EFFECT);
}

// The results.

template <class Layout>
void PeakKnockoutResult<Layout>::onCreate() {
    this->_ui.conPanel.conAwardItem->setVisible(false);
}

template <class Layout>
void PeakKnockoutResult<Layout>::bindAllEvents() {
    this->bindEvent(this->_ui.conPanel.btnConfirm, [this] { confirm(); });
}

template <class Layout>
void PeakKnockoutResult<Layout>::deactive() {
    _countdown.stop();
}

template <class Layout>
void PeakKnockoutResult<Layout>::show(int state, int awardRow, int effectId) {
    auto& ui = this->_ui;
    // A negative state leaves the level display as it is; the callers pass -1 for places they do
    // not know.
    if (state >= 0) ui.conPanel.conState->setState(state);
    // Row 0 means no award. A missing row gives an empty list, and the list is hidden as well.
    const auto row = awardRow > 0 ? PeakCompetitionModel::getSingleCombatRankAwardData(awardRow) : nullptr;
    AwardCells::show(ui.conPanel.lvAwardItemList, row ? row->award : std::vector<RewardRecord>{});
    ui.conPanel.lvAwardItemList->setVisible(static_cast<bool>(row));
    showPanelUnderEffect(effectId);
    // The count starts even while the panel still waits for its animation, so the window leaves
    // the match by itself in any case. Until then the button shows the seconds left.
    _countdown.start(
        Define::SINGLE_COMBAT_RESULT_TIME,
        [this](std::int64_t left) { this->_ui.conPanel.btnConfirm.lblName->setText(lang(text::PeakConfirmIn, left)); },
        [this] { confirm(); });
}

/// The panel comes with its effect, once the effect's animation has loaded.
template <class Layout>
void PeakKnockoutResult<Layout>::showPanelUnderEffect(int effectId) {
    auto& ui = this->_ui;
    // Hidden first, then shown either at once or by the loaded callback.
    ui.conPanel->setVisible(false);
    const auto effect = UIUtil::addEffect(ui.conAnimation, effectId);
    const auto& animation = effect ? effect->getAnimation().getAnimationSet() : nullptr;
    const auto showPanel = [this] { this->_ui.conPanel->setVisible(true); };
    // Without an effect or an animation set, no loaded callback would come and the panel would
    // stay hidden, so it is shown directly.
    if (!animation) return showPanel();
    animation->addLoadedCallback({this->whileOpen(), showPanel});
}

template <class Layout>
void PeakKnockoutResult<Layout>::confirm() {
    // The count must stop first: it ends in this same method, and a count running on after a click
    // could ask to quit twice.
    _countdown.stop();
    this->close();
    PeakCompetitionController::get().requestQuitWar();
}

void PeakCompetitionSingleCombatSuccessView::active() {
    // The place reached tells which match was won: place 4 means the quarter-final, 2 the
    // semi-final and 1 the final. Just the final's winner sees an award here, since the others are
    // still in the competition.
    switch (knockout().getSingleCombatResultData().rankIdx) {
        case 1: return show(FINAL, 1, SUCCESS_EFFECT);
        case 2: return show(SEMI_FINAL, 0, SUCCESS_EFFECT);
        case 4: return show(QUARTER_FINAL, 0, SUCCESS_EFFECT);
        default: return show(-1, 0, SUCCESS_EFFECT);
    }
}

void PeakCompetitionSingleCombatFailView::active() {
    // For a loser, the same number means a later match than for a winner: place 2 is a lost final
    // here, but a won semi-final in the success window. The award row comes from the place, also
    // for places without a level of their own.
    const int place = knockout().getSingleCombatResultData().rankIdx;
    const int row = PeakCompetitionModel::singleCombatRowOfPlace(place);
    switch (place) {
        case 2: return show(FINAL, row, FAIL_EFFECT);
        case 4: return show(SEMI_FINAL, row, FAIL_EFFECT);
        case 8: return show(QUARTER_FINAL, row, FAIL_EFFECT);
        default: return show(-1, row, FAIL_EFFECT);
    }
}

// Both result layouts are instantiated here because the template's members are defined in this
// source file; a third result window needs its own line.
template class PeakKnockoutResult<layout::PeakCompetitionSingleCombatSuccessView>;
template class PeakKnockoutResult<layout::PeakCompetitionSingleCombatFailView>;
