/*
 * Runs the shared life of the pet popups: open resets the look and the counters, fill lists the
 * attributes and starts the timer, and setTotal gives a panel its target and its rising gain. A
 * repeating tick counts the fight values up and runs the countdown that closes the popup. The
 * active methods go through open and then setData; a call of setData alone refills a popup that is
 * showing and gives it its full time again.
 */
#include "zelgame/tip/view/pet/TipPetPopups.h"

#include "core/managers/TimerManager.h"
#include "core/ui/UIUtil.h"
#include "platform/engine/action/Action.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetEvents.h"

namespace {

constexpr int TITLE_EFFECT = 70140;
constexpr engine::Vec2 TITLE_EFFECT_OFFSET{0, 20};
// A gain starts below its clipped slot and rises into view.
constexpr float GAIN_START = -70;
constexpr float GAIN_RISE = 70;
constexpr double GAIN_RISE_TIME = 0.3;

// The values are states of the title picture, so they must match the layout.
enum TitleState { LEVEL_UP = 0, FIT = 1, SKILL_UP = 3 };
constexpr float SMALL_HEIGHT = 182;
constexpr float FIT_HEIGHT = 382;

}  // namespace

void TipPetPopup::open(const Look& look) {
    _look = look;
    UIUtil::addEffect(_ui.bg.titleArea, TITLE_EFFECT, {.offset = TITLE_EFFECT_OFFSET});
    _ui.bg.titleArea.imgTitle->setState(look.titleState);
    _ui.bg->editBox().minHeight = look.minHeight;
    // Drops a timer left from an earlier opening and zeroes its id, which lets fill start a new
    // one.
    game().timerManager().removeTimer(std::exchange(_tickTimer, 0));
    for (const Panel panel : {PLAYER, PET}) {
        _counters.at(panel).restart();
        panelOf(panel).labFight->setText(0);
    }
}

void TipPetPopup::fill(const std::vector<AttrEntry>& attrs) {
    // A refill starts the three seconds anew, so a popup with 1 second left stays for 3 more.
    _countdown = LIFETIME;
    _ui.bg.listAttr->clearItems();
    int n = 0;
    for (const AttrEntry& attr : attrs) {
        const auto row = _ui.bg.listAttr->addItem<layout::AttributeChangeEffect::Bg::Cell>();
        row->setName("cell" + std::to_string(++n));
        row.labName->setText(AttributeConsts::getAttrDes(attr.type));
        row.labValue->setText("+" + AttributeConsts::getAttrValueText(attr.type, attr.value));
    }
    // A refill keeps the running timer; a second one would count and close at double speed.
    if (!_tickTimer) _tickTimer = game().timerManager().addTimer({whileOpen(), [this] { tick(); }}, FightCountUp::TICK);
}

void TipPetPopup::setTotal(Panel panel, std::int64_t fight, std::int64_t gain) {
    _counters.at(panel).setTotal(fight);
    riseGain(panel, gain);
}

void TipPetPopup::riseGain(Panel panel, std::int64_t gain) {
    const auto label = panelOf(panel).labGain;
    // Stops a rise still running from an earlier gain, which would go on moving the same label.
    label->stopAllActions();
    label->setText("+" + std::to_string(gain));
    // Hidden until the show step after the delay, so the starting offset is not seen.
    label->setVisible(false);
    label->setOffset({0, GAIN_START});
    const Ptr<zel::Widget> shown = label;
    // With t from 0 to 1 the offset goes from -70 over -35 at the half to 0.
    const Callback<void(float)> rise{whileOpen(),
                                     [shown](float t) { shown->setOffset({0, GAIN_START + GAIN_RISE * t}); }};
    namespace act = engine::action;
    label->runAction(act::sequence({act::delay(_look.gainDelay), act::show(), act::tween(GAIN_RISE_TIME, rise)}));
}

void TipPetPopup::tick() {
    for (const Panel panel : {PLAYER, PET}) {
        // A hidden panel's counter stands still.
        if (!panelOf(panel)->isVisible()) continue;
        _counters.at(panel).tick();
        panelOf(panel).labFight->setText(_counters.at(panel).getShown());
    }
    _countdown -= FightCountUp::TICK;
    // A small margin, so that thirty steps of 0.1 reach 0.
    if (_countdown <= FightCountUp::TICK / 2) close();
}

void TipPetPopup::deactive() {
    // The id goes back to 0, so a later fill sees that no timer runs.
    game().timerManager().removeTimer(std::exchange(_tickTimer, 0));
    UIUtil::removeEffect(_ui.bg.titleArea, TITLE_EFFECT);
}

layout::PetPopupFight TipPetPopup::panelOf(Panel panel) const {
    return panel == PLAYER ? _ui.bg.playerFight : _ui.bg.petFight;
}

void TipPetFitView::active(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t playerGain) {
    // Must come before setData, which reads the delay stored here and gives the restarted counters
    // their totals.
    open({.titleState = FIT, .minHeight = FIT_HEIGHT, .gainDelay = 2});
    showPanel(PET, false);
    showPanel(PLAYER, true);
    setData(attrs, playerFight, playerGain);
}

void TipPetFitView::setData(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t playerGain) {
    fill(attrs);
    _ui.bg.labLevel->setVisible(false);
    setTotal(PLAYER, playerFight, playerGain);
}

void TipPetLevelUpView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetNatureViewClose>([this] { close(); });
}

void TipPetLevelUpView::active(const std::vector<AttrEntry>& attrs, std::int64_t petFight, std::int64_t petGain,
                               int level) {
    open({.titleState = LEVEL_UP, .minHeight = SMALL_HEIGHT, .gainDelay = 1});
    showPanel(PLAYER, false);
    showPanel(PET, true);
    setData(attrs, petFight, petGain, level);
}

void TipPetLevelUpView::setData(const std::vector<AttrEntry>& attrs, std::int64_t petFight, std::int64_t petGain,
                                int level) {
    fill(attrs);
    _ui.bg.labLevel->setVisible(true);
    _ui.bg.labLevel->setText("Lv." + std::to_string(level));
    setTotal(PET, petFight, petGain);
}

void TipPetSkillUpView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetNatureViewClose>([this] { close(); });
}

void TipPetSkillUpView::active(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t petFight,
                               std::int64_t playerGain, std::int64_t petGain) {
    open({.titleState = SKILL_UP, .minHeight = SMALL_HEIGHT, .gainDelay = 1});
    showPanel(PLAYER, true);
    setData(attrs, playerFight, petFight, playerGain, petGain);
}

void TipPetSkillUpView::setData(const std::vector<AttrEntry>& attrs, std::int64_t playerFight, std::int64_t petFight,
                                std::int64_t playerGain, std::int64_t petGain) {
    // Decided on each refill: a pet gain of 0 hides the panel and skips its total, so just the
    // player's fight is counted.
    showPanel(PET, petGain != 0);
    fill(attrs);
    _ui.bg.labLevel->setVisible(false);
    setTotal(PLAYER, playerFight, playerGain);
    if (petGain != 0) setTotal(PET, petFight, petGain);
}
