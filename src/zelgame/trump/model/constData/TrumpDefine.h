// The constants of the treasure, and where its ways lead.
#pragma once

namespace TrumpDefine {

namespace WayType {
enum : int {
    DailTask = 1,
    GuildTask,
    DupDaBao,
    Boss,
    Convoy,
    LoopTask,
    DupTeam,
    VMTanXian,
    BPWaBao,
    GRBoss,
    SGMoKu,
    VMChuangGuan,
    VMJingJi,
    TJDDT,
    BPBoss,
    WDZHD,
    VMWar,
    FMT,
    LDZH,
    DFJJ
};
}

constexpr int AttrNum = 3;
constexpr int LvUpAwardNum = 2;

/// Opens the activity of a way; an unknown kind does nothing.
void TurnToFunc(int kind);

}  // namespace TrumpDefine
