// The safety lock against the development server: the password, its question and the guarded kinds are kept with
// the character, a wrong password unlocks nothing, and a guarded request waits for the unlock.
#include "live/support/Playing.h"
#include "protocol/MarketProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/ShopProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"
#include "zelgame/setting/view/SafetyLockView.h"

namespace {

using namespace std::chrono_literals;

constexpr auto PASSWORD = "135790";
constexpr int QUESTION = 2;
constexpr auto ANSWER = "阿青";
constexpr int MOUNT_PILL = 2010001;
constexpr int MOUNT_PILL_GOODS = 1004;  // the first stage of the pill's chain, for gold

class SafetyLockPlay : public AgainstServer {
protected:
    static const SafetyLockState& lock() { return SettingController::getModel(); }
    static ItemId pillId() {
        const auto pills = BagModel::get().getAllItemByTid(MOUNT_PILL);
        return pills.empty() ? ItemId{} : pills.begin()->first;
    }
    void engage() {
        sendNetMsg(CS_SET_SAFE_PASSWORD{.password = PASSWORD, .question_id = QUESTION, .answer = ANSWER});
        for (const int kind : {SettingDefine::DropProp, SettingDefine::ShopBuy, SettingDefine::Market})
            sendNetMsg(CS_MODIFY_SAFE_FUNC{{.id = kind, .status = SafetyLockState::ON}});
        sendNetMsg(CS_LOCK{});
        advanceUntil([] { return lock().getSafetyLockState() && lock().isGuarded(SettingDefine::DropProp); });
    }
};

TEST_F(SafetyLockPlay, AWrongPasswordUnlocksNothingAndTheLockOutlivesALogin) {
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

    returnToLogin();
    logIn("first");
    EXPECT_TRUE(lock().hasSafetyLockPwd());
    EXPECT_TRUE(lock().getSafetyLockState());
    EXPECT_TRUE(lock().isGuarded(SettingDefine::DropProp));
    sendNetMsg(CS_UNLOCK{PASSWORD});
    advanceUntil([] { return !lock().getSafetyLockState(); });
}

TEST_F(SafetyLockPlay, AGuardedDestroyWaitsForTheUnlockAndTheAnswerClearsThePassword) {
    constexpr int SWORD = 26010004;
    gm(fmt::format("item {} 3", MOUNT_PILL));
    gm(fmt::format("item {} 1", SWORD));
    gm("gold 1000");
    advanceUntil([] { return pillId() != ItemId{} && BagModel::get().getItemByTid(SWORD); });
    engage();
    sendNetMsg(CS_BAG_DESTORY{.bag_kind = BagDefine::BagType::BAG, .id = pillId()});
    advanceUntil([this] { return isOpen<SafetyLockView>(); });
    EXPECT_EQ(BagModel::get().getCntByItemTId(MOUNT_PILL), 3) << "the server kept the pills";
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
    advance(1s);
    EXPECT_EQ(BagModel::get().getCntByItemTId(MOUNT_PILL), pills) << "nothing is bought or listed";
    close<SafetyLockView>();

    sendNetMsg(CS_SET_SAFE_PASSWORD{.password = "111111", .question_id = QUESTION, .answer = ANSWER});
    sendNetMsg(CS_CLEAR_SAFE_PASSWORD{"阿红"});
    advance(1s);
    EXPECT_TRUE(lock().hasSafetyLockPwd()) << "a second password and a wrong answer change nothing";
    sendNetMsg(CS_UNLOCK{PASSWORD});
    advanceUntil([] { return !lock().getSafetyLockState(); });
    sendNetMsg(CS_BAG_DESTORY{.bag_kind = BagDefine::BagType::BAG, .id = pillId()});
    advanceUntil([] { return BagModel::get().getCntByItemTId(MOUNT_PILL) == 0; });

    sendNetMsg(CS_CLEAR_SAFE_PASSWORD{ANSWER});
    advanceUntil([] { return !lock().hasSafetyLockPwd(); });
    sendNetMsg(CS_LOCK{});
    advance(1s);
    EXPECT_FALSE(lock().getSafetyLockState()) << "no lock without a password";
}

}  // namespace
