// The market's goods with a large market behind them, through the real path: the client and the development server
// in one process, pages asked for while scrolling and a query changed with its rows all loaded. Only the client's
// own processor time is counted, without rasterising.
#include "Bench.h"
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "devserver/topics/market/Market.h"
#include "live/support/Playing.h"
#include "platform/base/Guard.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/view/MarketView.h"

namespace {

using namespace std::chrono_literals;
using namespace MarketDefine;

constexpr int LISTINGS = 20'000;
constexpr int MATCHING_MANY = 10'000;
constexpr int MATCHING_FEW = 100;
constexpr int WEAPON = 101;
constexpr int PURPLE = 3;
constexpr int MATCHING_TID = 26010004;  // a purple weapon
constexpr int OTHER_TID = 2030001;      // a material
constexpr int MOST_FRAMES_A_PAGE = 64;

class BenchMarket : public AgainstServer {
public:
    explicit BenchMarket(int matching) : _matching(matching) {
        AgainstServer::SetUp();
        gm("level 60");
        seed();
        MarketController::get().openEnter();
        advance(0.5s);
        query(PriceASC);
    }

    /// From the top of the query to its end, the pages loading on the way: the median page, since other programs
    /// disturb single pages. A short query is scrolled again, each time in the other order, for as many pages.
    double clientMsPerListingScrolled() {
        std::vector<double> pages;
        for (int round = 0; static_cast<int>(pages.size()) < MATCHING_MANY / PageItemNum; ++round) {
            if (round > 0) requery(round % 2 == 1 ? PriceDESC : PriceASC);
            const std::vector<double> more = scrollToEnd();
            ensure(static_cast<int>(market().getCurTypeGoodDatas().size()) == _matching, "the scroll missed listings");
            pages.insert(pages.end(), more.begin(), more.end());
        }
        return bench::medianOf(pages) / PageItemNum;
    }

    /// From a sort change, made with the previous query's rows all loaded, until its first page is drawn.
    double clientMsToFirstPage() {
        scrollToEnd();
        return clientMillisecondsOf([this] {
            market().switchOrderType(PriceDESC);
            stepUntil([] { return !market().getCurTypeGoodDatas().empty(); });
            game().director().buildFrame();
        });
    }

private:
    static MarketModel& market() { return MarketController::getModel(); }

    void seed() {
        dev::MarketStore& store = server.topic<dev::Market>().store();
        for (int at = 0; at < LISTINGS; ++at) {
            const bool matches = at < _matching;
            const int tid = matches ? MATCHING_TID : OTHER_TID;
            store.add({.record = {.item_tid = std::to_string(tid),
                                  .item_num = 1 + at % 7,
                                  .total_money = 10 + (at * 7919) % 90'000,
                                  .seller_id = "m1",
                                  .deadline = server.wholeNow() + GoodOnSaleTime},
                       .tid = tid});
        }
    }

    void requery(int order) {
        market().switchOrderType(order);
        stepUntil([] { return !market().getCurTypeGoodDatas().empty(); });
    }

    void query(int order) {
        market().switchSubTab(WEAPON);
        advance(0.2s);
        market().switchOption(ColorType, PURPLE);
        advance(0.2s);
        market().switchOrderType(order);
        advance(0.2s);
        ensure(!market().getCurTypeGoodDatas().empty(), "the query found nothing");
    }

    /// The client's time of each page.
    std::vector<double> scrollToEnd() {
        const auto list = game().ui().findView<MarketView>()->getRootWidget()->getChild<zel::PagedGridView>("pgvGoods");
        std::vector<double> pages;
        while (static_cast<int>(market().getCurTypeGoodDatas().size()) < _matching) {
            const std::size_t loaded = market().getCurTypeGoodDatas().size();
            pages.push_back(clientMillisecondsOf([&] {
                list->jumpToBottom();
                step();
                // What the window does on the list's scrolling.
                market().tryToReqDataWhenScrolling(list->getBeginIndex(), list->getEndIndex());
                stepUntil([loaded] { return market().getCurTypeGoodDatas().size() > loaded; });
            }));
        }
        return pages;
    }

    void stepUntil(const std::function<bool()>& isDone) {
        for (int frame = 0; frame < MOST_FRAMES_A_PAGE && !isDone(); ++frame) step();
        ensure(isDone(), "the market did not answer");
    }

    /// The thread's time, less what the server spent of it.
    double clientMillisecondsOf(const bench::Work& work) {
        const double server = serverMilliseconds();
        const double total = bench::threadMillisecondsOf(work);
        return total - (serverMilliseconds() - server);
    }

    void TestBody() override {}

    int _matching;
};

}  // namespace

// One client runs at a time. The first client of the process pays for what every later one finds ready (pictures,
// fonts, caches), so a short round goes first and is not counted.
BENCH_FIGURE(market_scroll_growth, bench::atMost(1.5)) {
    BenchMarket(MATCHING_FEW).clientMsPerListingScrolled();
    const double many = BenchMarket(MATCHING_MANY).clientMsPerListingScrolled();
    const double few = BenchMarket(MATCHING_FEW).clientMsPerListingScrolled();
    return many / few;
}

BENCH_FIGURE(market_query_growth, bench::atMost(1.3)) {
    BenchMarket(MATCHING_FEW).clientMsToFirstPage();
    const double many = BenchMarket(MATCHING_MANY).clientMsToFirstPage();
    const double few = BenchMarket(MATCHING_FEW).clientMsToFirstPage();
    return many / few;
}
