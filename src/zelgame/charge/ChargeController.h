// The controller of recharging: the goods that real money buys, the pay order that the platform takes, and the
// bulletin after a server merge.
#pragma once

#include <cstdint>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class ChargeModel;
struct PayGoodsRecord;
struct SC_CLEAR_PAY_GOODS_LIST;
struct SC_HAS_PAID_GOODS;
struct SC_MERGE_BULLETIN;
struct SC_PAY_GOODS_LIST;
struct SC_UPDATE_BULLETIN;

class ChargeController : public Controller<ChargeController, ChargeModel> {
public:
    void init() override;
    void gameStartCallback() override;
    void backLogin() override;

    void openEnter() override;
    void csPayGoodsList();
    /// Starts the order of the goods that best covers the gold still missing.
    void fastCharge(std::int64_t missingGold);
    /// The player's tap on a goods: one order at a time, until the platform answers its payment.
    void payForGoods(const PayGoodsRecord& goods);
    bool isPaying() const { return _payLatch.isHeld(); }
    std::pair<std::string, std::string> getMergeBulletinMsg() const;
    bool checkMergeBulletin() const;

    void onSCPayGoodsList(const SC_PAY_GOODS_LIST& packet);
    void onSCClearPayGoodsList(const SC_CLEAR_PAY_GOODS_LIST&);
    void onSCHasPaidGoods(const SC_HAS_PAID_GOODS& packet);
    void onSCMergeBulletin(const SC_MERGE_BULLETIN& packet);
    void onSCUpdateBulletin(const SC_UPDATE_BULLETIN& packet);

private:
    void addAllGlobalEventHandler() override;
    void startOrder(const PayGoodsRecord& goods);

    RequestLatch _payLatch;
};
