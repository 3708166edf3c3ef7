/*
 * Puts players, robots, companions, foes and a statue into a running scene and checks what is
 * drawn of them: figures, name plates, titles, after-images, and who can be seen or selected. A
 * test fills records, hands them to see or seeMonster, lets game time run where the result needs
 * frames, then reads the objects back through their value objects, render nodes or
 * FigureUtil::titleOf. Where two names are set to overlap, the tests first assert that the boxes
 * intersect, because a hidden plate would prove nothing otherwise, and then check which one gave
 * way. This relies on a hidden plate still reporting its box.
 */
#include "platform/engine/animation/DrawnBounds.h"
#include "platform/engine/loop/Director.h"
#include "schema/pet_cfg.h"
#include "support/PictureLook.h"
#include "support/SampleCompanions.h"
#include "support/Standoff.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/creatures/AmongCreatures.h"
#include "zelgame/scene/model/vo/RobotVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPetSo.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"
#include "zelgame/scene/scene_objects/RobotSo.h"
#include "zelgame/scene/view/PlateRoom.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"

// The makers below only fill records; nothing enters the scene until a test passes the result to
// see. Points are chosen by the caller, mostly as offsets from the player.
class Players : public AmongCreatures {
protected:
    static constexpr int CLOAK = 2401;
    static constexpr int ROBOT = 3101;
    static constexpr engine::Vec2 TALL_GRASS{1700, 2850};

    // Starts from the plain player record and adds a mount, wings and a title. Mount and wings
    // share the id 10001, and both ride flags are set so that the figure enters the scene already
    // mounted.
    static MapPlayerRecord rider(const std::string& id, engine::Vec2 point) {
        MapPlayerRecord record = playerRecord(id, point);
        record.ride = record.wing = 10001;
        record.isRide = record.ride_status = 1;
        record.title_id = 3;
        return record;
    }

    // A robot travels as a monster record but looks like a player: the type makes it a robot, and
    // look_info carries its looks as pairs of key and id. No weapon is given, which the death test
    // uses to check the default one.
    static MapMonsterRecord robot(const std::string& id, engine::Vec2 point) {
        MapMonsterRecord record = monsterRecord(id, point, ROBOT);
        record.type = BattleConsts::MONSTER_TYPE_ROBOT;
        record.look_info = {{RobotVo::Sex, 1}, {RobotVo::Dress, 11001}, {RobotVo::Ride, 10003}};
        record.title_id = 2;
        return record;
    }
};

TEST_F(Players, TheFigureFollowsItsLooks) {
    PlayerSo& other = see(rider("2", near(200, 0)));
    PlayerVo& vo = *other.getVo();
    // The height has to be above zero, or the later checks could not tell a raised part from one
    // left at foot level.
    const float saddle = static_cast<float>(vo.getRideUpHeight());
    ASSERT_GT(saddle, 0);
    EXPECT_EQ(modelOf(other, Parts::HorseFront), 1401);

    // The setters take effect at once: no game time runs between them and the checks, so a change
    // that waited for the next frame would fail here.
    vo.setDressId(12001);
    vo.setWing(10002);
    vo.setWeapon(1302);
    // One id can drive several parts: dress 12001 changes body and hair, wing 10002 changes the
    // left and right wing. Every part listed must also sit at saddle height, so a part rebuilt
    // while riding may not drop back to zero.
    for (const auto& [part, expected] : {std::pair{Parts::Body, 1102},
                                         {Parts::Hair, 1212},
                                         {Parts::Weapon, 1302},
                                         {Parts::WingLeft, 1652},
                                         {Parts::WingRight, 1602}}) {
        EXPECT_EQ(modelOf(other, part), expected);
        EXPECT_EQ(other.getRo()->getParts(part)->getPosition().y, saddle) << expected;
    }

    vo.setWing(0);
    vo.setRide(0);
    // A part without a model counts as 0, so the sum covers the removed wings and the removed
    // mount in one check.
    EXPECT_EQ(modelOf(other, Parts::WingLeft) + modelOf(other, Parts::HorseBack), 0);
    EXPECT_TRUE(other.getIsRideDown());
    EXPECT_EQ(other.getRo()->getParts(Parts::Body)->getPosition().y, 0);

    // Mounting again with another id must bring that mount's model, 1402, and not the 1401 worn at
    // the start.
    vo.setRide(10002);
    EXPECT_TRUE(other.getIsRideUp());
    EXPECT_EQ(modelOf(other, Parts::HorseBack), 1402);
}

TEST_F(Players, ThePlateFollowsNameGuildAndHealth) {
    PlayerSo& other = see(playerRecord("2", near(200, 0)));
    PlayerVo& vo = *other.getVo();
    // The reference is taken once and read after each change, so the plate has to update its
    // elements in place; one rebuilt elsewhere would leave this reference behind.
    const TitleElements& plate = plateOf(other);
    EXPECT_EQ(plate.hpBarRo->getImage(), BattleConsts::HP_BAR_IMG_BLUE);
    EXPECT_EQ(plateOf(hero()).hpBarRo->getImage(), BattleConsts::HP_BAR_IMG_GREED);

    vo.setName("林清");
    vo.setGuildName("青云阁");
    vo.setGuildId("9");
    // The division is by whole numbers, so the exact 0.25 below needs a maximum that divides by
    // four: 25 of 100 gives 0.25, while 25 of 101 would not.
    vo.setHp(vo.getMaxHp() / 4);
    EXPECT_EQ(plate.nameLabel->getString(), "林清");
    // The label may hold more than the bare guild name, so the name is only searched for in it.
    EXPECT_NE(plate.guildLabel->getString().find("青云阁"), std::string::npos);
    EXPECT_EQ(plate.hpBarRo->getShare(), 0.25F);

    // The guild id "0" means no guild: the label goes although the guild name is still set.
    vo.setGuildId("0");
    vo.setHp(0);
    EXPECT_FALSE(plate.guildLabel);
    EXPECT_TRUE(other.isDiedState());
}

TEST_F(Players, TheSettingHidesOnlyTheTitlesOfOthers) {
    PlayerSo& other = see(rider("2", near(200, 0)));
    const BaseSo& dummy = see(robot("3", near(-200, 0)));
    // The player needs a title of his own here, so that the masked state can show his staying
    // while the others' go.
    hero().getVo()->setTitleList({1});
    ASSERT_TRUE(plateOf(other).title && plateOf(dummy).title);

    SettingController::getModel().setValue(SettingDefine::MaskTitle, true);
    // A title list that changes while the setting is on must not bring the title back.
    other.getVo()->setTitleList({4});
    EXPECT_FALSE(plateOf(other).title || plateOf(dummy).title);
    EXPECT_TRUE(plateOf(hero()).title);

    // Nobody's list is set again after this, so the titles have to come back from what the value
    // objects already hold, including the list changed while masked.
    SettingController::getModel().setValue(SettingDefine::MaskTitle, false);
    EXPECT_TRUE(plateOf(other).title && plateOf(dummy).title);
}

TEST_F(Players, ATapSelectsAFriendUnlessItIsCloaked) {
    PlayerSo& other = see(playerRecord("2", near(200, 0)));
    other.getVo()->addBuff({.buff_id = CLOAK});
    EXPECT_FALSE(other.getRo()->getNode()->isVisible());
    // The touch is handed straight to the object, so the refusal has to come from its own handling
    // and not from a tap that missed an invisible figure.
    other.onTouch({.etype = Event::Touch_ended});
    EXPECT_EQ(hero().getTargetID(), "");

    other.getVo()->removeBuff(CLOAK);
    tapOn(other);
    EXPECT_EQ(hero().getTargetID(), "2");
    // Selecting a friend neither walks the player over nor starts a fight.
    EXPECT_TRUE(hero().isIdleState());
}

TEST_F(Players, WhoHidesIsSeenOnlyFromAHidingPlace) {
    // The player starts 330 below the grass, outside the hiding place, and later walks the same
    // offset back out.
    place(hero(), TALL_GRASS - engine::Vec2(0, 330));
    advance(1s);
    const PlayerSo& other = see(playerRecord("2", TALL_GRASS));
    const ActorSo& pet = see(petRecord("3", "2", TALL_GRASS + engine::Vec2(30, 0)));
    advance(200ms);
    // Adds two booleans: 0 means player and companion are both hidden, 2 that both are seen. A
    // result of 1, a companion betraying its hidden master, fails either check.
    const auto shown = [&] { return other.getRo()->getNode()->isVisible() + pet.getRo()->getNode()->isVisible(); };
    EXPECT_EQ(shown(), 0);

    place(hero(), TALL_GRASS);
    advance(200ms);
    EXPECT_EQ(shown(), 2);

    // The target is set while the other is visible. Losing sight of it must also clear the target,
    // or the player would keep aiming at someone he cannot see.
    hero().setTargetID("2");
    place(hero(), TALL_GRASS - engine::Vec2(0, 330));
    advance(200ms);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(hero().getTargetID(), "");
}

TEST_F(Players, ARobotDiesAsAMonsterDoes) {
    const auto dummy = Ptr(&see(robot("3", near(200, 0)))).as<RobotSo>();
    EXPECT_EQ(modelOf(*dummy, Parts::Weapon), 1300);
    // The ride in look_info raises the body, just as it does for a mounted player.
    EXPECT_GT(dummy->getRo()->getParts(Parts::Body)->getPosition().y, 0);
    // Zero health takes the robot out of the model at once, with no game time in between.
    dummy->getVo()->setHp(0);
    EXPECT_FALSE(model().getMonster("3"));
}

TEST_F(Players, ThePlayerMountsForALongWalkOnly) {
    MainPlayerAppearance& looks = hero().appearance();
    // The mount is given first and then left, so the player owns one but stands on foot; without a
    // mount the last check could not succeed.
    hero().getVo()->setRide(10001);
    looks.doPlayerRideChange(false, {}, true);
    ASSERT_TRUE(hero().getIsRideDown());

    // Half the window's width is the shortest walk that mounts, and the limit itself counts. In a
    // window 960 wide, a target 479 away leaves him on foot and one 480 away mounts him.
    const float halfWindow = game().getWinSize().width / 2;
    looks.checkShowHorse(near(halfWindow - 1, 0));
    EXPECT_TRUE(hero().getIsRideDown());
    looks.checkShowHorse(near(halfWindow, 0));
    EXPECT_TRUE(hero().getIsRideUp());
}

TEST_F(Players, AfterImagesStayBehindAndFade) {
    advance(200ms);
    const auto figures = [] { return world().sceneObjectLayer->getChildren().size(); };
    // Counted after a short run of the scene and just before the ghost, so the difference of one
    // is the after-image alone. The same count after 700 ms shows that it removed itself.
    const std::size_t before = figures();
    hero().doShowGhost();
    EXPECT_EQ(figures(), before + 1);
    advance(700ms);
    EXPECT_EQ(figures(), before);
}

TEST_F(Players, ACompanionsPlateGivesWayToAPlayersWhileTheyOverlap) {
    // The companion's master stands 300 aside, so his own plate plays no part in the overlap
    // below.
    see(playerRecord("2", near(300, 0)));
    const ActorSo& pet = see(petRecord("5", "2", near(10, 0)));
    advance(300ms);
    const auto plate = [](const BaseSo& so) { return FigureUtil::titleOf(so); };
    ASSERT_TRUE(plate(pet)->getShownBox().intersects(plate(hero())->getShownBox()));
    EXPECT_FALSE(plate(pet)->isShown()) << "the companion's name lies over the player's";
    EXPECT_TRUE(plate(hero())->isShown());
    screenshot("companion-on-player");

    // Only the position changes here, so the plate has to be weighed again as figures move and not
    // just when they appear.
    place(pet, near(-250, 0));
    advance(300ms);
    EXPECT_TRUE(plate(pet)->isShown()) << "clear of the player, it shows again";
}

// Players gathered in one spot with their companions beside them: where two names of one kind meet, the one nearer the
// player shows, and the player's own companion's before any other.
TEST_F(Players, OfTwoPlatesThatMeetInACrowdTheOneNearerThePlayerShows) {
    static constexpr std::array NAMES{"林清歌", "沈若溪", "宁远舟", "苏念瑶", "江景行", "顾长歌", "叶知秋", "白露凝"};
    // The id is set before the record goes in, because the scene has to recognise this companion
    // as the player's own for mainPetSo to be filled.
    MainPetData::get().id = "own";
    MapPetRecord own = petRecord("own", hero().getId(), near(-90, -20));
    own.player_name = hero().getVo()->getName();
    see(own);
    std::vector<const BaseSo*> players;
    // The player's own companion goes first in the list; the check for the nearest of the others
    // skips it by starting one further on.
    std::vector<const BaseSo*> companions{world().mainPetSo.get()};
    for (int number = 1; number <= static_cast<int>(NAMES.size()); ++number) {
        const std::string master = "p" + std::to_string(number);
        // Scattered as a crowd stands, not in rows.
        const float across = static_cast<float>(number * 53 % 210);
        // The remainders scatter the figures the same way on every run: number 1 gives 53 across
        // and 29 up, number 2 gives 106 and 58, number 4 wraps round to 2 and 36.
        const float up = static_cast<float>(number * 29 % 80);
        MapPlayerRecord player = playerRecord(master, near(160 + across, -150 - up));
        player.name = nth(NAMES, number);
        players.push_back(&see(player));
        // Each companion stands 490 left of and 10 above its master, so the two kinds form
        // separate crowds and names mostly compete with their own kind.
        MapPetRecord pet = petRecord("pet" + std::to_string(number), master, near(-330 + across, -140 - up));
        const auto& companion = SampleCompanions::companion(number);
        pet.pet_name = companion.name;
        pet.dress = companion.dress;
        pet.player_name = *player.name;
        companions.push_back(&see(pet));
    }
    advance(600ms);
    const auto plate = [](const BaseSo& so) { return FigureUtil::titleOf(so); };
    const auto nearest = [](const std::vector<const BaseSo*>& crowd) {
        return *std::ranges::min_element(
            crowd, {}, [](const BaseSo* so) { return so->getPosition().distance(hero().getPosition()); });
    };
    // Visits each pair once and counts those where both plates show and their boxes intersect.
    // Eight players make 28 pairs, nine companions 36; a pair with a hidden plate never counts.
    const auto meetings = [&plate](const std::vector<const BaseSo*>& crowd) {
        int meeting = 0;
        for (std::size_t one = 0; one < crowd.size(); ++one) {
            for (std::size_t other = one + 1; other < crowd.size(); ++other) {
                const auto first = plate(*crowd.at(one));
                const auto second = plate(*crowd.at(other));
                meeting +=
                    first->isShown() && second->isShown() && first->getShownBox().intersects(second->getShownBox());
            }
        }
        return meeting;
    };
    screenshot("companions-in-a-crowd");
    EXPECT_EQ(meetings(companions), 0) << "shown companions' names that lie over one another";
    EXPECT_EQ(meetings(players), 0) << "shown players' names that lie over one another";
    EXPECT_TRUE(plate(*world().mainPetSo)->isShown());
    EXPECT_TRUE(plate(*nearest(players))->isShown());
    EXPECT_TRUE(plate(*nearest({companions.begin() + 1, companions.end()}))->isShown());
    // The reverse check: hiding everything would also leave no overlaps, so each hidden plate has
    // to meet a shown one of its own crowd.
    for (const auto& crowd : {players, companions}) {
        for (const BaseSo* hidden : crowd) {
            if (plate(*hidden)->isShown()) continue;
            EXPECT_TRUE(std::ranges::any_of(crowd, [&](const BaseSo* shown) {
                // Asks PlateRoom::meet and not intersects, because a name also gives way to one
                // that it merely touches, as the next test shows.
                return plate(*shown)->isShown() &&
                       PlateRoom::meet(plate(*shown)->getShownBox(), plate(*hidden)->getShownBox());
            })) << "a name that gave way to none";
        }
    }
}

// Two names side by side with no room between them read as one word ("灰狼灰狼"), and one under another's bar as if
// the bar were its own: the farther gives way, as where they overlap.
TEST_F(Players, OfTwoPlatesThatTouchTheFartherGivesWay) {
    const auto plate = [](const BaseSo& so) { return FigureUtil::titleOf(so); };
    // One plate is measured first so that the distances below follow its real size and stay right
    // if the font or bar changes.
    const BaseSo& measured = see(monsterRecord("m0", near(-400, 200)));
    advance(300ms);
    const engine::Rect box = plate(measured)->getShownBox();
    ASSERT_FALSE(box.isEmpty());
    struct Case {
        const char* how;
        float across, up;
        bool fartherShows;
    };
    // Each pair on a line of its own, the farther beyond the nearer as seen from the player.
    float line = 100;
    // The gaps are counted from plate edge to plate edge. With a box 60 by 20, the farther foe
    // stands 62 across, leaving 2; then 21 lower, leaving 1; then 84 across, leaving 24. The first
    // two gaps count as touching and the last as room enough.
    for (const auto& [how, across, up, fartherShows] :
         {Case{"side by side", box.width + 2, 0, false}, Case{"one under the other", 0, -box.height - 1, false},
          Case{"with room between", box.width + 24, 0, true}}) {
        const BaseSo& nearer = see(monsterRecord(std::string("a ") + how, near(200, line)));
        const BaseSo& farther = see(monsterRecord(std::string("b ") + how, near(200 + across, line + up)));
        // The lines run at 100, -60 and -220, far enough apart that one pair's plates do not
        // disturb the next pair's, since all of them stay in the scene.
        line -= 160;
        advance(300ms);
        EXPECT_TRUE(plate(nearer)->isShown()) << how;
        EXPECT_EQ(plate(farther)->isShown(), fartherShows) << how;
    }
}

TEST_F(Players, ARobotsPlateGivesWayToThePlayersOwnAsAnotherPlayersDoes) {
    // A robot comes in as a monster record, yet its plate must follow the order that holds for
    // players.
    const BaseSo& swordsman = see(robot("3", near(15, -60)));
    advance(300ms);
    const auto plate = [](const BaseSo& so) { return FigureUtil::titleOf(so); };
    ASSERT_TRUE(plate(swordsman)->getShownBox().intersects(plate(hero())->getShownBox()));
    EXPECT_FALSE(plate(swordsman)->isShown());
    EXPECT_TRUE(plate(hero())->isShown());
}

// Where a fight crowds round the player: a foe's name gives way to the player's own, a passer-by's to a foe's, and of
// two foes' names that meet the nearer one's shows.
TEST_F(Players, AFoesPlateGivesWayToThePlayersOwnAndAPassersByAndAFartherFoesToIt) {
    const auto plate = [](const BaseSo& so) { return FigureUtil::titleOf(so); };
    const auto overlap = [&plate](const BaseSo& one, const BaseSo& other) {
        return plate(one)->getShownBox().intersects(plate(other)->getShownBox());
    };
    // A wolf's plate stands lower over its feet than a player's.
    const ActorSo& onHero = seeMonster("w1", near(15, 48));
    const ActorSo& nearer = seeMonster("w2", near(-260, 0));
    const ActorSo& farther = seeMonster("w3", near(-275, 10));
    // The passer-by is about 253 from the player and the foe 260, so he is the nearer one and
    // still gives way: the kind of figure counts before the distance.
    const PlayerSo& passer = see(playerRecord("2", near(-250, -42)));
    advance(300ms);
    ASSERT_TRUE(overlap(onHero, hero()) && overlap(farther, nearer) && overlap(passer, nearer));
    EXPECT_FALSE(plate(onHero)->isShown()) << "a foe's name lies over the player's";
    EXPECT_TRUE(plate(hero())->isShown() && plate(nearer)->isShown());
    EXPECT_FALSE(plate(farther)->isShown()) << "a farther foe's name lies over a nearer one's";
    EXPECT_FALSE(plate(passer)->isShown()) << "a passer-by's name lies over a foe's";
}

// A foe struck down lies a while where it fell, its name over it: that name gives way as a living foe's does, to the
// player's own where the player stands over the body and to a living foe's.
TEST_F(Players, AFallenFoesPlateGivesWayToThePlayersOwnAndToALivingFoes) {
    const auto plate = [](const BaseSo& so) { return FigureUtil::titleOf(so); };
    const auto overlap = [&plate](const BaseSo& one, const BaseSo& other) {
        return plate(one)->getShownBox().intersects(plate(other)->getShownBox());
    };
    const ActorSo& fallen = seeMonster("w1", near(-260, 0));
    const ActorSo& other = seeMonster("w2", near(300, 0));
    advance(300ms);
    // Both names show while the foes live and stand apart, so the hiding checked at the end comes
    // from the overlap that is set up afterwards.
    ASSERT_TRUE(plate(fallen)->isShown() && plate(other)->isShown());
    model().dieMonster("w1");
    model().dieMonster("w2");
    // The living foe stands beyond the body as seen from the player, so nearness alone would
    // favour the fallen one's name.
    const ActorSo& living = seeMonster("w3", other.getPosition() + engine::Vec2(15, 10));
    advance(300ms);
    // Where a wolf's plate lies over the player's, as a foe standing on him.
    place(hero(), fallen.getPosition() - engine::Vec2(15, 48));
    // The bodies must still lie there 600 ms after the deaths, as both are read below; the check
    // of the died state guards this.
    advance(300ms);
    ASSERT_TRUE(fallen.isDiedState() && other.isDiedState());
    ASSERT_TRUE(overlap(fallen, hero()) && overlap(other, living));
    EXPECT_FALSE(plate(fallen)->isShown()) << "a fallen foe's name lies over the player's";
    EXPECT_FALSE(plate(other)->isShown()) << "a fallen foe's name lies over a living one's";
    EXPECT_TRUE(plate(hero())->isShown() && plate(living)->isShown());
}

// Works in the world without the makers above, for places where NPCs stand; the two helpers read
// plates straight from the figures.
class InTheVillage : public InWorld {
protected:
    static bool shows(const BaseSo& so) { return FigureUtil::titleOf(so)->isShown(); }
    static bool overlap(const BaseSo& one, const BaseSo& other) {
        return FigureUtil::titleOf(one)->getShownBox().intersects(FigureUtil::titleOf(other)->getShownBox());
    }
};

TEST_F(InTheVillage, AnotherPlayersPlateGivesWayToThePlayersOwnAndToAnNpcs) {
    const auto npcs = world().getAllNpcs();
    const auto distance = [](const Ptr<NpcSo>& npc) { return npc->getPosition().distance(hero().getPosition()); };
    // The search yields an iterator to a pointer, hence two dereferences. It needs at least one
    // NPC on the map, as an empty list would leave nothing to dereference.
    const NpcSo& npc = **std::ranges::min_element(npcs, {}, distance);
    const PlayerSo& onNpc = see(playerRecord("2", npc.getPosition() + engine::Vec2(10, 0)));
    const PlayerSo& onHero = see(playerRecord("3", hero().getPosition() + engine::Vec2(15, 5)));
    advance(300ms);
    ASSERT_TRUE(overlap(onNpc, npc) && overlap(onHero, hero()));
    EXPECT_FALSE(shows(onNpc)) << "a passer-by's name lies over the NPC's";
    EXPECT_FALSE(shows(onHero)) << "a passer-by's name lies over the player's own";
    EXPECT_TRUE(shows(npc) && shows(hero()));
    screenshot("village-plates");
}

// Makes no checks of its own: the result is the picture, with guild, shield, companion, robot and
// statue all in view at once.
TEST_F(Players, AGatheringOfAllWhoLookLikePlayersIsDrawn) {
    // Low enough that her plate, the tallest here, stands clear of the HUD's buttons.
    MapPlayerRecord lady = rider("2", near(220, -60));
    lady.guild_id = "9";
    lady.guild_name = "青云阁";
    lady.guild_job = 1;
    lady.shield = lady.shield_max = 100;
    see(lady);
    MapPetRecord pet = petRecord("5", "2", near(320, -110));
    pet.reincarnation = pet.god_step = 2;
    see(pet);
    see(robot("3", near(-220, 20)));
    // A statue's position is held in whole numbers, so the point is converted for each axis.
    model().addStatueList({{.id = "4",
                            .statueId = 1,
                            .statueName = "武林盟主",
                            .sex = 1,
                            .posX = toInt(near(-450, 0).x),
                            .posY = toInt(near(-450, 0).y),
                            .titleList = {1, 4},
                            .figureList = {{1, 11000}, {6, 10005}, {7, 10003}, {8, 1303}}}});
    hero().getVo()->setLevel(31);
    advance(600ms);
    screenshot("players");
}

// A figure that stands nearer covers the figures behind it, never their plates: the plates are drawn over every
// figure, so that a name stays readable in a crowd.
TEST_F(Players, ANearerFigureLeavesThePlateBehindItReadable) {
    constexpr int BOSS = 2088;
    // The player stands at -20 and the boss comes in at -60, lower on the screen and therefore in
    // front.
    PlayerSo& behind = see(playerRecord("2", near(240, -20)));
    advance(600ms);
    const auto plate = FigureUtil::titleOf(behind);
    ASSERT_TRUE(plate);
    // Measured before the boss arrives and used for both counts, so that the same patch of screen
    // is compared.
    const engine::Rect name = plate->getElements().nameLabel->getWorldBoundingBox();
    engine::Director& director = game().director();
    const int alone = PictureLook::pixelsDrawnOver(director, *plate->getNode(), name);
    // Guards the comparison below: with next to nothing drawn at first, four fifths of it would be
    // passed by almost any picture.
    ASSERT_GT(alone, 50);

    // The boss's wings and head reach up over the player's name.
    seeMonster("boss", near(240, -60), BOSS);
    advance(600ms);
    // Multiplies before dividing, since 8 / 10 alone is 0 in whole numbers. With 200 pixels at
    // first, more than 160 must remain; the slack allows for a changed background.
    EXPECT_GT(PictureLook::pixelsDrawnOver(director, *plate->getNode(), name), alone * 8 / 10)
        << "the nearer boss covers the name";
}

// The HUD's panels stand over the world and its plates: a name that passes behind the war's panel leaves no trace
// among the panel's own lines.
TEST_F(Players, ANameBehindAHudPanelDoesNotReadThroughIt) {
    game().ui().open("AreaWarTraceView");
    PlayerSo& passer = see(playerRecord("2", near(-300, 0)));
    advance(600ms);
    const auto plate = FigureUtil::titleOf(passer);
    ASSERT_TRUE(plate);
    // Computed afresh on each call, because the plate moves with the player between the
    // measurements.
    const auto name = [&plate] { return plate->getElements().nameLabel->getWorldBoundingBox(); };
    engine::Director& director = game().director();
    // The control value: over open ground the name must change something, or the zero behind the
    // panel would prove nothing.
    const int onGround = PictureLook::mostChangeOver(director, *plate->getNode(), name());
    const engine::Rect panel = widget("content").getDerivedRect();
    // Shifts the player by the distance between the two centres: with the panel's at (100, 400)
    // and the name's at (300, 350) he moves by (-200, 50), which brings the name to the panel's
    // middle.
    place(passer, passer.getPosition() + (panel.center() - name().center()));
    advance(600ms);
    const engine::Rect shown = name();
    // Two opposite corners inside the panel mean the whole name is inside, so no edge can stick
    // out and be counted.
    ASSERT_TRUE(panel.contains({shown.x, shown.y}) && panel.contains({shown.x + shown.width, shown.y + shown.height}));
    ASSERT_GT(onGround, 0);
    EXPECT_EQ(PictureLook::mostChangeOver(director, *plate->getNode(), name()), 0);
}

// A companion's name stands just over its head however it is drawn: a little fox or dragon does not carry it high over
// its back, where it reads as the name of whoever stands behind, and no name comes down over more than a winged one's
// wing tips. A merged companion keeps its own row but may wear the look of the other, whose name height goes with it.
TEST_F(Players, EveryCompanionsNameStandsJustOverItsFigure) {
    constexpr float MOST_ABOVE = 16;
    constexpr float MOST_OVER_WINGS = 20;
    constexpr int FIRST_COMPANION = 101;
    // Takes the row from tid but dress and name from look, which is how a merged companion is
    // made. It waits until the pictures are loaded, as the figure's box cannot be measured before.
    // The record's id comes from look alone, so a companion has to be removed before the same look
    // is used again.
    const auto seeCompanion = [this](int tid, const PetCfgRow& look, engine::Vec2 point) -> const ActorSo& {
        MapPetRecord record = petRecord("p" + std::to_string(look.id), "2", point);
        record.pet_tid = tid;
        record.dress = look.dress;
        record.pet_name = look.name;
        const ActorSo& pet = see(record);
        advanceUntil([&] { return engine::hasLoadedPictures(*pet.getRo()->getNode()); });
        return pet;
    };
    int measured = 0;
    for (const PetCfgRow& row : conf(table::pet_cfg)) {
        for (const int tid : {row.id, FIRST_COMPANION}) {
            const ActorSo& pet = seeCompanion(tid, row, near(250, 0));
            const engine::Rect figure = drawnFigureOf(pet);
            // From the figure's top to the name's lower edge, positive when the name floats. For a
            // figure from 100 to 180, a name at 190 gives 10 and passes, one at 200 gives 20 and
            // is too high, one at 155 gives -25 and is too low.
            const float gap = FigureUtil::titleOf(pet)->getShownBox().y - (figure.y + figure.height);
            // Removed before the skip below, so that a companion that drew nothing does not stay
            // behind under the same id.
            model().removePet(pet.getId());
            if (figure.isEmpty()) continue;
            ++measured;
            EXPECT_LE(gap, MOST_ABOVE) << tid << " as " << row.name << ": the name floats over its head";
            EXPECT_GE(gap, -MOST_OVER_WINGS) << tid << " as " << row.name << ": the name lies over its figure";
        }
    }
    // Keeps the loop honest: if pictures failed to load, every companion would be skipped and the
    // test would pass without measuring.
    EXPECT_GE(measured, 80);

    constexpr int PICTURED[] = {101, 107, 108, 601, 602};
    // Five companions in a row from -440 to 280, 180 apart. Each id must be in the table, as the
    // found row is dereferenced unchecked.
    for (std::size_t i = 0; i < std::size(PICTURED); ++i)
        seeCompanion(PICTURED[i], *conf(table::pet_cfg).find(PICTURED[i]),
                     near(-440 + 180 * static_cast<float>(i), -120));
    advance(300ms);
    screenshot("companions-large-and-small");
}
