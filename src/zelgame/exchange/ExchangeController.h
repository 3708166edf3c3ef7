// The controller of the material exchange: its counts from the server, its red dot for the welfare button, and the
// relay of the smithy's compose, make and make-log answers, which arrive by the exchange's protocol.
#pragma once

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class ExchangeModel;
struct SC_EXCHANGE_INFO;
struct SC_REQUEST_EXCHANGE;
struct SC_REQUEST_COMBI;
struct SC_REQUEST_DAZAO;
struct SC_REPONSE_DAZAO_LOG;

namespace Event {
struct NewFuncOpen;
}

class ExchangeController : public Controller<ExchangeController, ExchangeModel> {
public:
    void init() override;
    void backLogin() override;
    /// While the exchange is locked the player is told so.
    void openEnter() override;

    void csExchangeInfo();
    void onSCExchangeInfo(const SC_EXCHANGE_INFO& packet);
    void csRequestExchange(int id, int count);
    void onSCRequestExchange(const SC_REQUEST_EXCHANGE& packet);
    void onNewFuncOpen(const Event::NewFuncOpen& event);
    void onFuncOpenOpenedListInit();
    void onAssetChangedRefreshRed();
    void onBagRefreshToRefreshRed();

    void onSCRequestCombi(const SC_REQUEST_COMBI& packet);
    void onSCRequestDazao(const SC_REQUEST_DAZAO& packet);
    void onSCReponseDazaoLog(const SC_REPONSE_DAZAO_LOG& packet);

private:
    void addAllGlobalEventHandler() override;

    /// One exchange of an entry in flight, so that a second tap before the answer spends nothing.
    RequestLatches _exchanging;
};
