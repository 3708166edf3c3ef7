// Chat between players and bots in one world: lines relayed by channel, the bubble each player frames them with,
// the server's own system and marquee lines, and the market's calls.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "devserver/server/Server.h"
#include "devserver/topics/world/Actor.h"
#include "protocol/ChatProtocol.h"

struct CS_PET_SHOW;
namespace dev {

class World;

class Chat : public Topic {
public:
    // The server's channel numbers.
    static constexpr int SYSTEM = 1;
    static constexpr int WORLD = 2;
    static constexpr int TEAM = 3;
    static constexpr int GUILD = 4;
    static constexpr int SCENE = 6;
    static constexpr int PRIVATE = 7;
    /// The one voice that every bot speaks, kept where the web port keeps the players' voices.
    static constexpr char BOT_VOICE[] = "bot_greeting";
    /// A bubble row's VIP level when every player may choose it.
    static constexpr int VIP_NEEDED_NONE = 0;

    /// Why a line is refused, in SC_CHAT_ERR.
    enum Refusal {
        BAD_CHANNEL = 1,
        BAD_TEXT,
        LEVEL_TOO_LOW,
        NOT_IN_TEAM,
        NOT_IN_GUILD,
        NO_TARGET,
        TOO_FAST,
        BAD_VOICE
    };

    explicit Chat(Server& server);

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;
    void update(double dt) override;

    /// A line the server writes, to everyone whose level lies in the window.
    void postSystem(const std::string& text, int displayMask, int priority = 0, std::vector<ChatParam> params = {},
                    int minLevel = 1, int maxLevel = 1000);
    /// A line of another player's, in the world channel, for everyone.
    void postBotLine(Actor& bot, int channel, const std::string& text, int voiceTime = 0,
                     const std::string& voiceId = {});
    /// A world line in the server's words, which may hold links, under a player's or a bot's name, for everyone but
    /// `but`.
    void postWorldLineOf(Actor& speaker, const std::string& text, Ptr<const Session> but = {});
    /// Its link, as the client's codec writes it.
    static std::string marketLink(int itemTid, const std::string& itemName);
    /// A link to a player's pet, which opens his pet in the lookup.
    static std::string petLink(const std::string& playerId, const std::string& petId, const std::string& petName);

    /// Whom a player's guild lines reach: "0" without a guild.
    std::function<std::string(Character&)> guildIdOf;
    /// Empty for a player of no guild.
    std::string guildNameOf(Character& character);
    /// Where a voice that a player has uploaded is kept.
    std::string voicePath(const std::string& voiceId) const;
    /// The team topic says whom a player's team lines reach; nobody until it exists.
    std::function<std::vector<Ptr<Session>>(Session&)> teamOf = [](Session&) { return std::vector<Ptr<Session>>{}; };
    /// The friend topic says whom a player keeps out.
    std::function<bool(Character& receiver, const std::string& senderId)> isBlocked =
        [](Character&, const std::string&) { return false; };

private:
    void onChat(Session& session, const CS_CHAT& request);
    void onSetBubble(Session& session, const CS_CHAT_SET_BUBBLE& request);
    /// The player shows one of his own pets off in the world's channel.
    void onPetShow(Session& session, const CS_PET_SHOW& request);
    void addGmCommands();
    std::optional<Refusal> check(Session& session, const CS_CHAT& request);
    bool isSpeakerOf(Character& character, const std::string& voiceId) const;
    ChatMessageRecord recordOf(Session& session, const CS_CHAT& request);
    void relay(Session& sender, const ChatMessageRecord& record, const std::string& targetId);
    void chatterOfBots();
    /// Bots answer a private line by themselves, a moment later.
    void answerAsBot(const std::string& botId, Session& sender);
    /// What a bot's line says of the bot, from its record as the map shows it: as a player's line says of him.
    static ChatMessageRecord senderOf(Actor& bot, const MapPlayerRecord& looks, int channel);
    /// A player of the world that no client plays.
    bool isBot(const std::string& id) const;
    World& world() const;
    int guildJobOf(Character& character);

    std::map<std::pair<std::string, int>, double> _lastSent;
    /// Who spoke a voice: the upload names nobody, so the first player whose line names it.
    std::map<std::string, std::string> _voiceSpeakers;
    std::map<std::string, double> _lastPetShow;
    double _nextChatter = 0;
    double _nextNotice = 0;
};

}  // namespace dev
