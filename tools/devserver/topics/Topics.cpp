/*
 * Builds every topic of the server, in one fixed order, when the server is constructed. `addTopic`
 * makes the topic at once and appends it to the server's list, so a line's place decides which
 * topics its constructor can look up. The same order then holds for the rounds of `onCreate`,
 * `onEntry`, `onResume`, `onLeave` and `update`. Moving a line can therefore change what is sent
 * first, what a topic sees in an update, and whether the server starts at all.
 */
#include "devserver/server/Server.h"
#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/TowerFight.h"
#include "devserver/topics/arena/WarBuffs.h"
#include "devserver/topics/auction/Auctions.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/bag/Consumables.h"
#include "devserver/topics/bag/Gear.h"
#include "devserver/topics/bag/Loot.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/bossFamily/BossFamily.h"
#include "devserver/topics/bossFamily/WorldBosses.h"
#include "devserver/topics/celebration/Celebrations.h"
#include "devserver/topics/celebration/Counters.h"
#include "devserver/topics/celebration/OpeningPages.h"
#include "devserver/topics/celebration/RankActivities.h"
#include "devserver/topics/celebration/ServerDays.h"
#include "devserver/topics/celebration/SpeedRanks.h"
#include "devserver/topics/character/Characters.h"
#include "devserver/topics/character/TowerFame.h"
#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/defendGoddess/GoddessDefence.h"
#include "devserver/topics/diceTreasureHunt/DiceBoards.h"
#include "devserver/topics/draw/BondBoxes.h"
#include "devserver/topics/draw/GirlBoxes.h"
#include "devserver/topics/draw/RingDraws.h"
#include "devserver/topics/dup/DungeonWheels.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupPanels.h"
#include "devserver/topics/dup/ExpBonuses.h"
#include "devserver/topics/dup/ExpHelp.h"
#include "devserver/topics/dup/RoomBuffs.h"
#include "devserver/topics/dup/RoomHall.h"
#include "devserver/topics/dup/StagePanels.h"
#include "devserver/topics/exam/QuizRooms.h"
#include "devserver/topics/explore/Expeditions.h"
#include "devserver/topics/festival/Festival.h"
#include "devserver/topics/festival/FestivalWheel.h"
#include "devserver/topics/fetters/Fetters.h"
#include "devserver/topics/field/Field.h"
#include "devserver/topics/field/FieldBosses.h"
#include "devserver/topics/field/FieldHunt.h"
#include "devserver/topics/forging/Exchanges.h"
#include "devserver/topics/forging/Gems.h"
#include "devserver/topics/forging/Smithy.h"
#include "devserver/topics/forging/Strengthening.h"
#include "devserver/topics/friend/Friends.h"
#include "devserver/topics/godPet/GodPets.h"
#include "devserver/topics/growth/Growth.h"
#include "devserver/topics/growth/Talents.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/guild/GuildBosses.h"
#include "devserver/topics/guild/GuildDigs.h"
#include "devserver/topics/guild/GuildHome.h"
#include "devserver/topics/guild/GuildWarehouses.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/lookup/Lookups.h"
#include "devserver/topics/love/Love.h"
#include "devserver/topics/mail/Mail.h"
#include "devserver/topics/market/Market.h"
#include "devserver/topics/merge/MergeActivities.h"
#include "devserver/topics/merge/MergeOffers.h"
#include "devserver/topics/merge/MergePayRebates.h"
#include "devserver/topics/merge/MergeRushRanks.h"
#include "devserver/topics/merge/MergeStandings.h"
#include "devserver/topics/merge/ServerMerge.h"
#include "devserver/topics/mount/ActFigures.h"
#include "devserver/topics/mount/Mounts.h"
#include "devserver/topics/operate/OperateActivities.h"
#include "devserver/topics/pet/PetAwakening.h"
#include "devserver/topics/pet/PetCardExchange.h"
#include "devserver/topics/pet/PetCards.h"
#include "devserver/topics/pet/PetFitting.h"
#include "devserver/topics/pet/PetFormations.h"
#include "devserver/topics/pet/PetMedalPlaces.h"
#include "devserver/topics/pet/PetMerging.h"
#include "devserver/topics/pet/PetRebirth.h"
#include "devserver/topics/pet/PetRefining.h"
#include "devserver/topics/pet/PetSavvy.h"
#include "devserver/topics/pet/PetSkillBook.h"
#include "devserver/topics/pet/PetSkillPool.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/PetTraining.h"
#include "devserver/topics/pet/PetXinfa.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/pet/SkillBoxes.h"
#include "devserver/topics/pet/SpellArrays.h"
#include "devserver/topics/pet/StarPulse.h"
#include "devserver/topics/petDungeon/AwakenDungeon.h"
#include "devserver/topics/petDungeon/Dreamland.h"
#include "devserver/topics/petDungeon/PetBosses.h"
#include "devserver/topics/petDungeon/PetDungeons.h"
#include "devserver/topics/petFight/BattleReports.h"
#include "devserver/topics/petFight/PetArena.h"
#include "devserver/topics/petFight/PetGuildWar.h"
#include "devserver/topics/rank/Ranks.h"
#include "devserver/topics/schedule/Cycles.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/LoginRoster.h"
#include "devserver/topics/session/PlayerBuffs.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/setting/PlayerSettings.h"
#include "devserver/topics/shop/AwakenShop.h"
#include "devserver/topics/shop/CyclePay.h"
#include "devserver/topics/shop/InvestPlans.h"
#include "devserver/topics/shop/OutsideFunds.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/shop/Shop.h"
#include "devserver/topics/shop/VipAwards.h"
#include "devserver/topics/story/Story.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/team/Teams.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Drops.h"
#include "devserver/topics/world/Flights.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"

namespace dev {

// The order is that of the player's data at entry.
void addAllTopics(Server& server) {
    // The list is still empty while this constructor runs, so a lookup of any topic there fails. A
    // topic cannot find even itself in its own constructor, because it is appended only once it is
    // built.
    server.addTopic<Gm>();
    server.addTopic<ServerClock>();
    server.addTopic<Days>();
    server.addTopic<Accounts>();
    server.addTopic<Players>();
    server.addTopic<Progress>();
    server.addTopic<PlayerBuffs>();
    server.addTopic<WarBuffs>();
    // Ahead of `SafetyLock`, `Gear`, `Consumables` and the rest below, whose constructors can
    // therefore call `server.topic<Bag>()`. The other way round does not work: `topic<Gear>()` in
    // the constructor of `Bag` would end in `fail`, and the server would not come up.
    server.addTopic<Bag>();
    server.addTopic<SafetyLock>();
    server.addTopic<Gear>();
    server.addTopic<Consumables>();
    server.addTopic<Purse>();
    server.addTopic<Shop>();
    server.addTopic<Recharge>();
    server.addTopic<VipAwards>();
    server.addTopic<OperateActivities>();
    server.addTopic<InvestPlans>();
    server.addTopic<OutsideFunds>();
    // At an entry all topics write to the same wire, one after the other. Whatever `Bag` sends in
    // its `onEntry` reaches the client before the packets of `World`, and those before the packets
    // of `Pets`.
    server.addTopic<World>();
    // A new character goes down this list too. `onCreate` here can build on what the topics above
    // have given the character, but not yet on what those below will give.
    server.addTopic<Pets>();
    server.addTopic<PetStore>();
    server.addTopic<AwakenShop>();
    server.addTopic<PetTraining>();
    server.addTopic<PetMedalPlaces>();
    server.addTopic<PetXinfa>();
    server.addTopic<PetCards>();
    server.addTopic<PetSkillPool>();
    server.addTopic<PetRefining>();
    server.addTopic<PetFitting>();
    server.addTopic<PetFormations>();
    server.addTopic<BattleReports>();
    server.addTopic<PetArena>();
    server.addTopic<PetDungeons>();
    server.addTopic<AwakenDungeon>();
    server.addTopic<PetMerging>();
    server.addTopic<PetSavvy>();
    server.addTopic<PetSkillBook>();
    server.addTopic<Fetters>();
    server.addTopic<SpellArrays>();
    server.addTopic<GodPets>();
    server.addTopic<SkillBoxes>();
    server.addTopic<PetCardExchange>();
    server.addTopic<Love>();
    server.addTopic<PetAwakening>();
    server.addTopic<PetRebirth>();
    server.addTopic<StarPulse>();
    server.addTopic<Growth>();
    server.addTopic<Talents>();
    // In one `update` the topics run in this order with the same `dt`. What `Combat` changes is
    // seen by `Monsters` and `Drops` in the same round, while what `Drops` changes is seen by the
    // update of `Combat` only in the next.
    server.addTopic<Combat>();
    server.addTopic<Monsters>();
    server.addTopic<Drops>();
    server.addTopic<Flights>();
    server.addTopic<Loot>();
    server.addTopic<ActFigures>();
    server.addTopic<Mounts>();
    server.addTopic<Strengthening>();
    server.addTopic<Gems>();
    server.addTopic<Smithy>();
    server.addTopic<Exchanges>();
    server.addTopic<Characters>();
    server.addTopic<PlayerSettings>();
    server.addTopic<Tasks>();
    // After the tasks, whose hand-ins count in its ways.
    server.addTopic<Treasure>();
    // The limit on lookups holds for constructors only. Once this function has returned the list
    // is complete, so a request handler or an `update` can reach the topics below its own as well.
    server.addTopic<Story>();
    server.addTopic<ExpBonuses>();
    server.addTopic<Dungeons>();
    server.addTopic<StagePanels>();
    server.addTopic<TowerFame>();
    server.addTopic<DupRoomHall>();
    server.addTopic<RoomBuffs>();
    server.addTopic<DupPanels>();
    // Each type is listed once. `topic<Guilds>()` returns the first entry that casts to the type,
    // so a second one would never be found that way, though its handlers and its rounds would
    // still run beside the first.
    server.addTopic<Guilds>();
    server.addTopic<GuildWarehouses>();
    server.addTopic<GuildDigs>();
    server.addTopic<GuildBosses>();
    server.addTopic<GuildHome>();
    // The options, the random source and the clock shift are ready before this list starts, so a
    // constructor can read `options().bots` or `now()`. No session is open yet, and `players()` is
    // empty.
    server.addTopic<Bots>();
    server.addTopic<BossFamily>();
    server.addTopic<Escorts>();
    server.addTopic<TerritoryWar>();
    server.addTopic<FieldBosses>();
    server.addTopic<FieldHunt>();
    server.addTopic<Field>();
    server.addTopic<Chat>();
    server.addTopic<Friends>();
    server.addTopic<ExpHelp>();
    // `onLeave` also runs from top to bottom, not in reverse, so the topics above have already let
    // the player go when it comes to this one. The character is saved after the last topic, which
    // keeps what any of them changes on him while he leaves.
    server.addTopic<Mail>();
    server.addTopic<Teams>();
    server.addTopic<Market>();
    server.addTopic<Auctions>();
    server.addTopic<Ranks>();
    server.addTopic<Lookups>();
    server.addTopic<Hall>();
    // Where several topics register for one request in their constructors, their handlers run in
    // the order of this list. One for `WorldBosses` would answer after one for `BossFamily` and
    // before one for `PeakCompetition`.
    server.addTopic<WorldBosses>();
    server.addTopic<PeakCompetition>();
    server.addTopic<TowerFight>();
    server.addTopic<PetGuildWar>();
    server.addTopic<Dreamland>();
    server.addTopic<Expeditions>();
    server.addTopic<DiceBoards>();
    server.addTopic<QuizRooms>();
    server.addTopic<GoddessDefence>();
    server.addTopic<Cycles>();
    server.addTopic<PetBosses>();
    server.addTopic<CyclePay>();
    server.addTopic<ServerDays>();
    server.addTopic<Counters>();
    server.addTopic<Celebrations>();
    server.addTopic<Festival>();
    server.addTopic<FestivalWheel>();
    // Ahead of the topics whose names begin with `Merge`, so their constructors can look it up.
    server.addTopic<ServerMerge>();
    server.addTopic<MergeActivities>();
    server.addTopic<MergeStandings>();
    server.addTopic<MergeOffers>();
    server.addTopic<MergeRushRanks>();
    server.addTopic<MergePayRebates>();
    server.addTopic<RankActivities>();
    server.addTopic<GirlBoxes>();
    server.addTopic<SpeedRanks>();
    server.addTopic<DungeonWheels>();
    server.addTopic<RingDraws>();
    server.addTopic<OpeningPages>();
    // A new topic needs its header above and a line no lower than this one, as the place after it
    // is taken. Without a line its constructor never runs: its requests fall through to the canned
    // replies, and a lookup of it fails.
    server.addTopic<BondBoxes>();
    // Last, since it reads what the others keep of a character.
    server.addTopic<LoginRoster>();
}

}  // namespace dev
