// The friends page and the applications window with long lists against short ones, through the packet path: a private
// line, which refreshes the recent contacts, and an answer to an application with a new one after it.
#include <string>
#include <vector>

#include "Bench.h"
#include "protocol/ChatProtocol.h"
#include "protocol/FriendProtocol.h"
#include "support/InGame.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/view/ApplyFriendView.h"
#include "zelgame/friend/view/FriendView.h"
#include "zelgame/global/MainPlayData.h"

namespace {

// Fills a client with contacts and applications in one packet, then times single changes while the
// window that shows them is open. msPerLine() sends private lines from the contacts, msPerAnswer()
// refuses the first application and lets a new one arrive; both include the game step that follows
// and return the median. The two figures compare 200 players with 20.
constexpr int FEW = 20;
constexpr int MANY = 200;
constexpr int SAMPLES = 30;
constexpr int FIRST_CONTACT = 5000;
constexpr int FIRST_APPLICANT = 8000;

// The fields vary with the id, so that rows differ: 5013 is online, with vip 3 and qinmi 13.
FriendEntry playerEntry(int id) {
    return {.friend_id = std::to_string(id),
            .friend_name = fmt::format("侠客{}", id),
            .friend_lv = 33,
            .is_online = id % 2,
            .guild_name = "青云",
            .avatar = 1001,
            .vip = id % 10,
            .qinmi = id % 100};
}

class BenchContacts : public InGame {
public:
    /// So many recent contacts and applications.
    explicit BenchContacts(int players) : _players(players) {
        InGame::SetUp();
        SC_FRIEND_LIST lists;
        for (int index = 0; index < players; ++index) {
            const FriendEntry contact = playerEntry(FIRST_CONTACT + index);
            lists.links.push_back({.link_id = contact.friend_id,
                                   .name = contact.friend_name,
                                   .lv = contact.friend_lv,
                                   .is_online = contact.is_online,
                                   .avatar = contact.avatar,
                                   .vip = contact.vip,
                                   .link_time = index});
            // Applicants are numbered from 8000 and contacts from 5000, so the two lists share no
            // id while there are fewer than 3000 players.
            lists.applies.push_back(playerEntry(FIRST_APPLICANT + index));
        }
        receive(lists);
    }

    /// A contact's line while the friends page shows.
    double msPerLine() {
        open<FriendView>();
        std::vector<double> times;
        for (int sample = 0; sample < SAMPLES; ++sample) {
            times.push_back(bench::millisecondsOf([&] {
                // Thirty samples go round the short list, sample 20 coming from the first contact
                // again, while in the long list every sample has a sender of its own.
                receive(SC_CHAT{.message = {.channel = 7,
                                            .from_id = std::to_string(FIRST_CONTACT + sample % _players),
                                            .from_name = "侠客",
                                            .from_lvl = 33,
                                            .from_avatar = 1001,
                                            .to_id = MainPlayData::get().playerId,
                                            .content = "今晚一起去落霞原吧"}});
                step();
            }));
        }
        close<FriendView>();
        return bench::medianOf(times);
    }

    /// An application refused, and a new one, while the applications window shows.
    double msPerAnswer() {
        open<ApplyFriendView>();
        std::vector<double> times;
        for (int sample = 0; sample < SAMPLES; ++sample) {
            times.push_back(bench::millisecondsOf([&] {
                // A copy of the id, which stays valid whatever the answer does to the list's
                // entry.
                const std::string first = FriendController::getModel().applyList().front().friendId;
                FriendController::getModel().reqRespondAddFriend(first, false);
                // Numbered after the applicants of the constructor: with 20 of them the first
                // newcomer is 8020, so no id comes twice.
                receive(SC_ADD_FRIEND_APPLY{.apply = playerEntry(FIRST_APPLICANT + _players + sample)});
                step();
            }));
        }
        close<ApplyFriendView>();
        return bench::medianOf(times);
    }

private:
    void TestBody() override {}

    int _players;
};

}  // namespace

BENCH_FIGURE(contact_line_growth, bench::atMost(1.5)) {
    // Divided by the number of contacts, since a refresh may cost in proportion to the list: ten
    // times the time for ten times the contacts gives 1, and the target allows fifteen times.
    const double many = BenchContacts(MANY).msPerLine() / MANY;
    return many / (BenchContacts(FEW).msPerLine() / FEW);
}

BENCH_FIGURE(application_answer_growth, bench::atMost(1.5)) {
    // Not divided by the length, unlike the contacts' figure: an answer in the long list may take
    // at most half as long again as in the short one.
    const double many = BenchContacts(MANY).msPerAnswer();
    return many / BenchContacts(FEW).msPerAnswer();
}
