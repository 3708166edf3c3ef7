/*
 * Plays a scripted scene of 6.25 seconds and then reports back through a global event. active
 * resets the widgets and starts one action sequence on the window, which launches the bar, the
 * figure and the closing fade at fixed times. A skip click or a Disconnect event jumps the bar to
 * full and ends the scene a second later. Both routes lead into finish, where _hasEnded lets just
 * the first one fire PetFitEnd and close the view.
 */
#include "zelgame/pet/view/fit/PetFitMovieView.h"

#include "core/Timer.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/particle/ParticleSystem.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double BAR_FILL_SECONDS = 0.25;
constexpr double BACKGROUND_FADE = 1.5;
constexpr double BAR_START = 0.5;
constexpr double FIGURE_START = 1.25;
constexpr double FIGURE_FADE = 1.5;
constexpr double WINDOW_FADE_START = 5.75;
constexpr double WINDOW_FADE = 0.5;
constexpr double SCENE_END = 6.25;
constexpr double STATE_FADE = 0.5;
constexpr double BAR_FADE = 0.5;
constexpr double LIGHT_SWEEP = 4;
constexpr double COUNT_SECONDS = 3;
constexpr double FIGHT_WAIT = 1;
constexpr double FIGHT_FADE = 1;
constexpr double TEXT_WAIT = 2;
constexpr double TEXT_FADE = 1;
constexpr double SKIP_END = 1;
constexpr double FULL = 100;
constexpr int STATE_SHOWN = 1;
constexpr engine::Vec2 PARTICLE_AT{0, 20};

}  // namespace

void PetFitMovieView::bindAllEvents() {
    bindEvent(_ui.wnd.wt2.btnSkip, &PetFitMovieView::onSkipClick);
}

void PetFitMovieView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::Disconnect>(&PetFitMovieView::onSkipClick);
}

void PetFitMovieView::active(const std::string& petId, const Event::PetCombine& message) {
    _petId = petId;
    _msg = message;
    _hasEnded = false;
    _isSkipped = false;
    const auto& ui = _ui.wnd;
    ui.bar->setVisible(false);
    ui.bar->setAnimEnabled(false);
    ui.bar->jumpToValue(0);
    ui.bar->setAnimSecond(1 / BAR_FILL_SECONDS);
    // The light may still carry the sweep of an earlier showing, so its action stops before it
    // goes back to x 0.
    ui.bar.imgLight->stopAllActions();
    ui.bar.imgLight->setVisible(true);
    ui.bar.imgLight->setPositionX(0);
    ui.imgState->setVisible(false);
    ui.imgState->setState(STATE_SHOWN);
    ui.wtFight->setVisible(false);
    ui.labText->setVisible(false);
    ui.transition->setVisible(false);
    ui.wt2.btnSkip->setVisible(true);
    showShyShyScene();
}

void PetFitMovieView::deactive() {
    if (const Ptr<engine::ParticleSystem> particle = _particle) particle->setVisible(false);
    const auto& ui = _ui.wnd;
    for (const Ptr<zel::Widget> widget : {Ptr<zel::Widget>(ui), Ptr<zel::Widget>(ui.imgFigure),
                                          Ptr<zel::Widget>(ui.bar), Ptr<zel::Widget>(ui.labText)}) {
        // Stopping the window's sequence also drops its last step, so a scene closed early does
        // not reach finish that way.
        widget->stopAllActions();
    }
}

void PetFitMovieView::showShyShyScene() {
    using namespace engine::action;
    const auto& ui = _ui.wnd;
    ui.imgFigure->setVisible(true);
    ui.imgFigure->setAlpha(0);
    ui.imgBg->setAlpha(0);
    // An earlier showing may have ended with the window faded out, so full alpha is restored
    // before the new sequence runs.
    ui->setAlpha(1);
    ui.imgBg->runAction(engine::action::fadeIn(BACKGROUND_FADE));
    // Each delay is the gap to the next mark: the bar starts at 0.5 s, the figure 0.75 s later at
    // 1.25 s, and the fade out 4.5 s after that at 5.75 s, so finish runs at 6.25 s.
    ui->runAction(
        sequence({delay(BAR_START), call({whileOpen(), [this] { starBarAction(); }}), delay(FIGURE_START - BAR_START),
                  call({whileOpen(), [this] { _ui.wnd.imgFigure->runAction(engine::action::fadeIn(FIGURE_FADE)); }}),
                  delay(WINDOW_FADE_START - FIGURE_START), engine::action::fadeOut(WINDOW_FADE),
                  call({whileOpen(), [this] { finish(); }})}));
    static_assert(WINDOW_FADE_START + WINDOW_FADE == SCENE_END);
}

void PetFitMovieView::starBarAction() {
    using namespace engine::action;
    const auto& ui = _ui.wnd;
    for (const Ptr<zel::Widget> widget : {Ptr<zel::Widget>(ui.bar), Ptr<zel::Widget>(ui.labText)}) {
        widget->setVisible(true);
        widget->setAlpha(0);
    }
    ui.imgState->setVisible(true);
    ui.imgState->setAlpha(0);
    ui.imgState->setState(STATE_SHOWN);
    ui.imgState->runAction(engine::action::fadeIn(STATE_FADE));
    ui.bar->runAction(sequence({engine::action::fadeIn(BAR_FADE),
                                call({whileOpen(), [this] {
                                          const auto& bar = _ui.wnd.bar;
                                          // A skip during the bar's fade-in has already put it at
                                          // full; starting the fill and the light's sweep now
                                          // would undo that.
                                          if (_isSkipped) return;
                                          bar->setAnimEnabled(true);
                                          bar->setValue(FULL);
                                          bar.imgLight->runAction(
                                              moveTo(LIGHT_SWEEP, {bar->getWidth(), bar.imgLight->getPosition().y}));
                                      }})}));

    const Pet pet = PetController::getModel().getPetInfo(_petId);
    ui.wtFight->setVisible(true);
    ui.wtFight->setAlpha(0);
    ui.wtFight.labFight->setText(0);
    // The count begins while the label is still transparent, as its fade-in waits one second. A
    // pet that is not found counts to 0.
    TipController::get().starFightChange(pet ? pet->getAddFight() : 0, ui.wtFight.labFight, COUNT_SECONDS);
    ui.wtFight->runAction(sequence({delay(FIGHT_WAIT), engine::action::fadeIn(FIGHT_FADE)}));

    // One particle system serves later showings too: the light image is its parent, and the weak
    // reference tells whether it still exists.
    if (!_particle) {
        const auto particle = makeShared<engine::ParticleSystem>("particle/heart2.plist");
        ui.bar.imgLight->addChild(particle);
        _particle = particle.get();
    }
    const Ptr<engine::ParticleSystem> particle = _particle;
    particle->setPosition(PARTICLE_AT);
    particle->setVisible(true);
    ui.labText->runAction(sequence({delay(TEXT_WAIT), engine::action::fadeIn(TEXT_FADE)}));
}

void PetFitMovieView::onSkipClick() {
    if (_isSkipped || _hasEnded) return;
    _isSkipped = true;
    const auto& ui = _ui.wnd;
    if (const Ptr<engine::ParticleSystem> particle = _particle) particle->setVisible(false);
    ui.bar.imgLight->stopAllActions();
    ui.bar.imgLight->setVisible(false);
    ui.bar->setAnimEnabled(false);
    ui.bar->jumpToValue(FULL);
    ui.wt2.btnSkip->setVisible(false);
    TipController::get().stopFightChange();
    // The window's sequence goes on after a skip, so a skip at 5.5 s meets the normal end at 6.25
    // s before this timer fires at 6.5 s; finish ignores the later call.
    game().timer().delayCallback(SKIP_END, {whileOpen(), [this] { finish(); }});
}

void PetFitMovieView::finish() {
    if (_hasEnded) return;
    _hasEnded = true;
    Event::PetFitEnd end;
    // PetFitEnd extends PetCombine, so assigning through the base copies the whole fit message
    // into it.
    static_cast<Event::PetCombine&>(end) = _msg;
    fireGlobalEvent(end);
    close();
}
