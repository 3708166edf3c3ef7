/*
 * Boots a game with three sample modules and follows packets, broadcasts and game starts through
 * them. The controller, topic and sub-controller of the farm module share one model, so a change
 * made by one is seen through the others. Hooks write words into a journal, and taking it empties
 * it for the next check. The other two modules fail on purpose, one at start-up and one in later
 * hooks, to show that the rest carry on.
 */
#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/mvc/ModuleManager.h"
#include "core/net/Network.h"
#include "platform/net/codec/PacketBinding.h"
#include "protocol/SysProtocol.h"
#include "support/GameTest.h"
#include "support/Journal.h"

namespace {

struct FarmModel : BaseModel {
    std::int64_t time = 0;
};

struct FarmController : Controller<FarmController, FarmModel> {
    void init() override { getModel().time = 1; }
    void backLogin() override { journal::write("farm"); }
    void onSCSysKick(const SC_SYS_KICK&) { journal::write("kicked"); }
};

struct FarmClock : Topic<FarmClock, FarmModel> {
    void gameStartCallback() override { journal::write("topic"); }
    void backLogin() override { journal::write("topic"); }
    void onSCSysDate(const SC_SYS_DATE& packet) { getModel().time = packet.server_time; }
};

struct BarnController : SubController<BarnController, FarmModel> {
    void addAllGlobalEventHandler() override {
        addGlobalEventHandler<Event::LoadGameSceneComplete>([] { journal::write("loaded"); });
    }
    void gameStartCallback() override { journal::write("sub"); }
    void backLogin() override { journal::write("sub"); }
};

struct FarmProtocol {
    template <class... Objects>
    static std::vector<ZV::PacketBinding> bind(Objects&... objects) {
        // The return type is formed from the handler call, so the lambda can't be called for an
        // object without that handler. That lets the binding tell which of the objects can take
        // the packet.
        const auto date = [](auto& to, const auto& packet) -> decltype(to.onSCSysDate(packet)) {
            to.onSCSysDate(packet);
        };
        const auto kick = [](auto& to, const auto& packet) -> decltype(to.onSCSysKick(packet)) {
            to.onSCSysKick(packet);
        };
        return {ZV::bindHandler<SC_SYS_DATE>("onSCSysDate", date, objects...),
                ZV::bindHandler<SC_SYS_KICK>("onSCSysKick", kick, objects...)};
    }
};

struct StillbornController : Controller<StillbornController> {
    void init() override { fail("cannot start"); }
};

struct MoodyController : Controller<MoodyController> {
    void init() override { journal::write("early"); }
    void gameStartCallback() override { fail("moody"); }
    void backLogin() override { fail("moody"); }
};

// The order matters: the module that fails comes first, so the ones after it prove that start-up
// goes on.
constexpr ModuleListing FARM_MODULES[] = {
    {"Stillborn", [](ModuleRow& row) { row.controller<StillbornController>(); }},
    {"Farm",
     [](ModuleRow& row) {
         row.controller<FarmController, FarmClock>().protocol<FarmProtocol>();
         row.subControllers<BarnController>();
     }},
    {"Tip", [](ModuleRow& row) { row.controller<MoodyController>(); }},
};

class Modules : public GameTest {
protected:
    void SetUp() override {
        // The list must be in place before boot(), which starts the modules from it.
        modules = FARM_MODULES;
        boot();
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("cannot start")));
        // Only the init of MoodyController writes here, and taking the word keeps it out of the
        // tests' own checks.
        EXPECT_EQ(journal::take(), "early ");
    }
};

}  // namespace

TEST_F(Modules, OneThatFailsToStartIsLeftOutAndTheOthersRun) {
    // For a module that was left out, find() gives an empty result while get() throws.
    EXPECT_FALSE(StillbornController::find());
    EXPECT_THROW(StillbornController::get(), std::runtime_error);
    EXPECT_EQ(FarmController::getModel().time, 1);
    EXPECT_EQ(game().modules().getModuleId("Tip"), ModuleId::Tip);
    EXPECT_EQ(game().modules().getModuleId("Farm"), ModuleId{102});
    EXPECT_THROW(game().initController("Nowhere"), std::runtime_error);
}

TEST_F(Modules, APacketGoesToTheControllerOrTheTopicThatHasItsHandler) {
    receive(SC_SYS_DATE{.server_time = 42});
    receive(SC_SYS_KICK{});
    // The topic stored the 42 in the shared model, replacing the 1 set by the controller's init.
    EXPECT_EQ(ModelManager::getModel<FarmModel>().time, 42);
    EXPECT_EQ(journal::take(), "kicked ");
    // The entry for the packet holds the controller, although its topic has the handler.
    EXPECT_EQ(game().network().getCtrlDic().at(SC_SYS_DATE::ID).get(), &FarmController::get());
}

TEST_F(Modules, ABroadcastReachesControllersAndTopicsPastOneThatThrows) {
    game().doBackLogin();
    // BarnController would write "sub", but this broadcast does not reach it. The one error comes
    // from MoodyController.
    EXPECT_EQ(journal::take(), "farm topic ");
    EXPECT_EQ(takeErrors().size(), 1U);
}

TEST_F(Modules, EveryGameStartLoadsAllAgainBetweenHidingAndShowingTheSkipButton) {
    // The hook's callback is bound to this owner, which therefore has to outlive both game starts.
    const Owner story;
    game().hooks().setSkipVisible = {story, [](bool isVisible) { journal::write(isVisible ? "skip" : "noskip"); }};
    for (int entry = 0; entry < 2; ++entry) {
        fireGlobalEvent(Event::GAME_START{});
        advance(1s);
        // Handlers added once more at the second start, on top of the old ones, would write
        // "loaded" twice.
        EXPECT_EQ(journal::take(), "noskip sub topic loaded skip ");
        EXPECT_EQ(takeErrors().size(), 1U);
    }
}
