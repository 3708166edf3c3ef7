// What the server refuses of a player's skills and holy shields, whatever the client asks: a refused step takes
// nothing and changes nothing.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/SkillProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/dress.h"
#include "schema/function_open.h"
#include "schema/skill.h"
#include "schema/skill_up.h"
#include "texts/character.h"
#include "texts/common.h"
#include "texts/growth.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/PetGiftCfg.h"

namespace {

class GrowthRefusals : public AgainstServer {};

// A skill rises only when learnt, below its top, at a player level that its next level allows and for the copper it
// costs; a refused raise takes no copper and says why.
TEST_F(GrowthRefusals, ASkillRisesOnlyWithItsCopperFromItsLevelAndBelowItsTop) {
    constexpr int SKILL = 1;
    constexpr int WOMANS_SKILL = 8;
    constexpr int NO_SKILL = 999;
    // The row's key joins skill and level: 1 * 1000 + 1 = 1001. Its cost is what the raise from
    // level 1 to 2 takes in the paid case.
    const std::int64_t firstCost = conf(table::skill_up).find(SKILL * 1000 + 1)->cost_num;
    const int highest = ConfigManager::getSkill(SKILL)->max_lv;
    // skillId is the skill the request names, while skillLevel and levelAfter are those of SKILL,
    // which the player has in every case. A refusal of 0 means that none came.
    struct Case {
        const char* what;
        int skillId;
        int skillLevel;
        int playerLevel;
        std::int64_t copper;
        int levelAfter;
        int refusal;
    };
    int players = 0;
    // Each case but the last fails one condition and is given enough of the rest, such as ten
    // times the cost where copper is not the point, so that its refusal can be told from the
    // others.
    for (const auto& [what, skillId, skillLevel, playerLevel, copper, levelAfter, refusal] :
         {Case{"copper a coin short", SKILL, 1, 30, firstCost - 1, 1, text::SkillCopperShort},
          Case{"below the player level of its next level", SKILL, 1, 4, 10 * firstCost, 1, text::SkillNeedsPlayerLevel},
          Case{"at its top", SKILL, highest, 60, 1'000'000, highest, text::SkillAtHighestLevel},
          Case{"a skill not learnt", NO_SKILL, 1, 30, 10 * firstCost, 1, text::RoleSkillNotLearned},
          Case{"a skill of the other sex", WOMANS_SKILL, 1, 30, 10 * firstCost, 1, text::RoleSkillNotLearned},
          Case{"paid and allowed", SKILL, 1, 30, firstCost, 2, 0}}) {
        SCOPED_TRACE(what);
        // A new player for each case, sk1 to sk6, so that no level, copper or reply carries over
        // from the case before.
        RawPlayer player(server, fmt::format("sk{}", ++players));
        player.gm(fmt::format("level {}", playerLevel));
        advance(0.1s);
        // A reference to the server's own list, not a copy: the level written through it is the
        // one the request meets, and the same iterator reads the outcome afterwards. It must stay
        // valid over the request, so nothing may add or remove skills in between.
        auto& skills = player.character().kept<SC_PLAYER_SKILL_LIST>().skills;
        const auto skill = std::ranges::find(skills, SKILL, &PlayerSkillRecord::id);
        ASSERT_NE(skill, skills.end());
        skill->level = skillLevel;
        // Set outright after the level command, so that the purse holds exactly the case's amount,
        // down to the one coin that is missing in the first case.
        server.topic<dev::Players>().set(player.session(), AttributeConsts::UPDATE_COPPER, copper);
        player.forget();

        player.send(CS_PLAYER_SKILL_UP{.skill_id = skillId});
        advance(0.1s);
        const bool rose = levelAfter > skillLevel;
        EXPECT_EQ(skill->level, levelAfter);
        EXPECT_EQ(player.lastRefusal(), refusal);
        EXPECT_EQ(player.received<SC_PLAYER_UPDATE_SKILL>().size(), rose ? 1U : 0U);
        // The paid case starts with exactly firstCost and so ends at 0; a refused one keeps all it
        // had.
        EXPECT_EQ(server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_COPPER),
                  rose ? copper - firstCost : copper);
        // Asking for the other sex's skill must not add it to the list either.
        EXPECT_EQ(std::ranges::count(skills, WOMANS_SKILL, &PlayerSkillRecord::id), 0);
    }
}

// A dress owned before the dress function opens, by its item, is neither worn nor raised until the function opens.
TEST_F(GrowthRefusals, ADressIsWornAndRaisedOnlyOnceItsFunctionOpens) {
    constexpr int DRESS = 11000;
    RawPlayer player(server, "dress");
    // Takes the function away should the new player have it already; without this the first two
    // requests might be allowed.
    std::erase(player.character().kept<SC_MODULE_OPEN_LIST>().func_ids, FuncId::Role_Dress);
    auto& dresses = player.character().kept<SC_DRESS_LIST>().dresses;
    dresses.push_back({.dress_id = DRESS, .strength_lv = 1});
    // The material of the first strengthening step, given in plenty, so that the closed function
    // is the one thing left to stop the raise.
    const int material = ConfigManager::getDress(DRESS)->stren.front().male_cost_item;
    server.topic<dev::Bag>().give(player.session(), material, 10);
    // Looks the dress up in the server's list at each call, so it reads the present strength. It
    // relies on the dress having been added above, for a missing one is not checked for.
    const auto strength = [&] { return std::ranges::find(dresses, DRESS, &DressRecord::dress_id)->strength_lv; };
    const auto worn = [&] { return server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_DRESS); };
    const auto before = worn();
    player.forget();

    player.send(CS_DRESS_PUT{DRESS});
    player.send(CS_DRESS_STREN{DRESS});
    advance(0.1s);
    EXPECT_EQ(worn(), before);
    EXPECT_EQ(strength(), 1);
    // One refusal for each of the two requests: neither the wearing nor the raising may fail in
    // silence.
    EXPECT_EQ(player.received<SC_SYS_ERROR>().size(), 2U);
    EXPECT_EQ(player.lastRefusal(), text::FunctionNotOpen);

    // The same two requests now pass with nothing else changed, which shows that the function
    // alone held them back.
    server.topic<dev::Progress>().openFunction(player.session(), FuncId::Role_Dress);
    player.send(CS_DRESS_PUT{DRESS});
    player.send(CS_DRESS_STREN{DRESS});
    advance(0.1s);
    EXPECT_EQ(worn(), DRESS);
    EXPECT_EQ(strength(), 2);
}

// Raising every skill that nothing pays for raises none, and says why instead of answering with an empty list.
TEST_F(GrowthRefusals, RaisingAllSkillsWithoutTheCopperIsRefused) {
    RawPlayer player(server, "allsk");
    server.topic<dev::Players>().set(player.session(), AttributeConsts::UPDATE_COPPER, 0);
    player.forget();
    player.send(CS_SKILL_UP_ALL{});
    advance(0.1s);
    EXPECT_TRUE(player.received<SC_PLAYER_SKILL_UPDATE_ALL>().empty());
    const auto refusals = player.received<SC_SYS_ERROR>();
    // One refusal answers the whole request, not one for each skill that could not be paid for.
    ASSERT_EQ(refusals.size(), 1U);
    EXPECT_EQ(refusals.back().text_id, text::SkillCopperShort);
}

// Here a refusal is the result in the step's own reply, and its number has a meaning only within
// that request: 2 is a level past the top for a raise, but a break not yet due for a break.
TEST_F(GrowthRefusals, AHolyShieldTakesAStepOnlyWhenItIsDueAndPaid) {
    enum { NO_REPLY = -1, DONE = 0 };
    constexpr int SHIELD = 1;
    constexpr int ACTIVATION_ITEM = 2520001, LEVEL_ITEM = 2530001, BREAK_ITEM = 2530002;
    constexpr int PLENTY = 999;
    // item is the material handed over before the step and counted after it; held is how many,
    // where 0 hands over none.
    struct Case {
        const char* what;
        HolyShieldRecord shield;
        int item;
        int held;
        std::function<int(RawPlayer&)> ask;
        int result;
    };
    // The result of the step's reply, or NO_REPLY.
    const auto askFor = [this]<class Request, class Reply>(Request request, Reply) {
        // The Reply argument serves only to name the type to look for. The request is captured by
        // value because the returned function runs long after askFor has returned, and earlier
        // messages are dropped first so that the last reply belongs to this request.
        return std::function<int(RawPlayer&)>([this, request](RawPlayer& player) {
            player.forget();
            player.send(request);
            advance(0.1s);
            const auto replies = player.received<Reply>();
            return replies.empty() ? NO_REPLY : replies.back().result;
        });
    };
    const auto activate = askFor(CS_AEGIS_ACTIVATE{SHIELD}, SC_AEGIS_ACTIVATE{});
    const auto raise = askFor(CS_AEGIS_UPGRADE{SHIELD}, SC_AEGIS_UPGRADE{});
    const auto breakThrough = askFor(CS_AEGIS_BREAK{SHIELD}, SC_AEGIS_BREAK{});
    const auto addStar = askFor(CS_AEGIS_STAR{SHIELD}, SC_AEGIS_STAR{});
    const HolyShieldRecord top{.id = SHIELD, .level = 120, .break_times = 5, .star = 5};
    int players = 0;
    for (const auto& [what, shield, item, held, ask, result] : {
             // With no break made, one falls due at level 20: there a raise gets 3 and a paid
             // break succeeds, while at level 19 the break gets 2.
             Case{"activated twice", {.id = SHIELD, .level = 1}, ACTIVATION_ITEM, PLENTY, activate, NO_REPLY},
             Case{"a level without its material", {.id = SHIELD, .level = 2}, LEVEL_ITEM, 0, raise, 4},
             Case{"a level while its break is due", {.id = SHIELD, .level = 20}, LEVEL_ITEM, PLENTY, raise, 3},
             Case{"a break before it is due", {.id = SHIELD, .level = 19}, BREAK_ITEM, PLENTY, breakThrough, 2},
             Case{"a level past the top", top, LEVEL_ITEM, PLENTY, raise, 2},
             Case{"a break past the last", top, BREAK_ITEM, PLENTY, breakThrough, 3},
             Case{"a star past the top", top, ACTIVATION_ITEM, PLENTY, addStar, 2},
             Case{"a star without its material", {.id = SHIELD, .level = 1}, ACTIVATION_ITEM, 0, addStar, 3},
             Case{"a due break, paid", {.id = SHIELD, .level = 20}, BREAK_ITEM, PLENTY, breakThrough, DONE},
         }) {
        SCOPED_TRACE(what);
        RawPlayer player(server, fmt::format("ae{}", ++players));
        // The level at which the shields open, so that a closed function is not what refuses the
        // step.
        player.gm(fmt::format("level {}", ConfigManager::getFunctionOpenCfg(FuncId::HolyShield)->open_level));
        advance(0.1s);
        auto& shields = player.character().kept<SC_AEGIS_PANEL>().shields;
        // Replaces the server's list by the case's shield alone, so that the front entry is the
        // one to compare after the step.
        shields = {shield};
        if (held > 0) server.topic<dev::Bag>().give(player.session(), item, held);

        EXPECT_EQ(ask(player), result);
        ASSERT_EQ(shields.size(), 1U);
        // A step that was carried out changes the shield and may use material, so the checks that
        // nothing changed are for refusals only.
        if (result == DONE) continue;
        EXPECT_EQ(shields.front(), shield);
        EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), item), held);
    }
}

// A kind collected after the talent book has opened brings its talent inactive: it claims and rises only once
// activated, and only the kind's own talent is, and once.
TEST_F(GrowthRefusals, ACollectedTalentIsActivatedAsItsKindsOwnAndOnce) {
    constexpr int KIND = 102, TALENT = 6102, OTHER_TALENT = 6105;
    // This player gets no level command and so collects the kind while the book is still closed;
    // the one below reaches the book's level first.
    RawPlayer early(server, "early");
    early.gm(fmt::format("pet {}", KIND));
    advance(0.1s);
    // Returns a copy, so an earlier result stays as a snapshot to compare with. A kind that is not
    // in the list gives a blank record.
    const auto giftOf = [&](RawPlayer& player) {
        auto& pics = player.character().kept<SC_PET_PIC_LIST>().pics;
        const auto kind = std::ranges::find(pics, KIND, &PetPicRecord::tid);
        return kind == pics.end() ? PetGiftInfo{} : kind->gift;
    };
    EXPECT_EQ(giftOf(early).is_active, 1) << "before the book, a talent works at once";

    RawPlayer player(server, "late");
    // The level has to come before the pet: whether the book is open when the kind is collected
    // decides if the talent starts inactive.
    player.gm(fmt::format("level {}", ConfigManager::getFunctionOpenCfg(FuncId::TalentBook)->open_level));
    player.gm("skillexp 50000");
    player.gm(fmt::format("pet {}", KIND));
    advance(0.1s);
    ASSERT_EQ(giftOf(player).id, TALENT);
    EXPECT_EQ(giftOf(player).is_active, 0);
    EXPECT_EQ(giftOf(player).award_time, 0) << "its award waits for the activation";

    const auto before = giftOf(player);
    // The requests are sent one after another to the same player, and each must leave the whole
    // record as it was, its level and award time included.
    for (const auto& [what, send] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"another kind's talent", [&] { player.send(CS_ACTIVE_GIFT{.tid = KIND, .gift_id = OTHER_TALENT}); }},
             {"a kind not collected", [&] { player.send(CS_ACTIVE_GIFT{.tid = 105, .gift_id = OTHER_TALENT}); }},
             {"a rise before it", [&] { player.send(CS_PIC_GIFT_LVUP{.tid = KIND, .gift_id = TALENT}); }},
             {"an award before it", [&] { player.send(CS_PIC_GIFT_AWARD{.tid = KIND, .gift_id = TALENT}); }}}) {
        SCOPED_TRACE(what);
        send();
        advance(0.1s);
        EXPECT_EQ(giftOf(player), before);
    }
    // The talent loft's raise of a waiting talent says where it is activated.
    player.forget();
    // The same rise as in the list above, sent again after the earlier messages are dropped, this
    // time for the refusal it brings.
    player.send(CS_PIC_GIFT_LVUP{.tid = KIND, .gift_id = TALENT});
    advance(0.1s);
    const auto refusals = player.received<SC_SYS_ERROR>();
    ASSERT_EQ(refusals.size(), 1U);
    EXPECT_EQ(refusals.front().text_id, text::TalentWaitsInBook);

    player.send(CS_ACTIVE_GIFT{.tid = KIND, .gift_id = TALENT});
    advance(0.1s);
    const auto active = giftOf(player);
    EXPECT_EQ(active.is_active, 1);
    EXPECT_GT(active.award_time, 0);
    player.forget();
    player.send(CS_ACTIVE_GIFT{.tid = KIND, .gift_id = TALENT});
    advance(0.1s);
    // The whole record is compared, so a second activation may not move the award time either.
    EXPECT_EQ(giftOf(player), active);
    EXPECT_TRUE(player.received<SC_ACTIVE_GIFT>().empty()) << "activated once";

    // A rise that cannot be is refused aloud, which frees the client's request.
    const auto riseRefusal = [&](CS_PIC_GIFT_LVUP request) {
        player.forget();
        player.send(request);
        advance(0.1s);
        return player.lastRefusal();
    };
    // Kind 105 was never collected, so the refusal names the missing pet and not a talent that
    // waits in the book.
    EXPECT_EQ(riseRefusal({.tid = 105, .gift_id = OTHER_TALENT}), text::TalentNeedsPet);
    // Counts up until no row exists for the next level: with rows for levels 1 to 5, it would stop
    // at 5.
    int top = 1;
    while (ConfigManager::getPetGiftCfg(TALENT, top + 1)) ++top;
    auto& pics = player.character().kept<SC_PET_PIC_LIST>().pics;
    // Written straight into the server's record instead of raising the talent step by step. The
    // talent is active by now, so the refusal for a waiting one is no longer in the way.
    std::ranges::find(pics, KIND, &PetPicRecord::tid)->gift.lv = top;
    EXPECT_EQ(riseRefusal({.tid = KIND, .gift_id = TALENT}), text::TalentAtTop);
    EXPECT_EQ(giftOf(player).lv, top);
}

}  // namespace
