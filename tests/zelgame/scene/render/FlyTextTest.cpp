/*
 * Checks the numbers and words that float up in a fight: which text a hurt gives, how many show at
 * once, where they start and whether they cover a name. Calls go to FlyTextUtil or, for buffs,
 * through the player's value object; the results are read as nodes of the world's textFlyLayer.
 * Texts appear at once and leave as advance lets time pass. Those of a turn battle live on a node
 * handed in by the caller.
 */
#include <fmt/format.h>

#include "platform/engine/text/BitmapTextNode.h"
#include "platform/engine/text/TextNode.h"
#include "support/InWorld.h"
#include "support/NamePlate.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/view/FlyTextUtil.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class FlyTexts : public InWorld {
protected:
    FlyTexts() { startAt(FIELD, MEADOW); }

    // Looks at direct children only and skips nodes of other kinds. Layer order is kept, so
    // ElementsAre also checks the order of creation.
    static std::vector<std::string> textsIn(const engine::Node& layer) {
        std::vector<std::string> texts;
        for (const auto& child : layer.getChildren()) {
            if (const auto number = child.as<engine::BitmapTextNode>()) texts.push_back(number->getString());
            if (const auto words = child.as<engine::TextNode>()) texts.push_back(words->getString());
        }
        return texts;
    }
    static std::vector<std::string> texts() { return textsIn(*world().textFlyLayer); }
};

TEST_F(FlyTexts, EachKindOfHurtHasItsTextForAMoment) {
    using namespace BattleConsts;
    // Below the player, so that the texts rising over them stay clear of the activity buttons.
    seeMonster("wolf", MEADOW + engine::Vec2(200, -80));
    seeMonster("boar", MEADOW + engine::Vec2(-200, -80), 2004);
    // Eight hurts give five texts. Type 99 is unknown, fire for 0 has nothing to tell, and "gone"
    // is not in the scene. A miss shows its word despite the 0.
    FlyTextUtil::createPlayerFlyText(
        hero().getId(), MEADOW,
        {{.id = "wolf", .hurts = {{BATTLE_HURT_TYPE_NORMAL, 120}, {BATTLE_HURT_TYPE_CRIT, 480}, {99, 5}}},
         {.id = "boar", .hurts = {{BATTLE_HURT_TYPE_MISS, 0}, {BATTLE_HURT_TYPE_FIRE, 0}, {BATTLE_HURT_TYPE_CURE, 30}}},
         {.id = "gone", .hurts = {{BATTLE_HURT_TYPE_NORMAL, 1}}},
         hitRecord(hero().getId(), 1, 66)});
    EXPECT_THAT(texts(), ElementsAre("-120", "暴击480", "闪避", "+30", "-66"));
    advance(0.35s);
    screenshot("FlyTexts");
    advance(1s);
    EXPECT_THAT(texts(), ElementsAre());
}

TEST_F(FlyTexts, ACrowdLeavesRoomForThePlayersOwnNumbers) {
    seeMonster("wolf", MEADOW + engine::Vec2(200, 0));
    // 5000 hits by a stranger's pet leave fewer than 200 texts. No time passes before the player's
    // own hit, so it must find room while the crowd's texts still hang there.
    FlyTextUtil::createPetFlyText("stranger", MEADOW, std::vector(5000, hitRecord("wolf", 1, 1)));
    EXPECT_LT(texts().size(), 200);
    FlyTextUtil::createPlayerFlyText(hero().getId(), MEADOW, {hitRecord("wolf", 1, 777)});
    EXPECT_THAT(texts(), Contains("-777"));
}

TEST_F(FlyTexts, TheNumbersOfACrowdStrikingThePlayerSpreadInsteadOfPilingUp) {
    for (int strike = 0; strike < 20; ++strike) {
        FlyTextUtil::createPlayerFlyText(fmt::format("m{}", strike), MEADOW,
                                         {hitRecord(hero().getId(), 1, 10 + strike)});
    }
    std::vector<engine::Vec2> starts;
    for (const auto& text : world().textFlyLayer->getChildren()) starts.push_back(text->getPosition());
    // Of twenty strikes in one moment eight get a number, and any two of these start more than 30
    // apart.
    ASSERT_EQ(starts.size(), 8);
    for (std::size_t first = 0; first < starts.size(); ++first) {
        for (std::size_t second = first + 1; second < starts.size(); ++second) {
            EXPECT_GT(starts[first].distance(starts[second]), 30) << first << " and " << second;
        }
    }
    advance(1s);
    // Once the numbers have gone, their places are free again.
    FlyTextUtil::createPlayerFlyText("m0", MEADOW, {hitRecord(hero().getId(), 1, 5)});
    EXPECT_THAT(texts(), ElementsAre("-5"));
}

// A gain over the player rises from above his plate, the tallest that he wears, and never covers his name.
TEST_F(FlyTexts, AGainOverThePlayerRisesClearOfHisPlate) {
    giveMainPlayerAGuildLine();
    // Gives the plate time to take in the new line before it is measured.
    advance(0.1s);
    const engine::Rect plate = mainPlayerPlate();
    // An empty box intersects nothing, so the loop below would pass without proving anything.
    ASSERT_FALSE(plate.isEmpty());
    FlyTextUtil::createAddExpFlyText("400");
    ASSERT_THAT(texts(), ElementsAre("经验+400"));
    const auto& notice = *world().textFlyLayer->getChildren().front();
    for (int look = 0; look < 8 && notice.isVisible(); ++look) {
        EXPECT_FALSE(notice.getWorldBoundingBox().intersects(plate)) << "at look " << look;
        advance(0.1s);
    }
}

// A hit's number starts over its target's plate and rises from there: the name it belongs to stays readable, the
// player's own as a wolf's, whichever lane a number takes.
TEST_F(FlyTexts, AHitsNumberNeverCoversItsTargetsName) {
    giveMainPlayerAGuildLine();
    ActorSo& wolf = seeMonster("wolf", MEADOW + engine::Vec2(200, 0));
    advance(0.1s);
    const engine::Rect ownPlate = mainPlayerPlate();
    const auto wolfPlate = FigureUtil::titleOf(wolf);
    ASSERT_FALSE(ownPlate.isEmpty());
    ASSERT_TRUE(wolfPlate && wolfPlate->isShown());
    const engine::Rect wolfName = wolfPlate->getShownBox();
    std::vector<HitRecord> hits;
    // Eight hits on each side stay within the eight numbers that one target can show, so all
    // sixteen appear.
    for (int strike = 0; strike < 8; ++strike) hits.push_back(hitRecord("wolf", 1, 100 + strike));
    FlyTextUtil::createPlayerFlyText(hero().getId(), MEADOW, hits);
    for (int strike = 0; strike < 8; ++strike)
        FlyTextUtil::createPlayerFlyText("wolf", MEADOW, {hitRecord(hero().getId(), 1, 10 + strike)});
    ASSERT_EQ(texts().size(), 16U);
    for (int look = 0; look < 8; ++look) {
        for (const auto& number : world().textFlyLayer->getChildren()) {
            // A number that is hidden covers nothing, wherever its box lies.
            if (!number->isVisible()) continue;
            const engine::Rect box = number->getWorldBoundingBox();
            EXPECT_FALSE(box.intersects(ownPlate)) << "at look " << look;
            EXPECT_FALSE(box.intersects(wolfName)) << "at look " << look;
        }
        advance(0.1s);
    }
}

TEST_F(FlyTexts, TheMainPlayersBuffsAllShowAndAnnounceThemselves) {
    constexpr int SHIELD = 1;
    constexpr int BERSERK = 611;
    constexpr int ROOTED = 603;
    hero().getVo()->addBuff({.buff_id = SHIELD});
    // The value counts hundredths of a percent: 1250 reads as 12.5%.
    hero().getVo()->addBuff({.buff_id = BERSERK, .attrs = {{.type = 201, .value = 1250, .kind = 1}}});
    hero().getVo()->addBuff({.buff_id = ROOTED});
    EXPECT_THAT(texts(), ElementsAre("护体", "攻击+12.5%", "定身"));
    // The second buff has its effect although the first still shows; the main player is not held
    // to one at a time.
    EXPECT_TRUE(hero().getRo()->getParts<Parts::Buff>()->getEffect(BERSERK));
    EXPECT_TRUE(hero().getVo()->isForbidMove());
    hero().getVo()->removeBuff(ROOTED);
    EXPECT_FALSE(hero().getVo()->isForbidMove());
}

TEST_F(FlyTexts, ThoseOfATurnBattleRunByThemselves) {
    const auto area = world().topMostNode->add<engine::Node>();
    FlyTextUtil::createTurnFlyText(area, {}, BattleConsts::BATTLE_HURT_TYPE_TREAT, 8);
    advance(0.6s);
    FlyTextUtil::createTurnBuff("吸血+3", {0, 20}, area);
    EXPECT_THAT(textsIn(*area), ElementsAre("+8", "吸血+3"));
    // The heal is 1.1 seconds old by now and gone, the buff only 0.5 and still there.
    advance(0.5s);
    EXPECT_THAT(textsIn(*area), ElementsAre("吸血+3"));
    // Ends what is left at once, without waiting for its time.
    FlyTextUtil::clearTurn();
    EXPECT_THAT(textsIn(*area), ElementsAre());
}

}  // namespace
