// The safety lock against the development server: the password, its question and the guarded kinds are kept with
// the character, a wrong password unlocks nothing, and a guarded request waits for the unlock.
#include <algorithm>
#include <functional>

#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "protocol/ExchangeProtocol.h"
#include "protocol/MarketProtocol.h"
#include "protocol/MountProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/ShopProtocol.h"
#include "texts/forging.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/setting/view/SafetyLockView.h"

namespace {

using namespace std::chrono_literals;

// Six digits, like "246802" and "111111", which the tests send as a wrong guess and as a second
// password.
constexpr auto PASSWORD = "135790";
constexpr int QUESTION = 2;
constexpr auto ANSWER = "阿青";
// Stands in for whatever the player might lose: the tests destroy it, buy it and list it for sale.
constexpr int MOUNT_PILL = 2010001;
constexpr int MOUNT_PILL_GOODS = 1004;  // the first stage of the pill's chain, for gold

// Sends the lock's requests straight as messages, without going through the windows that would
// normally send them, and reads the outcome from the client's own models. A guarded request shows
// its refusal by opening SafetyLockView, so the tests wait for that window and then check that
// nothing was taken or given.
class SafetyLockPlay : public AgainstServer {
protected:
    // The link is a parameter so that a derived fixture can use the same helpers over sockets.
    explicit SafetyLockPlay(Link link = Link::Memory) : AgainstServer(link) {}
    // This is the client's copy of the state, so a change shows here once the server's answer has
    // arrived, not when the request is sent.
    static const SafetyLockState& lock() { return SettingController::getModel(); }
    // Gives the id of the first pill stack in the bag, or a default ItemId when there is none.
    // Waits compare with that default to learn that the pills have arrived. Each request looks the
    // id up afresh.
    static ItemId pillId() {
        const auto pills = BagModel::get().getAllItemByTid(MOUNT_PILL);
        return pills.empty() ? ItemId{} : pills.begin()->first;
    }
    // Sets the password, marks the kinds and then closes the lock. The order matters: the lock
    // does not close without a password, and the kinds cannot be changed once it is closed. The
    // array behind kinds lives until the caller's full expression ends, so the copy in the waiting
    // lambda stays valid throughout the wait.
    void engage(std::initializer_list<int> kinds = {SettingDefine::DropProp, SettingDefine::ShopBuy,
                                                    SettingDefine::Market}) {
        sendNetMsg(CS_SET_SAFE_PASSWORD{.password = PASSWORD, .question_id = QUESTION, .answer = ANSWER});
        for (const int kind : kinds) sendNetMsg(CS_MODIFY_SAFE_FUNC{{.id = kind, .status = SafetyLockState::ON}});
        sendNetMsg(CS_LOCK{});
        // Waits for the lock and for each kind asked for, so a test that goes on from here does
        // not send a guarded request too early. With an empty list the lock alone is awaited.
        advanceUntil([kinds] {
            return lock().getSafetyLockState() &&
                   std::ranges::all_of(kinds, [](int kind) { return lock().isGuarded(kind); });
        });
    }
};

TEST_F(SafetyLockPlay, AWrongPasswordUnlocksNothingAndTheLockOutlivesALogin) {
    // The answer has thirteen characters. Its refusal covers the whole message: the password that
    // came with it is not kept either, so engage() below starts from a character without one.
    sendNetMsg(
        CS_SET_SAFE_PASSWORD{.password = PASSWORD, .question_id = QUESTION, .answer = "一二三四五六七八九十百千万"});
    // A refusal changes no state that advanceUntil could wait for, so a fixed second passes before
    // the check. The same holds wherever a test expects that nothing happens.
    advance(1s);
    EXPECT_FALSE(lock().hasSafetyLockPwd()) << "an answer longer than its box takes is refused";
    engage();
    EXPECT_EQ(lock().getLockQuesId(), QUESTION);
    sendNetMsg(CS_UNLOCK{"246802"});
    advance(1s);
    EXPECT_TRUE(lock().getSafetyLockState()) << "a wrong password is refused";
    EXPECT_TRUE(showsText("密码错误"));
    // The guarded kinds are chosen only while the lock is open.
    sendNetMsg(CS_MODIFY_SAFE_FUNC{{.id = SettingDefine::DropProp, .status = 0}});
    advance(1s);
    EXPECT_TRUE(lock().isGuarded(SettingDefine::DropProp));

    // The state is read right after logIn returns, with no wait, so it has to come with the login
    // itself.
    returnToLogin();
    logIn("first");
    EXPECT_TRUE(lock().hasSafetyLockPwd());
    EXPECT_TRUE(lock().getSafetyLockState());
    EXPECT_TRUE(lock().isGuarded(SettingDefine::DropProp));
    // Opening the lock with the first password shows that the password outlived the login too, not
    // just the mark that there is one.
    sendNetMsg(CS_UNLOCK{PASSWORD});
    advanceUntil([] { return !lock().getSafetyLockState(); });
}

TEST_F(SafetyLockPlay, AGuardedDestroyWaitsForTheUnlockAndTheAnswerClearsThePassword) {
    constexpr int SWORD = 26010004;
    gm(fmt::format("item {} 3", MOUNT_PILL));
    gm(fmt::format("item {} 1", SWORD));
    gm("gold 1000");
    // Both items must be in the bag before the requests name them: the sword is dereferenced
    // below, and an empty pill id would test nothing.
    advanceUntil([] { return pillId() != ItemId{} && BagModel::get().getItemByTid(SWORD); });
    engage();
    sendNetMsg(CS_BAG_DESTORY{.bag_kind = BagDefine::BagType::BAG, .id = pillId()});
    advanceUntil([this] { return isOpen<SafetyLockView>(); });
    EXPECT_EQ(BagModel::get().getCntByItemTId(MOUNT_PILL), 3) << "the server kept the pills";
    // The window must be closed after each refusal, or the next wait for it would end at once on
    // the old one.
    close<SafetyLockView>();
    const std::int64_t swords = BagModel::get().getCntByItemTId(SWORD);
    sendNetMsg(CS_EQUIP_RESOLVE{{BagModel::get().getItemByTid(SWORD)->getId()}});
    advanceUntil([this] { return isOpen<SafetyLockView>(); });
    EXPECT_EQ(BagModel::get().getCntByItemTId(SWORD), swords) << "nor is a piece decomposed";
    close<SafetyLockView>();
    const std::int64_t pills = BagModel::get().getCntByItemTId(MOUNT_PILL);
    sendNetMsg(CS_SHOP_BUY{.goods_id = MOUNT_PILL_GOODS, .item_id = MOUNT_PILL, .count = 1});
    sendNetMsg(CS_SALE_ADDNEW{.item_id = pillId(), .count = 1, .total = 10});
    advanceUntil([this] { return isOpen<SafetyLockView>(); });
    // Two requests were sent and the window may open on the first refusal, so another second lets
    // the second answer arrive before the pills are counted.
    advance(1s);
    EXPECT_EQ(BagModel::get().getCntByItemTId(MOUNT_PILL), pills) << "nothing is bought or listed";
    close<SafetyLockView>();

    // hasSafetyLockPwd cannot tell which password is kept. The proof that "111111" did not replace
    // the first is the unlock with PASSWORD below, which would otherwise wait in vain.
    sendNetMsg(CS_SET_SAFE_PASSWORD{.password = "111111", .question_id = QUESTION, .answer = ANSWER});
    sendNetMsg(CS_CLEAR_SAFE_PASSWORD{"阿红"});
    advance(1s);
    EXPECT_TRUE(lock().hasSafetyLockPwd()) << "a second password and a wrong answer change nothing";
    sendNetMsg(CS_UNLOCK{PASSWORD});
    advanceUntil([] { return !lock().getSafetyLockState(); });
    // The same request that was refused above now goes through. It names no amount, and the count
    // is expected to fall from 3 to 0.
    sendNetMsg(CS_BAG_DESTORY{.bag_kind = BagDefine::BagType::BAG, .id = pillId()});
    advanceUntil([] { return BagModel::get().getCntByItemTId(MOUNT_PILL) == 0; });

    sendNetMsg(CS_CLEAR_SAFE_PASSWORD{ANSWER});
    advanceUntil([] { return !lock().hasSafetyLockPwd(); });
    sendNetMsg(CS_LOCK{});
    advance(1s);
    EXPECT_FALSE(lock().getSafetyLockState()) << "no lock without a password";
}

// A client that skips its own check of the lock is refused by the server all the same.
TEST_F(SafetyLockPlay, ThePetRequestsThatTheLockGuardsAreRefusedUntilTheUnlock) {
    constexpr int CARD = 11010101;
    constexpr int XINFA = 5011;
    gm("level 30");  // the xinfa, the pool and the tear-down are open
    gm("pet 101");
    gm("pet 102");
    gm("skillcopy 3102 7");
    gm(fmt::format("xinfa {} 1 2", XINFA));
    gm(fmt::format("item {} 1", CARD));
    gm("gold 1000");
    // The loop below compares with exactly these counts, so they must have reached the client
    // before the lock closes.
    advanceUntil([] {
        return PetModel::get().getPetCount() == 2 && PetModel::get().getDepotSize() == 2 &&
               BagModel::get().getCntByItemTId(CARD) == 1;
    });
    engage({SettingDefine::BeautyDrop, SettingDefine::SkillDecompose, SettingDefine::ShopBuy});
    // Pets are counted from 1 here: index 2 is the one to be dropped, index 1 the one whose talent
    // would be raised.
    const auto free = PetModel::get().getPetInfoByIndex(2);
    const auto talent = PetModel::get().getPetInfoByIndex(1)->getSkillByIndex(1);
    ASSERT_TRUE(talent);
    const std::int64_t gold = MainPlayData::get().gold;
    // Each request is a closure, so it is sent in its own round of the loop and its refusal can be
    // told from the others'.
    const std::vector<std::function<void()>> guarded{
        [&] { sendNetMsg(CS_PET_DROP{free->getId()}); },
        [&] { sendNetMsg(CS_DECOMPOSE_PET{{{.pet_id = CARD, .num = 1}}}); },
        [&] { sendNetMsg(CS_PET_DECOMPOSE_SKILL{.skill_id = XINFA, .level = 1}); },
        [&] { sendNetMsg(CS_PET_DECOMPOSE_LIST{{{.id = XINFA, .level = 1, .num = 2}}}); },
        [&] { sendNetMsg(CS_BUY_XINFA_EXP{100}); },
        [&] { sendNetMsg(CS_PET_SKILL_EXP_POOL_GET{.getType = 1}); },
        // Its skill experience falls short, so the server would buy the rest.
        [&] {
            sendNetMsg(CS_PET_SKILL_LV_UP{
                .pet_id = PetModel::get().getPetInfoByIndex(1)->getId(), .skill_id = talent->getId(), .level = 1});
        },
    };
    // Everything is checked after each request, not just what that request would touch. The index
    // in the message names the culprit: 0 is the dropped pet, 1 the decomposed card.
    for (std::size_t request = 0; request < guarded.size(); ++request) {
        guarded[request]();
        advanceUntil([this] { return isOpen<SafetyLockView>(); });
        close<SafetyLockView>();
        EXPECT_EQ(PetModel::get().getPetCount(), 2) << "request " << request;
        EXPECT_EQ(PetModel::get().getDepotSize(), 2) << "request " << request;
        EXPECT_EQ(BagModel::get().getCntByItemTId(CARD), 1) << "request " << request;
        EXPECT_EQ(MainPlayData::get().gold, gold) << "request " << request;
        EXPECT_EQ(talent->getLevel(), 1) << "request " << request;
    }
    sendNetMsg(CS_UNLOCK{PASSWORD});
    advanceUntil([] { return !lock().getSafetyLockState(); });
    // Repeats request 0 with the lock open: the count going from 2 to 1 shows that the lock alone
    // had held it back.
    sendNetMsg(CS_PET_DROP{free->getId()});
    advanceUntil([] { return PetModel::get().getPetCount() == 1; });
}

// Tests belong to the fixture they name, so those of SafetyLockPlay are not run again over
// sockets.
class SafetyLockOverSockets : public SafetyLockPlay {
protected:
    SafetyLockOverSockets() : SafetyLockPlay(Link::Sockets) {}
};

// The smithy's composing, the stone shop's paid buy, a merge and the purchases that automatic buying makes for a
// strengthening or a mount's step wait for the unlock; a strengthening whose stones the bag holds buys nothing and
// goes on.
TEST_F(SafetyLockOverSockets, TheSmithyMergesAndAutomaticBuysWaitForTheUnlock) {
    using namespace AttributeConsts;
    constexpr int SWORD = 26010002;
    constexpr int STONE = 2030001;
    constexpr int HEART = 2250003;
    constexpr int HEART_PIECE = 2250002;
    constexpr int MOUNT = 1;
    constexpr int STONE_OFFER = 1;
    gm("level 80");
    gm(fmt::format("item {} 10", HEART_PIECE));
    gm(fmt::format("item {} 1", SWORD));
    gm("mountstep 1 1");
    gm("pet 101");
    gm("pet 102");
    advanceUntil([] { return BagModel::get().getItemByTid(SWORD) && PetModel::get().getPetCount() == 2; });
    // The sword is put on because a strengthening names a worn position, .pos = 1, and not an
    // item.
    BagController::get().reqOnEquip(BagModel::get().getItemByTid(SWORD)->getId());
    // The amounts are set on the server, whatever the commands before have given, so that the loop
    // can expect exactly 1000 gold and 100 bound gold.
    dev::Players& players = server.topic<dev::Players>();
    for (const auto& [attribute, amount] :
         {std::pair{UPDATE_COPPER, 100000}, {UPDATE_GOLD, 1000}, {UPDATE_BIND_GOLD, 100}})
        players.set(session(), attribute, amount);
    // It has to come before the lock closes and before the stones are counted. With the free buy
    // used up, the same offer among the guarded requests would cost something and so count as a
    // purchase.
    sendNetMsg(CS_PET_XINFA_STONE_SHOP_BUY{.id = STONE_OFFER});  // the day's free buy, which spends nothing
    advance(1s);
    engage({SettingDefine::ComposeProp, SettingDefine::ShopBuy, SettingDefine::BeautyDrop});

    // The stones are read from the panel that the server keeps for the character, the mount's luck
    // from the client's model.
    const auto stones = [this] { return session().character->kept<SC_PET_XINFA_BOX_PANEL>().stone_count; };
    const auto lucky = [] { return MountController::get().getInfoByType(MOUNT)->lucky; };
    const int stonesBefore = stones();
    const int luckyBefore = lucky();
    const std::string mainId = PetModel::get().getPetInfoByIndex(1)->getId();
    const std::string subId = PetModel::get().getPetInfoByIndex(2)->getId();
    // Where a request has a flag for paying, it is set, so that each would spend or use up
    // something if it went through.
    const std::vector<std::function<void()>> guarded{
        [] { sendNetMsg(CS_REQUEST_COMBI{.count = 1, .tid = HEART, .use_gold = 1}); },
        [] { sendNetMsg(CS_EQUIP_STRENGTH{.pos = 1, .times = 1, .auto_buy = 1}); },
        [] { sendNetMsg(CS_CONSUME_STEP{.type = MOUNT, .auto_buy = 1}); },
        [] { sendNetMsg(CS_PET_XINFA_STONE_SHOP_BUY{.id = STONE_OFFER}); },
        [&] { sendNetMsg(CS_PET_MERGE{.main_id = mainId, .sub_id = subId, .look_id = mainId}); },
    };
    for (std::size_t request = 0; request < guarded.size(); ++request) {
        SCOPED_TRACE(fmt::format("request {}", request));
        guarded[request]();
        advanceUntil([this] { return isOpen<SafetyLockView>(); });
        close<SafetyLockView>();
        // The window shows the refusal, and one more second gives any change made in spite of it
        // time to reach the client's models.
        advance(1s);
        EXPECT_EQ(BagModel::get().getCntByItemTId(HEART), 0);
        EXPECT_EQ(BagModel::get().getCntByItemTId(HEART_PIECE), 10);
        EXPECT_EQ(BagModel::get().getStrengLevelByPos(1), 0);
        EXPECT_EQ(lucky(), luckyBefore);
        EXPECT_EQ(stones(), stonesBefore);
        EXPECT_EQ(PetModel::get().getPetCount(), 2);
        EXPECT_EQ(players.get(session(), UPDATE_GOLD), 1000);
        EXPECT_EQ(players.get(session(), UPDATE_BIND_GOLD), 100);
    }

    // With five stones in the bag the same request, auto_buy still 1, has nothing to buy. What the
    // lock guards is the purchase itself, not the flag that allows it.
    server.topic<dev::Bag>().give(session(), STONE, 5);
    advanceUntil([] { return BagModel::get().getCntByItemTId(STONE) == 5; });
    sendNetMsg(CS_EQUIP_STRENGTH{.pos = 1, .times = 1, .auto_buy = 1});
    advanceUntil([] { return BagModel::get().getCntByItemTId(STONE) < 5; });
    EXPECT_FALSE(isOpen<SafetyLockView>()) << "a strengthening that buys nothing is no purchase";

    sendNetMsg(CS_UNLOCK{PASSWORD});
    advanceUntil([] { return !lock().getSafetyLockState(); });
    // Two of the refused requests again, now with the lock open. They are awaited together: one
    // heart is made, and the mount's luck rises above its earlier value.
    sendNetMsg(CS_REQUEST_COMBI{.count = 1, .tid = HEART, .use_gold = 1});
    sendNetMsg(CS_CONSUME_STEP{.type = MOUNT, .auto_buy = 1});
    advanceUntil([&] { return BagModel::get().getCntByItemTId(HEART) == 1 && lucky() > luckyBefore; });
    EXPECT_FALSE(isOpen<SafetyLockView>());
}

// Each guess costs a try: after five wrong passwords in a row the lock takes no guess for a minute, neither the right
// password nor the answer, so that a six-digit password is not found by trying them all.
TEST_F(SafetyLockOverSockets, FiveWrongPasswordsInARowHoldOffEveryGuessForAMinute) {
    engage();
    for (int times = 0; times < 5; ++times) sendNetMsg(CS_UNLOCK{"246802"});
    advance(1s);
    // Both ways past the lock are tried within the minute, each with the right word, so a refusal
    // can come only from the hold.
    sendNetMsg(CS_UNLOCK{PASSWORD});
    sendNetMsg(CS_CLEAR_SAFE_PASSWORD{ANSWER});
    advanceUntil([this] { return showsText(lang(text::GemTooQuick)); });
    // The text may belong to the first of the two refusals, so the second gets time to arrive as
    // well.
    advance(1s);
    EXPECT_TRUE(lock().getSafetyLockState()) << "not even the right password is tried now";
    EXPECT_TRUE(lock().hasSafetyLockPwd()) << "nor the answer";
    // With the two single seconds before, at least 62 seconds have passed since the fifth wrong
    // guess, which is beyond the minute.
    advance(60s);
    sendNetMsg(CS_UNLOCK{PASSWORD});
    advanceUntil([] { return !lock().getSafetyLockState(); });
}

}  // namespace
