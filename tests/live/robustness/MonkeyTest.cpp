// Random taps, drags, keys and typed text on a logged-in client, with cuts of the connection.
// VELMIRA_SEED chooses the monkey, and VELMIRA_LENGTH its acts in thousands; at the end it prints what it did.
#include <iostream>
#include <map>
#include <set>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "live/support/Playing.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "protocol/PetProtocol.h"
#include "support/WidgetSearch.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

class Monkey : public AgainstServer {
protected:
    void act() {
        const int roll = random.between(1, 1000);
        if (roll <= 650) return tapSomeWidget(*zel::WidgetManager::get().getRootWidget());
        if (roll <= 780) return tapAt(somewhere());
        if (roll <= 860) return dragAcross();
        if (roll <= 900) return pressSomeKey();
        if (roll <= 950) return typeSomething();
        if (roll <= 997) return wait();
        cut();
    }

    void report() const {
        std::cout << "monkey: seed " << seed << ", " << done.taps << " taps, " << done.drags << " drags, " << done.keys
                  << " keys, " << done.texts << " texts typed, " << done.waits << " waits, " << done.cuts
                  << " cuts of the connection" << std::endl;
    }

    /// Taps about until the world shows with nothing over it.
    bool findWayOut() {
        constexpr int MOST_TRIES = 600;
        for (int tries = 0; tries < MOST_TRIES; ++tries) {
            if (game().ui().isOpened("LoginView")) logIn("first");
            if (isInGame() && !game().ui().getHasUIOpening()) return true;
            const auto close = findWidget("btn_close");
            if (close && isReachable(*close)) {
                ++done.taps;
                click(close);
            } else {
                random.chance(0.7) ? tapSomeWidget(*zel::WidgetManager::get().getRootWidget()) : tapAt(somewhere());
            }
            advance(100ms);
        }
        return false;
    }

    /// Once the answers in flight have landed, the bag and the pets that the player sees are the server's.
    void expectInStepWithTheServer() {
        constexpr auto SETTLING = 2s;
        advance(SETTLING);
        if (!isInGame()) return;
        dev::Character& character = *session().character;
        std::map<ItemId, std::int64_t> serverBag, clientBag;
        const auto compare = [&] {
            serverBag.clear();
            clientBag.clear();
            for (const ItemRecord& item : dev::Bag::items(character)) serverBag[item.id] = item.count;
            for (const auto& [slot, item] : BagModel::get().getBagByType(BagDefine::BagType::BAG))
                clientBag[item->getId()] = item->cnt;
            return clientBag == serverBag;
        };
        // The server may have changed the bag in the very frame of the look, its news not yet read: such news
        // lands within a frame or two, while a lost change stays lost.
        constexpr auto NEWS_IN_FLIGHT = 100ms;
        if (!compare()) advance(NEWS_IN_FLIGHT);
        EXPECT_TRUE(compare()) << "the bag shows what the server does not hold:" << differences(clientBag, serverBag);

        std::set<std::string> serverPets, clientPets;
        for (const PetRecord& pet : character.kept<SC_PET_LIST>().pets) serverPets.insert(pet.id);
        const PetModel& pets = PetController::getModel();
        for (int index = 1; index <= pets.getPetCount(); ++index)
            clientPets.insert(pets.getPetInfoByIndex(index)->getId());
        EXPECT_EQ(clientPets, serverPets) << "the pets";
    }

    /// Each item whose count differs, as "id: shown/held".
    static std::string differences(const std::map<ItemId, std::int64_t>& shown,
                                   const std::map<ItemId, std::int64_t>& held) {
        std::map<ItemId, std::pair<std::int64_t, std::int64_t>> both;
        for (const auto& [id, count] : shown) both[id].first = count;
        for (const auto& [id, count] : held) both[id].second = count;
        std::string listed;
        for (const auto& [id, counts] : both) {
            if (counts.first != counts.second) listed += fmt::format(" {}: {}/{}", id, counts.first, counts.second);
        }
        return listed;
    }

    std::string openWindows() const {
        std::string names;
        for (const auto window : game().ui().getOpenedUIs()) names += window->getName() + " ";
        return names;
    }

    const int seed = numberFromEnvironment("VELMIRA_SEED", 1);
    Random random{static_cast<std::uint64_t>(seed)};

private:
    struct Counts {
        std::int64_t taps = 0, drags = 0, keys = 0, texts = 0, waits = 0, cuts = 0;
    };

    void tapAt(engine::Vec2 location) {
        ++done.taps;
        tap(location);
    }

    void dragAcross() {
        ++done.drags;
        drag(somewhere(), somewhere());
    }

    void wait() {
        ++done.waits;
        advance(std::chrono::duration<double>(random.real(0, 1.5)));
    }

    void cut() {
        ++done.cuts;
        cutConnection();
    }

    engine::Vec2 somewhere() {
        return {random.real(0, config.designSize.width), random.real(0, config.designSize.height)};
    }

    static bool isReachable(zel::Widget& widget) {
        return !WidgetSearch::findObstacle(widget, widget.getScreenCenter());
    }

    static void collectTouchable(zel::Widget& widget, std::vector<Ptr<zel::Widget>>& found) {
        if (!widget.isVisible()) return;
        if (widget.isTouchEnabled() && !Ptr(&widget).as<zel::UI>()) found.emplace_back(&widget);
        for (const auto child : widget.getWidgets()) collectTouchable(*child, found);
    }

    void tapSomeWidget(zel::Widget& root) {
        constexpr int MOST_PICKS = 30;
        std::vector<Ptr<zel::Widget>> touchable;
        collectTouchable(root, touchable);
        for (int picks = 0; picks < MOST_PICKS && !touchable.empty(); ++picks) {
            const auto target = random.pick(touchable);
            if (isReachable(*target)) return tapAt(target->getScreenCenter());
        }
        step();
    }

    void pressSomeKey() {
        using enum engine::Key;
        static const std::vector KEYS{Escape, Enter, Backspace,        Space,           Left, Right, Up, Down, Home,
                                      Delete, F2,    engine::Key{'w'}, engine::Key{'1'}};
        ++done.keys;
        press(random.pick(KEYS));
    }

    void typeSomething() {
        static const std::vector<std::string> TEXTS{
            "1", "999999999999", "-5", "侠客行", "<font color=red>", "\xff\xe4", " ", std::string(300, 'w')};
        ++done.texts;
        game().director().input().textTyped(random.pick(TEXTS));
        step();
    }

    Counts done;
};

TEST_F(Monkey, NothingFailsAndEveryStateCanBeLeft) {
    constexpr int ACTS_A_BOUT = 100;
    constexpr int BOUTS_A_REPORT = 100;
    const int bouts = numberFromEnvironment("VELMIRA_LENGTH", 3) * 1000 / ACTS_A_BOUT;
    for (int bout = 0; bout < bouts && !HasFailure(); ++bout) {
        // A newcomer at first, then a player with everything unlocked.
        if (bout == 2) gm("all");
        for (int acts = 0; acts < ACTS_A_BOUT && !HasFailure(); ++acts) {
            act();
            for (const std::string& error : takeErrors())
                ADD_FAILURE() << "with " << openWindows() << "open: " << error;
        }
        EXPECT_TRUE(findWayOut()) << "stuck with these open: " << openWindows();
        expectInStepWithTheServer();
        // So that a run that dies still shows how far it came.
        if ((bout + 1) % BOUTS_A_REPORT == 0) report();
    }
    report();
}

}  // namespace
