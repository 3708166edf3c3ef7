// The cost of a long chat history through the real path: lines decoded, filtered, stored and laid out in the chat
// window, the HUD strip and the friends page's private chat, without rasterising.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Bench.h"
#include "protocol/ChatProtocol.h"
#include "support/InWorld.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/view/FriendView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/sociality/SocialityController.h"

namespace {

// Drives chat packets through a running client and compares a long history with a short one.
// BenchChat keeps the sociality window open and takes a numbered mix of lines, a game step after
// each, for the figures of memory and of time per line. BenchPrivateChat receives a whole
// conversation first and then times how long its replay takes to reach the last line. The figures
// are ratios, so a value near 1 means that the length of the history costs nothing.
constexpr int SENDERS = 200;
constexpr int SAMPLE_LINES = 50;
constexpr int SHORT_CONVERSATION = 30;
constexpr int LONG_CONVERSATION = 600;
constexpr int REPLAY_ROUNDS = 5;

double residentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The number is read only once the label has matched, so other words are passed over one
        // at a time; 51200 kB comes back as 50.
        if (double kilobytes = 0; word == "VmRSS:" && status >> kilobytes) return kilobytes / 1024;
    }
    fail("the system does not report the process's memory");
}

class BenchChat : public InWorld {
public:
    BenchChat() {
        InWorld::SetUp();
        SocialityController::get().openEnter();
        advance(std::chrono::milliseconds(300));
        click("rb1");
    }

    /// One line more, of the mix that a busy server sends.
    void takeLine() {
        // The number decides everything about a line, so two runs send the same sequence. Of ten
        // lines the last is a system line; the others take their channel from number % 3, and a
        // fourth of all numbers add a position.
        const int number = _lines++;
        if (number % 10 == 9) {
            receive(SC_CHAT_SYSTEM{.channel = 1,
                                   .content = "<font color='#ffd36b'>首领已现身</font>",
                                   .display_mask = 17,
                                   .min_level = 1,
                                   .max_level = 1000,
                                   .guild_id = "0"});
        } else {
            static constexpr int CHANNELS[] = {2, 6, 3};
            std::string text = fmt::format("第{}句/{:03}/{:03}", number, number % 152 + 1, (number * 7) % 152 + 1);
            if (number % 4 == 0) text += "{pos;101;300;200}";
            receive(SC_CHAT{.message = {.channel = CHANNELS[number % 3],
                                        .from_id = std::to_string(1000 + number % SENDERS),
                                        .from_name = fmt::format("游侠{}", number % SENDERS),
                                        .from_lvl = 30,
                                        .from_avatar = 1001,
                                        .content = text}});
        }
        step();
    }
    void takeLines(int count) {
        for (int line = 0; line < count; ++line) takeLine();
    }
    double msPerLine() {
        std::vector<double> times;
        // The measured lines stay in the history: after 100 lines the first sample covers numbers
        // 100 to 149, and after 9900 more the second starts at 10050.
        for (int line = 0; line < SAMPLE_LINES; ++line) times.push_back(bench::millisecondsOf([this] { takeLine(); }));
        return bench::medianOf(times);
    }

private:
    void TestBody() override {}

    int _lines = 0;
};

/// A conversation with one partner, which the friends page replays each time its chat opens.
class BenchPrivateChat : public InGame {
public:
    // Must match the beginning of lineOf() for the last index, the space included, or
    // msUntilShown() waits for a text that does not come. Thirty lines end with number 29.
    explicit BenchPrivateChat(int lines) : _lastLine(fmt::format("第{}句 ", lines - 1)) {
        InGame::SetUp();
        for (int line = 0; line < lines; ++line) {
            receive(SC_CHAT{.message = {.channel = 7,
                                        .from_id = PARTNER,
                                        .from_name = "青竹",
                                        .from_lvl = 30,
                                        .from_avatar = 1001,
                                        .to_id = MainPlayData::get().playerId,
                                        .content = lineOf(line)}});
        }
    }

    /// From the chat's opening to its last line on the page, in the quickest of a few rounds.
    double msUntilShown() {
        std::vector<double> times;
        for (int round = 0; round < REPLAY_ROUNDS; ++round) {
            times.push_back(bench::millisecondsOf([this] {
                FriendController::get().openChatView({.friendId = PARTNER, .friendName = "青竹"});
                advanceUntil([this] { return showsText(_lastLine); });
            }));
            // Closed outside the measured time, so that the next round opens the page anew and
            // replays the conversation again.
            close<FriendView>();
        }
        return std::ranges::min(times);
    }

private:
    static constexpr char PARTNER[] = "2001";

    static std::string lineOf(int line) {
        return fmt::format("第{}句 今晚一起去落霞原打怪吧/{:03}", line, line % 152 + 1);
    }

    void TestBody() override {}

    /// What only the last line shows.
    std::string _lastLine;
};

}  // namespace

BENCH_FIGURE(chat_history_memory_growth, bench::atMost(1.05)) {
    BenchChat chat;
    chat.takeLines(100);
    const double early = residentMb();
    chat.takeLines(9900);
    return residentMb() / early;
}

BENCH_FIGURE(chat_append_growth, bench::atMost(1.2)) {
    BenchChat chat;
    chat.takeLines(100);
    const double early = chat.msPerLine();
    chat.takeLines(9900);
    return chat.msPerLine() / early;
}

// The long conversation's client is a temporary, gone at the end of this statement, before the
// short one's is built. The conversations differ twentyfold in length.
BENCH_FIGURE(private_replay_growth, bench::atMost(1.2)) {
    const double longer = BenchPrivateChat(LONG_CONVERSATION).msUntilShown();
    return longer / BenchPrivateChat(SHORT_CONVERSATION).msUntilShown();
}
