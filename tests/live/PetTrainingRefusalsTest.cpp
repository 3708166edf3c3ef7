// What the server refuses of the pet window's requests that the window itself would not send: a release of a pet
// that must stay, a xinfa in a slot the pet has not opened, a name the naming rule refuses.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "core/managers/SystemParam.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "live/support/FullBag.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "params/pet_control.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/item_data.h"
#include "texts/character.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "texts/pettips.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/nature/PetNatureView.h"

namespace {

using PetTrainingRefusals = AgainstServer;

namespace FuncId = FuncOpenDefine::FuncId;

constexpr int XINFA = 5021;
constexpr int CARD = 11010101;
constexpr int FREE_DRAW = 0;
enum RenameResult { Renamed = 0, NameTooLong = 1, NameTooShort = 2, NameForbidden = 3 };

bool holds(RawPlayer& player, const std::string& petId) {
    const auto& pets = dev::PetStore::petsOf(player.character());
    return std::ranges::find(pets, petId, &PetRecord::id) != pets.end();
}

/// A request that takes effect only once its function has opened.
struct GatedRequest {
    const char* what;
    int function;
    std::function<void(RawPlayer&, const std::string& petId)> send;
};

// What the server answers before a function opens, for a client that sends what its closed entry would not.
TEST_F(PetTrainingRefusals, TheXinfaPoolAndTearDownRequestsWaitForTheirFunctions) {
    RawPlayer player(server, "early");
    player.gm("pet 101");
    player.gm("xinfa 5021 1 1");
    player.gm(fmt::format("item {} 1", CARD));
    player.gm("gold 1000");
    const std::string petId = dev::PetStore::petsOf(player.character()).at(0).id;
    dev::Players& players = server.topic<dev::Players>();
    const auto state = [&] {
        return std::array<std::int64_t, 5>{dev::PetStore::depotCount(player.session(), XINFA, 1),
                                           server.topic<dev::Bag>().count(player.session(), CARD),
                                           players.get(player.character(), AttributeConsts::EQUIP_SKILL_EXP),
                                           players.get(player.character(), AttributeConsts::UPDATE_NIMBUS),
                                           players.get(player.character(), AttributeConsts::UPDATE_GOLD)};
    };
    const GatedRequest requests[] = {
        {"put on", FuncId::Pet_Skill,
         [](RawPlayer& p, const std::string& id) {
             p.send(CS_PET_SKILL_PUT_ON{.pet_id = id, .skill_id = XINFA, .level = 1, .slot = 1});
         }},
        {"buy xinfa experience", FuncId::Pet_Skill,
         [](RawPlayer& p, const std::string&) { p.send(CS_BUY_XINFA_EXP{.exp = 100}); }},
        {"free draw", FuncId::PetSkillExpPool,
         [](RawPlayer& p, const std::string&) { p.send(CS_PET_SKILL_EXP_POOL_GET{.getType = FREE_DRAW}); }},
        {"tear down", FuncId::PetDispose,
         [](RawPlayer& p, const std::string&) { p.send(CS_DECOMPOSE_PET{{{.pet_id = CARD, .num = 1}}}); }},
    };
    auto& opened = player.character().kept<SC_MODULE_OPEN_LIST>().func_ids;
    for (const GatedRequest& request : requests) {
        const auto before = state();
        std::erase(opened, request.function);
        request.send(player, petId);
        EXPECT_EQ(state(), before) << request.what;
        EXPECT_EQ(player.lastRefusal(), text::FunctionNotOpen) << request.what;
        opened.push_back(request.function);
        request.send(player, petId);
        EXPECT_NE(state(), before) << request.what;
    }
}

TEST_F(PetTrainingRefusals, TheOnlyPetAndTheFightingOneStayAndAFittedOneLeavesItsSlotFirst) {
    RawPlayer player(server, "keeper");
    player.gm("level 80");
    player.gm("pet 101");
    const std::string fighter = dev::PetStore::petsOf(player.character()).at(0).id;
    player.send(CS_PET_DROP{fighter});
    EXPECT_TRUE(holds(player, fighter));
    EXPECT_EQ(player.lastRefusal(), text::CannotReleaseOnlyPet);

    player.gm("pet 102");
    player.send(CS_PET_DROP{fighter});
    EXPECT_TRUE(holds(player, fighter));
    EXPECT_EQ(player.lastRefusal(), text::CannotReleaseBusyPet);

    player.gm("petfit 2 1");
    player.gm("skillcopy 3102 7");
    const PetRecord& fitted = dev::PetStore::petsOf(player.character()).at(1);
    ASSERT_EQ(fitted.state, PetConst::PetState::Combine);
    const std::string fittedId = fitted.id;
    player.forget();
    player.send(CS_PET_DROP{fittedId});
    EXPECT_FALSE(holds(player, fittedId));
    const auto slots = player.received<SC_PET_COMBI_POS_CHANGE>();
    ASSERT_EQ(slots.size(), 1U);
    EXPECT_EQ(slots.front().pet_id, fittedId);
    EXPECT_EQ(player.received<SC_PET_DROP>().size(), 1U);
}

// A piece above the pet's level stays in the bag, with the reason the tab gives.
TEST_F(PetTrainingRefusals, APieceAboveThePetsLevelIsNotWorn) {
    constexpr int LEVEL_20_PIECE = 10010004;
    RawPlayer player(server, "lowpet");
    player.gm("pet 101");
    player.gm(fmt::format("item {} 1", LEVEL_20_PIECE));
    PetRecord& pet = dev::PetStore::petsOf(player.character()).at(0);
    pet.level = ConfigManager::getItemData(LEVEL_20_PIECE)->minlv - 1;
    const auto& items = dev::Bag::items(player.character());
    player.send(
        CS_PUT_ON_EQUIP{.pet_id = pet.id, .item_id = std::ranges::find(items, LEVEL_20_PIECE, &ItemRecord::tid)->id});
    EXPECT_TRUE(pet.equip_list.empty());
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), LEVEL_20_PIECE), 1);
    EXPECT_EQ(player.lastRefusal(), text::PetLevelTooLowForEquip);
}

// A worn xinfa rises only below the pet's cap and with the experience its next level costs, and is told why not.
TEST_F(PetTrainingRefusals, AXinfaRisesOnlyBelowTheCapAndWithItsExperience) {
    RawPlayer player(server, "xinfa");
    player.gm("level 30");
    player.gm("pet 101");
    PetRecord& pet = dev::PetStore::petsOf(player.character()).at(0);
    const int cap = ConfigManager::getSystemParam<int>(231).value_or(0);
    pet.skills.push_back({.id = XINFA, .type = PetConst::PetSkillType::LearnSkill, .pos = 1, .level = cap});
    server.topic<dev::Players>().set(player.session(), AttributeConsts::UPDATE_NIMBUS, 0);
    const struct {
        const char* what;
        int level;
        int refusal;
    } cases[] = {{"at the cap", cap, text::XinfaAtCap}, {"without the experience", 1, text::XinfaExpShort}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pet.skills.back().level = c.level;
        player.send(CS_PET_SKILL_LV_UP{.pet_id = pet.id, .skill_id = XINFA, .level = c.level, .slot = 1});
        EXPECT_EQ(pet.skills.back().level, c.level);
        EXPECT_EQ(player.lastRefusal(), c.refusal);
        player.forget();
    }
}

// A talent skill at the pet's skill cap takes no rise, and the player is told.
TEST_F(PetTrainingRefusals, ATalentSkillAtThePetsCapDoesNotRise) {
    constexpr int PET_SKILL_CAP = 10;  // no reincarnation yet
    RawPlayer player(server, "talent");
    player.gm("pet 101");
    player.gm("skillexp 50000");
    PetRecord& pet = dev::PetStore::petsOf(player.character()).at(0);
    PetSkillEntry& talent = pet.skills.front();
    ASSERT_EQ(talent.type, PetConst::PetSkillType::TalentSkill);
    talent.level = PET_SKILL_CAP;
    player.send(CS_PET_SKILL_LV_UP{.pet_id = pet.id, .skill_id = talent.id, .level = PET_SKILL_CAP, .slot = 0});
    EXPECT_EQ(talent.level, PET_SKILL_CAP);
    EXPECT_EQ(player.lastRefusal(), text::SkillAtHighestLevel);
}

// A medal's star waits for the level that its star row names, and says which.
TEST_F(PetTrainingRefusals, AMedalIsStarredOnlyFromTheLevelItsStarNames) {
    RawPlayer player(server, "medal");
    player.gm("pet 101");
    player.gm("petkit");
    const auto& items = dev::Bag::items(player.character());
    const auto medalItem = std::ranges::find_if(items, [](const ItemRecord& item) {
        return ConfigManager::getItemData(item.tid)->type == BagDefine::ItemType::Artifact;
    });
    ASSERT_NE(medalItem, items.end());
    player.send(CS_USE_BY_TID{.tid = medalItem->tid, .count = 1});
    const auto& medals = dev::PetStore::medalsOf(player.character());
    ASSERT_FALSE(medals.empty());
    const MedalRecord& medal = medals.back();
    player.send(CS_MEDAL_UP_STAR_LV{medal.medal_id});
    EXPECT_EQ(medal.star_lv, 1);
    EXPECT_EQ(player.lastRefusal(), text::MedalNeedsLevel);
}

// A tear-down of cards already gone, such as a second tap's, yields nothing and says so, rather than an empty award.
TEST_F(PetTrainingRefusals, ATearDownOfCardsNoLongerHeldIsRefused) {
    RawPlayer player(server, "taps");
    player.gm("level 30");
    player.gm(fmt::format("item {} 1", CARD));
    const CS_DECOMPOSE_PET tearDown{{{.pet_id = CARD, .num = 1}}};
    player.send(tearDown);
    player.send(tearDown);
    const auto answers = player.received<SC_DECOMPOSE_PET>();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_FALSE(answers.front().awards.empty());
    EXPECT_EQ(player.lastRefusal(), text::ItemShortage);
}

// The manual must hold seven copies of each of a pet's own skills before the pet may go: one naming no skill where it
// has only one, else the first that falls short.
TEST_F(PetTrainingRefusals, APetStaysUntilTheManualHoldsSevenCopiesOfEachOfItsOwnSkills) {
    constexpr int OWN_SKILL = 3102;
    constexpr int SECOND_SKILL = 3103;
    RawPlayer player(server, "copies");
    player.gm("pet 101");
    player.gm("pet 102");
    PetRecord& pet = dev::PetStore::petsOf(player.character()).at(1);
    const std::string petId = pet.id;
    player.send(CS_PET_DROP{petId});
    EXPECT_TRUE(holds(player, petId));
    EXPECT_EQ(player.lastRefusal(), text::ReleaseSoleSkillUncollected);

    player.gm(fmt::format("skillcopy {} 6", OWN_SKILL));
    pet.skills.push_back({.id = SECOND_SKILL, .type = PetConst::PetSkillType::TalentSkill, .level = 1});
    player.send(CS_PET_DROP{petId});
    EXPECT_TRUE(holds(player, petId));
    EXPECT_EQ(player.lastRefusal(), text::ReleaseSkillUncollected);

    player.gm(fmt::format("skillcopy {} 7", SECOND_SKILL));
    player.send(CS_PET_DROP{petId});
    EXPECT_FALSE(holds(player, petId));
    EXPECT_EQ(player.received<SC_PET_DROP>().size(), 1U);
}

// What a released pet wears goes back to the bag, and its xinfa to the depot: without room for either it stays.
TEST_F(PetTrainingRefusals, APetWhoseBelongingsFindNoRoomIsNotReleased) {
    constexpr int WEAPON = 10010002;
    RawPlayer player(server, "roomy");
    player.gm("pet 101");
    player.gm("pet 102");
    player.gm("skillcopy 3102 7");
    PetRecord& pet = dev::PetStore::petsOf(player.character()).at(1);
    const std::string petId = pet.id;
    pet.equip_list.push_back({.id = 800001, .tid = WEAPON, .count = 1});
    pet.skills.push_back({.id = XINFA, .type = PetConst::PetSkillType::LearnSkill, .pos = 1, .level = 1});
    auto& held = dev::Bag::items(player.character());
    fillBag(player.character());
    player.send(CS_PET_DROP{petId});
    EXPECT_TRUE(holds(player, petId));
    EXPECT_EQ(player.lastRefusal(), text::BagTooFullForPetEquipment);
    EXPECT_EQ(held.size(), static_cast<std::size_t>(dev::Bag::CAPACITY));

    held.pop_back();
    const int depotRoom = ConfigManager::getSystemParam(param::XinfaDepotSize);
    ASSERT_TRUE(dev::PetStore::changeDepot(player.session(), XINFA, 2, depotRoom));
    player.send(CS_PET_DROP{petId});
    EXPECT_TRUE(holds(player, petId));
    EXPECT_EQ(player.lastRefusal(), text::DepotTooFullForXinfa);

    ASSERT_TRUE(dev::PetStore::changeDepot(player.session(), XINFA, 2, -1));
    player.send(CS_PET_DROP{petId});
    EXPECT_FALSE(holds(player, petId));
    EXPECT_EQ(held.size(), static_cast<std::size_t>(dev::Bag::CAPACITY));
    EXPECT_EQ(dev::PetStore::depotSize(player.session()), depotRoom);
}

// A green pet opens the first two slots of the normal set and none of the rebirth set before its first reincarnation.
TEST_F(PetTrainingRefusals, AXinfaGoesOnlyIntoASlotThePetHasOpened) {
    RawPlayer player(server, "slots");
    player.gm("pet 101");
    player.gm("xinfa 5021 1 1");
    const std::string petId = dev::PetStore::petsOf(player.character()).at(0).id;
    for (const int lockedSlot : {3, PetConst::RebirthXFLimitIndex + 1}) {
        player.send(CS_PET_SKILL_PUT_ON{.pet_id = petId, .skill_id = XINFA, .level = 1, .slot = lockedSlot});
        EXPECT_EQ(dev::PetStore::depotCount(player.session(), XINFA, 1), 1) << "slot " << lockedSlot;
        EXPECT_EQ(player.lastRefusal(), text::XinfaSlotNotOpen) << "slot " << lockedSlot;
    }
    player.send(CS_PET_SKILL_PUT_ON{.pet_id = petId, .skill_id = XINFA, .level = 1, .slot = 2});
    EXPECT_EQ(dev::PetStore::depotCount(player.session(), XINFA, 1), 0);
}

// A piece of level 1 takes one refine level: a book worth two is refused whole, and so is a piece of another kind.
TEST_F(PetTrainingRefusals, ARefineIsRefusedPastThePiecesLevelAndWithAPieceOfAnotherKind) {
    constexpr int WEAPON = 10010002;
    constexpr int WEAPON_FED = 10010004;
    constexpr int NECKLACE = 10020004;
    constexpr int BOOK = 22010001;
    RawPlayer player(server, "refine");
    player.gm("pet 101");
    player.gm("petkit");
    player.gm("copper 100000");
    PetRecord& pet = dev::PetStore::petsOf(player.character()).at(0);
    const auto itemOf = [&](int tid) {
        const auto& items = dev::Bag::items(player.character());
        return std::ranges::find(items, tid, &ItemRecord::tid)->id;
    };
    player.send(CS_PUT_ON_EQUIP{.pet_id = pet.id, .item_id = itemOf(WEAPON)});
    ASSERT_EQ(pet.equip_list.size(), 1U);
    const ItemRecord& worn = pet.equip_list.front();
    const auto copper = [&] {
        return server.topic<dev::Players>().get(player.character(), AttributeConsts::UPDATE_COPPER);
    };
    const std::int64_t before = copper();
    const std::int64_t books = server.topic<dev::Bag>().count(player.session(), BOOK);

    player.send(CS_PET_EQUIP_REFINE{.pet_id = pet.id, .kind = 1, .books = {{.key = BOOK, .value = 1}}});
    EXPECT_EQ(player.lastRefusal(), text::RefineAtCap);
    player.send(CS_PET_EQUIP_REFINE{.pet_id = pet.id, .kind = 1, .item_ids = {itemOf(NECKLACE)}});
    EXPECT_EQ(worn.refine_lv, 0);
    EXPECT_EQ(copper(), before);
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), BOOK), books);
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), NECKLACE), 1);

    player.send(CS_PET_EQUIP_REFINE{.pet_id = pet.id, .kind = 1, .item_ids = {itemOf(WEAPON_FED)}});
    EXPECT_EQ(pet.equip_list.front().refine_lv, 1);
    EXPECT_LT(copper(), before);
}

TEST_F(PetTrainingRefusals, ANameOutsideTheNamingRuleIsRefusedWithItsReason) {
    RawPlayer player(server, "namer");
    player.gm("pet 101");
    const PetRecord& pet = dev::PetStore::petsOf(player.character()).at(0);
    const std::string name = pet.name;
    const struct {
        std::string name;
        int result;
    } refused[] = {
        {"管理员", NameForbidden}, {"客服小青", NameForbidden}, {"小\n青", NameForbidden},
        {"  ", NameForbidden},     {" 小青", NameForbidden},    {"小青\u3000", NameForbidden},
        {"<b>青", NameForbidden},  {"小青小青小", NameTooLong}, {std::string(4096, 'x'), NameTooLong},
        {"青", NameTooShort},      {"", NameTooShort},
    };
    for (const auto& [refusedName, result] : refused) {
        SCOPED_TRACE(refusedName.substr(0, 12));
        player.forget();
        player.send(CS_PET_CH_NAME{.pet_id = pet.id, .name = refusedName});
        const auto answers = player.received<SC_PET_CH_NAME_ACK>();
        ASSERT_EQ(answers.size(), 1U);
        EXPECT_EQ(answers.front().result, result);
        EXPECT_EQ(pet.name, name);
    }
    player.send(CS_PET_CH_NAME{.pet_id = pet.id, .name = "小青"});
    EXPECT_EQ(pet.name, "小青");
}

// The rename button of the attribute tab opens the window, which keeps a refused name for another try.
TEST_F(PetTrainingRefusals, APetIsRenamedFromItsAttributeTabAfterARefusedName) {
    gm("level 30");
    gm("pet 101");
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    PetController::get().openEnter();
    advanceUntil([] { return game().ui().findView<PetNatureView>() != nullptr; });
    click("btnChangeName");
    advanceUntil([] { return game().ui().isOpened("PetChangeNameView"); });
    type("edContent", "客服小青");
    click("btn_ok");
    advanceUntil([this] { return showsText(lang(text::NameHasForbiddenWords)); });
    EXPECT_TRUE(game().ui().isOpened("PetChangeNameView"));
    // The picture shows the refusal, not the word of the pet's arrival that came before it.
    letKeptWordRiseAway();
    inspect("PetChangeNameView", "refused");
    type("edContent", "小青");
    click("btn_ok");
    advanceUntil([] { return PetModel::get().getPetInfoByIndex(1)->getName() == "小青"; });
    advanceUntil([] { return !game().ui().isOpened("PetChangeNameView"); });
    // The pet is out: the HUD's pet panel and the figure that others see in the world take the new name.
    advanceUntil([] { return MainPetData::get().pet_name == "小青"; });
    EXPECT_EQ(server.topic<dev::World>().petOf(session())->as<MapPetRecord>()->pet_name, "小青");
}

// The attribute tab gives up a fitted pet whose skill the manual has collected often enough, and the fit slot it
// held is empty after.
TEST_F(PetTrainingRefusals, AFittedPetIsGivenUpFromTheAttributeTab) {
    gm("level 80");
    gm("pet 101");
    gm("pet 102");
    gm("petfit 2 1");
    gm("skillcopy 3102 7");
    advanceUntil([] {
        const auto fitted = PetModel::get().getPetInfoByIndex(2);
        return fitted && fitted->getState() == PetConst::PetState::Combine &&
               PetModel::get().getMaxSingleSkillCountBySkillId(3102) >= 7;
    });
    PetController::get().openPetGrowUpView(2);
    advanceUntil([] { return game().ui().findView<PetNatureView>() != nullptr; });
    ASSERT_EQ(view<PetNatureView>().getPetVo()->getState(), PetConst::PetState::Combine);
    click("deletePet");
    advanceUntil([this] { return isVisible("btn_sure"); });
    click("btn_sure");
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    EXPECT_TRUE(PetModel::get().getPetCombineList().empty());
}

// The god slot's xinfa is in no depot: a god pet wears it from the god step that opens the slot, and each rise takes
// the next level's nimbus and the god material of its kind for the level it leaves.
TEST_F(PetTrainingRefusals, TheGodSlotsXinfaRisesOnlyOnAGodPetAndForItsMaterial) {
    constexpr int GOD_KIND = 601;
    constexpr int MATERIAL = 2440001;
    RawPlayer player(server, "divine");
    player.gm("level 80");
    player.gm(fmt::format("pet {}", GOD_KIND));
    PetRecord& pet = dev::PetStore::petsOf(player.character()).at(0);
    const auto raise = [&](int level, int slot = PetConst::GodXFPos) {
        player.send(CS_PET_SKILL_LV_UP{.pet_id = pet.id, .skill_id = PetConst::GodXFId, .level = level, .slot = slot});
    };
    const auto godLevel = [&] {
        const auto worn = std::ranges::find(pet.skills, PetConst::GodXFPos, &PetSkillEntry::pos);
        return worn == pet.skills.end() ? 0 : worn->level;
    };
    const auto materialHeld = [&] { return server.topic<dev::Bag>().count(player.session(), MATERIAL); };

    raise(1);
    EXPECT_EQ(player.lastRefusal(), text::GodXinfaNeedsGodStep);
    pet.god_step = PetConst::GOD_PET_STATE::GodVPet;
    raise(1);
    EXPECT_EQ(player.lastRefusal(), text::NotEnoughMaterial);
    EXPECT_EQ(godLevel(), 0);

    player.gm(fmt::format("item {} 3", MATERIAL));
    player.gm("nimbus 100000");
    player.forget();
    raise(1);
    EXPECT_EQ(godLevel(), 2);
    EXPECT_EQ(materialHeld(), 2);
    const auto told = player.received<SC_PET_UPDATE_SKILL>();
    ASSERT_EQ(told.size(), 2U) << "put on at level 1, then raised";
    EXPECT_EQ(told.back().slot, PetConst::GodXFPos);
    EXPECT_EQ(told.back().level, 2);

    raise(1);  // sent again before the answer came: it is not paid twice
    raise(2, PetConst::GodXFPos + PetConst::RebirthXFLimitIndex);
    EXPECT_EQ(godLevel(), 3);
    EXPECT_EQ(materialHeld(), 0);
    raise(3);
    EXPECT_EQ(godLevel(), 3);
    EXPECT_EQ(player.lastRefusal(), text::NotEnoughMaterial);
}

// A pet wears its reborn pieces in slots numbered as those of its ordinary pieces: a take-off names the kind it means.
TEST_F(PetTrainingRefusals, TakingOffAPetsRebornPieceLeavesTheOrdinaryOneOfItsSlot) {
    constexpr int ORDINARY_BLADE = 10010002;
    constexpr int REBORN_BLADE = 36010001;
    RawPlayer player(server, "pieces");
    player.gm("pet 101");
    PetRecord& pet = dev::PetStore::petsOf(player.character()).at(0);
    pet.equip_list.push_back({.id = 800001, .tid = ORDINARY_BLADE, .count = 1});
    pet.rein_equip_list.push_back({.id = 800002, .tid = REBORN_BLADE, .count = 1});
    const int slot = ConfigManager::getItemData(REBORN_BLADE)->subtype;
    ASSERT_EQ(ConfigManager::getItemData(ORDINARY_BLADE)->subtype, slot);

    player.send(CS_GET_OFF_EQUIP{.pet_id = pet.id, .slot = slot, .kind = 1});
    EXPECT_TRUE(pet.rein_equip_list.empty());
    ASSERT_EQ(pet.equip_list.size(), 1U);
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), REBORN_BLADE), 1);
    player.send(CS_GET_OFF_EQUIP{.pet_id = pet.id, .slot = slot, .kind = 0});
    EXPECT_TRUE(pet.equip_list.empty());
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), ORDINARY_BLADE), 1);
}

}  // namespace
