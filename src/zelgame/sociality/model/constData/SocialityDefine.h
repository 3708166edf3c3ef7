// The chat's shared vocabulary: its channels and how the server numbers them, its limits, and the kinds of link that
// chat lines and the logs of other features carry.
#pragma once

#include <optional>

/// `RANKS` is the team, and `All` the mixed channel.
enum class ChannelType { WORLD = 1, GUILD, SCENE, RANKS, SYSTEM, All, PRIVATE };

/// The kind of a clickable element of chat and log texts.
enum class ClickType {
    POS = 1,
    PLAYER = 2,
    Prop = 3,
    HelpGuildBox = 5,
    TEAM = 6,
    TEAMTARGET = 7,
    MULTIDUP = 9,
    MULTIDUPTEAMID = 10,
    JoinActivity = 11,
    ConvoyHelp = 12,
    PetFightReport = 13,
    SnapMap = 17,
    EnterMarket = 20,
    Scene = 21,
    PetVisit = 22,
    SkillName = 23,
    SkillLevel = 24,
    LevelUP = 25,
    Charge = 26,
    PetGuildWar = 27,
    PetTalent = 28,
    MountLevelUP = 29,
    sevenDayCelebrateGain = 30,
    FameCheckInfo = 31,
    LookOver = 32,
    SoulRefine = 33,
    ZhuangShenNumber = 34,
    LookOver2 = 35,
    RaramTypeActivity = 36,
    Time = 37,
    AreaWarStrategy = 38,
    AreaWarCheer = 39,
    PetStarId = 40,
    PetStarLv = 41,
    PetAwakenLv = 42,
    ForgingMake = 43,
    FilterWord = 9999,
};

/// The feature that a `JoinActivity` link leads to.
enum class JoinDefine {
    GuildBoss = 10,
    Hundred,
    GuildBossFire,
    Exam,
    PetGuildWar,
    Convoy,
    ConvoyDouble,
    FirstPay,
    DupMulti,
    PetPVP,
    TowerPVP,
    PetSkillExpPool,
    GotoPetXF,
    DestinyBox,
    LotteryBox,
    GoExplore,
    Invest,
    PetSkillBoxView,
    BossFamily,
    DupStress,
    Pressure,
    PetDungeon,
    Beauties,
    OpenActivityPromt,
    GirlExchange,
    DefendGoddess,
    ZhuangShen,
    LookOver,
    AreaWar,
    JoinFestivalShop,
    NewYearLottery,
    NineDayTreasure,
    MergeBuying,
    PetStarUpgrade,
    MergeInvest,
    MergePay,
    PetAwaken,
    MergeRankActivity,
    BeautyLottery,
    SuperLottery,
    FestivalDiscountShop,
    fetters,
    PetDreamland,
    FestivalRevelry,
    FetterTrain,
    FeedGuildBoss,
    GuildWarehouse,
    DiceTreasureHunt,
    ExtraterritorialWar,
    HolyShieldActive,
    HolyShieldUpgradeLevel,
    HolyShieldUpgradeStar,
    Gem,
    ExtraterritorialWarDup,
    FlyupUpgrade,
    Flyup,
    ChangeSex,
    HappyRoll,
};

/// What a `MountLevelUP` link advanced.
enum class MountLevelUPDefine { PetXFLevelUp = 1, Mount, Wing, PetLevelUp, PetSkillLevelUp, PetAptitude, PetSpell };
/// The celebration of a `sevenDayCelebrateGain` link.
enum class GainDefine { sevenDayCelebrate = 1, fourDaysCelebration, combServerCelebrate };
enum class TimeTypeDefine { TIME1 = 1 };
/// A sender's rank in the guild.
enum class GuildGrade { Leader = 1, SecondLeader, Elders, Elite, Common };

namespace SocialityDefine {

/// Lines kept in each channel, and in the mixed one.
constexpr int MAX_CHAT_ITEM_NUM = 20;
constexpr int CACHE_MAX_NUM = 100;
/// Seconds between two sends on one channel.
constexpr int SEND_CD = 6;
/// The most unread lines replayed when a tab is chosen.
constexpr int MAX_UNREAD_NUM = 15;
constexpr int MAX_FACE_NUM = 152;
constexpr int ChannelTabNum = 6;
constexpr char FaceCharacter[] = "/";
constexpr char FaceSrcCharacter[] = "f";
constexpr char ClickTypeStr[] = "clicktype";
constexpr char LinkDataIndexStr[] = "dataId";
/// The link store keeps the newest this many.
constexpr int MAX_LINK_DATA_NUM = 500;

/// Below this level of the downloaded word list, nothing is masked.
constexpr int ChatLevelMin = 10;
constexpr int FilterLevel1 = 65;
constexpr int FilterLevel2 = 72;

/// The bits of a system line's display mask.
constexpr int SHOW_IN_WORLD_CHANNEL = 1;
constexpr int SHOW_IN_GUILD_CHANNEL = 2;
constexpr int SHOW_IN_SCENE_CHANNEL = 4;
constexpr int SHOW_IN_TEAM_CHANNEL = 8;
constexpr int SHOW_IN_SYSTEM_CHANNEL = 16;

/// The server's number of a channel; 0 for the mixed one.
int clientChannelToServerChannel(ChannelType channel);
/// Nothing for the horn channel and any number the client has no channel for.
std::optional<ChannelType> serverChannelToClientChannel(int number);

/// The guild channel holds a player's line that is unread.
bool checkRedPot();

}  // namespace SocialityDefine
