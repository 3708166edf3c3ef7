// What a name plate is made of, and where each kind of plate puts it.
#pragma once

#include "platform/base/Owner.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/engine/text/TextNode.h"

class HpBarRo;

/// All but the name are there only while they show.
struct TitleElements {
    Weak<engine::TextNode> nameLabel;
    Weak<engine::TextNode> masterLabel;
    Weak<engine::TextNode> guildLabel;
    Weak<engine::TextNode> dialogLabel;
    Shared<HpBarRo> hpBarRo;
    Shared<HpBarRo> shieldBarRo;
    Weak<engine::Sprite> nameBgImg;
    Weak<engine::Sprite> dialogBgImg;
    Weak<engine::Sprite> title;
    Weak<engine::Sprite> fameLabel;
    Weak<engine::Sprite> zhuanshenTitle;
    Weak<engine::Sprite> petAwakenLabel;
    Weak<engine::Sprite> petGodStepTitle;
    Weak<engine::Sprite> playerFlyupIcon;
    Weak<engine::Sprite> bossOwnTag;
    Weak<engine::Sprite> convoyIcon;
    Weak<engine::Sprite> convoyRobTag;
    /// How high the mark bobs above its place.
    static constexpr float MARK_BOB_HEIGHT = 5;
    /// The mark bobs inside its holder, which the layout places.
    Weak<engine::Node> npcMarkHolder;
    Weak<engine::Sprite> npcQuestionMarkImg;

    /// Where its lines stand in the world, the bubble left out; empty when none shows.
    engine::Rect shownBox() const;
    /// Where the task mark over an NPC's plate stands in the world, all the height it bobs through; empty when it shows
    /// none.
    engine::Rect markBox() const;

    void layOutHero() const;
    void layOutPet(int nameOffsetY) const;
    // `base` is where the plate begins, from its origin.
    void layOutMonster(engine::Vec2 base, bool isGoddess) const;
    void layOutNpc(engine::Vec2 base) const;
    void layOutDrop() const;
    void layOutBeauty() const;
    void layOutTouchMonster() const;
    void layOutCollectBuff() const;

private:
    void placeBubble(engine::Vec2 foot) const;
    void placeName(engine::Vec2 position, float backgroundDrop) const;
    void fitNameBackground() const;
};
