#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/world/World.h"
#include "live/support/FullBag.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "platform/net/Frame.h"
#include "protocol/BattleProtocol.h"
#include "protocol/DrawProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/pet_cfg.h"
#include "schema/pet_draw.h"
#include "schema/scene.h"
#include "support/Standoff.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/PetQueries.h"
#include "zelgame/pet/view/nature/PetNatureView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/PetAIComponent.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/DynamicPetSo.h"
#include "zelgame/scene/scene_objects/MainPetSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

class Companions : public AgainstServer {
protected:
    static constexpr int CARD_OF_THE_HERBALIST = 11010102, HERBALIST = 102;

    Companions() {
        serverWrote.connect({_listening, [this](std::string_view bytes) { overhear(bytes); }});
    }

    /// Lets the pet stand by its master for that long, in steps of a tenth of a second, calling `atEach` wherever it
    /// settles after a walk; answers how many places it settled in.
    int settlingFor(const BasePetSo& pet, std::chrono::milliseconds time, const std::function<void()>& atEach) {
        int settled = 0;
        bool wasMoving = pet.isMoveState();
        for (auto passed = std::chrono::milliseconds{}; passed < time; passed += 100ms) {
            advance(100ms);
            if (wasMoving && !pet.isMoveState()) {
                ++settled;
                atEach();
            }
            wasMoving = pet.isMoveState();
        }
        return settled;
    }

    /// Takes the player, his pet beside him, off on a flight across the field.
    void takeOffWithThePet() {
        gm("pet 101");
        advanceUntil([] { return MainPetData::get().id != "0"; });
        gm("map 102");
        advanceUntil([] { return MainPlayData::get().mapId == 102 && MainPlayerStateUtil::getPlayerIsIdle(); });
        advanceUntil([] { return SceneController::getMainPetSo() != nullptr; });
        OnHookController::get().stopOnHook();
        const engine::Vec2 start = *SceneController::getMainPlayerPosition();
        const engine::Vec2 there = server.topic<dev::World>().randomPointNear(
            102, start + engine::Vec2(2 * BattleConsts::ROLE_MAP_FLY_DISTANCE, 0), BattleConsts::GRID_LENGTH);
        EXPECT_TRUE(SceneController::get().mainPlayerMoveTo(102, there, {.fly = true, .isFlyGranted = true}));
        advanceUntil([] { return SceneController::getMainPlayerSo()->isFlyState(); });
    }

    /// The ids of the packets that the server has sent, in their order.
    std::vector<int> written;
    /// Who cast each skill that the server has shown, and which skill it was.
    std::vector<std::string> casters;
    std::vector<int> castSkills;

private:
    void overhear(std::string_view bytes) {
        _reader.append(bytes);
        while (const auto frame = _reader.next()) {
            written.push_back(frame->id);
            SC_BATTLE_SEESKILL seen;
            if (frame->id == SC_BATTLE_SEESKILL::ID && ZV::decode(frame->body, seen)) {
                casters.push_back(seen.attacker_id);
                castSkills.push_back(seen.skill_id);
            }
        }
    }

    ZV::FrameReader _reader;
    Owner _listening;
};

TEST_F(Companions, TheFirstPetGoesOutAndCanBeCalledBackAndSentOutAgain) {
    gm("pet 101");
    advanceUntil([] { return MainPetData::get().id != "0"; });
    const std::string id = PetModel::get().getFightPet()->getId();
    EXPECT_EQ(MainPetData::get().id, id);
    PetController::get().openEnter();

    sendNetMsg(CS_PET_BATTLE_BREAK{id});
    advanceUntil([] { return MainPetData::get().id == "0"; });
    EXPECT_FALSE(PetModel::get().getFightPet());
    sendNetMsg(CS_PET_BATTLE{id});
    advanceUntil([&] { return MainPetData::get().id == id; });
    EXPECT_TRUE(MainPetData::get().getCurSkillId());
}

TEST_F(Companions, ThePetsShowAgainAfterAResumeOfTheConnectionThatBringsAllTheData) {
    gm("pets");
    advanceUntil([] { return PetModel::get().getPetCount() > 1; });
    advance(1s);
    const int pets = PetModel::get().getPetCount();
    server.topic<dev::Accounts>().requireFullResume(*session().character);
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    EXPECT_EQ(PetModel::get().getPetCount(), pets);
}

TEST_F(Companions, APetCardGivesAPetThatTheNextEntryListsAgain) {
    std::vector<int> heldAtItsNews;
    const Owner listening;
    EventBus::get().addEventListener<Event::PetNewGet>(&listening, [&](const Event::PetNewGet& news) {
        if (news.tid == HERBALIST) heldAtItsNews.push_back(PetModel::get().getPetCount());
    });
    gm(fmt::format("item {} 1", CARD_OF_THE_HERBALIST));
    sendNetMsg(CS_USE_BY_TID{CARD_OF_THE_HERBALIST, 1});
    advanceUntil([&] { return !heldAtItsNews.empty(); });
    EXPECT_EQ(heldAtItsNews, std::vector{1});
    const auto info = std::ranges::find(written, SC_PET_INFO::ID);
    EXPECT_LT(info, std::ranges::find(written, SC_PET_CARD_USE::ID));

    returnToLogin();
    EXPECT_EQ(PetModel::get().getPetCount(), 0);
    logIn("first");
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    EXPECT_EQ(PetModel::get().getPetInfoByIndex(1)->getType(), HERBALIST);
}

// The goddess defence's keepsake is the card of her own guardian: it gives 灵鸾, in her own figure, not another kind.
TEST_F(Companions, TheGoddesssKeepsakeGivesHerGuardianInHerOwnFigure) {
    constexpr int KEEPSAKE = 19090001, GUARDIAN = 121, HER_DRESS = 4229;
    gm(fmt::format("item {} 1", KEEPSAKE));
    sendNetMsg(CS_USE_BY_TID{KEEPSAKE, 1});
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    const auto guardian = PetModel::get().getPetInfoByIndex(1);
    EXPECT_EQ(guardian->getType(), GUARDIAN);
    EXPECT_EQ(guardian->getName(), "灵鸾");
    EXPECT_EQ(guardian->getDress(), HER_DRESS);
    EXPECT_EQ(server.topic<dev::Bag>().count(session(), KEEPSAKE), 0);
    gm("level 40");
    PetController::get().openEnter();
    advanceUntil([] { return game().ui().findView<PetNatureView>() != nullptr; });
    // Pictured once the news that she joined the team has faded from over her attributes.
    advance(4s);
    inspect<PetNatureView>("guardian");
}

TEST_F(Companions, CardsAreTornDownIntoWhatThePreviewPromised) {
    constexpr int BOOK = 2050001;
    gm("level 30");  // the tear-down opens at 25
    gm(fmt::format("item {} 3", CARD_OF_THE_HERBALIST));
    advanceUntil([] { return !PetModel::get().getDecomposePetData().empty(); });
    const std::vector<PetDecomposeEntry> cards = PetModel::get().getDecomposePetData();
    ASSERT_EQ(cards.size(), 1U);
    EXPECT_EQ(cards.front().num, 3);

    PetController::get().csGetDecomposePetAward(cards);
    advanceUntil([] { return PetModel::get().getPetDecomposeAddNum().petExp > 0; });
    const auto promised = PetModel::get().getPetDecomposeAddNum();
    const std::int64_t booksBefore = BagModel::get().getCntByItemTId(BOOK);
    PetController::get().csDecomposePet(cards);
    advanceUntil([] { return PetModel::get().getDecomposePetData().empty(); });
    EXPECT_EQ(BagModel::get().getCntByItemTId(CARD_OF_THE_HERBALIST), 0);
    EXPECT_EQ((BagModel::get().getCntByItemTId(BOOK) - booksBefore) * 100, promised.petExp);
    EXPECT_GT(promised.skillExp, 0);
}

TEST_F(Companions, APetAtItsMastersLevelTakesNoBookAndSaysWhy) {
    constexpr int BOOK = 2050001;
    gm("level 20");
    gm("pet 103");
    gm(fmt::format("item {} 5", BOOK));
    advanceUntil([] { return PetModel::get().getPetCount() == 1 && BagModel::get().getCntByItemTId(BOOK) == 5; });
    const Pet pet = PetModel::get().getPetInfoByIndex(1);
    ASSERT_EQ(pet->getLevel(), 20);

    sendNetMsg(CS_PET_USE_BY_TID{.pet_id = pet->getId(), .tid = BOOK, .count = 1});
    advanceUntil([this] { return showsText("角色等级不足，无法继续升级"); });
    EXPECT_EQ(BagModel::get().getCntByItemTId(BOOK), 5);

    gm("level 21");
    sendNetMsg(CS_PET_USE_BY_TID{.pet_id = pet->getId(), .tid = BOOK, .count = 1});
    advanceUntil([] { return BagModel::get().getCntByItemTId(BOOK) == 4; });
    advanceUntil([pet] { return pet->getExp() > 0 || pet->getLevel() > 20; });
}

// The client asks no more books than its bag shows; a request for more is refused whole, not cut to what is held.
TEST_F(Companions, MoreBooksThanTheBagHoldsAreRefusedAndNoneIsUsed) {
    constexpr int BOOK = 2050001;
    gm("level 20");
    gm("pet 103");
    gm("level 30");
    gm(fmt::format("item {} 3", BOOK));
    advanceUntil([] { return PetModel::get().getPetCount() == 1 && BagModel::get().getCntByItemTId(BOOK) == 3; });
    const Pet pet = PetModel::get().getPetInfoByIndex(1);
    const int level = pet->getLevel();
    const std::int64_t exp = pet->getExp();

    sendNetMsg(CS_PET_USE_BY_TID{.pet_id = pet->getId(), .tid = BOOK, .count = 4});
    advanceUntil([this] { return showsText(lang(text::ItemShortage)); });
    advance(500ms);
    EXPECT_EQ(BagModel::get().getCntByItemTId(BOOK), 3);
    EXPECT_EQ(pet->getLevel(), level);
    EXPECT_EQ(pet->getExp(), exp);

    sendNetMsg(CS_PET_USE_BY_TID{.pet_id = pet->getId(), .tid = BOOK, .count = 3});
    advanceUntil([] { return BagModel::get().getCntByItemTId(BOOK) == 0; });
    advanceUntil([&] { return pet->getExp() != exp || pet->getLevel() != level; });
}

// Books that would carry a pet past its master's level are not taken: the level holds no more.
TEST_F(Companions, OnlyTheBooksThatBringAPetToItsMastersLevelAreUsed) {
    constexpr int GREAT_BOOK = 2070001;  // 10,000 experience; level 20 to 21 takes 21,000
    gm("level 20");
    gm("pet 103");
    gm("level 21");
    gm(fmt::format("item {} 5", GREAT_BOOK));
    advanceUntil([] {
        return PetModel::get().getPetCount() == 1 && BagModel::get().getCntByItemTId(GREAT_BOOK) == 5 &&
               MainPlayData::get().level == 21;
    });
    const Pet pet = PetModel::get().getPetInfoByIndex(1);
    ASSERT_EQ(pet->getLevel(), 20);
    ASSERT_EQ(pet->getExp(), 0);

    sendNetMsg(CS_PET_USE_BY_TID{.pet_id = pet->getId(), .tid = GREAT_BOOK, .count = 5});
    advanceUntil([&] { return pet->getLevel() == 21; });
    advanceUntil([] { return BagModel::get().getCntByItemTId(GREAT_BOOK) != 5; });
    advance(500ms);
    EXPECT_EQ(BagModel::get().getCntByItemTId(GREAT_BOOK), 2);
    EXPECT_EQ(pet->getExp(), 9000);
}

// The fighting pet's life comes only with its whole record: when a level raises it, the record, the pet on the field
// and the HUD's plate show the new figure.
TEST_F(Companions, TheFightingPetsLifeFollowsItsFiguresOnTheFieldAndInItsRecord) {
    constexpr int BOOK = 2070001;
    gm("level 20");
    gm("pet 101");
    gm("level 60");
    gm(fmt::format("item {} 5", BOOK));
    advanceUntil([] { return MainPetData::get().id != "0" && BagModel::get().getCntByItemTId(BOOK) == 5; });
    const Pet pet = PetModel::get().getFightPet();
    ASSERT_LT(pet->getLevel(), 60) << "a pet below its master's level takes the books";
    const auto life = [pet] { return pet->getAttrByKey(AttributeConsts::UPDATE_MAX_HP); };
    const std::int64_t before = life();
    ASSERT_EQ(MainPetData::get().max_hp, before);

    sendNetMsg(CS_PET_USE_BY_TID{.pet_id = pet->getId(), .tid = BOOK, .count = 5});
    advanceUntil([&] { return life() > before; });
    advanceUntil([&] { return MainPetData::get().max_hp == life(); });
    advanceUntil([&] { return SceneModel::get().getPet(pet->getId()) != nullptr; });
    EXPECT_EQ(SceneModel::get().getPet(pet->getId())->getMaxHp(), life()) << "the pet on the field";
}

TEST_F(Companions, ThePetThatIsOutFollowsItsMasterAndFightsBesideIt) {
    gm("pet 101");
    advanceUntil([] { return MainPetData::get().id != "0"; });
    const std::string pet = MainPetData::get().id;
    gm("map 102");
    advanceUntil([] { return MainPlayData::get().mapId == 102 && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    advanceUntil([&] { return SceneModel::get().getPet(pet) != nullptr; });
    EXPECT_TRUE(SceneModel::get().getPet(pet)->isMainPet());

    OnHookController::get().startHookByCondition();
    advanceUntil([&] { return std::ranges::count(casters, pet) > 0; });
    inspect<HudView>("pet-fighting");
    OnHookController::get().stopOnHook();
    const auto master = SceneModel::get().getMainPlayer();
    EXPECT_LT(master->getPosition().distance(SceneModel::get().getPet(pet)->getPosition()), 400);
}

// The XP button, at full anger, calls the fitted companions out around the player: the server shows their waves as his
// blows with the XP skill, and when the waves are over the companions go and the server hears the call's end.
TEST_F(Companions, TheXpButtonCallsTheFittedCompanionsWhoseWavesTheServerShows) {
    gm("level 20");
    for (const char* kind : {"pet 101", "pet 104", "pet 102"}) gm(kind);
    gm("petfit 2 1");
    gm("petfit 3 2");
    gm("map 102");
    advanceUntil([] { return MainPlayData::get().mapId == 102 && MainPlayerStateUtil::getPlayerIsIdle(); });
    OnHookController::get().stopOnHook();
    gm("anger");
    advanceUntil([] { return MainPlayerStateUtil::getXpSkillCanPlay(false); });
    const auto figure = [](const char* id) { return SceneView::instance()->getDynamicPet(id); };

    click("SP_skill");
    advanceUntil([&] { return figure("11") && figure("12"); });
    EXPECT_FALSE(figure("13")) << "the fighting pet stays out of it";
    EXPECT_EQ(MainPlayData::get().anger, 0);
    const std::string self = MainPlayData::get().playerId;
    const auto xpBlows = [&] {
        int blows = 0;
        for (std::size_t cast = 0; cast < casters.size(); ++cast)
            blows += casters[cast] == self && castSkills.at(cast) == BattleConsts::SKILL_XP_ID;
        return blows;
    };
    advanceUntil([&] { return xpBlows() > 0; });
    const auto& parallel = SceneController::getMainPlayerSo()->getParallelStates();
    advanceUntil([&] { return !parallel.isRunning(ParallelStates::XPPetCall); });
    advance(1s);
    EXPECT_FALSE(figure("11") || figure("12"));
    EXPECT_LE(xpBlows(), 2 * ConfigManager::getScene(102)->xp_count);
}

// Another player's pet comes with him onto the player's map, shown as his and not the player's, walks where his client
// tells it to, and goes when he leaves.
TEST_F(Companions, AnotherPlayersPetComesWithHimWalksAsHeTellsAndGoesWithHim) {
    gm("map 102");
    advanceUntil([] { return MainPlayData::get().mapId == 102 && MainPlayerStateUtil::getPlayerIsIdle(); });
    RawPlayer other(server, "旁人");
    other.gm("pet 101");
    other.gm("map 102");
    arrive(other);
    const std::string otherId = other.character().id();
    const auto hisPet = [&]() -> Ptr<PetVo> {
        for (const auto& [id, pet] : SceneModel::get().getAllPets()) {
            if (pet->getMasterId() == otherId) return pet;
        }
        return nullptr;
    };
    advanceUntil([&] { return hisPet() != nullptr; });
    EXPECT_FALSE(hisPet()->isMainPet());
    EXPECT_EQ(hisPet()->getMasterName(), "<" + other.name() + ">");

    const engine::Vec2 goal = hisPet()->getPosition() + engine::Vec2(120, 0);
    other.send(CS_MAP_PETMOVE{.move_type = MoveType::Move, .path_list = {{toInt(goal.x), toInt(goal.y)}}});
    advanceUntil([&] { return hisPet()->getPosition().distance(goal) < 1; });

    other.gm("map 101");
    advanceUntil([&] { return hisPet() == nullptr; });
}

// The pet settles by its master now here, now there, and each time beside his figure as it is drawn, a rider's his
// mount: neither in it nor below or above it, where its name would lie across his figure.
TEST_F(Companions, ThePetSettlesBesideItsMountedMasterAndNeverInHisMount) {
    gm("pet 101");
    advanceUntil([] { return MainPetData::get().id != "0"; });
    gm("mount 10001");
    gm("map 102");
    advanceUntil([] { return MainPlayData::get().mapId == 102 && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    OnHookController::get().stopOnHook();
    const auto master = SceneController::getMainPlayerSo();
    advanceUntil([&] { return master->getIsRideUp() && SceneController::getMainPetSo() != nullptr; });
    const auto pet = SceneController::getMainPetSo();

    // Nearer by a cell on the slant of the ground, and by a step's rounding.
    constexpr double SLANT = BattleConsts::GRID_LENGTH, ROUNDING = 8;
    const double clear = master->getDrawnVolume() + pet->getVolume() - SLANT - ROUNDING;
    double nearest = std::numeric_limits<double>::max();
    std::vector<std::string> across;
    const int settled = settlingFor(*pet, 60s, [&] {
        const engine::Vec2 way = pet->getPosition() - master->getPosition();
        nearest = std::min<double>(nearest, way.length());
        const engine::Rect name = pet->getRo()->getParts<Parts::Title>()->getShownBox();
        if (name.intersects(drawnFigureOf(*master))) across.push_back(fmt::format("({:.0f}, {:.0f})", way.x, way.y));
    });
    EXPECT_GE(settled, 5) << "the pet moved round its standing master";
    EXPECT_GE(nearest, clear) << "in " << settled << " places round him";
    EXPECT_TRUE(across.empty()) << "its name across his figure from " << across.size() << " of " << settled
                                << " places, first " << across.front();
}

// Beside the elder he talks to, the pet settles on his other side, never in the elder's figure under his name.
TEST_F(Companions, ThePetSettlesOnTheSideOfItsMasterThatNoOneElseTakes) {
    constexpr int VILLAGE = 101, ELDER = 1001;
    gm("pet 101");
    advanceUntil([] { return MainPetData::get().id != "0"; });
    // Where one stands to talk to him, on his left.
    gm("map 101 1300 1200");
    advanceUntil([] { return MainPlayData::get().mapId == VILLAGE && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    advanceUntil([] { return SceneController::getMainPetSo() != nullptr && SceneController::getNpcSo(ELDER); });
    const auto pet = SceneController::getMainPetSo();
    const auto elder = SceneController::getNpcSo(ELDER);

    // A figure's body, and a step's rounding.
    constexpr double BODY = BattleConsts::GRID_LENGTH, ROUNDING = 8;
    std::vector<std::string> inHim;
    const int settled = settlingFor(*pet, 40s, [&] {
        const double apart = pet->getPosition().distance(elder->getPosition());
        if (apart < pet->getVolume() + BODY - ROUNDING) inHim.push_back(fmt::format("{:.0f} px", apart));
    });
    EXPECT_GE(settled, 3) << "the pet moved round its standing master";
    EXPECT_TRUE(inHim.empty()) << "in the elder at " << inHim.size() << " of " << settled << " places, first "
                               << inHim.front();
}

// The pet vanishes as its master takes off on a flight within the map, and the server sets it down beside him where
// he lands.
TEST_F(Companions, ThePetComesDownBesideItsMasterAfterAFlightWithinTheMap) {
    takeOffWithThePet();
    advanceUntil([] { return !SceneController::getMainPlayerSo()->isFlyState(); });
    advance(1s);

    const auto pet = SceneController::getMainPetSo();
    EXPECT_EQ(pet->getRo()->getNode()->getOpacity(), engine::OPAQUE);
    EXPECT_LT(pet->getPosition().distance(*SceneController::getMainPlayerPosition()), 3 * StateConsts::PetFollowDis);
}

// A fall in mid-flight ends the flight too: the body lies where it fell, and the pet, which vanished as its master
// took off, is set down beside him.
TEST_F(Companions, ThePetComesDownBesideItsMasterWhoFallsInMidFlight) {
    takeOffWithThePet();
    advance(0.3s);
    gm("die");
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsDied(); });
    advance(1s);

    const auto pet = SceneController::getMainPetSo();
    EXPECT_EQ(pet->getRo()->getNode()->getOpacity(), engine::OPAQUE);
    EXPECT_FALSE(pet->getAI().isFlyHideState());
    EXPECT_LT(pet->getPosition().distance(*SceneController::getMainPlayerPosition()), 3 * StateConsts::PetFollowDis);
}

// A new pet's intimacy lies within the range that the manual's card shows for its kind.
TEST_F(Companions, ANewPetsIntimacyLiesWithinTheRangeOfItsKind) {
    RawPlayer player(server, "亲密");
    auto& held = dev::PetStore::petsOf(player.character());
    for (const PetCfgRow& kind : ConfigManager::getPetCfg()) {
        const PetValueRange range = PetQueries::getBasePetIntimacyArea(kind.id);
        for (int draw = 0; draw < 6; ++draw) {
            held.clear();
            ASSERT_TRUE(server.topic<dev::Pets>().grant(player.session(), kind.id)) << kind.id;
            EXPECT_GE(held.back().intimacy, range.min) << kind.id;
            EXPECT_LE(held.back().intimacy, range.max) << kind.id;
        }
    }
}

// A card that found no room would go by mail while the exchange said nothing: a full bag refuses it, material kept.
TEST_F(Companions, ACardExchangeIntoAFullBagIsRefusedAndTakesNothing) {
    RawPlayer player(server, "兑换");
    player.gm("level 40");  // the draws, to which the exchange belongs
    player.gm("exchangekit");
    const BeautyBoxExchangeCfgRow& row = *ConfigManager::getBeautyBoxExchangeCfg(1);
    dev::Bag& bag = server.topic<dev::Bag>();
    const std::int64_t material = bag.count(player.session(), row.need_item_tid);
    ASSERT_GE(material, row.need_item_num);
    auto& held = dev::Bag::items(player.character());
    fillBag(player.character());
    player.forget();
    player.send(CS_BEAUTY_BOX_EXCHANGE{.id = 1, .count = 1});
    const auto errors = player.received<SC_SYS_ERROR>();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors.front().text_id, 204);  // 背包已满，请先整理背包
    EXPECT_EQ(bag.count(player.session(), row.need_item_tid), material);
    EXPECT_EQ(bag.count(player.session(), row.pet_item_tid), 0);

    held.pop_back();
    player.send(CS_BEAUTY_BOX_EXCHANGE{.id = 1, .count = 1});
    EXPECT_EQ(bag.count(player.session(), row.need_item_tid), material - row.need_item_num);
    EXPECT_EQ(bag.count(player.session(), row.pet_item_tid), 1);
}

}  // namespace
