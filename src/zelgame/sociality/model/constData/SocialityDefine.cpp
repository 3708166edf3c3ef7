/*
 * Translates between the client's channels and the server's numbers by table, and answers whether
 * the guild tab needs a red dot.
 */
#include "zelgame/sociality/model/constData/SocialityDefine.h"

#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"

namespace SocialityDefine {
namespace {

struct ChannelNumber {
    ChannelType channel;
    int number;
};

// The enum's own values are not the server's: `WORLD` is 1 here but 2 there, where 1 is the system
// channel, so a cast cannot replace the tables.
constexpr ChannelNumber SENT_AS[] = {{ChannelType::SYSTEM, 1}, {ChannelType::WORLD, 2}, {ChannelType::RANKS, 3},
                                     {ChannelType::GUILD, 4},  {ChannelType::SCENE, 6}, {ChannelType::PRIVATE, 7}};
/// The trade channel joins the world, and the platform the system lines.
constexpr ChannelNumber RECEIVED_AS[] = {{ChannelType::SYSTEM, 1}, {ChannelType::WORLD, 2},  {ChannelType::RANKS, 3},
                                         {ChannelType::GUILD, 4},  {ChannelType::SCENE, 6},  {ChannelType::PRIVATE, 7},
                                         {ChannelType::WORLD, 8},  {ChannelType::SYSTEM, 99}};

}  // namespace

int clientChannelToServerChannel(ChannelType channel) {
    for (const auto& row : SENT_AS) {
        if (row.channel == channel) return row.number;
    }
    return 0;
}

// Several numbers may share a channel, so the way back can differ: 8 comes in as `WORLD`, which
// goes out as 2. Number 5 has no row and gives nothing.
std::optional<ChannelType> serverChannelToClientChannel(int number) {
    for (const auto& row : RECEIVED_AS) {
        if (row.number == number) return row.channel;
    }
    return std::nullopt;
}

bool checkRedPot() {
    SocialityModel& model = SocialityController::getModel();
    // Unread system lines alone give false here, since `counts` needs a player's line in the guild
    // list.
    return model.getNoReadList(model.getChannelData(ChannelType::GUILD)).counts;
}

}  // namespace SocialityDefine
