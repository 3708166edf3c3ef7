// The controller of the market between players: its entry, the requests of its windows, and the server's answers.
#pragma once

#include <cstdint>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class MarketModel;
struct SC_SALE_ADDNEW;
struct SC_SALE_ITEMLIST;
struct SC_SALE_ITEM_MIN_PRICE;
struct SC_SALE_MYOWN;
struct SC_SALE_OP_SUCC;
struct SC_SALE_RECORD;
struct SC_SALE_UPDATE_RECORD;

class MarketController : public Controller<MarketController, MarketModel> {
public:
    bool isOpen() const;
    void openEnter() override;
    void closeEnter();
    MarketController();
    void backLogin() override;

    /// The market, searching for the listings of an item.
    void tryToOpenMarketBySearch(int itemTid);

    // Requests. Those that move items or money wait for their answer before another goes out.
    void csOpenMarket();
    /// `optionKind` 0 none, 1 colour, 2 level.
    void csSaleSearchTag(int searchType, int optionKind, int optionValue);
    /// `page` counts from 1.
    void csSalePage(int page);
    void csSaleSearchItem(const std::vector<int>& itemTids);
    void csSaleSearchOneItem(int itemTid);
    void csSaleOrder(int order);
    void csSaleChat(std::int64_t index);
    void csSaleMyList();
    void csSaleRecord();
    void csSaleItemMinPrice(int itemTid);
    void csSaleMyItem(std::int64_t bagItemId, int count, std::int64_t total);
    void csSaleBuy(std::int64_t index);
    void csSaleCancel(std::int64_t index);
    void csSaleMyItemAgain(std::int64_t index);
    bool isListingPending() const { return _listLatch.isHeld(LISTING); }

    void onSCSaleItemlist(const SC_SALE_ITEMLIST& packet);
    void onSCSaleMyown(const SC_SALE_MYOWN& packet);
    void onSCSaleAddnew(const SC_SALE_ADDNEW& packet);
    void onSCSaleOpSucc(const SC_SALE_OP_SUCC& packet);
    void onSCSaleRecord(const SC_SALE_RECORD& packet);
    void onSCSaleUpdateRecord(const SC_SALE_UPDATE_RECORD& packet);
    void onSCSaleItemMinPrice(const SC_SALE_ITEM_MIN_PRICE& packet);

private:
    static constexpr std::int64_t LISTING = 0;

    void addAllGlobalEventHandler() override;

    RequestLatches _buyLatches;
    RequestLatches _ownLatches;
    RequestLatches _listLatch;
};
