/*
 * Plays a purchase through the desktop payment: tapping goods requests an order over HTTP, the
 * answer opens a confirmation dialog, and confirming posts a notice to the address the order
 * carried. The HTTP replies are canned, so they must be served before the tap. The controller
 * counts as paying from the tap until the purchase is paid, cancelled or refused, and tests check
 * that this state is released. The last test covers switching accounts instead.
 */
#include "core/sdk/DesktopPay.h"
#include "core/sdk/Sdk.h"
#include "platform/net/Md5.h"
#include "protocol/ChargeProtocol.h"
#include "support/InGame.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/charge/model/ChargeModel.h"
#include "zelgame/charge/view/ChargeView.h"
#include "zelgame/login/view/UserInfoView.h"
#include "zelgame/setting/view/SettingView.h"

// The desktop's stand-in platform, chosen by its setting.
class DesktopPay : public InGame {
protected:
    // Set in the constructor because the test framework runs it before SetUp, so the choice
    // already stands when InGame::SetUp runs.
    DesktopPay() { config.DesktopPay = true; }

    void SetUp() override {
        InGame::SetUp();
        Sdk::get().Info.setSdkUid("payer");
        receive(SC_PAY_GOODS_LIST{{{.item_id = "pay6", .item_name = "60元宝", .amount = "600", .gold = 60}}});
    }

    // The address is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    void orderAnswers(const std::string& notifyUrl) {
        http.serve("/Pay/order/", R"({"status": 1, "data": {"order_id": "o-1", "url": ")" + notifyUrl + R"("}})");
        http.serve("/Pay/notify/", R"({"status": 1, "data": {}})");
    }

    void tapTheGoods() {
        ChargeController::get().openEnter();
        step();
        click("gdGoods/0/cell1");
        // The dialog opens only once the order has been answered, so callers may click its buttons
        // straight after this returns.
        advanceUntil([] { return game().ui().isOpened("TipDialogView"); });
    }

    std::string ownNotifyUrl() const { return config.SdkWebUrl + "/Pay/notify/g/5"; }
};

TEST_F(DesktopPay, PayingPostsTheNoticeAndFreesTheNextOrder) {
    orderAnswers(ownNotifyUrl());
    tapTheGoods();
    inspect("TipDialogView", "pay_sheet");
    // A second tap while the payment is open sends no second order.
    ChargeController::get().payForGoods(ChargeController::getModel().getGoodsShowList().front());
    advance(1s);
    EXPECT_EQ(http.count("/Pay/order/"), 1);
    click("btn_sure");
    advance(1s);
    EXPECT_EQ(http.count("/Pay/notify/"), 1);
    EXPECT_TRUE(showsText(DesktopPayBridge::PAID));
    EXPECT_FALSE(ChargeController::get().isPaying());
    // Resending works after the payment has closed and posts the notice again, without a new
    // order.
    DesktopPayBridge::get().resendNotice();
    advance(1s);
    EXPECT_EQ(http.count("/Pay/notify/"), 2);
}

TEST_F(DesktopPay, CancellingTellsAndPostsNothing) {
    orderAnswers(ownNotifyUrl());
    tapTheGoods();
    click("btn_cancel");
    advance(1s);
    EXPECT_EQ(http.count("/Pay/notify/"), 0);
    EXPECT_TRUE(showsText(DesktopPayBridge::CANCELLED));
    EXPECT_FALSE(ChargeController::get().isPaying());
}

TEST_F(DesktopPay, ANoticeGoesOnlyToTheBuildsOwnAddress) {
    orderAnswers("http://elsewhere.example/Pay/notify");
    tapTheGoods();
    // The order succeeded and its dialog opened as usual; only the posting is held back, because
    // the address is not under the build's own.
    click("btn_sure");
    advance(1s);
    EXPECT_EQ(http.count("elsewhere"), 0);
    takeWarnings();
}

TEST_F(DesktopPay, AFailedOrderFreesTheTap) {
    // The tap is written out here because tapTheGoods waits for a dialog that a refused order does
    // not open.
    http.serve("/Pay/order/", R"({"status": 0, "errorcode": "7"})");
    ChargeController::get().openEnter();
    step();
    click("gdGoods/0/cell1");
    advance(1s);
    EXPECT_FALSE(ChargeController::get().isPaying());
    takeErrors();
}

TEST_F(DesktopPay, TheAccountButtonSwitchesToTheAccountTypedInTheAccountDialog) {
    open<SettingView>();
    click("btnChange");
    step();
    ASSERT_TRUE(isOpen<UserInfoView>()) << "the platform asks for the account";
    type("account", "second");
    click("btn_sure");
    advance(1s);
    EXPECT_EQ(Sdk::get().Info.getUserId(), "second");
    // The login token is the MD5 of the account name followed by the web key.
    EXPECT_EQ(Sdk::get().Info.getLoginToken(), ZV::MD5("second" + config.WEB_KEY));
    EXPECT_TRUE(game().ui().isOpened("LoginView")) << "a switch returns to the login";
    EXPECT_FALSE(isOpen<UserInfoView>()) << "whose own login finds the account just typed";
}
