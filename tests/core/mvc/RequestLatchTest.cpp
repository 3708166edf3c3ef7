/*
 * Takes request latches in two controllers, sends an answer, a refusal, a resume or a return to
 * login, and checks which latches are free afterwards. One controller registers the requests and
 * logs what it hears, while the other guards a latch and waits for a lock on the same ids. Both
 * write to one journal, so the text taken from it shows the order in which callbacks and handlers
 * ran. The latches have to be taken before an event, since one that is already free reports
 * nothing.
 */
#include "core/mvc/ModuleManager.h"
#include "core/mvc/RequestLatch.h"
#include "core/net/Network.h"
#include "protocol/SysProtocol.h"
#include "support/GameTest.h"
#include "support/Journal.h"

namespace {

/// Registers two requests and the answer to the first; holds a latch for each and one a stall.
struct StallController : Controller<StallController> {
    StallController() {
        guardRequests(buying, {CS_GM_COMMAND::ID});
        guardRequests(listing, {CS_GM_LIST::ID});
        guardRequests(stalls, {CS_GM_COMMAND::ID});
    }
    void onSCGmCommand(const SC_GM_COMMAND&) { buying.release(); }
    // The state of buying is read as the refusal arrives, so "buying free" shows that the latch
    // was freed before this call. args.at(0) throws on an empty list; the one refusal sent below
    // without arguments is for a request that does not reach this handler.
    void onSCError(int packetId, const std::vector<std::string>& args) override {
        journal::write(fmt::format("refused {} {} buying {}", packetId, args.at(0), buying.isHeld() ? "held" : "free"));
    }
    void reconnect() override { journal::write(buying.isHeld() ? "resumed held" : "resumed free"); }

    RequestLatch buying;
    RequestLatch listing;
    RequestLatches stalls;
};

struct StallProtocol {
    template <class... Objects>
    static std::vector<ZV::PacketBinding> bind(Objects&... objects) {
        // The trailing return type takes this lambda out of consideration for an object without
        // onSCGmCommand, so the lack of a handler can be detected instead of breaking the build
        // inside the body.
        const auto answer = [](auto& to, const auto& packet) -> decltype(to.onSCGmCommand(packet)) {
            to.onSCGmCommand(packet);
        };
        return {{CS_GM_COMMAND::ID, CS_GM_COMMAND::NAME},
                {CS_GM_LIST::ID, CS_GM_LIST::NAME},
                ZV::bindHandler<SC_GM_COMMAND>("onSCGmCommand", answer, objects...)};
    }
};

/// Guards a latch of its model on a request that the stall registers, and tells its window when the frame frees it;
/// its window's own lock waits on the other request.
struct BankModel : BaseModel {
    RequestLatch listingFee;
};

struct BankController : Controller<BankController, BankModel> {
    BankController() {
        guardRequests(getModel().listingFee, {CS_GM_LIST::ID}, {this, [] { journal::write("fee freed"); }});
        // No latch of this controller is tied to CS_GM_COMMAND; the callback hangs on the request
        // id alone.
        whenRequestsFreed({CS_GM_COMMAND::ID}, {this, [] { journal::write("lock freed"); }});
    }
};

constexpr ModuleListing LATCH_MODULES[] = {
    {"Stall", [](ModuleRow& row) { row.controller<StallController>().protocol<StallProtocol>(); }},
    {"Bank", [](ModuleRow& row) { row.controller<BankController>(); }},
};

class Latches : public GameTest {
protected:
    void SetUp() override {
        modules = LATCH_MODULES;
        boot();
    }

    static StallController& stall() { return StallController::get(); }
    static RequestLatch& fee() { return BankController::getModel().listingFee; }
    // Each take() must report success, so all five holds are in place before an event is sent.
    static void takeAll() {
        EXPECT_TRUE(stall().buying.take());
        EXPECT_TRUE(stall().listing.take());
        EXPECT_TRUE(stall().stalls.take(1));
        EXPECT_TRUE(stall().stalls.take(2));
        EXPECT_TRUE(fee().take());
    }
};

}  // namespace

TEST_F(Latches, TheAnswerFreesItsLatchInItsHandler) {
    takeAll();
    receive(SC_GM_COMMAND{});
    // Only buying is free, because the handler releases it by hand; stalls guards the same request
    // and stays held.
    EXPECT_FALSE(stall().buying.isHeld());
    EXPECT_TRUE(stall().listing.isHeld());
    EXPECT_TRUE(stall().stalls.isHeld(1)) << "a latch a key is freed by its own answer's key";
}

TEST_F(Latches, ARefusalFreesEveryLatchOfThatRequestBeforeItsOwnerHearsOfItAndNoOther) {
    takeAll();
    game().refuseRequest(CS_GM_COMMAND::ID, {"why"});
    EXPECT_EQ(journal::take(), fmt::format("lock freed refused {} why buying free ", CS_GM_COMMAND::ID));
    // A refusal names the request but no key, so the holds for 1 and 2 both go.
    EXPECT_FALSE(stall().stalls.isHeld(1));
    EXPECT_FALSE(stall().stalls.isHeld(2));
    EXPECT_TRUE(stall().listing.isHeld()) << "another request's latch";
    EXPECT_TRUE(fee().isHeld());

    game().refuseRequest(CS_GM_LIST::ID, {"full"});
    EXPECT_EQ(journal::take(), fmt::format("fee freed refused {} full buying free ", CS_GM_LIST::ID))
        << "a latch of another controller on the same request is freed too, and says so";
    EXPECT_FALSE(stall().listing.isHeld());
    EXPECT_FALSE(fee().isHeld());

    game().refuseRequest(CS_GM_LIST::ID, {"again"});
    EXPECT_EQ(journal::take(), fmt::format("refused {} again buying free ", CS_GM_LIST::ID))
        << "a latch already free says nothing";
    game().refuseRequest(CS_SYS_PING2::ID, {});
    EXPECT_EQ(journal::take(), "") << "a request that no controller registered reaches none";
}

TEST_F(Latches, AResumeAndAReturnToLoginFreeEveryLatchBeforeTheControllersHearOfIt) {
    // A reconnect is passed on to the controllers, where the stall writes "resumed free "; a
    // return to login adds no text, so just the two freeing callbacks are expected.
    const std::pair<const char*, void (GameMode::*)()> broadcasts[] = {{"resumed free ", &GameMode::reconnect},
                                                                       {"", &GameMode::doBackLogin}};
    for (const auto& [heard, broadcast] : broadcasts) {
        takeAll();
        (game().*broadcast)();
        EXPECT_EQ(journal::take(), std::string("fee freed lock freed ") + heard);
        EXPECT_FALSE(stall().buying.isHeld());
        EXPECT_FALSE(stall().listing.isHeld());
        EXPECT_FALSE(stall().stalls.isHeld(1));
        EXPECT_FALSE(stall().stalls.isHeld(2));
        EXPECT_FALSE(fee().isHeld());
    }
}
