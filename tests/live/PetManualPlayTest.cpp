/*
 * Plays the pet manual and the skill manual against the development server, then asks that server
 * for things it has to refuse. One fixture mostly drives the interface: gm commands prepare the
 * player, clicks go to widgets, and advanceUntil waits until the client's models show the answer.
 * The other runs over sockets and sends protocol messages directly, either from the client or from
 * a RawPlayer beside it, and reads the refusal as shown text or as a code. For the client, an
 * expectation means something only after the wait before it, because an answer arrives some time
 * after its request.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/ui/StateContainer.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/manual/PetManualMasterView.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/pet/view/manual/PetSkillManualSimulatorView.h"
#include "zelgame/pet/view/manual/PetSkillManualView.h"
#include "zelgame/pet/view/manual/TipPleasePayView.h"
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

// The card helpers read the open PetManualView, so a test has to open the manual before it calls
// onCard or fetch.
class PetManualPlay : public AgainstServer {
protected:
    /// The path of a widget on the card of that kind, on the tab that shows.
    static std::string onCard(int tid, std::string_view name) {
        // The view counts positions from 1 and the list's children from 0: a kind at position 3
        // has its widgets under pgvPetList/2. A kind without a position gives pgvPetList/-1.
        const auto position = game().ui().findView<PetManualView>()->positionOf(tid);
        return fmt::format("pgvPetList/{}/{}", position.value_or(0) - 1, name);
    }

    // Tests false until the kind is in the client's model, so callers wait for it before they read
    // its gift.
    static Pet collected(int tid) { return PetModel::get().getPetPicByTid(tid); }

    /// Fetches the kind and keeps the pet that the popup shows.
    void fetch(int tid) {
        click(onCard(tid, "btnGetPet"));
        advanceUntil([] { return static_cast<bool>(game().ui().findView<PetObtainedSmallView>()); });
        keepNewPet();
        // Both halves are needed: the model must hold the kind, and the popup must be gone before
        // the next click goes to a card.
        advanceUntil([tid] { return collected(tid) && !game().ui().findView<PetObtainedSmallView>(); });
        advance(std::chrono::milliseconds(500));
    }

    /// Taps beside the reward lists until they have all gone.
    void dismissRewards() {
        // The first list has to appear before the loop starts, or the loop would find nothing open
        // and return before the rewards came.
        advanceUntil([] { return game().ui().isOpened("GetItemView"); });
        // Several lists may follow one another, each needing its own tap. Five tries bound the
        // loop at 6.5 seconds of advanced time, so a list that stays open cannot hold the test
        // forever.
        for (int tries = 0; tries < 5 && game().ui().isOpened("GetItemView"); ++tries) {
            advance(std::chrono::seconds(1));
            tap({20, 360});
            advance(std::chrono::milliseconds(300));
        }
    }

    /// 7 copies of 3101 and 9 of 3102, both enough for their rewards, and 16 in all.
    void openSkillManualWithTwoRewardsWaiting() {
        gm("level 60");
        gm("skillcopy 3101 7");
        gm("skillcopy 3102 9");
        // The copies are granted before the view opens, and the level is raised first, since the
        // skill manual is closed to low levels.
        PetController::get().openPetSkillManualView(true);
        advanceUntil([] { return static_cast<bool>(game().ui().findView<PetSkillManualView>()); });
        advance(std::chrono::seconds(1));
    }

    // Takes the player's own way in, through btnSwitch, where other tests call openManualView
    // directly.
    void openManualFromTheHud() {
        click("btnSwitch");
        advance(std::chrono::seconds(1));
        click("btnManual");
        advanceUntil([] { return static_cast<bool>(game().ui().findView<PetManualView>()); });
        advance(std::chrono::milliseconds(500));
    }
};

// Three kinds show three uses of a gift: 103 has its gift raised, 102 has an award that falls due
// with time, and 104, granted by gm instead of fetched, offers an exchange for gold.
TEST_F(PetManualPlay, APetIsFetchedItsGiftRaisedAndItsTimedAwardAndGoldExchangeClaimed) {
    gm("level 60");
    gm("skillexp 50000");
    gm("gold 1000");
    openManualFromTheHud();
    // Goes to the second tab and back, so that the cards below are looked up on a first tab that
    // has been left and shown again.
    click("tab2");
    advance(std::chrono::milliseconds(500));
    click("tab1");
    advance(std::chrono::milliseconds(500));

    fetch(103);
    click(onCard(103, "wtUpgradeBtn"));
    advanceUntil([] { return collected(103)->getGiftLevel() == 2; });

    fetch(102);
    // The award is not ready at once after the fetch; the click on wtGift has to wait for it.
    advanceUntil([] { return collected(102)->getGiftAwardIsCanGet(); });
    advance(std::chrono::milliseconds(500));
    constexpr int FLY_SHOES = 10034;
    const std::int64_t shoes = BagModel::get().getCntByItemTId(FLY_SHOES);
    click(onCard(102, "wtGift"));
    // The cleared flag and the reward list are awaited separately, so neither has to come first.
    advanceUntil([] { return !collected(102)->getGiftAwardIsCanGet(); });
    advanceUntil([this] { return isOpen<GetItemView>(); });
    EXPECT_GT(BagModel::get().getCntByItemTId(FLY_SHOES), shoes);
    close<GetItemView>();

    gm("pet 104");
    advanceUntil([] { return static_cast<bool>(collected(104)); });
    advanceUntil([] { return collected(104)->getGiftAwardIsCanGet(); });
    PetController::get().openManualView(104);
    advance(std::chrono::milliseconds(500));
    click(onCard(104, "wtGift"));
    advanceUntil([] { return static_cast<bool>(game().ui().findView<TipPleasePayView>()); });
    // Read after the earlier gm grants and just before the purchase, so the difference is the
    // price alone: 1000 becomes 990.
    const std::int64_t gold = MainPlayData::get().gold;
    click("btnBUY");
    // The counter stands at 1 before any exchange, so 2 means that one has been made.
    advanceUntil([] { return collected(104)->getGiftFetchTimes() == 2; });
    EXPECT_EQ(MainPlayData::get().gold, gold - 10);
}

// 点石成金 at its second level gives 40 bound gold for the first 10 gold and 60 for the next 20, where its first level
// gives 20 and 30; its two exchanges come again the next day.
TEST_F(PetManualPlay, TheGoldExchangeYieldsWhatItsLevelSaysAndStartsAgainOnANewDay) {
    gm("level 60");
    gm("gold 1000");
    gm("giftitems");
    gm("pet 104");
    advanceUntil([] { return static_cast<bool>(collected(104)); });
    PetController::get().openManualView(104);
    advance(std::chrono::milliseconds(500));
    // This is the card's other upgrade button, not the one that raised the gift of 103.
    click(onCard(104, "wtUpgradeBtnWithItem"));
    advanceUntil([] { return collected(104)->getGiftLevel() == 2; });
    advanceUntil([] { return collected(104)->getGiftAwardIsCanGet(); });
    advance(std::chrono::milliseconds(500));
    click(onCard(104, "wtGift"));
    advanceUntil([] { return static_cast<bool>(game().ui().findView<TipPleasePayView>()); });

    // Makes the day's exchange number count from the open popup. Both balances are read anew on
    // each call, so with 1000 gold the first leaves 990 and the second 970, while bound gold grows
    // by 40 and then by 60.
    const auto exchange = [this](int count, std::int64_t price, std::int64_t yield) {
        const std::int64_t gold = MainPlayData::get().gold;
        const std::int64_t bound = MainPlayData::get().bindGold;
        click("btnBUY");
        advanceUntil([count] { return collected(104)->getGiftFetchTimes() == count + 1; });
        // The counter and the bound gold may change at different moments; comparing after the
        // first alone could still see the old balance.
        advanceUntil([&] { return MainPlayData::get().bindGold != bound; });
        EXPECT_EQ(MainPlayData::get().gold, gold - price);
        EXPECT_EQ(MainPlayData::get().bindGold, bound + yield);
    };
    exchange(1, 10, 40);
    exchange(2, 20, 60);
    advance(std::chrono::milliseconds(500));
    EXPECT_FALSE(isVisible("btnBUY")) << "both of the day's exchanges are made";

    gm("newday");
    // A fresh day shows 1 and not 0, as the counter names the next exchange rather than those
    // made.
    advanceUntil([] { return collected(104)->getGiftFetchTimes() == 1; });
    EXPECT_TRUE(collected(104)->getGiftAwardIsCanGet()) << "the first offer is there again";
}

TEST_F(PetManualPlay, TheCompanionOfLevelThirtyIsFetchedFromItsCardOnceThePlayerHasTheLevel) {
    constexpr int OF_LEVEL_30 = 119;
    // Exactly the level the kind asks for, which shows that the bound itself is enough.
    gm("level 30");
    openManualFromTheHud();
    // The check lies in the helper, whose wait ends only once the kind is collected.
    fetch(OF_LEVEL_30);
}

// A timed gift's claim brings what its text promises, as many as its level's value: 绑元 and 小飞鞋 each day, skill
// experience once.
TEST_F(PetManualPlay, ATimedGiftsClaimBringsWhatItsTextPromises) {
    RawPlayer player(server, "gifted");
    const struct {
        int tid, giftId, item;
        /// Why a second claim is refused: the daily ones are not due again, the skill experience comes once.
        int againRefused;
    } kinds[] = {{101, 6101, BagDefine::VirtualItem::BindGold, text::AwardNotReached},
                 {102, 6102, 10034, text::AwardNotReached},
                 {107, 6107, 10039, text::Claimed}};
    for (const auto& kind : kinds) player.gm(fmt::format("pet {}", kind.tid));
    dev::Bag& bag = server.topic<dev::Bag>();
    // Gives the refusal's text id, or 0 when the claim is accepted.
    const auto claim = [&](int tid, int giftId) {
        return player.refusalOf(CS_PIC_GIFT_AWARD{.tid = tid, .gift_id = giftId});
    };
    // All three are tried before any time is advanced, which is why this loop is apart from the
    // next. Even 107 answers AwardNotReached here: Claimed is its answer only after a successful
    // claim.
    for (const auto& kind : kinds) {
        const std::int64_t before = bag.count(player.session(), kind.item);
        EXPECT_EQ(claim(kind.tid, kind.giftId), text::AwardNotReached) << kind.tid;
        EXPECT_EQ(bag.count(player.session(), kind.item), before) << kind.tid << " is not due yet";
    }
    // Long enough for all three gifts to fall due.
    advance(std::chrono::seconds(31));
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.tid);
        const std::int64_t before = bag.count(player.session(), kind.item);
        EXPECT_EQ(claim(kind.tid, kind.giftId), 0);
        // The count is compared with the same starting value after both claims, so a second
        // payment would show as 20 instead of 10.
        EXPECT_EQ(bag.count(player.session(), kind.item), before + 10);
        EXPECT_EQ(claim(kind.tid, kind.giftId), kind.againRefused);
        EXPECT_EQ(bag.count(player.session(), kind.item), before + 10);
    }
}

// A client that skips the card and asks for kinds whose condition is not met, over a real socket.
class HostileFetch : public AgainstServer {
protected:
    HostileFetch() : AgainstServer(Link::Sockets) {}

    /// Asks for the kind and waits for the server's word: the kind collected, or the text of its refusal.
    void fetch(int tid, std::string_view refusal = {}) {
        sendNetMsg(CS_FETCH_PET{tid});
        // An empty refusal means that success is expected, and the wait for the kind is then the
        // whole check.
        if (refusal.empty()) return advanceUntil([tid] { return PetModel::get().getPetPicByTid(tid) != nullptr; });
        advanceUntil([this, refusal] { return showsText(refusal); });
        // Gives a pet sent in spite of the refusal time to arrive, so that the caller's check for
        // its absence means something.
        advance(std::chrono::milliseconds(500));
    }
};

TEST_F(HostileFetch, TheServerGivesOnlyAKindWhoseConditionIsMetAndOnlyOnce) {
    gm("level 20");
    advanceUntil([] { return MainPlayData::get().level == 20; });
    const struct {
        int tid;
        const char* condition;
    } locked[] = {{116, "level 35"}, {110, "the pet dungeon's stage 15"}, {113, "none the manual meets"}};
    for (const auto& kind : locked) {
        SCOPED_TRACE(kind.condition);
        fetch(kind.tid, "尚未达成，无法领取");
        EXPECT_FALSE(PetModel::get().getPetPicByTid(kind.tid));
    }
    // Also catches a pet of some other kind, which the checks by tid would miss.
    EXPECT_EQ(PetModel::get().getPetCount(), 0);

    constexpr int OF_LEVEL_20 = 103;
    fetch(OF_LEVEL_20);
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
    fetch(OF_LEVEL_20, "已领取");
    EXPECT_EQ(PetModel::get().getPetCount(), 1);
}

// A gold exchange that the gold does not cover, or one past the day's last, is refused by name: the manual's award
// latch waits for an answer or a refusal.
TEST_F(HostileFetch, AGoldExchangeIsRefusedWithoutTheGoldAndPastTheDaysLast) {
    constexpr int EXCHANGING_KIND = 104;
    RawPlayer player(server, "poor");
    player.gm("level 60");
    player.gm(fmt::format("pet {}", EXCHANGING_KIND));
    // The server's own record supplies the gift's id, so the request is valid in everything but
    // the gold.
    const auto& pics = player.character().kept<SC_PET_PIC_LIST>().pics;
    const auto kind = std::ranges::find(pics, EXCHANGING_KIND, &PetPicRecord::tid);
    ASSERT_NE(kind, pics.end());
    const CS_PIC_GIFT_AWARD exchange{EXCHANGING_KIND, kind->gift.id};
    dev::Players& players = server.topic<dev::Players>();
    players.set(player.session(), AttributeConsts::UPDATE_GOLD, 0);
    player.send(exchange);
    EXPECT_EQ(player.lastRefusal(), text::NotEnoughGold);
    EXPECT_TRUE(player.received<SC_PIC_GIFT_AWARD>().empty());

    // Covers both prices, 10 and 20, with 970 left over, so the third request cannot fail for want
    // of gold.
    players.set(player.session(), AttributeConsts::UPDATE_GOLD, 1000);
    player.send(exchange);
    player.send(exchange);
    // Nothing has been forgotten since the refused request, so exactly 2 also shows that the
    // refusal neither paid nor used up an exchange.
    EXPECT_EQ(player.received<SC_PIC_GIFT_AWARD>().size(), 2U) << "the day's two exchanges";
    player.forget();
    player.send(exchange);
    EXPECT_EQ(player.lastRefusal(), text::Claimed);
    EXPECT_TRUE(player.received<SC_PIC_GIFT_AWARD>().empty());
}

// Below the manual's level 15 no kind is fetched nor gift raised, and below the skill manual's 22 no reward is claimed.
TEST_F(HostileFetch, TheManualsTakeNoRequestBeforeTheirFunctionsOpen) {
    constexpr int OF_LEVEL_1 = 101, ITS_SKILL = 3101;
    gm("level 10");
    gm("skillcopy 3101 7");
    // With the seven copies already there, the claim below can be refused only for the level.
    advanceUntil([] { return PetModel::get().getMaxSingleSkillCountBySkillId(ITS_SKILL) == 7; });
    const std::string closed = lang(text::FunctionNotOpen);
    fetch(OF_LEVEL_1, closed);
    EXPECT_FALSE(PetModel::get().getPetPicByTid(OF_LEVEL_1));
    // The next refusal shows the same text, so the first has to vanish; otherwise the wait below
    // would end at once on the old one.
    advanceUntil([this, &closed] { return !showsText(closed); });
    sendNetMsg(CS_SINGLE_SKILL_COLLECT{OF_LEVEL_1, ITS_SKILL});
    advanceUntil([this, &closed] { return showsText(closed); });
    EXPECT_FALSE(PetModel::get().isSingleSkillStateBySkillId(ITS_SKILL));

    // The same two requests now pass, which shows that the level alone held them back.
    gm("level 22");
    fetch(OF_LEVEL_1);
    sendNetMsg(CS_SINGLE_SKILL_COLLECT{OF_LEVEL_1, ITS_SKILL});
    advanceUntil([] { return PetModel::get().isSingleSkillStateBySkillId(ITS_SKILL); });
}

// With all the pets one may own, neither the manual's fetch nor a pet card gives one, and the server says why.
TEST_F(HostileFetch, AFullRosterTakesNoKindAndNoCardAndSaysWhy) {
    constexpr int OF_LEVEL_20 = 103, CARD = 11010101;
    gm("level 20");
    // Fills the roster with one other kind, so 103 stays uncollected and its level is met: only
    // the lack of room can refuse it.
    for (int pet = 0; pet < PetConst::PetFullNumber; ++pet) gm("pet 101");
    gm(fmt::format("item {} 1", CARD));
    advanceUntil([] {
        return PetModel::get().getPetCount() == PetConst::PetFullNumber && BagModel::get().getCntByItemTId(CARD) == 1;
    });
    const std::string full = lang(text::TooManyPetsAsk);
    fetch(OF_LEVEL_20, full);
    EXPECT_FALSE(PetModel::get().getPetPicByTid(OF_LEVEL_20));
    advanceUntil([this, &full] { return !showsText(full); });

    sendNetMsg(CS_USE_BY_TID{.tid = CARD, .count = 1});
    advanceUntil([this, &full] { return showsText(full); });
    advance(std::chrono::milliseconds(500));
    EXPECT_EQ(BagModel::get().getCntByItemTId(CARD), 1) << "the card is kept";
    EXPECT_EQ(PetModel::get().getPetCount(), PetConst::PetFullNumber);
}

TEST_F(PetManualPlay, TheSkillManualClaimsASkillAndATierAndTheSimulatorTriesLevels) {
    openSkillManualWithTwoRewardsWaiting();
    click("rbUse");
    advance(std::chrono::milliseconds(500));
    click("rbGrade");
    advance(std::chrono::milliseconds(500));
    click("btnAction");
    advanceUntil([] {
        // Which skill is selected after the two buttons above is left open, so a claim of either
        // counts.
        return PetModel::get().isSingleSkillStateBySkillId(3101) || PetModel::get().isSingleSkillStateBySkillId(3102);
    });
    dismissRewards();
    click("wt2");
    // The index names the tier to claim next and starts at 1.
    advanceUntil([] { return PetModel::get().getSkillAwardIndex() != 1; });
    dismissRewards();

    click("btnSkillSimulator");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetSkillManualSimulatorView>()); });
    advance(std::chrono::milliseconds(500));
    click("addbtn");
    click("upbtn");
    const auto selected = game().ui().findView<PetSkillManualSimulatorView>()->getSelected();
    ASSERT_TRUE(selected);
    EXPECT_EQ(PetModel::get().getSimulatorDataBySkillId(selected->skillId)->level, 10);
    click("btn_close");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetSkillManualView>()); });
}

// The server's claimed lists come before its answer to a claim, so the manual moves on to what still waits: the next
// skill whose reward waits, and a chest that waits for more copies.
TEST_F(PetManualPlay, AClaimMovesTheManualOnToWhatStillWaits) {
    openSkillManualWithTwoRewardsWaiting();
    // Asks the view each time, because a claim moves the selection; the value from before is kept
    // in first.
    const auto selected = [] { return game().ui().findView<PetSkillManualView>()->getSelected()->skillId; };
    const int first = selected();
    click("btnAction");
    advanceUntil([first] { return PetModel::get().isSingleSkillStateBySkillId(first); });
    dismissRewards();
    // Only two rewards wait, so after a claim of 3102 the selection must be 3101, and the other
    // way round.
    EXPECT_EQ(selected(), first == 3101 ? 3102 : 3101);
    EXPECT_EQ(widget<zel::StateContainer>("scBtn").getState(), 0) << "the other skill's reward waits";

    // The 16 copies cover the first two tiers. Each claim moves the index on by one, from 1 to 2
    // and then to 3, and state 1 marks a chest that can be claimed.
    for (const int tier : {1, 2}) {
        EXPECT_EQ(widget("wt2").getIntParam("state"), 1) << "tier " << tier;
        click("wt2");
        advanceUntil([tier] { return PetModel::get().getSkillAwardIndex() == tier + 1; });
        dismissRewards();
    }
    EXPECT_EQ(widget("wt2").getIntParam("state"), 0) << "16 copies of the third tier's 30";
    // Claims use up no copies: the count is still 7 + 9.
    EXPECT_EQ(textOf("labCollectNum"), "16/30");
}

}  // namespace
