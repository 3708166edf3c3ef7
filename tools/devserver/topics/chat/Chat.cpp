/*
 * Checks, completes and passes on what players say, and writes lines in the server's own name. A
 * player's line goes through check, then recordOf, which describes the sender from the server's
 * data and not from the request, and then relay, which picks the receivers by channel. Guild, team
 * and blocking are asked through the replaceable functions guildIdOf, teamOf and isBlocked. The
 * times of the last lines and the speakers of voices are kept by character or voice id in the
 * topic itself, so a new session does not reset them.
 */
#include "devserver/topics/chat/Chat.h"

#include <algorithm>
#include <regex>

#include "core/managers/SystemParam.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/world/World.h"
#include "params/voice.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Files.h"
#include "platform/base/Utf8.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/PetProtocol.h"
#include "schema/chat_bubble.h"

namespace dev {
namespace {

// In seconds, and counted for each channel apart.
constexpr double SEND_COOLDOWN = 6;
/// The client counts the cool-down in whole seconds of its own clock, so a line may leave it up to a second early, and
/// the way here may bring two lines closer still.
constexpr double CLOCK_LEEWAY = 1.5;
/// What the chat input takes; the position token is shorter.
constexpr std::size_t LONGEST_TYPED_LINE = 40;
/// The words that a recording was heard to say.
constexpr std::size_t LONGEST_SPOKEN_LINE = 200;
/// A recording is kept from a second and stopped at fifteen.
constexpr int SHORTEST_VOICE = 1;
constexpr int LONGEST_VOICE = 15;
/// The pet window lets a pet be shown off once in five seconds.
constexpr double PET_SHOW_COOLDOWN = 5;
// The two values of a message's type. postBotLine writes the same 0 and 1 as bare numbers, so they
// have to change together.
constexpr int TEXT_LINE = 0;
constexpr int VOICE_LINE = 1;

// The id becomes part of a file path in voicePath, so slashes and dots are kept out and the path
// stays within the voice folder. The whole id must match: "my_voice-1" passes, while "a/b", an
// empty id and one of 65 characters do not.
bool isPlainName(const std::string& id) {
    static const std::regex PLAIN("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(id, PLAIN);
}

}  // namespace

Chat::Chat(Server& server) : Topic(server) {
    // The guild is looked up at each call, so a player who joins or leaves one is treated
    // accordingly from his next line on.
    guildIdOf = [this](Character& character) {
        const auto guild = _server.topic<Guilds>().store().guildOf(character.id());
        return guild ? guild->record.id : std::string("0");
    };
    server.on(this, &Chat::onChat);
    server.on(this, &Chat::onSetBubble);
    server.on(this, &Chat::onPetShow);
    addGmCommands();
    // What every server needs is registered above this return. Without a voice folder there is
    // nowhere to copy the sample to, and check refuses voice lines as well.
    if (server.options().voiceFolder.empty()) return;
    // The bots' voice lines are one sample, kept where the web port keeps the players' voices.
    if (const auto sample = server.files().read("sound/greeting1.ogg"))
        writeFileAtomically(voicePath(BOT_VOICE), *sample);
}

// The id is put in as it is, so one that comes from a client has to pass isPlainName first, as it
// does in check.
std::string Chat::voicePath(const std::string& voiceId) const {
    return fmt::format("{}/{}.ogg", _server.options().voiceFolder, voiceId);
}

std::string Chat::guildNameOf(Character& character) {
    const auto guild = _server.topic<Guilds>().store().guildOf(character.id());
    return guild ? guild->record.name : std::string{};
}

// 0 stands both for a player without a guild and for one whom the guild does not list.
int Chat::guildJobOf(Character& character) {
    const auto guild = _server.topic<Guilds>().store().guildOf(character.id());
    const auto member = guild ? guild->member(character.id()) : nullptr;
    return member ? member->guild_job : 0;
}

bool Chat::isBot(const std::string& id) const {
    // A monster, a pet or a drop is no partner to talk to.
    const auto actor = world().find(id);
    // Bots and players share MapPlayerRecord on the map; only the missing session tells a bot from
    // a player.
    return actor && actor->as<MapPlayerRecord>() && !actor->session;
}

World& Chat::world() const {
    return _server.topic<World>();
}

void Chat::onCreate(Character& character) {
    // A newcomer may frame his lines with one bubble before he reaches its VIP level.
    constexpr int NEWCOMERS_BUBBLE = 1;
    character.number("freeBubble") = NEWCOMERS_BUBBLE;
}

// Also serves as the answer after a bubble is chosen or set by a GM command, since it sends the
// stored state whole.
void Chat::onEntry(Session& session) {
    Character& character = *session.character;
    session.send(SC_CHAT_SET_BUBBLE{.bubble_id = static_cast<int>(character.number("chatBubble")),
                                    .free_bubble_id = static_cast<int>(character.number("freeBubble"))});
}

// Gives the first reason that applies, or nothing when the line may go out. The cool-down is
// tested and stamped last, so a line refused for another reason costs the player no waiting time.
std::optional<Chat::Refusal> Chat::check(Session& session, const CS_CHAT& request) {
    const int channel = request.channel;
    if (channel != WORLD && channel != TEAM && channel != GUILD && channel != SCENE && channel != PRIVATE)
        return BAD_CHANNEL;
    if (request.type != TEXT_LINE && request.type != VOICE_LINE) return BAD_TEXT;
    // The length is taken by Utf8::length and not in bytes, so forty Chinese characters still fit
    // although they fill 120 bytes.
    const std::size_t longest = request.type == VOICE_LINE ? LONGEST_SPOKEN_LINE : LONGEST_TYPED_LINE;
    if (request.content.empty() || Utf8::length(request.content) > longest || Accounts::hasControl(request.content))
        return BAD_TEXT;
    const bool isBelowChatLevel = baseData(session).level < ConfigManager::getSystemParam(param::VoiceChatLevel);
    if ((channel == WORLD || channel == SCENE) && isBelowChatLevel) return LEVEL_TOO_LOW;
    if (channel == TEAM && teamOf(session).empty()) return NOT_IN_TEAM;
    if (channel == GUILD && guildIdOf(*session.character) == "0") return NOT_IN_GUILD;
    if (channel == PRIVATE) {
        if (request.target_id == session.character->id()) return NO_TARGET;
        // The target may be a player or a bot. A sender whom the target has blocked gets the same
        // refusal as for a target that does not exist.
        const auto target = _server.playerOf(request.target_id);
        if (!target && !isBot(request.target_id)) return NO_TARGET;
        if (target && isBlocked(*target->character, session.character->id())) return NO_TARGET;
    }
    // A voice line names a voice that its sender has uploaded; the others would ask the web for nothing.
    if (request.type == VOICE_LINE &&
        (!isPlainName(request.voice_id) || request.voice_time < SHORTEST_VOICE || request.voice_time > LONGEST_VOICE ||
         _server.options().voiceFolder.empty() || !readFile(voicePath(request.voice_id))))
        return BAD_VOICE;
    // Another's voice, or the bots', would be spoken in his name.
    if (request.type == VOICE_LINE && !isSpeakerOf(*session.character, request.voice_id)) return BAD_VOICE;
    // Below the chat level a voice is recorded for the guild's channel only.
    if (request.type == VOICE_LINE && channel != GUILD && isBelowChatLevel) return LEVEL_TOO_LOW;
    const double now = _server.now();
    // A first line finds a fresh 0 here, which means that nothing was sent yet. The limit is 6 -
    // 1.5 = 4.5 seconds: after a line at 100, one at 104 is too fast and one at 104.5 passes. A
    // refused line leaves the old time, so trying again does not prolong the wait.
    auto& last = _lastSent[{session.character->id(), channel}];
    if (last > 0 && now - last < SEND_COOLDOWN - CLOCK_LEEWAY) return TOO_FAST;
    last = now;
    return std::nullopt;
}

// Expects a request that check has let through. The voice fields are copied for a voice line only,
// so a text line cannot carry a stray voice id, and to_id stays "0" outside the private channel.
ChatMessageRecord Chat::recordOf(Session& session, const CS_CHAT& request) {
    const PlayerBaseData& data = baseData(session);
    Character& character = *session.character;
    ChatMessageRecord record{.channel = request.channel,
                             .type = request.type,
                             .from_id = character.id(),
                             .from_name = data.name,
                             .from_lvl = data.level,
                             .from_job = data.job,
                             .from_sex = data.sex,
                             .from_guild_id = guildIdOf(character),
                             .from_guild_name = guildNameOf(character),
                             .from_avatar = data.avatar,
                             .from_guild_job = guildJobOf(character),
                             .from_vip = _server.topic<Recharge>().vipLevel(character),
                             .from_suffix_title_id = data.suffix_title_id,
                             .to_id = "0",
                             .content = request.content,
                             .voice_time = request.type == VOICE_LINE ? request.voice_time : 0,
                             .voice_id = request.type == VOICE_LINE ? request.voice_id : std::string{},
                             .bubble_id = static_cast<int>(character.number("chatBubble"))};
    if (request.channel == PRIVATE) {
        record.to_id = request.target_id;
        // Only a player with a session is found here; a bot's name comes from its record on the
        // map, and stays empty if the record has none.
        if (const auto target = _server.playerOf(request.target_id)) {
            record.to_name = baseData(*target).name;
        } else if (const auto bot = world().find(request.target_id)) {
            if (const auto looks = bot->as<MapPlayerRecord>()) record.to_name = looks->name.value_or("");
        }
    }
    return record;
}

// A voice that nobody has used yet counts as the asking player's own; onChat then writes him down
// as its speaker. The bots' sample has no entry in the map, so it is ruled out by name.
bool Chat::isSpeakerOf(Character& character, const std::string& voiceId) const {
    const auto speaker = findIn(_voiceSpeakers, voiceId);
    return voiceId != BOT_VOICE && (!speaker || *speaker == character.id());
}

void Chat::onChat(Session& session, const CS_CHAT& request) {
    if (const auto refusal = check(session, request)) return session.send(SC_CHAT_ERR{.code = *refusal});
    // An existing speaker is kept, as try_emplace does not overwrite. Since check comes first, a
    // refused line claims no voice.
    if (request.type == VOICE_LINE) _voiceSpeakers.try_emplace(request.voice_id, session.character->id());
    relay(session, recordOf(session, request), request.target_id);
}

// Goes through all players and asks for each whether the channel reaches him. The sender counts as
// reached on every channel, which is how his own line comes back to him.
void Chat::relay(Session& sender, const ChatMessageRecord& record, const std::string& targetId) {
    const SC_CHAT line{.message = record};
    const auto senderActor = world().actorOf(sender);
    for (const auto& session : _server.players()) {
        bool reaches = session.get() == &sender;
        switch (record.channel) {
            case WORLD: reaches = true; break;
            case SCENE: {
                // Either side may have no actor on the map; then only the sender himself gets the
                // line. Otherwise both must stand in the same place.
                const auto actor = world().actorOf(*session);
                reaches = reaches || (actor && senderActor && actor->place() == senderActor->place());
                break;
            }
            case GUILD: reaches = reaches || guildIdOf(*session->character) == record.from_guild_id; break;
            case TEAM:
                for (const auto& member : teamOf(sender)) reaches = reaches || member.get() == session.get();
                break;
            case PRIVATE: reaches = reaches || session->character->id() == targetId; break;
            default: break;
        }
        // The receiver's block list applies to every channel, so a blocked sender is left out of
        // world, team and guild lines too.
        if (reaches && !isBlocked(*session->character, record.from_id)) session->send(line);
    }
    // check has accepted the target as a player or a bot, so a target that is no player here is a
    // bot.
    if (record.channel == PRIVATE && !_server.playerOf(targetId)) answerAsBot(targetId, sender);
}

void Chat::onSetBubble(Session& session, const CS_CHAT_SET_BUBBLE& request) {
    Character& character = *session.character;
    const int bubble = request.bubble_id;
    const auto row = conf(table::chat_bubble).find(bubble);
    // Bubble 0, the plain frame of a player who chose none, and the free bubble need neither a row
    // nor a VIP level. For another bubble the row decides: one with is_vip 3 is open to VIP 3 and
    // 5 but not to VIP 2.
    const bool isFree = bubble == 0 || bubble == character.number("freeBubble");
    if (isFree ||
        (row && _server.topic<Recharge>().vipLevel(character) >= row->is_vip && row->is_vip > VIP_NEEDED_NONE))
        character.number("chatBubble") = bubble;
    // Sent for a refused choice too, so that the client returns to the bubble that is really
    // stored.
    onEntry(session);
}

void Chat::postSystem(const std::string& text, int displayMask, int priority, std::vector<ChatParam> params,
                      int minLevel, int maxLevel) {
    const SC_CHAT_SYSTEM line{.channel = SYSTEM,
                              .content = text,
                              .display_mask = displayMask,
                              .min_level = minLevel,
                              .max_level = maxLevel,
                              .guild_id = "0",
                              .params = std::move(params),
                              .priority = priority};
    // No level is tested here: every session gets the line, and the level window travels in it as
    // min_level and max_level.
    for (const auto& session : _server.players()) session->send(line);
}

// Does nothing for an actor without a MapPlayerRecord, such as a monster. The text is sent as
// markup, so names put into it must be escaped by whoever builds it, as petLink does.
void Chat::postWorldLineOf(Actor& speaker, const std::string& text, Ptr<const Session> but) {
    constexpr int IN_WORLD = 1;
    const auto looks = speaker.as<MapPlayerRecord>();
    if (!looks) return;
    const SC_PLAYER_CHAT_SYSTEM line{
        .channel = WORLD, .content = text, .display_mask = IN_WORLD, .message = senderOf(speaker, *looks, WORLD)};
    for (const auto& session : _server.players()) {
        // With `but` left empty this compares with null, which no session equals, so nobody is
        // left out.
        if (session.get() != but.get() && !isBlocked(*session->character, speaker.id)) session->send(line);
    }
}

// The pet must be the player's own and the player must be on the map and at the chat level. A
// request that fails, or comes too soon, is dropped without an answer.
void Chat::onPetShow(Session& session, const CS_PET_SHOW& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    const auto speaker = world().actorOf(session);
    if (!pet || !speaker || baseData(session).level < ConfigManager::getSystemParam(param::VoiceChatLevel)) return;
    double& last = _lastPetShow[session.character->id()];
    const double now = _server.now();
    // This clock is apart from the chat cool-down, so showing a pet does not delay the next world
    // line.
    if (last > 0 && now - last < PET_SHOW_COOLDOWN) return;
    last = now;
    postWorldLineOf(*speaker, "快来看看我的美人" + petLink(session.character->id(), pet->id, pet->name));
}

// For item 2010001 the link's value reads 20&#2010001: the action's number, then its argument.
std::string Chat::marketLink(int itemTid, const std::string& itemName) {
    constexpr int ENTER_MARKET = 20;
    return fmt::format("<font touch='true' value='{}&#{}' color='#37c4ff'>[{}]</font>", ENTER_MARKET, itemTid,
                       itemName);
}

// The value holds the action 22, then the player's and the pet's ids parted by a semicolon. Ids
// and name are escaped because a quote or bracket in them would break the tag.
std::string Chat::petLink(const std::string& playerId, const std::string& petId, const std::string& petName) {
    constexpr int PET_VISIT = 22;
    return fmt::format("<font touch='true' value='{}&#{};{}' color='#ffb84d'>[{}]</font>", PET_VISIT,
                       zel::escapeMarkup(playerId), zel::escapeMarkup(petId), zel::escapeMarkup(petName));
}

void Chat::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("聊天", "系统消息（掩码、优先级、等级下限与上限）", "chatsys 17 0 1 1000",
           [this](Session&, const Gm::Arguments& arguments) {
               // The number beside each argument's index is used when that argument is left out:
               // mask 16, priority 0 and levels 1 to 1000.
               postSystem("<font color='#ffd36b'>这是一条系统消息</font>", arguments.get(0, 16), arguments.get(1, 0),
                          {}, arguments.get(2, 1), arguments.get(3, 1000));
           });
    gm.add("聊天", "走马灯", "notice 32", [this](Session&, const Gm::Arguments& arguments) {
        // The weak strip tells of the field, the others of the server, so that two strips never repeat one notice.
        constexpr int WEAK_STRIP = 64;
        const int mask = arguments.get(0, 32);
        // The bit is tested and not the whole mask, so 64 and 96 both give the field's notice,
        // while 32 gives the server's.
        postSystem((mask & WEAK_STRIP) != 0 ? "<font color='#ffd36b'>世界首领即将现身，各位侠士速去讨伐</font>"
                                            : "<font color='#ff8a5c'>服务器将于今晚维护，请提前下线</font>",
                   mask, arguments.get(1, 1));
    });
    gm.add("聊天", "以玩家名义的物品消息", "chatitem 2010001",
           [this](Session& session, const Gm::Arguments& arguments) {
               // The {0} in the content stands for the one parameter below. In its format the
               // doubled braces come out as a literal {}, so item 2010001 gives
               // 0#&2010001#&1#&0#&0#&0#&1#&0#&0#&{}#&.
               constexpr int ITEM_PARAM = 11;
               const int tid = arguments.get(0, 2010001);
               const PlayerBaseData& data = baseData(session);
               // A line of the world's channel, which every player hears.
               const SC_PLAYER_CHAT_SYSTEM line{
                   .channel = WORLD,
                   .content = "获得了{0}",
                   .display_mask = 1,
                   .params = {{.type = ITEM_PARAM, .value = fmt::format("0#&{}#&1#&0#&0#&0#&1#&0#&0#&{{}}#&", tid)}},
                   .message = {.channel = WORLD,
                               .from_id = session.character->id(),
                               .from_name = data.name,
                               .from_lvl = data.level,
                               .from_guild_id = "0",
                               .from_avatar = data.avatar,
                               .to_id = "0"}};
               for (const auto& player : _server.players()) player->send(line);
           });
    gm.add("聊天", "设置VIP与免费气泡", "chatvip 3 5", [this](Session& session, const Gm::Arguments& arguments) {
        // A negative level is raised to 0. "chatvip 3 5" gives VIP 3 and free bubble 5; without
        // the second number the free bubble becomes 0.
        _server.topic<Recharge>().setVipLevel(session, std::max(0, arguments.get(0, 3)));
        session.character->number("freeBubble") = arguments.get(1, 0);
        onEntry(session);
    });
    // Makes a bot speak at once and leaves the timer of update as it was.
    gm.add("聊天", "让机器人发言", "botchat", [this](Session&, const Gm::Arguments&) { chatterOfBots(); });
}

}  // namespace dev
