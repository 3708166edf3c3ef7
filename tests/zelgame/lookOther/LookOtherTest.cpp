/*
 * Looks up another player, feeds in the answers and checks the window's pages for the character,
 * the companions, the mount and the wings. The fixture makes sample records that fit together and
 * sends them in one go. They fill the model, which sorts the companions and remembers the page
 * asked for, and the window builds its pages from it. Many checks measure what is drawn, comparing
 * rectangles or counting pixels. Rectangles are given by their lower left corner with y growing
 * upwards.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/Numbers.h"
#include "platform/engine/animation/AnimationData.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/PlayerProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "support/TextLook.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherDefine.h"
#include "zelgame/lookOther/model/LookOtherModel.h"
#include "zelgame/lookOther/view/LookOtherView.h"
#include "zelgame/lookOther/view/OtherBaseInfoView.h"
#include "zelgame/lookOther/view/OtherPetInfoView.h"
#include "zelgame/lookOther/view/OtherRideAndPlumeView.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/tip/view/detail/EquipTipPanel.h"
#include "zelgame/tip/view/detail/TipHudView.h"

using namespace std::chrono_literals;

namespace {

constexpr int PET_TID = 101;
// A god pet has ten xinfa slots where the plain template has nine.
constexpr int GOD_PET_TID = 106;
// The type decides where a skill is shown: in the normal set, in the rebirth set, or among the
// innate skills on the attributes page.
constexpr int NORMAL_XINFA = PetConst::PetSkillType::LearnSkill;
constexpr int REBIRTH_XINFA = PetConst::PetSkillType::RebirthLearnSkill;
constexpr int INNATE = PetConst::PetSkillType::TalentSkill;

class LookingAtOthers : public InGame {
protected:
    static LookOtherModel& looked() { return LookOtherController::getModel(); }

    /// The sample's names for the pets that the tests look at.
    static std::string nameOf(const std::string& id) {
        static const std::map<std::string, std::string> names{{"god", "曦和"},  {"plain", "青鸾"}, {"fighting", "白薇"},
                                                              {"free", "碧落"}, {"lower", "青萝"}, {"a", "赤霄"},
                                                              {"b", "玄冥"},    {"c", "流光"}};
        // An id without a name of its own falls back to a common one.
        return names.contains(id) ? names.at(id) : "青鸾";
    }

    // State 2 is the fighting companion and 1 a resting one. The derived fields follow the
    // arguments: 3 stars and level 10 give an apti of 24 and an intimacy of 3250.
    static PetRecord pet(const std::string& id, int state, int star, int level, std::int64_t fight, int tid = PET_TID) {
        return {.id = id,
                .tid = tid,
                .name = nameOf(id),
                .level = level,
                .star = star,
                .state = state,
                // An aptitude and a closeness that grow with the stars and the levels, as a played companion's do.
                .apti = 12 + star * 4,
                .intimacy = 3000 + level * 25,
                .attr_list = {{.type = AttributeConsts::PET_FIGHT, .value = fight}},
                .is_open_reincarnation = 1};
    }

    /// A level-60 fighter's attributes, in keeping with a fight power of 54321.
    static std::vector<AttrEntry> fightersAttributes() {
        using namespace AttributeConsts;
        return {{.type = UPDATE_FIGHT_LEVEL, .value = 12},
                {.type = UPDATE_MAX_HP, .value = 38600},
                {.type = UPDATE_ATTACK, .value = 4120},
                {.type = UPDATE_DEFENSE, .value = 2050},
                {.type = UPDATE_HIT, .value = 960},
                {.type = UPDATE_EVADE, .value = 610},
                {.type = UPDATE_CRITICAL, .value = 730},
                {.type = UPDATE_TENACITY, .value = 540},
                {.type = UPDATE_CRITICAL_DAMAGE, .value = 5000}};
    }

    /// The 紫霄 set in its eight places, and two records that are no equipment: an unknown item and a place outside
    /// 1 to 8.
    static std::vector<ItemRecord> fightersEquipment() {
        // The place sits in the template id's ten-thousands: place 1 is 26010004 and place 8 is
        // 26080004.
        constexpr int PURPLE_SET = 26000004;
        constexpr int PER_PLACE = 10000;
        std::vector<ItemRecord> worn;
        for (int place = 1; place <= 8; ++place)
            worn.push_back({.id = 100 + place, .tid = PURPLE_SET + PER_PLACE * place, .pos = place});
        // Each answer with this equipment therefore leaves two warnings, which the tests take or
        // count afterwards.
        worn.push_back({.id = 1, .tid = 99999999, .pos = 1});
        worn.push_back({.id = 2, .tid = 1, .pos = 12});
        return worn;
    }

    /// Third-step wings' attributes: attack, defence, life, their fight power and the companions' critical damage.
    static std::vector<AttrEntry> wingsAttributes() {
        using namespace AttributeConsts;
        return {{.type = UPDATE_ATTACK, .value = 820},
                {.type = UPDATE_DEFENSE, .value = 510},
                {.type = UPDATE_MAX_HP, .value = 7400},
                {.type = WINGS_FIGHT, .value = 8600},
                {.type = UPDATE_CRITICAL_DAMAGE, .value = 1500}};
    }

    /// Wings' attributes growing with their step from the third step's.
    static std::vector<AttrEntry> wingsAttributesOfStep(int step) {
        // The third step gives 6 / 6 and leaves the values as they are, while the seventh gives 10
        // / 6, so an attack of 820 becomes 1366. The multiplication comes first, so whole-number
        // division loses a fraction only once.
        constexpr int THIRD = 3;
        std::vector<AttrEntry> attributes = wingsAttributes();
        for (AttrEntry& attribute : attributes) attribute.value = attribute.value * (step + THIRD) / (2 * THIRD);
        return attributes;
    }

    /// A third-step mount's attributes, with its fight power and the companions' deeper damage.
    static std::vector<AttrEntry> mountAttributes() {
        using namespace AttributeConsts;
        return {{.type = UPDATE_ATTACK, .value = 270},
                {.type = UPDATE_DEFENSE, .value = 174},
                {.type = UPDATE_MAX_HP, .value = 2610},
                {.type = RIDE_FIGHT, .value = 2872},
                {.type = UPDATE_DEEPEN_DAMAGE, .value = 250}};
    }

    /// The four answers of one lookup of the player "77".
    void answer(int mountStep, int wingStep, std::vector<PetRecord> pets,
                std::vector<AttrEntry> wings = wingsAttributes()) {
        receive(SC_RESPONSE_OFFLINE_INFO{.info = {.id = "77",
                                                  .name = "宁远舟",
                                                  .level = 60,
                                                  .fight = 54321,
                                                  .dress_id = 11000,
                                                  .attr_list = fightersAttributes(),
                                                  .eq_item = fightersEquipment()}});
        // A step of 0 stands for a player without a mount, and likewise for the wings below; the
        // page in question is then not offered.
        receive(SC_PLAYER_RIDE_INFO{
            .info = {.step = mountStep, .type = 1, .apti_num = 7, .add_apti_num = 4, .attr_list = mountAttributes()}});
        receive(SC_PLAYER_WINGS_INFO{
            .info = {.step = wingStep, .type = 2, .apti_num = 6, .add_apti_num = 2, .attr_list = std::move(wings)}});
        receive(SC_PLAYER_PET_INFO{.list = std::move(pets)});
        // Gives the window a frame to take up the answers, so a test can look at it as soon as
        // this returns.
        step();
    }

    // Reads the order from the model, after its sorting, and not from the screen.
    std::vector<std::string> petOrder() const {
        std::vector<std::string> ids;
        for (const OtherPet& other : looked().rolePetInfo()) ids.push_back(other.pet->getId());
        return ids;
    }
};

TEST_F(LookingAtOthers, ALookupAsksForTheFourRecordsAndRemembersWhatToShowFirst) {
    LookOtherController::get().lookOther("77", LookOtherDefine::LookTab::Plume, "p1");
    const auto requests = sent<CS_REQUEST_OTHERS_INFO>();
    ASSERT_EQ(requests.size(), 4U);
    // The kinds run from 1 to 4 and the list counts from 0, so this also fixes the order of the
    // requests.
    for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(requests[kind - 1].kind, kind);
    EXPECT_EQ(looked().getLookType("77"), LookOtherDefine::LookTab::Plume);
    LookOtherController::get().lookOther("77");
    // The kind is optional, and the second lookup must not inherit the wings page from the first.
    EXPECT_FALSE(looked().getLookType("77")) << "a lookup without a kind forgets the kind";
}

TEST_F(LookingAtOthers, PetsGoByStateQualityLevelAndFightAndEqualOnesChangePlaces) {
    // All three are equal in state, stars, level and fight, and come out in reverse order: an
    // equal one goes in front of those before it.
    answer(0, 0, {pet("a", 1, 3, 10, 5), pet("b", 1, 3, 10, 5), pet("c", 1, 3, 10, 5)});
    EXPECT_EQ(petOrder(), (std::vector<std::string>{"c", "b", "a"}));
    // Each rule has to beat the ones after it: the fighting one leads with the fewest stars and
    // the lowest level, and level 90 goes before level 80 although the latter has a fight of 99
    // against 9.
    answer(0, 0, {pet("free", 1, 6, 90, 9), pet("fighting", 2, 3, 10, 1), pet("lower", 1, 6, 80, 99)});
    EXPECT_EQ(petOrder(), (std::vector<std::string>{"fighting", "free", "lower"}));
    EXPECT_EQ(takeWarnings().size(), 4U) << "an unknown item and a position outside 1 to 8, twice";
}

TEST_F(LookingAtOthers, TheWindowOffersThePagesTheRecordsAllowAndOpensOnTheAskedOne) {
    LookOtherController::get().lookOther("77", LookOtherDefine::LookTab::Plume);
    answer(0, 3, {pet("a", 2, 4, 30, 500)});
    // The two unusable pieces of equipment in the sample are expected to warn, so their warnings
    // are taken out here.
    takeWarnings();
    ASSERT_TRUE(isOpen<LookOtherView>());
    // There is no mount, so its page is left out and the three others remain.
    EXPECT_EQ(view<LookOtherView>().getTabData().size(), 3U) << "character, pets and wings";
    EXPECT_TRUE(isOpen<OtherRideAndPlumeView>());
    EXPECT_EQ(view<OtherRideAndPlumeView>().getType(), 2);
    EXPECT_EQ(textOf("hurtNumber"), "820");
    EXPECT_EQ(textOf("fight"), "8600");
    inspect<LookOtherView>("wings");
    // The pill is drawn over most of its cell, as on the player's own wings page.
    EXPECT_GT(widget("btnUseApti/imgIcon").getWidth(), widget("btnUseApti").getWidth() * 0.7F);
    LookOtherController::get().lookOther("77", LookOtherDefine::LookTab::Plume);
    std::vector<AttrEntry> withoutAttack = wingsAttributes();
    // The attack is the first entry of the list. The window is still open from the lookup before,
    // so a value that was not reset would go on showing 820.
    withoutAttack.erase(withoutAttack.begin());
    answer(0, 3, {pet("a", 2, 4, 30, 500)}, withoutAttack);
    takeWarnings();
    EXPECT_EQ(textOf("hurtNumber"), "0") << "an attribute that the record lacks shows 0";

    LookOtherController::get().lookOther("77", LookOtherDefine::LookTab::Ride);
    // Neither mount, wings nor companions: the asked page does not exist, and the character page
    // is left as the only one.
    answer(0, 0, {});
    takeWarnings();
    EXPECT_EQ(view<LookOtherView>().getTabData().size(), 1U);
    EXPECT_TRUE(isOpen<OtherBaseInfoView>()) << "a page that is not offered opens the first";
    // The critical damage of 5000 is 50%, and the base of 125% is added to it.
    EXPECT_TRUE(showsText("175%"));
    inspect<LookOtherView>("character");
    // The parchment's corner ornaments stand 16 units in from its edges.
    constexpr float ORNAMENT = 16;
    zel::Widget& list = widget("lvAttribute");
    const engine::Rect page = list.getParentWidget()->getDerivedRect();
    const engine::Rect rows = list.getDerivedRect();
    // The list's lower edge against the page's; the next check does the same for the right edges.
    EXPECT_GE(rows.y - page.y, ORNAMENT) << "the last rows run under the parchment's lower corners";
    EXPECT_GE(page.right() - rows.right(), ORNAMENT) << "their values under its right corners";
    const engine::AnimationNode& dress = widget<zel::SpriteWidget>("wtPlayer/figure/dress").getAnimation();
    // The figure is animated, so its extent is that of the frame now shown, in the figure's own
    // coordinates. It has to be turned into world coordinates before it can be compared with the
    // text's frame.
    const engine::Rect drawn = nth(dress.getCurrentAnimationData()->getFrames(), dress.getFrameNumber()).target;
    EXPECT_GE(dress.convertToWorldSpace(drawn.origin()).y, textFrameOf("detailText").top())
        << "the figure stands above the line that says what it shows";
}

TEST_F(LookingAtOthers, TheRideAndTheWingsFillTheStageUnderTheirName) {
    // Figures of different makes: small wings, wings round a middle part, and a mount.
    struct Figure {
        int tab;
        int mountStep;
        int wingStep;
        const char* holder;
        /// The picture's name; the small wings are pictured already.
        const char* picture;
    };
    constexpr float MOST_OFF_MIDDLE = 30;
    // The two wings share a holder and differ in their build, while the mount has a holder of its
    // own, so each round looks for the figure in the right one.
    for (const Figure shown : {Figure{LookOtherDefine::LookTab::Plume, 0, 3, "wtModel2", nullptr},
                               Figure{LookOtherDefine::LookTab::Plume, 0, 7, "wtModel2", "wings round a middle"},
                               Figure{LookOtherDefine::LookTab::Ride, 3, 3, "wtModel", "mount"}}) {
        SCOPED_TRACE(fmt::format("mount step {}, wing step {}", shown.mountStep, shown.wingStep));
        LookOtherController::get().lookOther("77", shown.tab);
        answer(shown.mountStep, shown.wingStep, {}, wingsAttributesOfStep(shown.wingStep));
        takeWarnings();
        ASSERT_TRUE(isOpen<OtherRideAndPlumeView>());
        step();
        if (shown.picture) inspect<LookOtherView>(shown.picture);
        auto& figure = *widget(shown.holder).getChild("figure");
        const engine::Rect stage = widget("stage").getDerivedRect();
        const float nameFoot = widget("wtMountsName").getDerivedRect().y;
        // The room runs from the stage's foot up to the lower edge of the name, so a figure inside
        // it cannot touch the name.
        const engine::Rect room{stage.x, stage.y, stage.width, nameFoot - stage.y};
        const engine::Rect drawn = PictureLook::drawnArea(game().director(), figure);
        // An empty area would pass the check for lying inside without anything having been drawn.
        ASSERT_FALSE(drawn.isEmpty());
        // The intersection equals the drawn area only if no part of it sticks out.
        EXPECT_EQ(room.intersection(drawn), drawn) << "clear of the name and inside the stage";
        EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), figure, widget("blabClassNum")), 0);
        // One direction is enough: a figure that keeps its proportions may fill the height and
        // leave room at the sides, or the other way round.
        EXPECT_TRUE(drawn.width > room.width * 3 / 4 || drawn.height > room.height * 3 / 4)
            << "as large as the room allows: " << drawn.width << " by " << drawn.height;
        EXPECT_NEAR(drawn.x + drawn.width / 2, room.x + room.width / 2, MOST_OFF_MIDDLE) << "in its middle";
        EXPECT_NEAR(drawn.y + drawn.height / 2, room.y + room.height / 2, MOST_OFF_MIDDLE);
        // Makes the next round open a new window, so nothing of this figure is left on the stage.
        close<LookOtherView>();
    }
}

TEST_F(LookingAtOthers, TheBasePageFillsEachAttributeAndShowsTheHighRowsToAHighViewerOnly) {
    using namespace AttributeConsts;
    struct Case {
        int viewerLevel;
        std::int64_t shield;
        bool highRows;
    };
    // 119 and 120 lie on either side of the level from which the high rows are shown. The shield
    // changes along with it and decides on its own block of rows.
    for (const Case& c : {Case{119, 0, false}, Case{120, 2000, true}}) {
        SCOPED_TRACE(c.viewerLevel);
        // It is the viewer's own level that counts, not the 60 of the player looked at, and it has
        // to be set before the page is built.
        MainPlayData::get().level = c.viewerLevel;
        LookOtherController::get().lookOther("77");
        receive(SC_RESPONSE_OFFLINE_INFO{.info = {.id = "77",
                                                  .name = "宁远舟",
                                                  .level = 60,
                                                  .fight = 18600,
                                                  .charm = 12,
                                                  .dress_id = 11000,
                                                  .attr_list = {{.type = UPDATE_FIGHT_LEVEL, .value = 9},
                                                                {.type = UPDATE_ATTACK, .value = 1860},
                                                                {.type = UPDATE_DEFENSE, .value = 940},
                                                                {.type = UPDATE_HIT, .value = 420},
                                                                {.type = UPDATE_EVADE, .value = 300},
                                                                {.type = UPDATE_CRITICAL, .value = 280},
                                                                {.type = UPDATE_TENACITY, .value = 250},
                                                                {.type = UPDATE_MAX_HP, .value = 9000},
                                                                {.type = UPDATE_REDUCE_DAMAGE, .value = 1250},
                                                                {.type = UPDATE_CRITICAL_DAMAGE, .value = 2500},
                                                                {.type = BLOCK_PROMT, .value = 33},
                                                                {.type = PLAYER_SHIELD, .value = c.shield},
                                                                {.type = UPDATE_MAX_SHIELD, .value = 400},
                                                                {.type = SHIELD_DEFEND_RATE, .value = 1200},
                                                                {.type = SHIELD_REDUCE_SCALE, .value = 50},
                                                                {.type = SHIELD_RECOVERY_FIX, .value = 7},
                                                                {.type = SHIELD_RECOVERY_RATE, .value = 2500},
                                                                {.type = FIRE_ACK, .value = 71}}}});
        receive(SC_PLAYER_PET_INFO{});
        step();
        ASSERT_TRUE(isOpen<OtherBaseInfoView>());
        EXPECT_EQ(textOf("bloodNumber"), "9000");
        EXPECT_EQ(textOf("charmNumber"), "12");
        EXPECT_EQ(textOf("hurtReduceNumber"), "12.5%");
        // 2500 is 25%, on top of the base of 125%.
        EXPECT_EQ(textOf("critHurtNumber"), "150%") << "the base crit ratio is added";
        EXPECT_EQ(textOf("godSuppressValue"), "0") << "an absent attribute shows 0";
        EXPECT_EQ(isVisible("labBlockNumber"), c.highRows);
        EXPECT_EQ(isVisible("labHolyAtkNumber"), c.highRows);
        if (c.highRows) {
            EXPECT_EQ(textOf("labBlock"), "格挡");
        }
        EXPECT_EQ(isVisible("wtShieldAttritute"), c.shield > 0);
        if (c.shield > 0) {
            EXPECT_EQ(textOf("shieldVaule2"), "12.5%");
            // The rate of 2500 is a quarter, which of the maximum of 400 makes 100, and the fixed
            // 7 comes on top.
            EXPECT_EQ(textOf("shieldVaule3"), "107") << "the fixed part plus a quarter of the maximum";
            inspect<LookOtherView>("character with shield");
        }
        // The tab is a switch between two groups: the first click shows the elements, and the
        // second, on the same widget, goes back.
        click("scTabElement");
        EXPECT_EQ(textOf("FireAtkNumber"), "71");
        click("scTabElement");
        EXPECT_TRUE(isVisible("hedgeNumber")) << "a click on the chosen tab switches to the other one";
    }
}

TEST_F(LookingAtOthers, TheWholeFigureIsChosenAgainAtTheNextLookup) {
    // A whole figure's feet stand a little left of the stage's middle, just over the line that names the look.
    const auto expectFeetInPlace = [](const engine::Node& whole) {
        EXPECT_FLOAT_EQ(whole.getPositionX(), 145);
        EXPECT_FLOAT_EQ(whole.getPositionY(), 60);
    };
    LookOtherController::get().lookOther("77");
    answer(0, 3, {});
    takeWarnings();
    ASSERT_TRUE(isOpen<OtherBaseInfoView>());
    EXPECT_EQ(textOf("detailText"), "当前展示：时装");
    // Turns from the dress alone to the whole figure; a second click, at the end of the test,
    // turns back.
    click("btnScene");
    EXPECT_EQ(view<OtherBaseInfoView>().getShowType(), OtherBaseInfoView::Whole);
    EXPECT_EQ(textOf("detailText"), "当前展示：整体形象");
    inspect<LookOtherView>("character whole figure");
    const auto figure = PictureLook::figureIn(widget("wtPlayer"));
    // The figure is dereferenced from here on, so the test has to end if none was found.
    ASSERT_TRUE(figure) << "the whole figure";
    const engine::Rect stage = widget("wtPlayer").getDerivedRect();
    // The lower edge of this strip lies two thirds up the stage. A figure that was drawn too small
    // would leave it empty.
    const engine::Rect topThird{stage.x, stage.y + stage.height * 2 / 3, stage.width, stage.height / 3};
    expectFeetInPlace(*figure);
    EXPECT_GT(PictureLook::pixelsDrawnOver(game().director(), *figure, topThird), 0) << "as tall as the stage's art";
    EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), *figure, widget("detailText")), 0)
        << "it stands clear of the line that names the look";
    // The window is closed and the player looked up anew, so the look found afterwards must have
    // been kept outside the closed page.
    close<LookOtherView>();

    LookOtherController::get().lookOther("77");
    answer(3, 3, {});
    takeWarnings();
    EXPECT_EQ(textOf("detailText"), "当前展示：整体形象") << "the page starts in the look last chosen";
    inspect<LookOtherView>("character whole figure mounted");
    const auto rider = PictureLook::figureIn(widget("wtPlayer"));
    ASSERT_TRUE(rider) << "the whole figure on its mount";
    expectFeetInPlace(*rider);
    // The strip begins at the stage's upper edge and is 100 units high. Together with the check on
    // the top third it bounds the rider from both sides: tall enough, but not cut off or sticking
    // out.
    EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), *rider, {stage.x, stage.top(), stage.width, 100}), 0)
        << "a rider stands whole in the stage too";
    EXPECT_GT(PictureLook::pixelsDrawnOver(game().director(), *rider, topThird), 0) << "and as tall as it";
    EXPECT_EQ(PictureLook::pixelsDrawnOverStrokes(game().director(), *rider, widget("detailText")), 0);
    click("btnScene");
    EXPECT_EQ(view<OtherBaseInfoView>().getShowType(), OtherBaseInfoView::DressOnly);
}

TEST_F(LookingAtOthers, EachWornPieceShowsItsStrengtheningAndATapShowsThePieceWithItsGems) {
    constexpr int SWORD = 26010003;
    constexpr int RING = 26030002;
    constexpr int GEM = 35010002;
    LookOtherController::get().lookOther("77");
    // Only places 1 and 3 are worn. The sword has a strengthening of 6 and a gem; the ring has an
    // entry with a strengthening of 0 and no gem, so the two cover a badge and none, a gem list
    // and none.
    receive(SC_RESPONSE_OFFLINE_INFO{
        .info = {.id = "77",
                 .name = "宁远舟",
                 .level = 60,
                 .fight = 54321,
                 .dress_id = 11000,
                 .intensify = {{.pos = 1, .str = 6}, {.pos = 3, .str = 0}},
                 .attr_list = fightersAttributes(),
                 .stone_info = {{{.pos = 1, .stone_list = {GEM}}}},
                 .eq_item = {{.id = 11, .tid = SWORD, .pos = 1}, {.id = 12, .tid = RING, .pos = 3}}}});
    receive(SC_PLAYER_PET_INFO{});
    step();
    ASSERT_TRUE(isOpen<OtherBaseInfoView>());
    EXPECT_EQ(textOf("equip1/blabLevel"), "+6");
    EXPECT_FALSE(isVisible("equip3/blabLevel")) << "a piece never strengthened wears no badge";
    EXPECT_TRUE(isVisible("equip3/icon"));
    // Place 2 lies between the two worn ones and has no record, so it shows what an empty place
    // looks like.
    EXPECT_FALSE(isVisible("equip2/icon")) << "an empty position shows no piece";
    EXPECT_EQ(textOf("equip2/caption"), "项链") << "but names the piece that belongs there";
    EXPECT_FALSE(isVisible("equip1/caption")) << "a worn piece stands in place of the name";
    inspect<LookOtherView>("character with equipment");
    click("equip2");
    EXPECT_FALSE(isVisible("equip2/selectFrame")) << "an empty position takes no tap";
    click("equip1");
    EXPECT_TRUE(isVisible("equip1/selectFrame"));
    EXPECT_TRUE(game().ui().isOpened(EquipTipPanel::GEM_LIST)) << "the sword's gem stands beside its tip";
    // The sword's tip is closed before the ring is tapped, so a gem list found open afterwards
    // could only come from the ring.
    game().ui().close<TipHudView>();
    step();
    click("equip3");
    EXPECT_FALSE(isVisible("equip1/selectFrame")) << "one piece is lit at a time";
    EXPECT_FALSE(game().ui().isOpened(EquipTipPanel::GEM_LIST));
}

TEST_F(LookingAtOthers, ALookedAtPlayersManyCompanionsScrollOnWholeRows) {
    LookOtherController::get().lookOther("77", LookOtherDefine::LookTab::Pet);
    // Eight companions of the looked-at player, each of the sample's kinds under its own name, the first fighting, of
    // levels and fights up to the highest, the older ones awakened a step or more, their attack, defence and life in
    // keeping with their fight, each with its own talent raised and a whole set of equipment, the strongest three's
    // of gold.
    constexpr int TALENT = 3101, HIGHEST_TALENT_LEVEL = 10, EQUIPMENT_KINDS = 6;
    constexpr int GOLD_PIECE = 10010004, IRON_PIECE = 10010002, NEXT_KIND = 10000;
    std::vector<PetRecord> pets;
    for (const char* name : {"青鸾", "紫苏", "红绫", "星瑶", "霜华", "曦和", "小白狐", "幼龙"}) {
        // The place in the list drives all the values below. From the first to the eighth
        // companion the level falls from 200 to 151, the fight from 9876543 to 7076543 and the
        // talent from 10 to 3, while the stars run 6 to 1 and then 6 and 5.
        const int at = static_cast<int>(pets.size());
        const std::int64_t fight = 9'876'543 - at * 400'000;
        pets.push_back(pet(std::to_string(at), at == 0 ? 2 : 1, 6 - at % 6, 200 - at * 7, fight, PET_TID + at));
        // The reference is taken anew in each round, because the next push_back may move the
        // records. The name given here replaces the fallback that nameOf returns for ids such as
        // "0".
        PetRecord& companion = pets.back();
        companion.name = name;
        // Falls by 8 for each companion, 36, 28, 20, 12 and 4, and stays at 0 from the sixth on
        // instead of going below.
        companion.awaken_lv = std::max(0, 36 - at * 8);
        companion.attr_list.push_back({.type = AttributeConsts::UPDATE_ATTACK, .value = fight / 25});
        companion.attr_list.push_back({.type = AttributeConsts::UPDATE_DEFENSE, .value = fight / 50});
        companion.attr_list.push_back({.type = AttributeConsts::UPDATE_MAX_HP, .value = fight * 3 / 5});
        companion.skills.push_back({.id = TALENT + at, .type = INNATE, .level = HIGHEST_TALENT_LEVEL - at});
        for (int kind = 0; kind < EQUIPMENT_KINDS; ++kind) {
            // The ids are kept apart by steps of 100 for each companion, so no two pieces share
            // one.
            companion.equip_list.push_back(
                {.id = 100 * at + kind, .tid = (at < 3 ? GOLD_PIECE : IRON_PIECE) + kind * NEXT_KIND});
        }
    }
    answer(5, 0, pets);
    takeWarnings();
    ASSERT_TRUE(isOpen<OtherPetInfoView>());
    // Eight cells may not fit the list at once, so it is looked at through its whole length.
    inspectThroughList<LookOtherView>("gdPets", "many pets");
}

TEST_F(LookingAtOthers, AGodPetShowsTenSlotsAndTheSetSwitchStopsWhenThePageChanges) {
    LookOtherController::get().lookOther("77", LookOtherDefine::LookTab::Pet);
    // Fighting and with more stars, it is sorted before the plain companion and takes cell 0, with
    // the plain one in cell 1; the paths below rely on that.
    PetRecord god = pet("god", 2, 6, 80, 9000, GOD_PET_TID);
    god.reincarnation_count = 1;
    god.awaken_lv = 24;
    god.dan_used_num = 3;
    god.apti = 38;
    god.intimacy = 8600;
    // What its three pills give, as the look-up sends it: an attack and the powers that it adds.
    god.view_attrs = {{.type = AttributeConsts::UPDATE_ATTACK, .value = 120},
                      {.type = AttributeConsts::PET_DAN_TO_PLAYER_FIGHT, .value = 480},
                      {.type = AttributeConsts::PET_DAN_TO_BATTLE_FIGHT, .value = 360}};
    // Places 1, 4 and 10 of the normal set are filled, place 4 of the rebirth set as well, and two
    // innate skills have no place. Only the second of these, at level 99, is at its highest level.
    god.skills = {{.id = 5011, .type = NORMAL_XINFA, .pos = 1, .level = 3},
                  {.id = 5021, .type = NORMAL_XINFA, .pos = 4, .level = 5},
                  {.id = 5131, .type = NORMAL_XINFA, .pos = 10, .level = 1},
                  {.id = 5013, .type = REBIRTH_XINFA, .pos = 4, .level = 2},
                  {.id = 3101, .type = INNATE, .level = 2},
                  {.id = 3102, .type = INNATE, .level = 99}};
    // A necklace and a weapon of its normal set; the weapon of its rebirth set.
    god.equip_list = {{.id = 31, .tid = 10020002}, {.id = 32, .tid = 10010004}};
    god.rein_equip_list = {{.id = 33, .tid = 10010002}};
    answer(5, 0, {god, pet("plain", 1, 3, 40, 100)});
    takeWarnings();
    ASSERT_TRUE(isOpen<OtherPetInfoView>());
    auto& page = view<OtherPetInfoView>();
    // Slots 1 to 6 hold the ring, the necklace, the clothes, the shoes, the hat and the weapon.
    for (const auto& [slot, worn] : {std::pair{"equip1", false}, std::pair{"equip2", true}, std::pair{"equip6", true}})
        EXPECT_EQ(isVisible(std::string(slot) + "/icon"), worn) << slot;
    EXPECT_EQ(widget<zel::StatePicture>("equip6/imgFrame").getState(), 4) << "the weapon's frame by its colour";
    const engine::Rect slot = widget("equip6").getDerivedRect();
    // The middle half of the slot in each direction, where the piece's picture lies. A frame with
    // a filled centre would draw there and hide it.
    const engine::Rect middle{slot.x + slot.width / 4, slot.y + slot.height / 4, slot.width / 2, slot.height / 2};
    EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), widget("equip6/imgFrame"), middle), 0)
        << "the frame leaves the piece in sight";
    // The tests of the switch look at one place that both sets fill and at one that only the
    // normal set does. The normal set is chosen again before the page is pictured.
    click("wtEquipBtn/scRebirth");
    EXPECT_TRUE(isVisible("equip6/icon"));
    EXPECT_FALSE(isVisible("equip2/icon")) << "the rebirth set has no necklace";
    click("wtEquipBtn/scNormal");
    inspect<LookOtherView>("pet attributes");
    // A companion without a dress shows its template's head in the list.
    for (const auto& [cell, head] :
         {std::pair{"gdPets/0/petbox", "icons/items/4150.png"}, std::pair{"gdPets/1/petbox", "icons/items/4100.png"}})
        EXPECT_EQ(widget<zel::Picturebox>(cell).getPictureName(), head) << cell;
    // The fighting companion wears its stamp in the list and over its name; a resting one wears none.
    for (const char* stamp : {"gdPets/0/petState", "wtPetName/petstate"})
        EXPECT_EQ(widget<zel::StatePicture>(stamp).getPictureName(), "img_petstate_fight.png") << stamp;
    // The stamp's widget stays in the cell with an empty picture, so it is the picture's name that
    // tells a resting companion.
    EXPECT_EQ(widget<zel::StatePicture>("gdPets/1/petState").getPictureName(), "");
    // The aptitude and the closeness take colours made for dark panels; the figure stands under the name and stars.
    const engine::Image screen = game().director().captureFrame();
    for (const char* value : {"IntelNumber", "savvyNumber"}) {
        EXPECT_GE(TextLook::contrastOf(widget<zel::Label>(value), screen, TextLook::Rim::Ignored), READABLE_CONTRAST)
            << value;
    }
    EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), widget("wtModel"), widget("wtPetName").getDerivedRect()),
              0);
    for (const std::string cell : {"pgvSkill/0/", "pgvSkill/1/"}) {
        // Compares two truths, so it fails both when the mark is absent at level 99 and when it
        // appears at level 2.
        EXPECT_EQ(isVisible(cell + "imgFull"), textOf(cell + "labLevel") == "99")
            << "only the innate skill at the pet's highest skill level is marked full";
    }
    click("btnHeart");
    // The number of pills used, which the sample sets to 3.
    EXPECT_TRUE(showsText("3")) << "the pet dan tip shows the viewed pet's pills";
    inspect("PetBreakTipsView", "another player's pet");
    // The tip is closed and a frame run before the page is changed beneath it.
    game().ui().close("PetBreakTipsView");
    step();
    click("scSkill");
    // The chosen page's tab is the filled one.
    EXPECT_EQ(widget<zel::StateContainer>("scSkill").getState(), 0);
    EXPECT_EQ(widget<zel::StateContainer>("scNature").getState(), 1);
    EXPECT_EQ(page.xinfa().slotCount(), 10);
    inspect<LookOtherView>("pet xinfa");
    EXPECT_EQ(textOf("lvSkillContent/0/labEffect"), "心法效果");
    EXPECT_THAT(textOf("lvSkillContent/item1/labAdd"), testing::StartsWith("(下级+"));
    // The tenth slot, which the god pet has beyond the usual nine, shows the added attributes in
    // place of a common skill's text.
    click("wtSkillNew/wtSkill10");
    EXPECT_THAT(widget<zel::RichLabel>("lvSkillContent/godAttrItem/rlabTextContent").getPlainText(),
                testing::HasSubstr("心法属性提升"));
    EXPECT_EQ(textOf("lvSkillContent/deNode/labEffect"), "详细加成");
    inspect<LookOtherView>("pet god xinfa");
    // The sets slide past each other over some time, so the switch is still running right after
    // the click.
    click("wtSkillBtn/scRebirth");
    EXPECT_TRUE(page.xinfa().isSwitching());
    // Leaves in the middle of the slide. A switch that kept running would go on moving widgets of
    // a page that is no longer shown.
    click("scNature");
    step();
    EXPECT_FALSE(page.xinfa().isSwitching()) << "leaving the skills page stops the switch";
    click("scSkill");
    // One second is enough for a slide to finish, so the sets are checked at rest. The rebirth set
    // chosen before the page was left is the one shown on return.
    advance(1s);
    inspect<LookOtherView>("pet rebirth");
    EXPECT_FALSE(isVisible("imgSkillBg")) << "the ring stands with the normal set only";
    click("wtSkillBtn/scNormal");
    advance(1s);
    EXPECT_TRUE(isVisible("wtSkillNew"));
    EXPECT_TRUE(isVisible("imgSkillBg"));
    EXPECT_FALSE(isVisible("wtRebornSkillNew")) << "the rebirth set has slid out and stays out";
    // The second cell is the plain companion. The page stays open and must lay its slots out
    // again, nine instead of ten.
    click("gdPets/1");
    EXPECT_EQ(page.xinfa().slotCount(), 9);
}

TEST_F(LookingAtOthers, AReturnToLoginForgetsTheLastPlayer) {
    // The answers fill the model without a lookup before them, so there is something in each
    // record for the return to login to clear.
    answer(2, 2, {pet("a", 2, 4, 30, 500)});
    takeWarnings();
    LookOtherController::get().backLogin();
    EXPECT_TRUE(looked().rolePetInfo().empty());
    EXPECT_TRUE(looked().roleBaseInfo().id.empty());
    // The mount's record is optional and must be gone altogether, while the base record stays as
    // an object with an empty id.
    EXPECT_FALSE(looked().roleRideInfo());
}

}  // namespace
