/*
 * Drives the minimap window as a player would, with taps, clicks, global events and server
 * messages, then checks its marks, the hero's movement and the requests sent. The fixture turns
 * map coordinates into taps on the picture and counts the marks laid on it. Simulated time has to
 * run between an action and its outcome wherever the hero walks or flies, or marks change by the
 * clock. Some cases close and reopen the window to learn what outlasts it: a route being walked
 * does, a boss position announced meanwhile does not.
 */
#include <algorithm>

#include "support/InMeadow.h"
#include "support/WidgetSearch.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/minimap/view/MiniMapView.h"
#include "zelgame/minimap/view/SceneMapMarks.h"
#include "zelgame/minimap/view/UseGoldBuyFlyShoesView.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/map/MapGrid.h"
#include "zelgame/vip/model/VipModel.h"

namespace {

using engine::Vec2;

class MiniMap : public InMeadow {
protected:
    static constexpr Vec2 FAR_POINT{3400, 2000};
    static constexpr int ROYALE_FIELD = 9302;

    void openMap() {
        fireGlobalEvent(Event::OpenMiniMap{});
        step();
    }

    // Takes map units and scales them to the picture's present size, so the point (3400, 2000) on
    // an 800 x 560 picture is tapped at (531.25, 312.5). The divisors fit only a map of 5120 x
    // 3584.
    void tapPicture(Vec2 point) {
        zel::Widget& image = widget("img_map");
        tap(image.convertToWorldSpace({point.x * image.getWidth() / 5120, point.y * image.getHeight() / 3584}));
    }

    // Counts direct children of the picture only, and skips hidden ones, so a mark that is kept
    // but not shown does not count.
    int countMarks(std::string_view name) {
        const auto& marks = widget("img_map").getWidgets();
        return static_cast<int>(std::count_if(marks.begin(), marks.end(),
                                              [&](auto mark) { return mark->getName() == name && mark->isVisible(); }));
    }
};

TEST(MapRoute, DotsLieAboutTenPixelsApart) {
    EXPECT_EQ(SceneMapMarks::dotsBetween({0, 0}, {10, 0}), (std::vector<Vec2>{{0, 0}}));
    // The spacing stretches to divide the length evenly: 25 units become two steps of 12.5, with
    // the end included and the start left out.
    EXPECT_EQ(SceneMapMarks::dotsBetween({0, 0}, {25, 0}), (std::vector<Vec2>{{12.5, 0}, {25, 0}}));
    // At ten units apart this stretch would need a million dots, so the count must be capped for
    // very long lines.
    EXPECT_LT(SceneMapMarks::dotsBetween({-1e7, 0}, {0, 0}).size(), 1000U);
}

TEST_F(MiniMap, ATapWalksThereAlongARouteThatShrinks) {
    openMap();
    EXPECT_EQ(textOf("label_pos"), "1900,1450");
    tapPicture({10, 10});
    EXPECT_TRUE(isTold("不可行走"));
    advance(3s);

    tapPicture(FAR_POINT);
    // Counted before any time passes, this is the full route against which the shorter one is
    // compared after two seconds of walking.
    const int dots = countMarks("img_routeDot");
    click("btnOnhook");
    inspect<MiniMapView>("field");
    advance(2s);
    close<MiniMapView>();
    openMap();
    EXPECT_TRUE(countMarks("img_routeDot") > 0 && countMarks("img_routeDot") < dots);
    advanceUntil([] { return hero().isIdleState(); });
    EXPECT_LT(hero().getPosition().distance(FAR_POINT), 2);
    EXPECT_EQ(countMarks("img_routeDot"), 0);
}

TEST_F(MiniMap, ItFollowsAMapChangeAndLeadsToAnNpc) {
    openMap();
    changeMap(VILLAGE, {1400, 900});
    EXPECT_EQ(textOf("label_name"), "青\n岚\n村");
    EXPECT_EQ(countMarks("imgHandup"), 0);
    click("btn_search");
    click("glview_npc/1");
    inspect<MiniMapView>("village");
    advanceUntil([] { return hero().getPosition() == Vec2(1080, 1130); });
    click("btn_search");
    EXPECT_FALSE(isVisible("searchbox"));
}

TEST_F(MiniMap, TheFrameHugsThePictureAndTheNpcListHidesNoneOfTheMarksItLists) {
    for (const auto& [map, width] : {std::pair{FIELD, 800}, {VILLAGE, 770}, {2999, 364}}) {
        changeMap(map, {600, 600});
        openMap();
        zel::Widget& image = widget("img_map");
        EXPECT_EQ(image.getWidth(), width) << map;
        EXPECT_EQ(image.getParentWidget()->getSize(), image.getSize()) << map << ": no band beside the picture";
        if (map == 2999) inspect<MiniMapView>("a tall map");
        close<MiniMapView>();
    }
    changeMap(VILLAGE, {1400, 900});
    openMap();
    click("btn_search");
    inspect<MiniMapView>("village NPCs");
    // The list and the labels are both measured by their derived rectangles, so they can be
    // compared although they hang under different parents.
    const engine::Rect list = widget("searchbox").getDerivedRect();
    for (const auto& mark : widget("img_map").getWidgets()) {
        if (mark->getName() != "npcbox" && mark->getName() != "img_waypoint") continue;
        for (const auto& label : mark->getWidgets()) {
            EXPECT_FALSE(label->getDerivedRect().intersects(list)) << WidgetSearch::textOf(*label);
        }
    }
    click("btnWorld");
    EXPECT_EQ(widget("wtWorldmap").getParentWidget()->getSize(), engine::Size(960, 560)) << "as large as the world";
}

TEST_F(MiniMap, AMapWithoutItsPictureSpreadsItsMarksOverAGroundOfItsShape) {
    constexpr int UNPAINTED = 6107;
    // The new id gets a walkable grid but no picture. The grid and the changed row must both be in
    // place before the window opens and looks them up.
    writable.write("package/" + mapGridPath(UNPAINTED), files.read(mapGridPath(6106)).value());
    const_cast<SceneRow&>(*ConfigManager::getScene(FIELD)).mapBlockId = UNPAINTED;
    openMap();
    inspect<MiniMapView>("without its picture");
    zel::Widget& image = widget("img_map");
    EXPECT_EQ(image.getSize(), engine::Size(800, 560)) << "the map's 5120 x 3584 as large as the frame allows";

    tapPicture(FAR_POINT);
    ASSERT_FALSE(hero().getMovePath().empty());
    EXPECT_LT(hero().getMovePath().back().point.distance(FAR_POINT), 2);
}

TEST_F(MiniMap, AFarPointIsFlownToForGoldAndTheAnswerHoldsForTheDay) {
    MainPlayData::get().bindGold = 2;
    openMap();
    click("btnCheck");
    tapPicture(MEADOW + Vec2(100, 0));
    EXPECT_TRUE(hero().isMoveState());

    tapPicture(FAR_POINT);
    inspect<UseGoldBuyFlyShoesView>();
    click("checkBox");
    click("btn_sure");
    // The ticked box has settled the question, so this tap sends its request without asking.
    // Together with the one from btn_sure that makes two.
    tapPicture(FAR_POINT);
    ASSERT_EQ(sent<CS_MAP_FLYMAP>().size(), 2U);
    EXPECT_EQ(lastSent<CS_MAP_FLYMAP>().use_gold, 1);

    receive(SC_MAP_FLYMAP{.result = 1, .x = 3400, .y = 2000});
    EXPECT_FALSE(isOpen<MiniMapView>());
    advanceUntil([] { return hero().isFlyState(); });
    // A request to open the map during the flight is ignored, which is why the case waits for the
    // idle state before trying again.
    openMap();
    EXPECT_FALSE(isOpen<MiniMapView>());
    advanceUntil([] { return hero().isIdleState(); });

    // A day later the remembered answer has lapsed and the window asks again. The hero landed at
    // FAR_POINT, so MEADOW is now the distant point, and declining the flight makes him walk.
    clock.advance(24 * 3600);
    openMap();
    tapPicture(MEADOW);
    click("btn_cancel");
    EXPECT_TRUE(hero().isMoveState());
}

TEST_F(MiniMap, TheWorldMapLeadsToOpenRegionsOnly) {
    MainPlayData::get().level = 15;
    openMap();
    click("btnWorld");
    inspect<MiniMapView>("world");
    click("wtYingxinge/btn");
    EXPECT_TRUE(isTold("20级"));
    click("wtQingyunge/btn");
    click("wtWujinxihai/btn");
    EXPECT_TRUE(hero().isIdleState());

    click("wtTianshanjianpai/btn");
    EXPECT_FALSE(isOpen<MiniMapView>());
    // The map closes at once, but the request to leave comes only later, so time must run until it
    // is sent. With the VIP level raised to 1 below, the same click asks for a flight instead.
    advanceUntil([&] { return !sent<CS_MAP_LEAVE>().empty(); });

    ModelManager::getModel<VipModel>().updateVipLv(1, 0);
    openMap();
    click("btnWorld");
    click("wtTianshanjianpai/btn");
    EXPECT_EQ(lastSent<CS_MAP_FLYMAP>().map_id, VILLAGE);
}

TEST_F(MiniMap, ARegionThatNoWayLeadsToFromHereIsRefused) {
    changeMap(2001, {600, 600});
    openMap();
    click("btnWorld");
    click("wtTianshanjianpai/btn");
    EXPECT_TRUE(isTold("从这里无法前往该地图"));
    EXPECT_TRUE(isOpen<MiniMapView>());
}

TEST_F(MiniMap, TheBattleRoyaleShowsGuildMatesAlwaysAndOthersNowAndThen) {
    changeMap(ROYALE_FIELD, {1900, 1450});
    advance(6s);  // past the battle's opening count
    MainPlayData::get().guildId = "9";
    SceneModel::get().refreshPoisonCircleData(
        {.innerCenter = {2200, 1700}, .innerRadius = 700, .outterCenter = {2000, 1500}, .outterRadius = 1700});
    openMap();
    // Of these three records only the guild mate's gives a visible img_point at first: the
    // player's own is not counted, and guild "0" differs from the "9" set above, so that player
    // stays unseen until the timed reveal.
    receive(SC_ALL_PLAYER_POS{{{player.id, 1900, 1450, "9"}, {"2", 2400, 1700, "9"}, {"3", 1500, 1900, "0"}}});
    receive(SC_ALL_BUFF_MON_POS{.added = {{"b", 2100, 2100}}});
    EXPECT_EQ(countMarks("img_point"), 2) << "the guild mate and the buff monster";
    inspect<MiniMapView>("battleRoyale");
    EXPECT_EQ(widget("img_rectDown").getHeight(), 0);
    advance(10100ms);
    EXPECT_EQ(countMarks("img_point"), 3) << "and now the other player";

    receive(SC_ALL_BUFF_MON_POS{.removed = {"b"}});
    // Two marks go in this step: the monster by its removal message, and the other player because
    // the reveal runs out. The guild mate's remains.
    advance(3s);
    EXPECT_EQ(countMarks("img_point"), 1);
    receive(SC_ALL_PLAYER_POS{});
    EXPECT_EQ(countMarks("img_point"), 0);
}

TEST_F(MiniMap, BossMarksFollowTheirGroupsAndFlashWhileTheWindowIsOpen) {
    turnFieldInto(BattleConsts::MAP_TYPE_EXTRATERRITORIAL_BOSS);
    openMap();
    // Marks are keyed by group, so the repeated 2 adds no second mark. Three events give two
    // marks, and removing group 1 leaves one.
    for (const int group : {1, 2, 2}) fireGlobalEvent(Event::AddExtraterritorialBossPosition{group, FAR_POINT});
    fireGlobalEvent(Event::RemoveExtraterritorialBossPosition{1});
    EXPECT_EQ(countMarks("img_point"), 1);
    advance(5100ms);
    EXPECT_TRUE(isVisible("img_point/effect70103"));

    close<MiniMapView>();
    fireGlobalEvent(Event::AddExtraterritorialBossPosition{3, FAR_POINT});
    openMap();
    EXPECT_EQ(countMarks("img_point"), 0);
}

}  // namespace
