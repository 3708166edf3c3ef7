// The choices that callers pass to the tip service.
#pragma once

namespace TipDefine {

/// Which holding a cost is compared with.
enum class GoldCostType { Gold = 1, BindGold, AllGold };

/// The currency whose ways to earn are shown. "UnFull" and "Full" differ only in where the window is placed.
enum class GoldType {
    UnFullBindGold = 1,
    UnFullSilver,
    FullBindGold,
    FullSilver,
    Fame,
    Honor,
    GuildDonate,
    Essence,
    PetPVPFame,
    SkillChip,
    NewYearPoints,
    LanternFestival,
    Feats,
    Soul,
    QingYuanCard,
    LianXiangJade,
    ForceFeats,
    XianLing,
};

/// The picture beside the progress bar.
enum class ProgressType { OnCollect = 1, OnSave, onCallBoss };

/// The kind of a rising gain text.
enum class BottomRightType { Exp = 1, Copper };

}  // namespace TipDefine
