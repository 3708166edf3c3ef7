/*
 * Follows one medal's effect on a pet's attack and fight power through activation, a refine and
 * the pet's leaving the fighting place. Attack and power are noted once before the medal is
 * active, and each later value is expected as that baseline plus what the medal table gives.
 */
#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/pet/PetStore.h"
#include "live/support/Playing.h"
#include "schema/pet_growth.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetArtifactVo.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/nature/PetNatureView.h"

namespace {

using namespace AttributeConsts;

class PetMedalPlay : public AgainstServer {
protected:
    PetMedalPlay() : AgainstServer(Link::Sockets) {}

    static Shared<PetInfoVo> fighter() { return PetModel::get().getPetInfoByIndex(1); }
    // Tests false while the place has no such medal, hence the check before getIsWare.
    static Ptr<const PetArtifactVo> sportsMedal() {
        return PetModel::get().getArtifactByPosAndType(0, PetConst::ArtifactType::Sports);
    }
    /// What the medal's table gives at a level, with its first star, which adds nothing.
    static std::vector<AttrEntry> medalAttrsAt(int medal, int level) {
        // A level can have several rows, one for each star; the first match is taken, so the
        // table's order matters. The medal and level must exist, as the row is read without a
        // check.
        const auto& rows = conf(table::pet_medal_upgrade_cfg);
        return std::ranges::find_if(rows, [&](const auto& row) { return row.medal == medal && row.level == level; })
            ->base_attr;
    }
    static std::int64_t valueIn(const std::vector<AttrEntry>& list, int type) {
        const auto entry = std::ranges::find(list, type, &AttrEntry::type);
        // An attribute that the list lacks adds nothing, so it counts as 0.
        return entry == list.end() ? 0 : entry->value;
    }
};

// A medal gives the pet that stands in its place what its level gives, and the pet's power rises by what the medal
// is worth; a refine adds the level's growth, and a pet that leaves the place leaves the medal's gains behind.
TEST_F(PetMedalPlay, TheFightingPlacesMedalRaisesThePetThatFightsThere) {
    gm("level 40");
    gm("pet 101");
    gm("petout 1");
    gm("petkit");
    // The baseline below is valid only once the pet stands in the fighting place.
    advanceUntil([] { return fighter() && fighter()->getState() == PetConst::PetState::Fight; });
    const std::int64_t attack = fighter()->getAttrByKey(UPDATE_ATTACK);
    const std::int64_t fight = fighter()->getFight();
    PetController::get().openSubView(PetConst::ViewTab::Attr, 1);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetNatureView>()); });

    click("artifactLeft");
    advanceUntil([] { return sportsMedal() && sportsMedal()->getIsWare(); });
    const int medal = sportsMedal()->getMedalID();
    const auto first = medalAttrsAt(medal, 1);
    // The medal can show as worn before the pet's attributes have changed, so the change is
    // awaited by itself.
    advanceUntil([&] { return fighter()->getAttrByKey(UPDATE_ATTACK) != attack; });
    EXPECT_EQ(fighter()->getAttrByKey(UPDATE_ATTACK), attack + valueIn(first, UPDATE_ATTACK));
    EXPECT_EQ(sportsMedal()->getArtifactFight(), AttrFight::rounded(first));
    EXPECT_EQ(fighter()->getFight(), fight + sportsMedal()->getArtifactFight());
    PetController::get().openArtifactUpLvlView({.type = 1, .id = medal}, 1);
    letMessagesPass();
    inspect<PetNatureView>("medal-refine");

    PetController::get().reqMedalUpLv(medal);
    advanceUntil([] { return sportsMedal()->getArtifactUpLv() == 2; });
    advanceUntil([&] { return fighter()->getFight() != fight + AttrFight::rounded(first); });
    // Level 2 replaces level 1 and is not added to it: were they to give 20 and 30, the pet would
    // gain 30, not 50.
    EXPECT_EQ(fighter()->getAttrByKey(UPDATE_ATTACK), attack + valueIn(medalAttrsAt(medal, 2), UPDATE_ATTACK));
    EXPECT_EQ(fighter()->getFight(), fight + AttrFight::rounded(medalAttrsAt(medal, 2)));

    gm("petout 0");
    advanceUntil([] { return fighter()->getState() == PetConst::PetState::Free; });
    EXPECT_EQ(fighter()->getAttrByKey(UPDATE_ATTACK), attack);
    EXPECT_EQ(fighter()->getFight(), fight);
}

}  // namespace
