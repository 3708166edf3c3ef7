/*
 * Builds the floating gains of a level under one node on the scene's effect layer. play sets up
 * the node and its opening effects, then lets delayed callbacks add the attribute lines and, if
 * there is one, the fit line. What belongs to a gain is a child of its node, so it moves and
 * vanishes with it. The node removes itself at the end, which is why only weak references to older
 * nodes are kept.
 */
#include "zelgame/pet/view/LevelUpEffect.h"

#include <array>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/Timer.h"
#include "core/base/Stage.h"
#include "core/sdk/Sdk.h"
#include "core/ui/WidgetEffects.h"
#include "core/ui/WidgetFades.h"
#include "platform/base/Log.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/topics/StarPulseRules.h"

namespace {

using engine::Vec2;

// The lives must outlast the slowest line. The third attribute starts at 0.3 seconds and fades in
// over 0.6, so it is done at 0.9, before 1.5; the fit line is done at 1.3, before 2.5.
constexpr double LIFE = 1.5;
constexpr double LIFE_WITH_FIT_LINE = 2.5;
constexpr double ATTRS_DELAY = 0.3;
constexpr double ATTR_FADE = 0.2;
constexpr double FIT_LINE_DELAY = 1;
constexpr double FIT_LINE_FADE = 0.3;
constexpr double LEVEL_FADE = 0.5;
constexpr double RISE_TIME = 0.2;
constexpr Vec2 RISE{0, 100};

constexpr int BASE_EFFECT = 70196;
constexpr int LINE_EFFECT = 70197;
constexpr int TWO_LINES_EFFECT = 70199;
constexpr int LEVEL_EFFECT = 70200;
constexpr int SHIELD_EFFECT = 70243;
// Gaps are left between the numbers; the text must stay above the effects, or they would cover it.
enum DrawOrder { BASE_ORDER = 1, LINE_ORDER = 2, MAIN_ORDER = 10, TEXT_ORDER = 20 };

// From the centre of the whole.
constexpr Vec2 LEVEL_PLACE{-45, 5};
constexpr Vec2 LONE_ATTR_PLACE{-180, -38};
// Two places on the first row and a third below it. Its size is also the number of attributes that
// play lets through.
constexpr std::array ATTR_PLACES{Vec2{-280, -38}, Vec2{-40, -38}, Vec2{-280, -70}};
constexpr Vec2 ATTR_VALUE_GAP{70, 0};
constexpr Vec2 FIT_EFFECT_PLACE{30, -90};
constexpr Vec2 FIT_LINE_PLACE{-200, -130};
constexpr Vec2 FIT_TEXT_GAP{67, 0};
constexpr float FIT_SLOT_GAP = 10;

/// The fonts' glyphs have no room to spare, so their letters are not drawn closer.
struct NumberLook {
    const char* font;
    Vec2 anchor;
};
constexpr NumberLook LEVEL_LOOK{"fonts/bigYellowNum.fnt", {0.5, 0.5}};
constexpr NumberLook ATTR_LOOK{"fonts/xiuLianNumber.fnt", {0, 0.5}};
constexpr NumberLook FIT_SLOT_LOOK{"fonts/forceofstars03.fnt", {0.5, 0.5}};
constexpr NumberLook FIT_TEXT_LOOK{"fonts/forceofstars03.fnt", {0, 0.5}};
constexpr float LEVEL_SCALE = 0.8F;

// The shift that sets each effect against the node's centre. An id not listed, such as
// BASE_EFFECT, sits on the centre itself.
Vec2 offsetOfEffect(int effectId) {
    switch (effectId) {
        case LINE_EFFECT: return {30, 0};
        case LevelUpEffect::MAIN_EFFECT: return {50, 10};
        case TWO_LINES_EFFECT: return {-130, -50};
        case LEVEL_EFFECT: return {-83, 17};
        case SHIELD_EFFECT: return {50, 20};
        default: return {};
    }
}

constexpr float NAME_SIZE = 30;
constexpr auto NAME_COLOUR = "gold";

/// Empty for an attribute without a picture.
std::string pictureOfAttr(int type) {
    switch (type) {
        case AttributeConsts::UPDATE_ATTACK: return "img_forceOfStarsEfxText02.png";
        case AttributeConsts::UPDATE_DEFENSE: return "img_forceOfStarsEfxText01.png";
        case AttributeConsts::UPDATE_MAX_HP: return "img_forceOfStarsEfxText03.png";
        default: return {};
    }
}

Vec2 placeOnScreen() {
    constexpr float RIGHT_OF_CENTRE = 100;
    constexpr float HEIGHT_SHARE = 0.7F;
    const Stage& stage = Stage::get();
    Vec2 place{stage.designSize.width / 2 + RIGHT_OF_CENTRE, stage.designSize.height * HEIGHT_SHARE};
    // On this screen x is scaled by how much wider the stage's shape is than the design's. With a
    // design of 1000 by 500 and a stage of 1200 by 500 the factor is 1.2, so x goes from 600 to
    // 720.
    if (Sdk::get().isIphoneX())
        place.x *= stage.width / stage.height * stage.designSize.height / stage.designSize.width;
    log_debug("the level-up effect is at {}, {}", place.x, place.y);
    return place;
}

// An offset given by the caller replaces the effect's usual one; it is not added to it.
void addPlayOnce(zel::Widget& node, int effectId, DrawOrder order, std::optional<Vec2> offset = {}) {
    WidgetEffects::addEffect(&node, effectId,
                             {.offset = offset.value_or(offsetOfEffect(effectId)), .once = true, .order = order});
}

void fadeInAt(Ptr<zel::Widget> widget, Vec2 place, double seconds) {
    widget->setPosition(place);
    widget->setOrder(TEXT_ORDER);
    // The widget starts invisible, or it would show at full strength before the fade begins.
    widget->setAlpha(0);
    WidgetFades::runFadeInAction(widget, seconds);
}

Ptr<zel::Picturebox> addCaption(zel::Widget& node, std::string name, const std::string& picture) {
    const auto caption = node.createChild<zel::Picturebox>(std::move(name));
    caption->setPictureName(picture);
    return caption;
}

Ptr<zel::BitmapLabel> addNumber(zel::Widget& node, std::string name, const NumberLook& look, const std::string& text) {
    const auto label = node.createChild<zel::BitmapLabel>(std::move(name));
    label->setFont(look.font);
    label->setAnchorPoint(look.anchor);
    label->setText(text);
    return label;
}

/// Its picture, or else its name in letters of that look.
Ptr<zel::Widget> addAttrName(zel::Widget& node, std::string name, int type) {
    if (const auto picture = pictureOfAttr(type); !picture.empty()) return addCaption(node, std::move(name), picture);
    const auto label = node.createChild<zel::Label>(std::move(name));
    label->setFontSize(NAME_SIZE);
    label->setTextColor(NAME_COLOUR);
    label->setTextEffect(zel::TextEffect::Outline, 2);
    label->setText(AttributeConsts::getAttrDes(type));
    return label;
}

void addAttrLines(zel::Widget& node, const std::vector<AttrEntry>& attrs) {
    // A third attribute stands on a second row, so from three on the backing for two rows is used.
    addPlayOnce(node, attrs.size() > 2 ? TWO_LINES_EFFECT : LINE_EFFECT, LINE_ORDER);
    for (std::size_t i = 0; i < attrs.size(); ++i) {
        // A lone attribute has a place of its own nearer the middle. With more, each takes the
        // place of its index, so the list must not be longer than ATTR_PLACES, or at() throws.
        const Vec2 place = attrs.size() == 1 ? LONE_ATTR_PLACE : ATTR_PLACES.at(i);
        const auto number = std::to_string(i + 1);
        // The lines start together but fade at different speeds: 0.2, 0.4 and 0.6 seconds, so they
        // seem to come one after another.
        const double fade = ATTR_FADE * static_cast<double>(i + 1);
        fadeInAt(addAttrName(node, "attrImg" + number, attrs[i].type), place, fade);
        fadeInAt(addNumber(node, "blab" + number, ATTR_LOOK, fmt::format("+{}", attrs[i].value)),
                 place + ATTR_VALUE_GAP, fade);
    }
}

void addFitLine(zel::Widget& node, const FitGain& gain) {
    const auto holder = node.createChild<zel::Picturebox>("otherNode");
    addPlayOnce(*holder, LINE_EFFECT, LINE_ORDER, FIT_EFFECT_PLACE);
    if (gain.pos == StarPulseRules::EVERY_SLOT) {
        // No number can say "every slot": a caption of its own ends where the slot's caption would, before the text.
        const auto caption = addCaption(node, "combiImg", "img_typequanbufushenwei.png");
        // The right edge is -200 + 67 - 10 = -143. The caption is placed by its centre, so one 100
        // wide goes to x = -193.
        const float right = FIT_LINE_PLACE.x + FIT_TEXT_GAP.x - FIT_SLOT_GAP;
        fadeInAt(caption, {right - caption->getWidth() / 2, FIT_LINE_PLACE.y}, FIT_LINE_FADE);
    } else {
        const auto caption = addCaption(node, "combiImg", "img_typehaotieshenwei.png");
        fadeInAt(caption, FIT_LINE_PLACE, FIT_LINE_FADE);
        // The slot's number stands left of the caption, clear of its edge: for a caption 80 wide
        // its centre is at -200 - (40 + 10) = -250.
        const Vec2 slotPlace = FIT_LINE_PLACE - Vec2{caption->getWidth() / 2 + FIT_SLOT_GAP, 0};
        fadeInAt(addNumber(node, "blabPos", FIT_SLOT_LOOK, std::to_string(gain.pos)), slotPlace, FIT_LINE_FADE);
    }
    // Percent attributes come in hundredths of a percent: 500 shows as 5%. The division is whole,
    // so a remainder is dropped.
    const auto amount =
        AttributeConsts::PercentShowAttr(gain.type) ? fmt::format("{}%", gain.value / 100) : std::to_string(gain.value);
    const auto text = AttributeConsts::getAttrDes(gain.type) + "+" + amount;
    fadeInAt(addNumber(node, "blabTxt", FIT_TEXT_LOOK, text), FIT_LINE_PLACE + FIT_TEXT_GAP, FIT_LINE_FADE);
}

}  // namespace

void LevelUpEffect::play(const LevelUpGains& gains, int mainEffectId) {
    namespace action = engine::action;
    std::vector<AttrEntry> attrs = gains.attrs;
    // Fit gains alone do not get past this line either.
    if (attrs.empty()) return;
    // Keeps the index in addAttrLines within ATTR_PLACES; further attributes are dropped.
    attrs.resize(std::min(attrs.size(), ATTR_PLACES.size()));

    // Nodes that have removed themselves leave empty references, which must go before the loop
    // below uses the rest.
    std::erase_if(_nodes, [](const auto& older) { return !older; });
    // An older effect gives way as it rises, so that the two never write over each other.
    for (const auto& older : _nodes) {
        older->runAction(action::spawn({action::moveBy(RISE_TIME, RISE), action::fadeOut(RISE_TIME)}));
    }
    zel::Widget& node =
        *game().scene().uiEffectLayer->createChild<zel::Picturebox>(fmt::format("playLvupEffectNode{}", ++_counter));
    node.setPosition(placeOnScreen());
    _nodes.emplace_back(&node);

    const bool hasFitLine = !gains.fits.empty();
    addPlayOnce(node, BASE_EFFECT, BASE_ORDER);
    // With a fit line the level is written out, so the effect made for it takes the place of the
    // caller's mainEffectId.
    addPlayOnce(node, hasFitLine ? LEVEL_EFFECT : mainEffectId, MAIN_ORDER);
    // The attributes are captured by value, since the caller's gains may be gone when the delay
    // ends.
    performWithDelay(&node, {&node, [&node, attrs] { addAttrLines(node, attrs); }}, ATTRS_DELAY);
    if (hasFitLine) {
        const auto level = addNumber(node, "titleLv", LEVEL_LOOK, gains.level);
        level->setScale(LEVEL_SCALE);
        fadeInAt(level, LEVEL_PLACE, LEVEL_FADE);
        performWithDelay(&node, {&node, [&node, fit = gains.fits.front()] { addFitLine(node, fit); }}, FIT_LINE_DELAY);
    }
    // The last rise comes after the life, so a node is removed after 1.7 seconds, or 2.7 with a
    // fit line.
    node.runAction(action::sequence({action::delay(hasFitLine ? LIFE_WITH_FIT_LINE : LIFE),
                                     action::moveBy(RISE_TIME, RISE), action::removeSelf()}));
}
