// The character's own growth from the HUD: the character window's skills, title, dress, soul, fly-up and talent pages,
// the menu's holy shield and treasure, whose attributes the player's own take up, a new name, which takes effect with
// a new connection, and the fame that the tower wins.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupSaves.h"
#include "devserver/topics/dup/StagePanels.h"
#include "live/support/PlayThrough.h"
#include "schema/title.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/model/vo/CharacterSkillVo.h"
#include "zelgame/character/model/vo/FlyupVo.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/trump/TrumpController.h"
#include "zelgame/trump/model/TrumpModel.h"

TEST_F(PlayThrough, TheCharacterGrowsByEachPageOfItsWindowAndItsMenuAndTakesANewName) {
    constexpr int FIRST_SLOT = 1;
    constexpr int FIRST_SHIELD = 1;
    constexpr auto NEW_NAME = "云中客";
    constexpr int RENAME_CARD = 2310001;
    gm("level 80");
    // What the field, the activities and the tasks of the days before have given.
    gm("copper 1000000");
    gm("title 5");
    gm("growth");
    gm("flyup");
    gm(fmt::format("item {} 1", RENAME_CARD));
    for (const int dressStone : {21010001, 21011001, 2240002, 2240003}) gm(fmt::format("item {} 2", dressStone));
    gm("trump 300");
    playWhatComes();
    const CharacterModel& character = CharacterController::getModel();
    const MainPlayData& player = MainPlayData::get();

    tapHud("btnChar");
    waitFor("CharacterView");
    tapTab("SkillView");
    const int skill = character.getSkillByIndex(FIRST_SLOT)->getLevel();
    click("button2");  // raise all
    awaitThat("the raised skills", [&] { return character.getSkillByIndex(FIRST_SLOT)->getLevel() > skill; });

    tapTab("TitleView");
    const int title = player.getCurTitle();
    click("button2");  // wear the chosen one
    awaitThat("the title worn", [&] { return player.getCurTitle() != title && player.getCurTitle() != 0; });

    tapTab("DressView");
    const int step = character.getDressStep(player.dress);
    click("btnStrength");
    awaitThat("the worn dress strengthened", [&] { return character.getDressStep(player.dress) == step + 1; });
    waitFor("DressStrenView");
    click("btnClose");
    advance(0.5s);

    tapTab("SoulRefineView");
    click("btnBuild");
    awaitThat("the soul's first star", [&] { return character.getCurSoulStarNum() == 1; });

    tapTab("FlyupView");
    click("btnFly");
    awaitThat("the fly-up", [&] { return character.getFlyupVo().getFlyupLevel() == 1; });
    clickIfReachable("btnOk");
    advance(0.5s);
    click("btnUpgrade");
    awaitThat("the fly-up's first point", [&] { return character.getFlyupVo().getFlyupPointLevelByPointId(1) == 1; });
    backToHud();

    tapHud("btnHolyShield");
    waitFor("HolyShieldView");
    click("btnActivate");
    awaitThat("the shield",
              [] { return static_cast<bool>(HolyShieldController::getModel().getShieldInfoById(FIRST_SHIELD)); });
    clickIfReachable("btnClose");
    advance(0.5s);
    click("btnUpGrade");
    awaitThat("the shield raised",
              [] { return HolyShieldController::getModel().getShieldInfoById(FIRST_SHIELD)->level == 2; });
    backToHud();

    const std::int64_t attack = player.attack;
    tapHud("btnTrump");
    waitFor("TrumpView");
    click("btnLvUp");
    awaitThat("the treasure's next level, and the player's attack with it",
              [&] { return TrumpController::getModel().getState().level == 2 && player.attack > attack; });
    backToHud();

    // A new name takes effect with a new connection, which the player sees only as a short loading.
    tapHud("btnChar");
    waitFor("NatureView");
    click("btnChangeName");
    waitFor("PlayerRenameView");
    type("edContent", NEW_NAME);
    click("btn_ok");
    awaitThat("the new name",
              [&] { return player.playerName == NEW_NAME && isInGame() && !game().ui().isOpened("LoadingView"); });
    advance(1s);
    backToHud();
}

// The talent book, a page of the character window: a companion collected once the book has opened brings its talent
// to be activated there, which the book's red point shows; activated, the talent is raised with skill experience and
// its timed award is fetched from its cell once due.
TEST_F(PlayThrough, TheTalentBookActivatesACollectedTalentRaisesItAndFetchesItsAward) {
    constexpr int KIND = 102;
    constexpr int TALENT = 6102;
    constexpr int FLY_SHOES = 10034;
    gm("level 70");
    gm("skillexp 5000");
    gm(fmt::format("pet {}", KIND));
    playWhatComes();
    const auto talent = [] { return PetModel::get().getPetTalentDataById(TALENT); };
    ASSERT_TRUE(talent());
    EXPECT_FALSE(talent()->getGiftIsActive());
    EXPECT_TRUE(CharacterDefine::isPetTalentMunualRedPot()) << "the talent tab's red point";

    tapHud("btnChar");
    waitFor("CharacterView");
    tapTab("PetTalentView");
    // The book opens on the talent that waits, whose activation carries the red point.
    const auto dots = shownRedDots();
    EXPECT_TRUE(
        std::ranges::any_of(dots, [](const std::string& path) { return path.find("btnUnActi") != std::string::npos; }));
    click("btnUnActi");
    awaitThat("the activated talent", [&] { return talent()->getGiftIsActive(); });
    awaitThat("the level-up form", [this] { return isVisible("btnLvUp") && !isVisible("btnUnActi"); });

    const int quality = talent()->getQuality();
    const auto& group = *PetModel::get().getTelantDataByColor(quality);
    const auto place = std::ranges::find(group, TALENT, &TalentEntry::picGiftId) - group.begin() + 1;
    const std::string cell = fmt::format("{}wtSkill{}", quality, place);
    for (int swipe = 0; swipe < 5 && !isVisible(cell + "/imgIcon"); ++swipe) {
        drag({400, 150}, {400, 450});
        advance(0.5s);
    }
    click(cell);
    click("btnLvUp");
    awaitThat("the talent's second level", [&] { return talent()->getGiftLevel() == 2; });

    awaitThat("the award due", [&] { return talent()->getGiftAwardIsCanGet(); });
    const std::int64_t shoes = BagModel::get().getCntByItemTId(FLY_SHOES);
    click(cell);
    awaitThat("the fly shoes of the second level",
              [&] { return BagModel::get().getCntByItemTId(FLY_SHOES) > shoes && !talent()->getGiftAwardIsCanGet(); });
    putGainsAway();
    backToHud();
}

// The tower's fame: the floor that a fame title asks for wins it, which a notice tells from the title before; the
// title's picture beside the name on the character window shows it beside the next.
TEST_F(PlayThrough, TheTowerWinsAFameTitleWhichTheCharacterWindowShowsBesideTheNext) {
    constexpr int FIRST_FLOOR = 7001;
    const int floors = ConfigManager::getFameTitleData(1)->mission;
    gm("level 60");
    playWhatComes();
    // The floors below it were climbed earlier today.
    dev::DupSaves saves = server.topic<dev::Dungeons>().savesOf(*session().character);
    for (int floor = FIRST_FLOOR; floor < FIRST_FLOOR + floors - 1; ++floor) {
        saves.markCleared(floor);
        server.topic<dev::StagePanels>().markClimbedToday(session(), floor);
    }
    DupStagePanels::get().requestPressureViewInfo();
    advance(0.5s);

    tapHud("btnDup");
    tapTab("DupPressureView");
    click("btnFight");
    waitFor("DupPressureTraceView");
    awaitFight("the fame title's floor", [] { return MainPlayData::get().getFameTitleId() == 1; });
    waitFor("FameFinishTaskView");
    // The tower's own result follows, over the notice.
    waitFor("DupPressureSuccessView");
    click("btnLeave2");
    awaitThat("the way out", [this] { return !MapTypeUtil::isInDup() && isInGame(); });
    advance(1s);
    clickIfReachable("btnCertain");
    advance(0.5s);
    backToHud();

    tapHud("btnChar");
    waitFor("NatureView");
    click("imgFame");
    waitFor("FameCheckTipsView");
    EXPECT_TRUE(isVisible("imgNextFameTitle"));
    click("btn_close");
    advance(0.5s);
    backToHud();
}
