/*
 * Shows one auction kind as a page of lots with a count-down, a dividend line and a panel for the
 * empty case. AuctionView reads the model on each refresh; events redraw the part they concern,
 * while a timer redraws the count-down. A button press asks AuctionBids for an offer and shows a
 * confirmation, and the confirmed offer goes to the controller as a bid. The lot on screen changes
 * when the server's update comes back as an event.
 */
#include "zelgame/auction/view/AuctionMasterView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/ui/StateContainer.h"
#include "texts/auction.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/AuctionEvents.h"
#include "zelgame/auction/model/AuctionBids.h"
#include "zelgame/auction/model/AuctionCountdown.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/auction/view/AuctionLooks.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using Button = AuctionBids::Button;

// States of a cell's bid container: the holder gets the raise part, everyone else the bid part.
constexpr int HOLDER = 1;
constexpr int BIDDER = 0;
constexpr int LEADING = 0;
constexpr int OUTBID = 1;

AuctionModel& auctions() {
    return AuctionController::getModel();
}

struct EmptyCase {
    int textId = 0;
    bool showsGo = false;
};

// Picks the text for a page without lots. An open guild auction can be empty in two ways, told
// apart by the dividend pool: gold in it selects the all-sold text, an empty pool the guild-empty
// text with the go button.
EmptyCase emptyCaseOf(int kind) {
    const AuctionModel& model = auctions();
    if (kind == AuctionModel::guildType) {
        if (model.isAuctionBegin(kind)) {
            if (model.getTotalBounsGold() > 0) return {text::AuctionAllSold, false};
            return {text::AuctionGuildEmpty, true};
        }
        if (model.isAuciontWait(kind)) return {text::AuctionGuildEmpty, true};
        if (model.inAuctionPreparing(kind)) return {text::AuctionPreparing, true};
        return {text::AuctionGuildOver, false};
    }
    if (model.isAuctionBegin(kind)) return {text::AuctionAllSold, false};
    // Reached when the server auction is not open: until the guild auction has ended it is
    // announced as waiting, whatever its own state.
    if (!model.isAuctionEnd(AuctionModel::guildType)) return {text::AuctionServerWaits, false};
    return {text::AuctionAllSold, false};
}

}  // namespace

// ---- The frame

void AuctionMasterView::active(std::optional<int> kind) {
    FrameSmallTabView::active(kind);
    setTabsEnabled(false);
}

TabList AuctionMasterView::getTabList() {
    // Both tabs name the same page; the ids are the auction kinds, so they must match ShowType.
    return {{.id = AuctionModel::guildType, .pageName = "AuctionView", .tabName = lang(text::GuildAuctionTab)},
            {.id = AuctionModel::serverType, .pageName = "AuctionView", .tabName = lang(text::ServerAuctionTab)}};
}

std::string AuctionMasterView::getViewTitle() {
    return lang(text::AuctionTitle);
}

// ---- The page

void AuctionView::bindAllEvents() {
    bindEvent(_ui.wtList.pgvLots, zel::ItemAdd, &AuctionView::onLotAdd);
    bindEvent(_ui.btnHelp, [](const zel::TouchEvent& event) {
        TipController::get().showHelp(lang(text::AuctionHelp), event.sender->getDerivedPosition(),
                                      lang(text::HelpTitle));
    });
    bindEvent(_ui.btnRecord, [this] {
        // Records are appended and known log ids skipped, so without the clearing the newest lines
        // would land behind the old ones.
        auctions().clearLog();
        AuctionController::get().requsetRecord(_kind, 0);
    });
    bindEvent(_ui.wtBouns.btnDetail, [] { AuctionController::get().openBounsDetail(); });
    bindEvent(_ui.wtEmpty.btnGo, [] { AreaWarController::get().openEnter(); });
}

void AuctionView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::RefreshBouns>(&AuctionView::refreshBouns);
    addGlobalEventHandler<Event::RefreshAucItem>([this](const Event::RefreshAucItem& event) {
        if (event.aucType != _kind) return;
        const AuctionLots& lots = auctions().getAucGoodsInfo(_kind);
        // The event carries the lot's index, while cells go by position in the sorted list, so the
        // position is searched for. A position without a cell is passed over; onLotAdd fills it
        // from the model when it is added.
        for (int at = 0; at < static_cast<int>(lots.size()); ++at) {
            if (lots[static_cast<std::size_t>(at)].index != event.index) continue;
            if (const auto cell = _ui.wtList.pgvLots->getVisitItem(at))
                fillLot(cell, lots[static_cast<std::size_t>(at)]);
        }
    });
    // A removal shifts the lots behind it, so the list is rebuilt; removing the last lot brings up
    // the empty panel.
    addGlobalEventHandler<Event::DeleteAucItem>([this](const Event::DeleteAucItem& event) {
        if (event.aucType == _kind) refreshLots();
    });
    addGlobalEventHandler<Event::InitAuctionInfo>([this](const Event::InitAuctionInfo& event) {
        if (event.aucType == _kind) refreshAll();
    });
}

void AuctionView::active(int kind) {
    _kind = kind;
    _isOpen = true;
    refreshAll();
    _timer = setTimer(1, [this] { refreshState(); });
}

void AuctionView::deactive() {
    killTimer(_timer);
    _ui.wtList.pgvLots->reset(0);
}

void AuctionView::refreshAll() {
    refreshLots();
    refreshState();
    refreshBouns();
    _ui.wtBouns->setVisible(_kind == AuctionModel::guildType);
}

void AuctionView::refreshLots() {
    const AuctionLots& lots = auctions().getAucGoodsInfo(_kind);
    _ui.wtList->setVisible(!lots.empty());
    _ui.wtEmpty->setVisible(lots.empty());
    if (lots.empty()) return showEmptyPanel();
    _ui.wtList.pgvLots->reset(static_cast<int>(lots.size()));
}

void AuctionView::showEmptyPanel() {
    const EmptyCase shown = emptyCaseOf(_kind);
    _ui.wtEmpty.labEmpty->setText(lang(shown.textId));
    _ui.wtEmpty.btnGo->setVisible(shown.showsGo && _kind == AuctionModel::guildType);
}

void AuctionView::refreshState() {
    const AuctionModel& model = auctions();
    const bool isOpenState = model.isAuctionBegin(_kind);
    const bool isWaiting = model.isAuciontWait(_kind);
    _ui.labTitle->setVisible(isOpenState || isWaiting);
    _ui.wtTime->setVisible(isOpenState || isWaiting);
    if (isOpenState || isWaiting)
        _ui.labTitle->setText(lang(isOpenState ? text::AuctionEndsIn : text::AuctionStartsIn));
    // Negative once the end time has passed. While it still lies ahead the method returns below,
    // so the window is not closed before then, even with both kinds ended.
    const std::int64_t left = model.getStateEndTime(_kind) - GameData::get().getServerTime();
    if (left >= 0) {
        const auto shown = AuctionCountdown::split(left);
        _ui.wtTime.labNum1->setText(fmt::format("{:02}", shown.first));
        _ui.wtTime.labNum2->setText(fmt::format("{:02}", shown.second));
        _ui.wtTime.labUnit1->setText(lang(shown.inHours ? text::UnitHours : text::UnitMinutes));
        _ui.wtTime.labUnit2->setText(lang(shown.inHours ? text::UnitMinutes : text::UnitSeconds));
        return;
    }
    _ui.wtTime->setVisible(false);
    if (!model.isAuctionEnd(_kind)) return;
    _ui.labTitle->setVisible(true);
    _ui.labTitle->setText(lang(text::AuctionEndsIn) + lang(text::Ended));
    // The mark is dropped before closing, so a further refresh does not close the window again. A
    // single ended kind keeps it open.
    if (_isOpen && model.areBothEnded()) {
        _isOpen = false;
        killTimer(_timer);
        game().ui().close<AuctionMasterView>();
    }
}

void AuctionView::refreshBouns() {
    _ui.wtBouns.labBouns->setText(std::to_string(auctions().getBounsGold()));
}

void AuctionView::onLotAdd(const zel::ItemEvent& event) {
    const AuctionLots& lots = auctions().getAucGoodsInfo(_kind);
    if (event.index >= static_cast<int>(lots.size())) return;
    fillLot(event.item, lots[static_cast<std::size_t>(event.index)]);
    // Every second row shows the background. It depends on the position, so it is set here and not
    // in fillLot, which also serves updates of a single lot.
    layout::AreaWarAuction::WtList::WtLot{event.item}.imgBg->setVisible(event.index % 2 == 1);
}

void AuctionView::fillLot(Ptr<zel::Widget> widget, const auctionVo& lot) {
    const layout::AreaWarAuction::WtList::WtLot cell{widget};
    const bool holds = lot.isHighestBid();
    // The mark needs a bid on the lot and a player who leads it or has taken part; otherwise it
    // stays hidden.
    cell.imgStatus->setVisible(lot.hasBid() && (holds || lot.isParted()));
    if (lot.hasBid()) cell.imgStatus->setState(holds ? LEADING : OUTBID);
    cell.labName->setText(AuctionLooks::lotName(lot.tid, lot.num));
    PropItem::createItem(cell.wtTool,
                         PropsController::createPropsVo({.itemTid = lot.tid, .cnt = lot.num, .isBind = lot.isBind}));
    cell.labCurPrice->setText(std::to_string(lot.hasBid() ? lot.curPrice : lot.minPrice));
    cell.scBid->setState(holds ? HOLDER : BIDDER);
    cell.scBid.wtRaise.labRaisePrice->setText(fmt::format("+{}", AuctionBids::raiseStep(lot)));
    cell.scBid.wtBid.labBidPrice->setText(std::to_string(AuctionBids::nextBid(lot)));
    cell.labBuyPrice->setText(std::to_string(lot.maxPrice));
    const bool canBid = auctions().isAuctionBegin(_kind);
    for (const Ptr<zel::Widget> button : {Ptr<zel::Widget>(cell.scBid.wtBid.btnBid),
                                          Ptr<zel::Widget>(cell.scBid.wtRaise.btnRaise), Ptr<zel::Widget>(cell.btnBuy)})
        button->setGrayEnabled(!canBid);
    // The handlers keep the lot's index, not its cell position, so they still mean the same lot
    // after the list has shifted.
    bindEvent(cell.scBid.wtBid.btnBid,
              [this, index = lot.index] { onLotButton(index, static_cast<int>(Button::Bid)); });
    bindEvent(cell.scBid.wtRaise.btnRaise,
              [this, index = lot.index] { onLotButton(index, static_cast<int>(Button::Raise)); });
    bindEvent(cell.btnBuy, [this, index = lot.index] { onLotButton(index, static_cast<int>(Button::Buy)); });
}

// Decides by the data at the moment of the press, not by what the cell showed: state and lot are
// read again, and a lot removed meanwhile ends the press without a message.
void AuctionView::onLotButton(int index, int button) {
    const AuctionModel& model = auctions();
    if (!model.isAuctionBegin(_kind)) {
        if (model.isAuciontWait(_kind)) TipController::get().showMsgOnNode(lang(text::AuctionNotYet));
        return;
    }
    const auto lot = model.getGoodsInfoByIndex(_kind, index);
    if (!lot) return;
    const auto offer =
        AuctionBids::offerFor(static_cast<Button>(button), *lot, MainPlayData::get().getGold(), lot->isHighestBid());
    TipController& tips = TipController::get();
    if (offer.isRecharge) {
        tips.showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                         {whileOpen(), [] { ChargeController::get().openEnter(); }});
        return;
    }
    // The texts take their amounts first and the lot's name last; a top-up passes the current bid,
    // the amount to pay and the name.
    std::vector<std::string> arguments;
    for (const std::int64_t amount : offer.amounts) arguments.push_back(std::to_string(amount));
    arguments.push_back(AuctionLooks::lotName(lot->tid, lot->num));
    tips.showConfirm(lang(text::PromptTitle), langTab(offer.textId, arguments),
                     {whileOpen(), [kind = _kind, index, offer] {
                          // Kind, index and offer are copies, so the bid sent is the one the
                          // player confirmed, even if the lot has changed since. The controller
                          // drops it while an earlier bid on the lot is still waiting.
                          AuctionController::get().requsetAucBid(kind, index, offer.buyType, offer.price);
                      }});
}
