// The bots' part of the chat: what they say now and then, their answers to private lines, the bubbles of their
// lines, and the server's own notices.
#include <array>
#include <functional>

#include <fmt/format.h>

#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "schema/chat_bubble.h"
#include "schema/item_data.h"

namespace dev {
namespace {

// The maps where chatterOfBots looks for a speaker. A bot elsewhere starts no talk but still
// answers private lines.
constexpr int BOT_MAPS[] = {101, 102};
// In seconds, as is the next: the shortest pause, while the longest is twice as long.
constexpr double CHATTER_EVERY = 25;
constexpr double NOTICE_EVERY = 90;
// Each notice takes one of these as its display mask.
constexpr std::array MARQUEE_BITS{32, 64, 128};
constexpr int VOICE_SECONDS = 2;

const std::array<const char*, 5> BOT_LINES{"大家好/001", "有人一起打怪吗/028", "今天运气真好/005/005", "求组队/022",
                                           "这里风景不错/063"};
const std::array<const char*, 2> ANSWERS{"[自动回复]我正在打怪，稍后回复你/004", "[自动回复]现在不方便，晚点聊/012"};

/// One of the bubbles that the VIP level allows, the same for a bot each time; none below the first such level.
int bubbleFor(const std::string& botId, int vip) {
    std::vector<int> allowed;
    for (const ChatBubbleRow& row : conf(table::chat_bubble).rows()) {
        if (row.is_vip > Chat::VIP_NEEDED_NONE && row.is_vip <= vip) allowed.push_back(row.id);
    }
    // The same id and the same list give the same bubble. With three allowed, a hash of 7 takes
    // index 7 % 3 = 1, the second; another VIP level may change the list and so the bubble.
    return allowed.empty() ? 0 : allowed.at(std::hash<std::string>{}(botId) % allowed.size());
}

// The doubled braces come out single and the fractions are cut off: map 101 at 12.7, 40.2 gives
// {pos;101;12;40}.
std::string positionToken(int mapId, Vec2 point) {
    return fmt::format("{{pos;{};{};{}}}", mapId, static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace

void Chat::answerAsBot(const std::string& botId, Session& sender) {
    constexpr double THINKING = 1.5;
    // The bot is kept by id and looked up again when the time has come, since it may have left the
    // world meanwhile; then no answer is sent. The sender is held by reference, so this may run
    // only while his session lives.
    _server.after(THINKING, {sender, [this, botId, &sender] {
                                 const auto bot = world().find(botId);
                                 const auto looks = bot ? bot->as<MapPlayerRecord>() : nullptr;
                                 if (!looks) return;
                                 ChatMessageRecord record = senderOf(*bot, *looks, PRIVATE);
                                 // senderOf leaves "0" here, so the private receiver has to be
                                 // filled in afterwards.
                                 record.to_id = sender.character->id();
                                 record.to_name = baseData(sender).name;
                                 record.content = _server.random().pick(ANSWERS);
                                 record.is_auto = 1;
                                 sender.send(SC_CHAT{.message = record});
                             }});
}

// The channel is only written into the line and does not narrow the receivers: all players get it
// except those who block the bot.
void Chat::postBotLine(Actor& bot, int channel, const std::string& text, int voiceTime, const std::string& voiceId) {
    const auto looks = bot.as<MapPlayerRecord>();
    if (!looks) return;
    SC_CHAT line{.message = senderOf(bot, *looks, channel)};
    // The voice id alone decides the type: 1 for a voice line, 0 for text.
    line.message.type = voiceId.empty() ? 0 : 1;
    line.message.content = text;
    line.message.voice_time = voiceTime;
    line.message.voice_id = voiceId;
    for (const auto& session : _server.players()) {
        if (!isBlocked(*session->character, bot.id)) session->send(line);
    }
}

// Serves players as well, through postWorldLineOf. Type, content and voice are left for the caller
// to fill in.
ChatMessageRecord Chat::senderOf(Actor& bot, const MapPlayerRecord& looks, int channel) {
    constexpr int WOMAN = 2;
    // A record without an avatar gets a default by sex: 2001 for sex 2 and 1001 for any other.
    const int avatar = looks.avatar != 0 ? looks.avatar : looks.sex == WOMAN ? 2001 : 1001;
    return {.channel = channel,
            .from_id = bot.id,
            .from_name = looks.name.value_or(""),
            .from_lvl = looks.level,
            .from_job = looks.job,
            .from_sex = looks.sex,
            .from_guild_id = looks.guild_id.empty() ? std::string("0") : looks.guild_id,
            .from_guild_name = looks.guild_name,
            .from_avatar = avatar,
            .from_guild_job = looks.guild_job,
            .from_vip = looks.vip,
            .from_suffix_title_id = looks.suffix_title_id,
            .to_id = "0",
            .bubble_id = bubbleFor(bot.id, looks.vip)};
}

void Chat::update(double) {
    // Without bots the server's timed notices stop too, not only the chatter.
    if (_server.options().bots == 0) return;
    const double now = _server.now();
    // 0 means that no time is set yet. The first chatter comes 12.5 seconds after the first update
    // and the first notice after 30.
    if (_nextChatter == 0) _nextChatter = now + CHATTER_EVERY / 2;
    if (_nextNotice == 0) _nextNotice = now + NOTICE_EVERY / 3;
    if (now >= _nextChatter) {
        // Counted from now and not from the missed time, so a long pause between updates brings
        // one line and no backlog.
        _nextChatter = now + _server.random().real(CHATTER_EVERY, 2 * CHATTER_EVERY);
        chatterOfBots();
    }
    if (now >= _nextNotice) {
        _nextNotice = now + _server.random().real(NOTICE_EVERY, 2 * NOTICE_EVERY);
        postSystem("<font color='#ffd36b'>野外首领已经现身，各位侠士速去讨伐！</font>",
                   _server.random().pick(MARQUEE_BITS), 1);
    }
}

void Chat::chatterOfBots() {
    std::vector<Ptr<Actor>> bots;
    for (const int mapId : BOT_MAPS) {
        for (const auto& actor : world().actorsOn(mapId)) {
            if (actor->as<MapPlayerRecord>() && !actor->session) bots.push_back(actor);
        }
    }
    if (bots.empty()) return;
    // The vector above holds the actor, so the reference stays valid to the end of the method.
    Actor& bot = *_server.random().pick(bots);
    Random& random = _server.random();
    // Each draw is made only if the ones before it led to no line. With a voice folder that makes
    // 20% voice, 20% position (0.8 * 0.25), 15% item (0.6 * 0.25) and 45% plain lines. Without
    // one, the voice's share falls to the others.
    if (random.chance(0.2) && !_server.options().voiceFolder.empty())
        return postBotLine(bot, WORLD, "听听我的声音", VOICE_SECONDS, BOT_VOICE);
    if (random.chance(0.25)) return postBotLine(bot, WORLD, "我在这里/015" + positionToken(bot.mapId, bot.position));
    if (random.chance(0.25)) {
        constexpr int SHOWN_ITEM = 2010001;
        const auto row = conf(table::item_data).find(SHOWN_ITEM);
        // Without the item's row the bot says a plain line instead.
        if (row) {
            constexpr int ITEM_PARAM = 11;
            // Not null, because only actors with this record were gathered above.
            const auto looks = bot.as<MapPlayerRecord>();
            const SC_PLAYER_CHAT_SYSTEM line{
                .channel = WORLD,
                .content = "看看我刚得到的{0}",
                .display_mask = 1,
                .params = {{.type = ITEM_PARAM,
                            .value = fmt::format("0#&{}#&1#&0#&0#&0#&1#&0#&0#&{{}}#&", SHOWN_ITEM)}},
                .message = senderOf(bot, *looks, WORLD)};
            for (const auto& session : _server.players()) session->send(line);
            return;
        }
    }
    postBotLine(bot, WORLD, random.pick(BOT_LINES));
}

}  // namespace dev
