// The awakening page's animations: the equipment gathering into the figure, and the level-up with its gains.
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/pet_growth.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/AwakenRules.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/pet/view/awaken/PetAwakenView.h"

namespace {

namespace action = engine::action;

constexpr int SPARK_EFFECT = 70051;
constexpr int GATHER_EFFECT = 70052;
constexpr int BURST_EFFECT = 70050;
// The sparks fly for as long as GATHER_START waits, so the gathering effect begins as they meet.
// The two values belong together.
constexpr double SPARK_FLIGHT = 0.25;
constexpr double GATHER_START = 0.25;
constexpr double GATHER_HOLD = 0.495;
constexpr double BURST_HOLD = 0.33;

constexpr int AURA_EFFECT = 70140;
constexpr int RISE_EFFECT = 70209;
constexpr int RING_EFFECT = 70207;
constexpr int SPECIAL_EFFECT = 70197;
// The delays from here to ACTION_END all run from the start of playLevelUp, not one after another:
// the ring comes at 0.2 seconds, the gains at 0.4, the special effect at 0.5, the power at 1 and
// the clearing at 2.
constexpr double RING_DELAY = 0.2;
constexpr double GAINS_DELAY = 0.4;
constexpr double SPECIAL_DELAY = 0.5;
constexpr double POWER_RELEASE = 1;
constexpr double ACTION_END = 2;
constexpr float WIDE_LINE_GAP = 50;
constexpr float LINE_GAP = 40;
constexpr std::size_t WIDE_LINE_COUNT = 3;
constexpr float LINE_ICON_X = -60;
constexpr float LINE_VALUE_X = 40;
constexpr float GAINS_TOP = 80;
constexpr const char* GAIN_FONT = "fonts/xiuLianNumber.fnt";

// Keyed by attribute type; a gain of a type not listed shows its number alone.
const std::map<int, std::string_view> GAIN_PICTURES{
    {201, "img_typemeirengongji.png"},
    {202, "img_typemeirenfangyu.png"},
    {205, "img_typemeirenshengming.png"},
    {249, "img_typemeirenshenshenggongji.png"},
};

}  // namespace

void PetAwakenView::onAwakened(const Event::PetAwakenLv& event) {
    _asking.release();
    // While the window is open, three ways lead out of this state, and each clears the flag before
    // it calls showPower: the pet is no longer found, it has entered a new stage, or the level-up
    // has run for POWER_RELEASE seconds.
    _awakening = true;
    playGathering();
    const std::string petId = event.petId;
    // The sum of the three waits in playGathering, 0.25 + 0.495 + 0.33 = 1.075 seconds, so the
    // result appears as the burst is taken away. A wait added there has to be added here.
    const double gathering = GATHER_START + GATHER_HOLD + BURST_HOLD;
    game().timer().delayCallback(gathering, {whileOpen(), [this, petId] { afterGathering(petId); }});
}

void PetAwakenView::afterGathering(const std::string& petId) {
    const Pet pet = PetController::getModel().getPetInfo(petId);
    // The pet is looked up again after the wait and may be gone by then; the awakening ends
    // without a level-up animation.
    if (!pet) {
        _awakening = false;
        return showPower();
    }
    // Level 0 within a stage means that a new stage was entered, which gets a window of its own in
    // place of the level-up animation.
    if (AwakenRules::levelInStage(pet->awakenLv) == 0) {
        _awakening = false;
        showPower();
        openPetWindow("PetAwakenSuccessView", {petId});
    } else {
        playLevelUp(pet->awakenLv);
    }
    // Another pet may have been chosen during the gathering, and the page then no longer shows the
    // one that awakened.
    if (petId != _petId) return;
    showEquipList();
    showStage();
    showMaterial();
}

void PetAwakenView::playGathering() {
    const auto layer = _ui.left.actionLayer;
    // The figure and the equipment are placed in other parents than the sparks, so their derived
    // positions are turned into the layer's own coordinates.
    const engine::Vec2 goal = layer->derivedToLocal(_ui.left.modelArea->getDerivedPosition());
    for (std::size_t i = 0; i < _equipTids.size() && i < _ui.left.equips.equip.size(); ++i) {
        const auto spark = layer->createChild<zel::Widget>(fmt::format("spark{}", i));
        spark->setPosition(layer->derivedToLocal(_ui.left.equips.equip.at(i)->getDerivedPosition()));
        UIUtil::addEffectRo(spark, SPARK_EFFECT);
        // Each spark takes itself away on arrival, since clearActions does not run when a new
        // stage is entered.
        spark->runAction(action::sequence({action::moveTo(SPARK_FLIGHT, goal), action::removeSelf()}));
    }
    const auto panel = _ui.touchPanel;
    // The panel covers the page; its gathering and burst stand where the sparks meet.
    const engine::Vec2 atModel = panel->derivedToLocal(_ui.left.modelArea->getDerivedPosition()) -
                                 engine::Vec2(panel->getWidth() / 2, panel->getHeight() / 2);
    panel->runAction(action::sequence({
        action::delay(GATHER_START),
        action::call(
            {whileOpen(),
             [panel, atModel] { UIUtil::addEffectRo(panel, GATHER_EFFECT, {.offset = atModel, .once = true}); }}),
        action::delay(GATHER_HOLD),
        action::call({whileOpen(),
                      [panel, atModel] {
                          UIUtil::removeEffect(panel, GATHER_EFFECT);
                          UIUtil::addEffectRo(panel, BURST_EFFECT, {.offset = atModel, .once = true});
                      }}),
        action::delay(BURST_HOLD),
        action::call({whileOpen(), [panel] { UIUtil::removeEffect(panel, BURST_EFFECT); }}),
    }));
}

void PetAwakenView::playLevelUp(int level) {
    // The panel covers the page, so while it takes touches nothing beneath it can be pressed. The
    // last timer below gives the page back after 2 seconds.
    _ui.touchPanel->setTouchEnabled(true);
    playNormalAction(level);
    const auto row = conf(table::pet_awaken_base_cfg).find(level);
    auto& timer = game().timer();
    // Only levels whose row has or_not at 1 get the special effect and its text, on top of the
    // normal action.
    if (row && row->or_not == 1)
        timer.delayCallback(SPECIAL_DELAY, {whileOpen(), [this, level] { playSpecialAction(level); }});
    // The new power shows halfway, after the gains have appeared, while the panel goes on taking
    // touches for another second.
    timer.delayCallback(POWER_RELEASE, {whileOpen(), [this] {
                                            _awakening = false;
                                            showPower();
                                        }});
    timer.delayCallback(ACTION_END, {whileOpen(), [this] {
                                         _ui.touchPanel->setTouchEnabled(false);
                                         clearActions();
                                     }});
}

void PetAwakenView::playNormalAction(int level) {
    const auto layer = _ui.left.actionLayer;
    // Unlike the effects that follow, the aura is not played once, so it stays until clearActions
    // empties the layer.
    UIUtil::addEffectRo(layer, AURA_EFFECT);
    UIUtil::addEffectRo(layer, RISE_EFFECT, {.once = true});
    auto& timer = game().timer();
    timer.delayCallback(RING_DELAY,
                        {whileOpen(), [layer] { UIUtil::addEffectRo(layer, RING_EFFECT, {.once = true}); }});
    timer.delayCallback(
        GAINS_DELAY, {whileOpen(), [this, level] {
                          const auto gains = AwakenRules::levelGains(level);
                          // Three lines stand 50 apart, at 80, 30 and -20 from the centre. Any
                          // other count uses 40, so four lines stand at 80, 40, 0 and -40.
                          const float gap = gains.size() == WIDE_LINE_COUNT ? WIDE_LINE_GAP : LINE_GAP;
                          const auto layer = _ui.left.actionLayer;
                          const engine::Vec2 centre{layer->getWidth() / 2, layer->getHeight() / 2};
                          for (std::size_t i = 0; i < gains.size(); ++i) {
                              const float y = centre.y + GAINS_TOP - gap * static_cast<float>(i);
                              const auto picture = GAIN_PICTURES.find(gains.at(i).type);
                              if (picture != GAIN_PICTURES.end()) {
                                  const auto icon = layer->createChild<zel::Picturebox>(fmt::format("gainIcon{}", i));
                                  icon->setPictureName(std::string(picture->second));
                                  icon->setPosition(centre.x + LINE_ICON_X, y);
                              }
                              const auto value = layer->createChild<zel::BitmapLabel>(fmt::format("gain{}", i));
                              // The font's glyphs have no room to spare, so its letters are not drawn closer.
                              value->setFont(GAIN_FONT);
                              value->setText(fmt::format("+{}", gains.at(i).gain));
                              value->setPosition(centre.x + LINE_VALUE_X, y);
                          }
                      }});
}

void PetAwakenView::playSpecialAction(int level) {
    const auto layer = _ui.left.actionLayer;
    UIUtil::addEffectRo(layer, SPECIAL_EFFECT, {.once = true});
    const auto row = conf(table::pet_awaken_base_cfg).find(level);
    if (!row) return;
    const auto text = layer->createChild<zel::RichLabel>("specialText", "gold inline");
    text->setText(lang(row->ui));
    text->setPosition(layer->getWidth() / 2, layer->getHeight() / 2);
    text->setOrder(1);
}

void PetAwakenView::clearActions() {
    // Takes effects, pictures, numbers and the special text away together. The next level-up uses
    // names such as gain0 and gainIcon0 again, so the old ones go first.
    _ui.left.actionLayer->removeAllChildren();
    _ui.touchPanel->stopAllActions();
}
