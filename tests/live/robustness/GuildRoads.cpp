// The roads of the guild and of its territory war: a change of guild, the applicants of one he founds, the war's
// entry, its cart and its gift.
#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "live/robustness/Roads.h"
#include "platform/ui/UI.h"
#include "protocol/FriendProtocol.h"
#include "protocol/GuildProtocol.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

/// A walk across a map.
constexpr double WALK_SECONDS = 20;

GuildModel& guild() {
    return GuildController::getModel();
}

AreaWarModel& war() {
    return AreaWarController::getModel();
}

}  // namespace

// A member leaves his guild first, since both ways on start from the window shown to a player with
// no guild. An empty name joins a listed guild. Any other name founds one, and the road then
// succeeds only if its applicants are dealt with too.
bool RoadTaker::changeGuild(const std::string& foundedName) {
    beginRoad();
    if (guild().getHasGuild() && !leaveGuild()) return false;
    if (foundedName.empty()) return ended(joinListedGuild());
    return ended(foundGuild(foundedName) && answerTheGuildsApplicants());
}

// Every step must succeed for the next to be tried, and the last wait reads the model: he counts
// as out only once it says he has no guild.
bool RoadTaker::leaveGuild() {
    if (!openGuildWindow("GuildView") || !tapTabOf("GuildMemberView")) return false;
    // A master who is the only member has nobody to hand the guild to and goes straight to the
    // quit button.
    if (guild().isSelfNamedMaster() && guild().getMemberCount() > 1) {
        // The master hands the guild to the first other member of the list, through the member's menu.
        const auto& members = guild().getMemberList();
        const std::string self = MainPlayData::get().getPlayerId();
        const auto other =
            std::ranges::find_if(members, [&self](const auto& member) { return member.playerId != self; });
        if (other == members.end()) return false;
        // The index in the model's list serves as the row's name in the window, so both must keep
        // the same order: with himself at 0 and another at 1, the row tapped is lvGuild/1.
        if (!tapIfReachable(fmt::format("lvGuild/{}", other - members.begin())) || !opensSoon("FriendOperationView"))
            return false;
        if (!tapButtonReading(lang(FriendDefine::PlayerMenuName(PlayerBtnFunction::Demise))) || !confirm())
            return false;
        // The hand-over has to show in the model before the quit button is tapped, or he would
        // still be quitting as master.
        if (!comesSoon([] { return !guild().isSelfNamedMaster(); })) return false;
    }
    return tapIfReachable("btn_quitguild") && confirm() && comesSoon([] { return !guild().getHasGuild(); });
}

bool RoadTaker::joinListedGuild() {
    // A bot that leads the guild takes the application in after a while.
    constexpr double ACCEPTING_SECONDS = 10;
    if (!openGuildWindow("GuildNotJoinView") || !tapIfReachable("btn_quickjoin")) return false;
    // The game is stepped frame by frame until the guild appears, or until the frames add up to
    // the accepting time.
    for (double waited = 0; waited < ACCEPTING_SECONDS && !guild().getHasGuild(); waited += FRAME) step();
    return guild().getHasGuild();
}

bool RoadTaker::foundGuild(const std::string& name) {
    if (!openGuildWindow("GuildNotJoinView") || !tapIfReachable("btn_createguild") ||
        !typeIfReachable("Editbox_inputbox", name))
        return false;
    return tapIfReachable("level2") && tapIfReachable("btn_create") && comesSoon([] { return guild().getHasGuild(); });
}

// The two other players apply by message, while the player answers through the windows: the
// wayfarer is refused, the companion taken in, appointed, befriended and at last expelled. Needs a
// guild that the player leads.
bool RoadTaker::answerTheGuildsApplicants() {
    const std::string companionId = companion().id(), wayfarerId = wayfarer().id();
    for (RawPlayer* other : {&companion(), &wayfarer()}) {
        // Out of the guild he may be in (one the player left to him stays his), he asks into the new one.
        other->send(CS_QUIT_GUILD{});
        other->send(CS_APPLY_GUILD{.guild_id = guild().guildId});
    }
    // Held by reference, so that the lookups below see the list as it stands at each call.
    const auto& applies = guild().applyMyGuildList;
    // An id that is not in the list gives the list's size, which hasApplied reads as absent: with
    // two applications, a missing id gives 2, and 2 is not below 2.
    const auto rowOf = [&applies](const std::string& id) {
        return std::ranges::find(applies, id, &GuildApplyVo::playerId) - applies.begin();
    };
    const auto hasApplied = [&applies, &rowOf](const std::string& id) { return rowOf(id) < std::ssize(applies); };
    if (!comesSoon([&] { return hasApplied(companionId) && hasApplied(wayfarerId); }, ANSWER_SECONDS))
        return giveUp("their applications did not come");
    // The new guild's window may show already.
    if ((!game().ui().isOpened("GuildView") && !openGuildWindow("GuildView")) || !tapTabOf("GuildMemberView") ||
        !tapIfReachable("btn_applylist"))
        return false;
    // The refusal must leave the list before the companion's row is worked out. If the wayfarer
    // stood at 0 and the companion at 1, the companion moves up to 0, and a row taken earlier
    // would miss him.
    if (!tapIfReachable(fmt::format("lvApply/{}/btn_refuse", rowOf(wayfarerId))) ||
        !comesSoon([&] { return !hasApplied(wayfarerId); }))
        return false;
    // Looked up anew at each call, since the answer changes from none to a member and back to none
    // as he is accepted and expelled.
    const auto member = [companionId] { return guild().getMemberInfoById(companionId); };
    if (!tapIfReachable(fmt::format("lvApply/{}/btn_agree", rowOf(companionId))) ||
        !comesSoon([&member] { return static_cast<bool>(member()); }) || !tapIfReachable("applyListPopup/btn_close"))
        return false;
    // An elite of the guild for a while.
    using enum PlayerBtnFunction;
    if (!openMemberMenu(companionId) || !tapButtonReading(lang(FriendDefine::PlayerMenuName(GuildPosition))) ||
        !opensSoon("ChangeGuildDutyView") || !tapIfReachable("eliteItem") || !tapIfReachable("btn_appoint") ||
        !comesSoon([&member] { return member() && member()->guildJob == GuildDefine::GUILD_POSITION_ELITE; }))
        return false;
    // The expulsion comes last because befriending goes through his row in the member list, which
    // he must still have.
    return befriendAndPart(companionId) && openMemberMenu(companionId) &&
           tapButtonReading(lang(FriendDefine::PlayerMenuName(GuildKickOut))) && confirm() &&
           comesSoon([&member] { return !member(); });
}

// Works from either state: one who is a friend already is only parted with. The id must be the
// companion's, as it is he who answers the request, and the member list must be in front.
bool RoadTaker::befriendAndPart(const std::string& playerId) {
    using enum PlayerBtnFunction;
    const auto isFriend = [playerId] { return FriendController::getModel().isMyFriend(playerId); };
    if (!isFriend()) {
        if (!openMemberMenu(playerId) || !tapButtonReading(lang(FriendDefine::PlayerMenuName(AddFriend)))) return false;
        // He takes the request at once.
        companion().send(CS_ADD_FRIEND_REPLY{.player_id = MainPlayData::get().getPlayerId(), .agree = 1});
        if (!comesSoon(isFriend)) return false;
    }
    return openMemberMenu(playerId) && tapButtonReading(lang(FriendDefine::PlayerMenuName(FriendDel))) && confirm() &&
           comesSoon([&isFriend] { return !isFriend(); });
}

// Needs the member list in front. The row is sought at each call, since members who come or go
// shift it.
bool RoadTaker::openMemberMenu(const std::string& playerId) {
    const auto& members = guild().getMemberList();
    const auto row = std::ranges::find(members, playerId, &GuildMemberVo::playerId);
    if (row == members.end()) return giveUp("no such member");
    return tapIfReachable(fmt::format("lvGuild/{}", row - members.begin())) && opensSoon("FriendOperationView");
}

bool RoadTaker::enterTheTerritoryWar() {
    beginRoad();
    if (!leaveAnyDungeon() || !openTheWarsBrief()) return false;
    return ended(tapIfReachable("btnEnter") && comesSoon(MapTypeUtil::isInAreaWarMap));
}

// Needs the player on the war's map already. The cart is bought, fired from, and left again, so
// that he ends on foot.
bool RoadTaker::rideAWarCart() {
    constexpr int ATTACK_SIDE = 1;
    constexpr int SHOTS = 3;
    beginRoad();
    // The trace's cart button walks him to the camp's keeper, whose window then opens.
    if (!MapTypeUtil::isInAreaWarMap() || !comesSoon([this] { return isInGame(); }) || !opensSoon("AreaWarTraceView") ||
        !tapIfReachable("btnExchange"))
        return false;
    if (!comesSoon([] { return game().ui().isOpened("AreaWarExchangeView"); }, WALK_SECONDS))
        return giveUp(MainPlayData::get().hp > 0 ? "the walk to the keeper did not end at his window"
                                                 : "he lay fallen on the way to the keeper");
    const auto cart = AreaWarModel::getTankCfg(AreaWarConst::Atk, war().getTankLv());
    if (!cart) return giveUp("no cart of his level");
    // Gold is the way out when the war's resource falls short: at a cost of 50, holding 50 pays
    // with the resource, holding 49 with gold.
    const bool paysWithGold = war().getResource() < cart->cost_resource;
    const std::int64_t gold = MainPlayData::get().getGold();
    if (paysWithGold && gold < cart->cost_gold)
        return giveUp(fmt::format("{} gold of {} asked", gold, cart->cost_gold));
    const std::string side = fmt::format("side{}/", ATTACK_SIDE);
    // Gold has to be chosen before the exchange is tapped, and only a payment in gold is then
    // confirmed.
    if (paysWithGold && !tapIfReachable(side + "gold")) return false;
    if (!tapIfReachable(side + "btnExchange") || (paysWithGold && !confirm())) return false;
    if (!comesSoon([] { return AreaWarController::get().isTankState(); })) return giveUp("no cart came under him");
    // A shot that cannot be tapped does not fail the road; what counts is getting on the cart and
    // off it.
    for (int shot = 0; shot < SHOTS; ++shot) tapIfReachable("btnFire");
    return ended(tapIfReachable("btnOff") && confirm() &&
                 comesSoon([] { return !AreaWarController::get().isTankState(); }));
}

bool RoadTaker::claimTheWarGift() {
    constexpr int FIRST_GIFT = 1;
    beginRoad();
    // The guild's page of activities leads to the war's brief whether the war runs or not.
    if (!guild().getHasGuild()) return giveUp("in no guild");
    if (!openGuildWindow("GuildView") || !tapTabOf("GuildJoinView") || !tapIfReachable("btnAreaGift") ||
        !opensSoon("AreaWarNewView") || !tapIfReachable("btnWelfare") || !opensSoon("AreaWarWelfareView"))
        return false;
    // The same flag proves the claim below, so a gift claimed earlier would pass for a success
    // without this check.
    if (AreaWarController::get().isGetWelfare(FIRST_GIFT)) return giveUp("the gift claimed already");
    return ended(tapIfReachable(fmt::format("gift{}", FIRST_GIFT)) &&
                 comesSoon([] { return AreaWarController::get().isGetWelfare(FIRST_GIFT); }));
}

// Goes by the hall's battlefield page, and gives up unless the war's card is there and running.
bool RoadTaker::openTheWarsBrief() {
    if (!tapHudButton("btnPlayHall") || !opensSoon("PlayHallView") || !tapTabOf("BattleFieldTabView")) return false;
    const auto cards = PlayHallController::getModel().getBattleFieldNeedDatas();
    const auto card = std::ranges::find(cards, PlayHallDefine::ActivityIdList::AreaWar, &BattleFieldCard::id);
    if (card == cards.end() || !card->isOngoing) return giveUp("no running war on the card");
    // The card's place in the model's list names its row: the third card is pgvList/2.
    return tapIfReachable(fmt::format("pgvList/{}/btnGo", card - cards.begin())) && opensSoon("AreaWarNewView");
}

// The caller names the window he expects from the one HUD button: GuildView for a member,
// GuildNotJoinView for a player without a guild. If the other one comes up, this fails.
bool RoadTaker::openGuildWindow(std::string_view window) {
    return tapHudButton("btnGuild") && opensSoon(window);
}
