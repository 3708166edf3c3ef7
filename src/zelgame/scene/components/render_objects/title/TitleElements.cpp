/*
 * Places the parts of a name plate, with one layout for each kind of figure, and measures in world
 * coordinates what is shown. The hero and pet layouts stack upward from a base line, so a missing
 * part leaves its height to the next one; the others work mostly with fixed offsets. place and
 * stack skip absent parts, but the name label must exist before any layout runs. Positions rest on
 * the content sizes at the time of the call, so a changed text or picture needs a new layout.
 */
#include "zelgame/scene/components/render_objects/title/TitleElements.h"

#include "platform/engine/scene/Sprite.h"
#include "platform/engine/text/TextNode.h"
#include "zelgame/scene/components/render_objects/HpBarRo.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace {

using engine::Vec2;

constexpr float BAR_GAP = 4;
constexpr Vec2 FLYUP_FROM_NAME_CORNER{-15, 11};

constexpr float BUBBLE_SHIFT = 70;
constexpr float BUBBLE_RISE = 10;
constexpr Vec2 TEXT_IN_BUBBLE{3, 28};

constexpr float NAME_BG_MARGINS = 40;
constexpr float NAME_BG_HEIGHT = 28;

constexpr float PET_SHIELD_STEP = 10;
constexpr float PET_LINE_STEP = 20;
constexpr float PET_GOD_STEP_RISE = 40;
/// The name moves right by this for each badge on its left.
constexpr float PET_BADGE_ROOM = 25;
constexpr Vec2 PET_REINCARNATION_FROM_NAME{-25, 10};
constexpr Vec2 PET_AWAKENING_FROM_NAME{-25, 9};
constexpr Vec2 PET_SECOND_BADGE_FROM_NAME{-70, 9};

constexpr float MONSTER_NAME_BG_DROP = 5;
constexpr float MONSTER_TITLE_RISE = 30;
constexpr float GODDESS_TITLE_RISE = 130;

constexpr float NPC_NAME_RISE = 10;
constexpr float NPC_NAME_BG_DROP = 2;
constexpr float NPC_TITLE_RISE = 30;
constexpr float NPC_MARK_RISE = 50;
constexpr float NPC_LOW_MARK_RISE = 35;

constexpr Vec2 DROP_NAME{0, 30};
constexpr float DROP_NAME_BG_DROP = 3;
constexpr Vec2 DROP_OWNER{0, 58};

constexpr Vec2 PICKUP_NAME{-1, 60};
constexpr float TOUCH_MONSTER_NAME_BG_DROP = 2;
constexpr float PICKUP_BUBBLE_LINE = 80;

template <class Element>
void place(const Element& element, Vec2 position) {
    if (element) element->setPosition(position);
}

/// Puts the element above `top`, after a gap, and gives the new top. A scaled picture counts at its full height.
template <class Element>
float stack(const Element& element, float top, float gap = 0) {
    // An absent element adds neither height nor gap. With top 100, a gap of 5 and a height of 20,
    // the element goes to 105 and the next one starts from 125.
    if (!element) return top;
    element->setPosition(0, top + gap);
    return top + gap + element->getContentSize().height;
}

}  // namespace

engine::Rect TitleElements::shownBox() const {
    engine::Rect box;
    const auto add = [&box](const auto& part) {
        if (!part || !part->isVisible()) return;
        const engine::Rect shown = part->getWorldBoundingBox();
        if (shown.isEmpty()) return;
        // The first part replaces the empty box instead of being united with it, so the box's
        // default position does not stretch the result.
        box = box.isEmpty() ? shown : box.united(shown);
    };
    add(nameLabel), add(masterLabel), add(guildLabel), add(nameBgImg), add(title), add(fameLabel);
    add(zhuanshenTitle), add(petAwakenLabel), add(petGodStepTitle), add(playerFlyupIcon), add(bossOwnTag);
    add(convoyIcon);
    if (hpBarRo) add(hpBarRo->getNode());
    if (shieldBarRo) add(shieldBarRo->getNode());
    return box;
}

engine::Rect TitleElements::markBox() const {
    if (!npcQuestionMarkImg || !npcQuestionMarkImg->isVisible()) return {};
    engine::Rect box = npcQuestionMarkImg->getWorldBoundingBox();
    // Taking away the mark's own offset in its holder gives its place at rest. At an offset of 3
    // the box moves down by 3, and the 5 added to its height then covers the whole bob.
    box.y -= npcQuestionMarkImg->getPosition().y;
    box.height += MARK_BOB_HEIGHT;
    return box;
}

void TitleElements::placeBubble(Vec2 foot) const {
    // A foot at (0, 100) puts the bubble at (70, 110) and its text at (73, 138).
    const Vec2 position = foot + Vec2(BUBBLE_SHIFT, BUBBLE_RISE);
    place(dialogBgImg, position);
    place(dialogLabel, position + TEXT_IN_BUBBLE);
}

void TitleElements::placeName(Vec2 position, float backgroundDrop) const {
    nameLabel->setPosition(position);
    place(nameBgImg, position - Vec2(0, backgroundDrop));
}

void TitleElements::fitNameBackground() const {
    // A name 60 wide gets a background of 100 by 28, so the text must be set before this runs.
    if (nameBgImg) nameBgImg->setContentSize({nameLabel->getContentSize().width + NAME_BG_MARGINS, NAME_BG_HEIGHT});
}

void TitleElements::layOutHero() const {
    using namespace BattleConsts;
    float top = HERO_HP_OFFSET_Y;
    place(shieldBarRo, {0, top});
    // The gap is added even without a shield bar: the hp bar stands 4 above the start then, and 10
    // above it with a shield bar 6 high.
    top += (shieldBarRo ? shieldBarRo->getContentHeight() : 0) + BAR_GAP;
    place(hpBarRo, {0, top});
    if (hpBarRo) top += hpBarRo->getContentHeight() + BAR_GAP;

    const engine::Size name = nameLabel->getContentSize();
    const float nameLine = top + HERO_NAME_OFFSET_Y;
    // The name and the fame picture after it are centred together.
    const float nameX = fameLabel ? -fameLabel->getContentSize().width / 2 : 0;
    // With a name 100 wide and a fame picture 40 wide, nameX is -20, the name reaches from -70 to
    // 30, and the fame picture is placed at 30.
    nameLabel->setPosition(nameX, nameLine);
    place(fameLabel, {nameX + name.width / 2, nameLine + name.height / 2});
    place(playerFlyupIcon, Vec2(nameX - name.width / 2, nameLine) + FLYUP_FROM_NAME_CORNER);
    if (convoyRobTag) convoyRobTag->setPosition(-(convoyRobTag->getContentSize().width + name.width) / 2, nameLine);
    placeBubble({0, nameLine});

    // A figure shown in a window has no name: what stands over the name stands in its place.
    const float nameHeight = nameLabel->getString().empty() ? 0 : name.height;
    top = stack(guildLabel, nameLine + nameHeight, HERO_GUILD_OFFSET_Y);
    top = stack(title, top, HERO_TITLE_OFFSET_Y);
    top = stack(bossOwnTag, top);
    stack(convoyIcon, top);
}

void TitleElements::layOutPet(int nameOffsetY) const {
    // With every part present and a base of 100, the shield bar stands at 100, the hp bar at 110,
    // the master at 130, the name at 150 and the god step title at 190.
    auto base = static_cast<float>(BattleConsts::PET_NAME_OFFSET_Y + nameOffsetY);
    placeBubble({0, base});
    place(shieldBarRo, {0, base});
    if (shieldBarRo) base += PET_SHIELD_STEP;
    place(hpBarRo, {0, base});
    if (hpBarRo) base += PET_LINE_STEP;
    if (masterLabel) {
        masterLabel->setPosition(0, base);
        // Replaces the bubble position set at the start, so the bubble follows the master's line
        // when there is one.
        placeBubble({0, base});
        base += PET_LINE_STEP;
    }

    const float nameX = (zhuanshenTitle ? PET_BADGE_ROOM : 0) + (petAwakenLabel ? PET_BADGE_ROOM : 0);
    nameLabel->setPosition(nameX, base);
    // The badges are measured from the left end of the name. With both badges and a name 80 wide,
    // nameX is 50 and the corner 10, so they go to -15 and -60; a single badge of either kind
    // takes the nearer place.
    const Vec2 corner{nameX - nameLabel->getContentSize().width / 2, base};
    place(zhuanshenTitle, corner + PET_REINCARNATION_FROM_NAME);
    place(petAwakenLabel, corner + (zhuanshenTitle ? PET_SECOND_BADGE_FROM_NAME : PET_AWAKENING_FROM_NAME));
    place(petGodStepTitle, {0, base + PET_GOD_STEP_RISE});
}

void TitleElements::layOutMonster(Vec2 base, bool isGoddess) const {
    place(hpBarRo, base);
    const Vec2 name = base + Vec2(0, (hpBarRo ? hpBarRo->getContentHeight() : 0) + BattleConsts::MONSTER_NAME_OFFSET_Y);
    placeName(name, MONSTER_NAME_BG_DROP);
    place(title, name + Vec2(0, isGoddess ? GODDESS_TITLE_RISE : MONSTER_TITLE_RISE));
    // The bubble starts from the title when there is one, and from the name otherwise.
    placeBubble(title ? title->getPosition() : name);
}

void TitleElements::layOutNpc(Vec2 base) const {
    placeName(base + Vec2(0, NPC_NAME_RISE), NPC_NAME_BG_DROP);
    fitNameBackground();
    const Vec2 titleLine = base + Vec2(0, NPC_TITLE_RISE);
    place(npcMarkHolder, base + Vec2(0, titleLine.y == 0 ? NPC_LOW_MARK_RISE : NPC_MARK_RISE));
    place(title, titleLine);
    // Taking BUBBLE_RISE away here cancels what placeBubble adds, so the bubble stands level with
    // the title: at 130 for a base of 100.
    placeBubble(titleLine - Vec2(0, BUBBLE_RISE));
}

void TitleElements::layOutDrop() const {
    placeName(DROP_NAME, DROP_NAME_BG_DROP);
    fitNameBackground();
    place(masterLabel, DROP_OWNER);
}

void TitleElements::layOutBeauty() const {
    placeName({0, BattleConsts::BEAUTY_NAME_OFFSET_Y}, 0);
    // With a background picture the text is emptied, so the picture shows alone. This comes after
    // placeName, which needs only the position.
    if (nameBgImg) nameLabel->setString("");
}

void TitleElements::layOutTouchMonster() const {
    placeName(PICKUP_NAME, TOUCH_MONSTER_NAME_BG_DROP);
}

void TitleElements::layOutCollectBuff() const {
    placeName(PICKUP_NAME, 0);
    // The bubble hangs from a fixed line here, whatever the height of the name: it ends up at (70,
    // 90).
    placeBubble({0, PICKUP_BUBBLE_LINE});
}
