// Recharging: the goods that real money buys, the credit of each paid order with its VIP experience and day's pay,
// and the gifts of the first recharge and of each day's.
#pragma once

#include <vector>

#include "devserver/server/Server.h"
#include "devserver/web/PayDesk.h"
#include "protocol/ChargeProtocol.h"
#include "protocol/FirstPayProtocol.h"
#include "protocol/PlayerProtocol.h"

namespace dev {

class Recharge : public Topic {
public:
    explicit Recharge(Server& server);

    void onEntry(Session& session) override;
    /// What a credit during the gap changed; the balances come with the player's.
    void onResume(Session& session) override { onEntry(session); }
    void update(double dt) override;

    /// A paid order's credit, as the notice has it.
    void credit(const PayDesk::Order& order);
    /// The VIP level and experience of a character, and the VIP awards it has collected.
    SC_VIP_INFO vipInfoOf(Character& character);
    /// The one VIP level of a character: that of the VIP experience credited to it.
    int vipLevel(Character& character) const;
    /// For a developer: the experience that the level takes, told to the player.
    void setVipLevel(Session& session, int level);

    /// Pays the goods as the platform would: an order placed and its payment noticed.
    void payAsThePlatform(Session& session, const std::string& goodsId);

    /// A paid order was credited, for the goods it bought; heard by the pay rebates and the fund.
    Signal<Character&, Ptr<Session>, const PayGoodsRecord&> credited;

private:
    void onGoodsList(Session& session, const CS_PAY_GOODS_LIST&);
    void onFirstPay(Session& session, const CS_FIRST_PAY&);
    void onDayFirstPay(Session& session, const CS_DAY_FIRST_PAY&);
    void onNewDay(std::int64_t day);
    void addGmCommands();

    Ptr<const PayGoodsRecord> findGoods(const std::string& goodsId) const;
    SC_HAS_PAID_GOODS& paidOf(Character& character);
    SC_FIRST_PAY_INFO& firstPayOf(Character& character);
    void addVipExp(Character& character, Ptr<Session> session, std::int64_t exp);
    /// Starts a new day's pay and gifts; true when a day has begun since the last.
    bool catchUp(Character& character);

    std::vector<PayGoodsRecord> _goods;
};

}  // namespace dev
