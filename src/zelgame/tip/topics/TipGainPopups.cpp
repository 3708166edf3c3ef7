/*
 * Shows short-lived popups that tell how much fighting power or attributes have risen. A method
 * describes its popup as a GainPopup; stack pushes the family's earlier popups away, and
 * launchPopup builds the widget on uiEffectLayer, fills and places it and lets it remove itself.
 * _families remembers the living popups by weak reference, with a counter for their names. The
 * artifact popup skips the stack and refills the one on the screen, and showLevelChange puts a
 * small mark on the caller's own widget.
 */
#include "zelgame/tip/topics/TipGainPopups.h"

#include <algorithm>

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Numbers.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/UI.h"
#include "zelgame/pet/model/constData/PetConst.h"

/// A picture with a number after it; either may be empty.
struct GainPart {
    std::string picture{};
    std::string number{};
    const char* font = "fonts/xiuLianNumber.fnt";
};

// Everything that differs between the popups; stack takes it as a parameter, so it stands outside
// the unnamed namespace.
struct GainPopup {
    struct Effect {
        int id = 0;
        engine::Vec2 offset{};
    };

    // stack adds the family's counter to it to name the widget, and uses it as the family when
    // none is given.
    std::string prefix;
    /// The prefix of the popups that it stacks with, when that is not its own.
    std::string family{};
    engine::Vec2 anchor{445, 480};
    /// How much further right it stands on a screen with a notch.
    float notchShift = 0;
    // How far the older popups of the family move when this one appears; it doesn't move itself.
    float push = 50;
    double appearDelay = 0.3;
    float endRise = 100;
    std::vector<Effect> effects{};
    std::vector<std::vector<GainPart>> rows{};
};

namespace {

namespace act = engine::action;

constexpr double POPUP_STAY_SECONDS = 2;
constexpr double POPUP_MOVE_SECONDS = 0.2;
constexpr auto BIG_GAIN_FONT = "fonts/bigYellowNum.fnt";
constexpr auto PLAYER_FIGHT_PICTURE = "jinnegUP02.png";
constexpr auto PET_FIGHT_PICTURE = "jinnegUP01.png";
constexpr auto ALL_PETS_FIGHT_PICTURE = "petAllPowerUp.png";
constexpr auto PLAYER_POWER_PICTURE = "playerPower.png";

GainPart gainOf(const char* picture, std::int64_t gain) {
    return {picture, "+" + std::to_string(gain)};
}

void addGainRow(Ptr<zel::Widget> holder, const std::vector<GainPart>& parts) {
    const auto row = holder->createChild("row", "Row");
    row->editBox().floats = false;
    for (const GainPart& part : parts) {
        if (!part.picture.empty()) {
            const auto picture = row->createChild<zel::Picturebox>("picture");
            picture->setPictureName(part.picture);
            picture->editBox().floats = false;
        }
        if (part.number.empty()) continue;
        const auto label = row->createChild<zel::BitmapLabel>("number");
        label->setFont(part.font);
        label->setText(part.number);
        label->editBox().floats = false;
    }
}

void fillPopup(Ptr<zel::Widget> node, const GainPopup& popup) {
    node->destroyChild("content");
    const auto content = node->createChild("content", "Column");
    content->setOrder(1);
    for (const auto& row : popup.rows) addGainRow(content, row);
    content->setVisible(false);
    content->runAction(act::sequence({act::delay(popup.appearDelay), act::show()}));
}

/// Its content runs to the right of its anchor; what would pass the screen's right edge moves back inside it.
void placePopup(Ptr<zel::Widget> node, const GainPopup& popup) {
    constexpr float EDGE_MARGIN = 16;
    const float shift = game().config().isIPhoneX ? popup.notchShift : 0;
    const float width = node->getDirectChild("content")->measure().width;
    const float roomRight = game().scene().uiEffectLayer->getWidth() - EDGE_MARGIN - width;
    // With a layer 1280 wide and content of 600, the limit is 1280 - 16 - 600 = 664, so an anchor
    // of 600 with a notch shift of 150 stands at 664 and not at 750. Content wider than the room
    // gives a negative limit, and the outer max sets it to 0.
    node->setPositionX(std::max(0.0F, std::min(popup.anchor.x + shift, roomRight)));
}

Ptr<zel::Widget> launchPopup(const std::string& name, const GainPopup& popup) {
    const auto node = game().scene().uiEffectLayer->createChild(name);
    fillPopup(node, popup);
    node->setPositionY(popup.anchor.y);
    // Only after fillPopup, because the place depends on the measured width of the content.
    placePopup(node, popup);
    for (const auto& [id, offset] : popup.effects)
        UIUtil::addEffectRo(node, id, {.offset = offset, .once = true, .order = 0});
    // The popup lives 2 + 0.2 seconds and then removes itself, which empties the weak reference
    // that stack holds.
    node->runAction(act::sequence(
        {act::delay(POPUP_STAY_SECONDS), act::moveBy(POPUP_MOVE_SECONDS, {0, popup.endRise}), act::removeSelf()}));
    return node;
}

GainPopup highPopup(std::string prefix, float x) {
    return {.prefix = std::move(prefix), .anchor = {x, 480}, .notchShift = 150, .push = 150};
}

GainPopup medalPopup(std::string prefix, const MedalGains& gains, GainPopup::Effect lastEffect) {
    GainPopup popup = highPopup(std::move(prefix), 600);
    popup.effects = {{70199, {-50, 0}}, {70208, {60, 50}}, lastEffect};
    popup.rows = {
        {gainOf("img_forceOfStarsEfxText02.png", gains.attack), gainOf("img_forceOfStarsEfxText01.png", gains.defence)},
        {gainOf("img_forceOfStarsEfxText03.png", gains.life)}};
    return popup;
}

}  // namespace

void TipGainPopups::stack(const GainPopup& popup) {
    // Popups with different prefixes can share a family: petSavvyLvupTips counts with attrrUpNode,
    // so the two push each other and their names take numbers from one counter, as in attrrUpNode1
    // and petSavvyLvupTips2.
    Family& family = _families[popup.family.empty() ? popup.prefix : popup.family];
    // The dead references go first, since the loop below uses each one unchecked.
    std::erase_if(family.popups, [](const Weak<zel::Widget>& shown) { return !shown; });
    // The moves are relative and add up. With a push of 90 and a start at 480, the popup before
    // the new one comes to stand at 570 and the one before that at 660.
    for (const auto& shown : family.popups) shown->runAction(act::moveBy(POPUP_MOVE_SECONDS, {0, popup.push}));
    family.popups.emplace_back(launchPopup(popup.prefix + std::to_string(++family.counter), popup));
}

void TipGainPopups::petSkillUpSuccess(std::int64_t playerGain, std::int64_t petGain) {
    std::vector<GainPart> parts;
    if (playerGain != 0) parts.push_back(gainOf(PLAYER_FIGHT_PICTURE, playerGain));
    // The pet's part is also added when both gains are 0, so the popup has at least one part:
    // gains 120 and 0 show the player's alone, 0 and 0 show the pet's +0.
    if (petGain != 0 || playerGain == 0) parts.push_back(gainOf(PET_FIGHT_PICTURE, petGain));
    const bool hasBoth = parts.size() > 1;
    // The anchor is the left end of the content, so it is moved back from the middle: on a layer
    // 1280 wide, to 445 with two parts and to 465 with one.
    const float middle = game().scene().uiEffectLayer->getWidth() / 2;
    stack({.prefix = "skillnode",
           .anchor = {middle - (hasBoth ? 195.0F : 175.0F), 480},
           .appearDelay = 0.4,
           .effects = {hasBoth ? GainPopup::Effect{70155} : GainPopup::Effect{70161, {0, 10}}},
           .rows = {parts}});
}

void TipGainPopups::petLevelUpSuccess(int levels, std::int64_t gain) {
    stack({.prefix = "levelnode",
           .appearDelay = 0.01,
           .effects = {{70156, {0, -150}}},
           .rows = {{GainPart{"", std::to_string(levels), BIG_GAIN_FONT}, gainOf("lvUP01.png", gain)}}});
}

void TipGainPopups::petAttributeUp(double percent, std::int64_t playerGain, std::int64_t petGain) {
    stack({.prefix = "attrrUpNode",
           .push = 90,
           .effects = {{70165, {150, 100}}, {70164, {150, 62}}},
           .rows = {{GainPart{"", "+" + numberText(percent) + "%", BIG_GAIN_FONT},
                     gainOf(PLAYER_POWER_PICTURE, playerGain), gainOf("petPower.png", petGain)}}});
}

void TipGainPopups::petSavvyLvupTips(std::int64_t playerGain, std::int64_t intimacy) {
    stack({.prefix = "petSavvyLvupTips",
           .family = "attrrUpNode",
           .push = 90,
           .effects = {{70155}},
           .rows = {{gainOf(PLAYER_POWER_PICTURE, playerGain), gainOf("img_intimacyEfxText01.png", intimacy)}}});
}

void TipGainPopups::petMedalUpLvlTips(const MedalGains& gains) {
    stack(medalPopup("petMedalUpLvlTips", gains, {70214, {-40, 60}}));
}

void TipGainPopups::petMedalUpStarLvTips(const MedalGains& gains, int starLevel) {
    GainPopup popup = medalPopup("petMedalUpStarLvTips", gains, {70215, {120, 60}});
    // rows.back() is the row with the life gain, to which levels 2 and 3 add a picture; other
    // levels leave it as medalPopup built it.
    if (starLevel == 2) popup.rows.back().push_back({"img_typeshuxingjihuo.png"});
    if (starLevel == 3) popup.rows.back().push_back({"img_typeshenqijihuo.png"});
    stack(popup);
}

void TipGainPopups::fettersActiveTips(const std::string& effectPicture) {
    GainPopup popup = highPopup("fettersActiveTips", 700);
    popup.effects = {{70197, {90, 40}}, {70196, {60, 50}}, {70228, {0, 60}}};
    popup.rows = {{GainPart{effectPicture + ".png"}}};
    stack(popup);
}

// The pet's gain comes first among the parameters here, unlike in the other methods that take
// both.
void TipGainPopups::showFightChangeByGodPetDev(std::int64_t petGain, std::int64_t playerGain, int godPetState) {
    GainPopup popup = highPopup("godPetActiveTips", 700);
    popup.appearDelay = 0.4;
    popup.effects = {{godPetState == PetConst::GOD_PET_STATE::NorPet ? 70226 : 70227, {30, 0}}};
    auto& parts = popup.rows.emplace_back();
    if (playerGain > 0) parts.push_back(gainOf(PLAYER_FIGHT_PICTURE, playerGain));
    parts.push_back(gainOf(ALL_PETS_FIGHT_PICTURE, petGain));
    stack(popup);
}

void TipGainPopups::fettersUpgradeTips(std::int64_t playerGain, std::int64_t petGain) {
    stack({.prefix = "fettersUpgradeTips",
           .anchor = {550, 480},
           .notchShift = 150,
           .push = 100,
           .endRise = 130,
           .effects = {{70155}},
           .rows = {{gainOf(PLAYER_POWER_PICTURE, playerGain), gainOf(PET_FIGHT_PICTURE, petGain)}}});
}

void TipGainPopups::fettersBreakTips(std::int64_t playerGain, std::int64_t petGain) {
    stack({.prefix = "fettersBreakTips",
           .family = "fettersUpgradeTips",
           .anchor = {600, 480},
           .notchShift = 100,
           .push = 100,
           .endRise = 50,
           .effects = {{70227}},
           .rows = {{gainOf(PLAYER_POWER_PICTURE, playerGain), gainOf(PET_FIGHT_PICTURE, petGain)}}});
}

void TipGainPopups::petSpellLevelTips(int effectId) {
    // There are no rows, yet fillPopup still makes the content widget that placePopup measures.
    stack({.prefix = "petSpellLevelTips",
           .anchor = {600, 500},
           .notchShift = 100,
           .push = 100,
           .endRise = 50,
           .effects = {{effectId}}});
}

void TipGainPopups::showArtifactWearSuccess(std::int64_t playerGain, std::int64_t allPetsGain) {
    const GainPopup popup{
        .prefix = "Artifact",
        .appearDelay = 0,
        .effects = {{70177, {30, -15}}},
        .rows = {{gainOf(PLAYER_FIGHT_PICTURE, playerGain), gainOf(ALL_PETS_FIGHT_PICTURE, allPetsGain)}}};
    // The widget is named by the prefix without a counter, which is how it is found again. A
    // refill changes the rows and the place but neither replays the effect nor restarts the 2.2
    // seconds: one made after 1.5 leaves 0.7.
    if (const auto shown = game().scene().uiEffectLayer->getDirectChild(popup.prefix)) {
        fillPopup(shown, popup);
        return placePopup(shown, popup);
    }
    launchPopup(popup.prefix, popup);
}

void TipGainPopups::showLevelChange(Ptr<zel::Widget> widget, int level) {
    constexpr int OVER_SIBLINGS = 99;
    // A mark still flying from an earlier change would overlap the new one, so it is removed.
    widget->destroyChild("node");
    const auto mark = widget->createChild("node", "Column");
    mark->setOrder(OVER_SIBLINGS);
    addGainRow(mark, {{"img_lvUPnum.png", std::to_string(level), "fonts/toollevelnumber.fnt"}});
    // Rises 70 in 0.3 seconds, rests 0.8 and fades for 0.5, so it is gone after 1.6.
    mark->runAction(act::sequence({act::moveBy(0.3, {0, 70}), act::delay(0.8), act::fadeOut(0.5), act::removeSelf()}));
}

void TipGainPopups::removeAttrChangeLayer(Ptr<zel::Widget> widget) {
    widget->destroyChild("flyAttrAddWords");
}
