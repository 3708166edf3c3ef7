#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/godPet/GodPets.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/PetTraining.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "live/support/Playing.h"
#include "schema/god_pet_step.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetBreakView.h"
#include "zelgame/godPet/view/GodPetDevView.h"
#include "zelgame/godPet/view/GodPetMainView.h"
#include "zelgame/godPet/view/GodPetMasterView.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/merge/PetListView.h"
#include "zelgame/tip/view/pet/TipGodXFView.h"

namespace {

constexpr int CANDLE_DRAGON = 601;
using namespace PetConst::GOD_PET_STATE;

class GodPetPlay : public AgainstServer {
protected:
    static Shared<GodPetVo> godPet() { return GodPetController::getModel().getPetInfo(CANDLE_DRAGON); }
    template <class V>
    void waitFor() {
        advanceUntil([] { return static_cast<bool>(game().ui().findView<V>()); });
        advance(std::chrono::milliseconds(500));
    }
    /// Waits for the breakthrough's window and confirms it.
    void confirmBreak(const std::string& panel, int state) {
        advanceUntil([state] { return godPet()->getStep() == state; });
        waitFor<GodPetBreakView>();
        advance(std::chrono::seconds(1));
        click(panel + "/btnSure");
        advanceUntil([] { return !game().ui().isOpened<GodPetBreakView>(); });
    }
};

// `all` gives the roster's companions and then the god kit: the kit readies the orange and the red one of those, and
// gives no second companion of their names, nor of any other.
TEST_F(GodPetPlay, AllReadiesTheKitsCompanionsAmongThoseItGaveAndAddsNoSecondOfTheirNames) {
    constexpr std::array KIT_KINDS{105, 106};
    gm("all");
    const auto isReady = [](int tid) {
        const auto& pets = PetModel::get().getPetInfoList();
        return std::ranges::any_of(pets, [tid](const auto& entry) {
            return entry.second->getType() == tid && entry.second->getReincarnationCount() > 0;
        });
    };
    advanceUntil([&] { return std::ranges::all_of(KIT_KINDS, isReady); });
    advance(std::chrono::seconds(1));
    for (const int tid : KIT_KINDS) EXPECT_EQ(PetModel::get().getPetCountByTid(tid), 1) << tid;
    // Nor does the roster, nor the companion that `all` gives before it.
    for (const auto& [id, pet] : PetModel::get().getPetInfoList())
        EXPECT_EQ(PetModel::get().getPetCountByTid(pet->getType()), 1) << pet->getName();
}

TEST_F(GodPetPlay, APetIsChosenFromTheHudAndRaisedThroughItsLevelsAndTheGodStates) {
    gm("level 80");
    gm("godkit");
    advanceUntil([] { return PetModel::get().getPetCount() >= 2; });
    // Pets below the god form's aptitude and intimacy, which the breakthrough lifts.
    for (PetRecord& held : dev::PetStore::petsOf(session())) {
        held.apti = 20;
        held.intimacy = 5000;
        session().send(SC_PET_INFO{0, held});
    }
    click("btnSwitch");
    advance(std::chrono::seconds(1));
    click("btnGodPet");
    waitFor<GodPetMainView>();

    click("wtGodPetCard1/btnAdd");
    waitFor<PetListView>();
    click("gdPets/0");
    ASSERT_TRUE(godPet());
    EXPECT_FALSE(godPet()->isBind()) << "chosen here, not yet sent";
    click("wtGodPetCard1/btnAction");
    waitFor<GodPetDevView>();
    EXPECT_FALSE(game().ui().isOpened<GodPetMainView>());

    click("btnUpgrade");
    click("btn_sure");
    advanceUntil([] { return godPet()->isBind() && godPet()->getStepLv() == 1; });
    const int most = GodPetController::getModel().getNorPetMaxLv(CANDLE_DRAGON);
    for (int level = 2; level <= most; ++level) {
        advanceUntil([] { return !game().ui().findView<GodPetDevView>()->isEffectPlaying(); });
        click("btnUpgrade");
        advanceUntil([level] { return godPet()->getStepLv() == level; });
    }
    advance(std::chrono::seconds(2));
    // The breakthrough's panel shows the aptitude and intimacy of the god form; the pet has them after it.
    const auto pet = [] { return PetModel::get().getPetInfo(godPet()->getPetId()); };
    // The aptitude of the pet's reincarnation stays on top of its own intimacy.
    const auto ownIntimacy = [&] { return pet()->getIntimacy() - pet()->getAttrByKey(AttributeConsts::PET_APTITUDE); };
    const std::int64_t aptitude = std::stoll(textOf("labAptValue"));
    const std::int64_t intimacy = std::stoll(textOf("labIntimacyValue"));
    ASSERT_LT(pet()->getAptitude(), aptitude);
    ASSERT_LT(ownIntimacy(), intimacy);
    click("btnBreak");
    confirmBreak("wtGetPet", DemiGOdPet);
    EXPECT_EQ(pet()->getAptitude(), aptitude);
    EXPECT_EQ(ownIntimacy(), intimacy);
    click("btnOpen");
    confirmBreak("wtMindSkill", GodVPet);
    click("btnOpen");
    confirmBreak("wtCircle", GodPet);
    EXPECT_EQ(game().ui().findView<GodPetDevView>()->getPanel(), GodPetDevView::COMPLETE_PANEL);
    EXPECT_EQ(PetModel::get().getPetInfo(godPet()->getPetId())->getGodStep(), GodPet);

    // A later level keeps what every step level gave: the pet's defence and life are its level's and the steps'.
    const GodPetModel& gods = GodPetController::getModel();
    std::int64_t stepDefence = 0, stepLife = 0;
    for (int level = 1; level <= most; ++level) {
        for (const AttrEntry& gain : gods.getCfgByLv(CANDLE_DRAGON, 1, level)->attr) {
            if (gain.type == AttributeConsts::UPDATE_DEFENSE) stepDefence += gain.value;
            if (gain.type == AttributeConsts::UPDATE_MAX_HP) stepLife += gain.value;
        }
    }
    ASSERT_GT(stepDefence, 0);
    const int before = pet()->getLevel();
    gm("level 90");
    PetRecord& held = *dev::PetStore::ownPet(session(), godPet()->getPetId());
    server.topic<dev::PetTraining>().gainExp(session(), held, 1'000'000'000);
    advanceUntil([&] { return pet()->getLevel() > before; });
    advance(std::chrono::milliseconds(300));
    const auto alone = dev::PetStore::grownAttributes(held);
    const auto levelGives = [&](int type) { return dev::PetStore::valueOf(alone, type); };
    EXPECT_EQ(pet()->getAttrByKey(AttributeConsts::UPDATE_DEFENSE),
              levelGives(AttributeConsts::UPDATE_DEFENSE) + stepDefence);
    EXPECT_EQ(pet()->getAttrByKey(AttributeConsts::UPDATE_MAX_HP),
              levelGives(AttributeConsts::UPDATE_MAX_HP) + stepLife);

    // In a battle it fights with what the steps gave too: their defence, life and tenacity.
    std::int64_t stepTenacity = 0;
    for (const AttrEntry& gain : dev::GodPets::gainsOf(*session().character, held))
        if (gain.type == AttributeConsts::UPDATE_TENACITY) stepTenacity += gain.value;
    ASSERT_GT(stepTenacity, 0);
    const dev::SimFighter untouched = dev::BattleCamps::ofPet(held, 0);
    const dev::SimFighter fighter = dev::BattleCamps::ofPet(*session().character, held, 0);
    EXPECT_EQ(fighter.defence, untouched.defence + stepDefence);
    EXPECT_EQ(fighter.member.hp_max, untouched.member.hp_max + stepLife);
    EXPECT_EQ(fighter.tenacity, untouched.tenacity + stepTenacity);
}

// The god slot's xinfa of a pet that has reached the god step opening it rises from its tip for nimbus and god
// material.
TEST_F(GodPetPlay, TheGodXinfaOfAGodPetRisesFromItsTip) {
    constexpr int MATERIAL = 2440001;
    gm("level 80");
    gm("pet 603");
    gm(fmt::format("item {} 3", MATERIAL));
    gm("nimbus 100000");
    advanceUntil([] { return PetModel::get().getPetCount() >= 1; });
    PetRecord& held = dev::PetStore::petsOf(session()).at(0);
    held.god_step = GodVPet;
    session().send(SC_PET_INFO{0, held});
    const std::string petId = held.id;
    const auto godLevel = [petId] {
        const auto pet = PetModel::get().getPetInfo(petId);
        const auto god = pet ? pet->getLearnSkillByIndex(PetConst::GodXFPos, PetConst::NormalXF, true) : nullptr;
        return god ? god->getLevel() : 0;
    };
    advanceUntil([petId] { return PetModel::get().getPetInfo(petId)->getGodStep() == GodVPet; });

    PetController::get().openSubView(PetConst::ViewTab::Skill, 1);
    advanceUntil([] { return game().ui().isOpened("PetSkillView"); });
    advance(std::chrono::milliseconds(500));
    click("normalSlots/slot10");
    advanceUntil([] { return game().ui().isOpened<TipGodXFView>(); });
    click("btnLvup");
    advanceUntil([&] { return godLevel() == 2; });
    advance(std::chrono::milliseconds(500));
    EXPECT_TRUE(game().ui().isOpened<TipGodXFView>()) << "the tab shows the tip again at the new level";
    EXPECT_EQ(server.topic<dev::Bag>().count(session(), MATERIAL), 2);
}

}  // namespace
