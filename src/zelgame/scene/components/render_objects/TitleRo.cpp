/*
 * Builds and fills the parts of a plate, which hang under its own node and are reached through
 * `_elements`. Except for the name label, they are made when first asked for. An update method
 * typically changes one part and ends in updatePosition, which picks a layout by the plate's kind
 * and leaves the placing to `_elements`. Names, outlines, bars and layouts are worked out from the
 * owner, so it has to be there before these are called. Two timers, for the bubble and for the
 * name's colour, call back into the plate and end with it.
 */
#include "zelgame/scene/components/render_objects/TitleRo.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/managers/TimerManager.h"
#include "core/ui/IconPaths.h"
#include "core/ui/UIDefine.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/text/TextNode.h"
#include "platform/engine/texture/Texture.h"
#include "schema/monster.h"
#include "schema/scene.h"
#include "schema/title.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/HpBarRo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr engine::Vec2 BOTTOM_CENTER{0.5, 0};
constexpr engine::Vec2 LEFT_MIDDLE{0, 0.5};
constexpr engine::Vec2 PICTURE_CENTER{0.5, 0.5};

constexpr int LABEL_Z_ORDER = 100;
constexpr float LABEL_OUTLINE = 2;
constexpr float MASTER_FONT_SIZE = 14;
constexpr float LARGE_MASTER_FONT_SIZE = 20;
constexpr auto GUILD_OUTLINE_COLOR = engine::Color::rgb(56, 30, 0);

constexpr engine::Size NAME_BG_SIZE{140, 28};
constexpr engine::Rect NAME_BG_INSETS{100, 12, 1, 1};

constexpr float TITLE_SCALE = 0.7F;
constexpr float FLYUP_SCALE = 0.6F;
constexpr float ROB_TAG_SCALE = 0.5F;

constexpr float DIALOG_FONT_SIZE = 22;
constexpr float DIALOG_WIDTH = 180;
constexpr engine::Size DIALOG_PADDING{36, 40};
constexpr engine::Rect DIALOG_INSETS{108, 54, 1, 1};
/// A bubble covers the pictures of the plate, and its text the plate's other texts.
constexpr int DIALOG_Z_ORDER = LABEL_Z_ORDER + 1;

// The values are the numbers that callers pass as a plain int, so their order matters.
// `_questionState` starts at 0, which is NPC_MARK_NONE.
enum NpcMarkState { NPC_MARK_NONE, NPC_MARK_HAND_IN, NPC_MARK_UNFINISHED, NPC_MARK_NEW_TASK };
constexpr double MARK_BOB_TIME = 0.5;
constexpr engine::Vec2 MARK_BOB{0, TitleElements::MARK_BOB_HEIGHT};

}  // namespace

// The name label is made here because updateName uses it without a check. Its black outline is
// provisional: the final one depends on the owner, and updateName sets it.
TitleRo::TitleRo(BattleConsts::TitleType kind) : _titleType(kind) {
    _elements.nameLabel = addLabel(BattleConsts::HERO_NAME_FONT_SIZE, engine::Color::black());
}

std::optional<int> TitleRo::fixedZOrder() const {
    return RenderObjectConsts::ZOrders::Title;
}

// The global order is set at each change of parent, so a plate that moves from the world into a
// window goes back to 0.
void TitleRo::setParent(Ptr<engine::Node> parent, std::optional<int> zOrder) {
    BaseRo::setParent(parent, zOrder);
    if (!getNode()) return;
    const Ptr<engine::Node> world = game().scene().sceneLayer.getNode();
    bool isInWorld = false;
    // Climbs from the new parent until it meets the scene layer or runs out of ancestors. A null
    // parent counts as outside the world.
    for (Ptr<engine::Node> node = parent; node && !isInWorld; node = node->getParent()) isInWorld = node == world;
    getNode()->setGlobalZOrder(isInWorld ? UIDefine::WORLD_LABEL_PASS : 0);
}

// The callbacks booked under these two owners hold a bare `this`, so they must not outlive the
// plate. The bars are render objects of their own, and the plate lets go of its share in them
// here.
void TitleRo::onDestroy() {
    _dialogTimer.retire();
    _pkNameColorAction.retire();
    _elements.hpBarRo = nullptr;
    _elements.shieldBarRo = nullptr;
}

Ptr<engine::TextNode> TitleRo::addLabel(float size, const engine::Color& outline) {
    const auto label = getNode()->add<engine::TextNode>(
        "", engine::TextStyle{.size = size, .outlineSize = LABEL_OUTLINE, .outlineColor = outline});
    label->setAnchorPoint(BOTTOM_CENTER);
    // showPicture sets no order for its sprites, so this one keeps the texts above them.
    label->setLocalZOrder(LABEL_Z_ORDER);
    // A crowd shows hundreds of plates at every frame: a picture each draws far less than their glyphs.
    label->setFlat(true);
    return label;
}

void TitleRo::showPicture(Weak<engine::Sprite>& slot, const std::string& picture, engine::Vec2 anchor, float scale) {
    // An empty slot is fine here too, since remove does nothing for a part that is not shown.
    if (picture.empty()) return remove(slot);
    // A sprite that is there already is reused, and only its picture, anchor and scale change.
    if (!slot) slot = getNode()->add<engine::Sprite>();
    slot->setPicture(picture);
    slot->setAnchorPoint(anchor);
    slot->setScale(scale);
    updatePosition();
}

// A count beyond the art, as a server may send, shows no badge rather than a broken one; the missing file is logged.
void TitleRo::showBadge(Weak<engine::Sprite>& slot, const std::string& picture, engine::Vec2 anchor, float scale) {
    showPicture(slot, picture, anchor, scale);
    // After an empty path the slot is empty, so it is tested before its texture.
    if (slot && slot->getTexture() && slot->getTexture()->isPlaceholder()) remove(slot);
}

void TitleRo::updateName(const std::string& name) {
    engine::TextNode& label = *_elements.nameLabel;
    engine::TextStyle style = label.getStyle();
    style.outlineColor = getOutLineColor();
    label.setStyle(style);
    label.setString(name);
    updatePosition();
    // For a player this also renews the pink colour: a booked end is dropped, and booked again if
    // the time is not yet up.
    updateNameColor();
}

void TitleRo::updateNameBgImg() {
    // updateBeautyNameBgImg uses the same slot. If it has filled it, that picture stays and only
    // the layout is done again.
    if (!_elements.nameBgImg) {
        _elements.nameBgImg = getNode()->add<engine::Sprite>("scale9_textbg01.png");
        _elements.nameBgImg->setAnchorPoint(BOTTOM_CENTER);
        _elements.nameBgImg->setCapInsets(NAME_BG_INSETS);
        _elements.nameBgImg->setContentSize(NAME_BG_SIZE);
    }
    updatePosition();
}

void TitleRo::updateBeautyNameBgImg(const std::string& frameName) {
    showPicture(_elements.nameBgImg, frameName, BOTTOM_CENTER);
}

void TitleRo::updateMasterName(const std::string& name, bool isLarge) {
    // Size and outline are fixed when the label is made, while colour and text follow each call.
    // After removeMasterName the next call chooses the size anew.
    if (!_elements.masterLabel) {
        _elements.masterLabel = addLabel(isLarge ? LARGE_MASTER_FONT_SIZE : MASTER_FONT_SIZE, getOutLineColor());
    }
    const bool isOwn = getOwner()->isMainPetType() || getOwner()->isOtherType();
    _elements.masterLabel->setTextColor(isOwn ? BattleConsts::PLAYER_NAME_COLOR : BattleConsts::HERO_NAME_COLOR);
    _elements.masterLabel->setString(name);
    updatePosition();
}

void TitleRo::updateGuildName(const std::string& guildName, int job) {
    const bool isAnonymous = MapTypeUtil::isInHuaShan() || MapTypeUtil::isInPeakCompetitionAllPKMode();
    // On these maps only the main player's guild is written. For others it returns before a label
    // is made.
    if (isAnonymous && !getOwner()->isMainPlayerType()) return;
    if (!_elements.guildLabel) {
        _elements.guildLabel = addLabel(BattleConsts::HERO_GUILD_FONT_SIZE, GUILD_OUTLINE_COLOR);
    }
    // Set at each call, because the colour depends on the map and on the camp, which the label
    // does not remember.
    _elements.guildLabel->setTextColor(getGuildColor());
    _elements.guildLabel->setString(guildName + " " + GuildModel::getGuildJobStr(job));
    updatePosition();
}

void TitleRo::updateHpBar(double hp, double maxHp, std::string_view image) {
    updateBar(_elements.hpBarRo, hp, maxHp, image);
}

void TitleRo::updateShieldBar(double shield, double maxShield, std::string_view image) {
    // A maximum of 0 never reaches updateBar, so it cannot create a shield bar. If there was none,
    // the layout is left alone as well.
    if (maxShield != 0) return updateBar(_elements.shieldBarRo, shield, maxShield, image);
    if (!_elements.shieldBarRo) return;
    _elements.shieldBarRo = nullptr;
    updatePosition();
}

void TitleRo::updateBar(Shared<HpBarRo>& bar, double value, double maximum, std::string_view image) {
    if (getOwner()->isPlayerShowInUI()) return;
    if (!bar) {
        // The bar is a render object with a node of its own. Hung under the plate's node, it moves
        // and fades with the plate.
        bar = makeRo<HpBarRo>();
        bar->setParent(getNode());
    }
    bar->updateHpBar(value, maximum, image);
    updatePosition();
}

void TitleRo::updateTitle(int titleId) {
    const auto row = ConfigManager::getTitle(titleId);
    if (!row) log_error_once("can not find title id：{}", titleId);
    // An unknown id gives an empty path, which also takes away the title shown before. A row whose
    // `res` is 12 gives "icons/title/12.png".
    showPicture(_elements.title, row ? fmt::format("icons/title/{}.png", row->res) : "", BOTTOM_CENTER, TITLE_SCALE);
}

void TitleRo::updateFameTitle(int level) {
    showBadge(_elements.fameLabel, IconPaths::getFameTitleUrl(level), LEFT_MIDDLE);
}

void TitleRo::updatePetZhuanShenTitle(int count) {
    showBadge(_elements.zhuanshenTitle, IconPaths::getZhuanshenTitleUrl(count), PICTURE_CENTER);
}

void TitleRo::updatePetAwakenTitle(int number) {
    // The first number with a badge is 2; 1, 0 and negative numbers give an empty path and so
    // remove it.
    showBadge(_elements.petAwakenLabel, number > 1 ? IconPaths::getAwakenTitleUrl(number) : "", PICTURE_CENTER);
}

void TitleRo::updatePetGodTitle(int step) {
    showBadge(_elements.petGodStepTitle, IconPaths::getPetGodTitleUrl(step), PICTURE_CENTER);
}

void TitleRo::updatePlayerFlyupIcon(int count) {
    showBadge(_elements.playerFlyupIcon, IconPaths::getPlayerFlyupUrl(count), PICTURE_CENTER, FLYUP_SCALE);
}

void TitleRo::updateConvoyIcon(int level) {
    // Level 3 gives "icons/convoy/convoy3.png"; 0 and below remove the icon.
    showBadge(_elements.convoyIcon, level > 0 ? fmt::format("icons/convoy/convoy{}.png", level) : "", BOTTOM_CENTER);
}

void TitleRo::updateBossOwnTag() {
    showPicture(_elements.bossOwnTag, "icons/bossFamily/img_bossfamilyAward.png", BOTTOM_CENTER);
}

void TitleRo::updateConvoyRobTag(bool isRobber) {
    showPicture(_elements.convoyRobTag, isRobber ? "icons/convoy/rob.png" : "", BOTTOM_CENTER, ROB_TAG_SCALE);
}

void TitleRo::updateNpcQuestionMarkImg(int state) {
    switch (state) {
        case NPC_MARK_HAND_IN: showMark("img_questionicon.png"); break;
        case NPC_MARK_NEW_TASK:
            // Returns without storing the state, so the hand-in mark holds until 0 or 2 clears it.
            // The calls 1, 3 leave the question mark, while 1, 0, 3 end with the exclamation mark.
            if (_questionState == NPC_MARK_HAND_IN) return;
            showMark("img_exclamation.png");
            break;
        case NPC_MARK_NONE:
        case NPC_MARK_UNFINISHED: remove(_elements.npcMarkHolder); break;
        // An unknown state changes neither the mark nor the remembered state.
        default: return;
    }
    _questionState = state;
}

void TitleRo::showMark(const char* picture) {
    if (!_elements.npcMarkHolder) {
        namespace action = engine::action;
        // Two nodes, because the bobbing sets the picture's position all the time. It moves within
        // the holder, so the holder can be placed without disturbing it. Up and down take 0.5
        // seconds each, and destroying the holder ends both.
        _elements.npcMarkHolder = getNode()->add<engine::Node>();
        _elements.npcQuestionMarkImg = _elements.npcMarkHolder->add<engine::Sprite>();
        _elements.npcQuestionMarkImg->runAction(action::repeatForever(
            action::sequence({action::moveTo(MARK_BOB_TIME, MARK_BOB), action::moveTo(MARK_BOB_TIME, {})})));
    }
    // The slot is filled by now, so showPicture only swaps the picture. With an empty slot it
    // would add a sprite to the plate itself, outside the holder.
    showPicture(_elements.npcQuestionMarkImg, picture, BOTTOM_CENTER);
}

void TitleRo::showDialogInTime(const std::string& text, double seconds) {
    // Without this the end of an earlier text would hide the new one. Given 5 seconds at time 0
    // and 5 more at time 3, the bubble would go at 5 instead of 8.
    _dialogTimer.dropCallbacks();
    updateDialogContent(text);
    game().timerManager().delayToTime({_dialogTimer, [this] { updateDialogContent(std::nullopt); }}, seconds);
}

void TitleRo::updateDialogContent(const std::optional<std::string>& text) {
    if (!text) {
        remove(_elements.dialogLabel);
        return remove(_elements.dialogBgImg);
    }
    // Label and background are made and removed together, so testing one is enough.
    if (!_elements.dialogLabel) addDialog();
    _elements.dialogLabel->setString(*text);
    // Measured after the text is set, since the bubble grows with it. A text of 100 by 30 gives a
    // bubble of 136 by 70.
    const engine::Size size = _elements.dialogLabel->getContentSize();
    _elements.dialogBgImg->setContentSize({size.width + DIALOG_PADDING.width, size.height + DIALOG_PADDING.height});
    updatePosition();
}

void TitleRo::addDialog() {
    _elements.dialogBgImg = getNode()->add<engine::Sprite>("ui/scene/talk_bubble.png");
    _elements.dialogBgImg->setAnchorPoint(BOTTOM_CENTER);
    _elements.dialogBgImg->setCapInsets(DIALOG_INSETS);
    _elements.dialogBgImg->setLocalZOrder(DIALOG_Z_ORDER);

    _elements.dialogLabel = addLabel(DIALOG_FONT_SIZE, engine::Color::black());
    _elements.dialogLabel->setTextColor(BattleConsts::HERO_NAME_COLOR);
    _elements.dialogLabel->setWrapWidth(DIALOG_WIDTH);
    // addLabel has put it at 100, which is below the 101 of the bubble's background.
    _elements.dialogLabel->setLocalZOrder(DIALOG_Z_ORDER);
}

// Only the opacity changes: the parts stay in place, and the plate is not destroyed at the end.
void TitleRo::fadeOut(double seconds) {
    if (!isDestroyed()) getNode()->runAction(engine::action::fadeOut(seconds));
}

// Uses opacity and not visibility, so what setVisible has chosen is kept. Coming back sets the
// full 255, whatever the opacity was before.
void TitleRo::giveWay(bool yields) {
    constexpr int OPAQUE = 255;
    if (!isDestroyed()) getNode()->setOpacity(yields ? 0 : OPAQUE);
}

bool TitleRo::isShown() const {
    // A plate that has given way is still visible in the tree, so its opacity is asked as well.
    return !isDestroyed() && getNode()->isVisibleInTree() && getNode()->getOpacity() > 0;
}

void TitleRo::updatePosition() {
    using namespace BattleConsts;
    // A change may arrive after the end, and then there is nothing left to place.
    if (isDestroyed()) return;
    const Ptr<ObjectVo> vo = getOwner()->getVo();
    switch (_titleType) {
        case OBJ_TYPE_HERO: return _elements.layOutHero();
        case OBJ_TYPE_PET: {
            const auto pet = vo.as<BasePetVo>();
            return _elements.layOutPet(pet ? pet->getNameOffsetY() : 0);
        }
        case OBJ_TYPE_MONSTER: {
            const auto monster = vo.as<MonsterVo>();
            engine::Vec2 base;
            if (monster) base = {monster->getConfig()->name_x, monster->getConfig()->name_y};
            // A configured height of 0 means none is given, so half the height of the owner's
            // check rectangle takes its place: 120 gives 60. The configured x is kept.
            if (base.y == 0 && getOwner()->getRo()) base.y = getOwner()->getRo()->getCheckRect().height / 2;
            return _elements.layOutMonster(base, monster && monster->getType() == MONSTER_TYPE_GODDESS);
        }
        case OBJ_TYPE_NPC: {
            const auto npc = vo.as<NPCVo>();
            return _elements.layOutNpc(npc ? engine::Vec2(npc->getConfig()->name_x, npc->getConfig()->name_y)
                                           : engine::Vec2());
        }
        case OBJ_TYPE_DROP: return _elements.layOutDrop();
        case OBJ_TYPE_BEAUTY: return _elements.layOutBeauty();
        case OBJ_TYPE_TOUCHMONSTER: return _elements.layOutTouchMonster();
        case OBJ_TYPE_COLLECT_BUFF: return _elements.layOutCollectBuff();
    }
}
