// The companion awakening shop: a stock of six to nine goods drawn for each character, its daily free refreshes,
// and refreshes for a token or gold.
#pragma once

#include "devserver/server/Server.h"
#include "devserver/topics/session/Purse.h"
#include "protocol/PetProtocol.h"

namespace dev {

class AwakenShop : public Topic {
public:
    static constexpr int REFRESH_TOKEN = 2380001;

    explicit AwakenShop(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

private:
    void onRefresh(Session& session, const CS_AWAKEN_SHOP_REFRESH&);
    void onBuy(Session& session, const CS_AWAKEN_SHOP_BUY& request);
    std::vector<Purse::Price> pricesOf(Session& session, const AwakenGoodsRecord& goods);
    void onNewDay(std::int64_t day);

    SC_AWAKEN_SHOP_PANEL& stockOf(Character& character);
    void draw(SC_AWAKEN_SHOP_PANEL& stock);
    void catchUp(Character& character);
};

}  // namespace dev
