/*
 * Looks up by rank type what a race shows of itself and keeps no state. An unlisted number yields
 * none, so the window tests the result before it reads a picture or a help text.
 */
#include "zelgame/openServerRank/model/constData/OpenServerRankDefine.h"

#include "texts/openServerRank.h"

namespace OpenServerRankDefine {

std::optional<RaceLook> raceLook(int rankType) {
    switch (rankType) {
        case RANK_TYPE::personal:
            return RaceLook{"img_4dayRankName01.png", "openServicemeishuzi01.png", text::SpeedRankDupHelp,
                            text::SpeedRankDupListHelp, text::SpeedRankDupListTitle};
        case RANK_TYPE::girl:
            return RaceLook{"img_4dayRankName02.png", "openServicemeishuzi01.png", text::SpeedRankGirlHelp,
                            text::SpeedRankGirlListHelp, text::SpeedRankGirlListTitle};
        case RANK_TYPE::guild:
            return RaceLook{"img_4dayRankName03.png", "openServicemeishuzi01.png", text::SpeedRankGuildHelp,
                            text::SpeedRankGuildListHelp, text::SpeedRankGuildListTitle};
        case RANK_TYPE::fightPower:
            return RaceLook{"img_4dayRankName04.png", "openServicemeishuzi01.png", text::SpeedRankFightHelp,
                            text::SpeedRankFightListHelp, text::SpeedRankFightListTitle};
        case RANK_TYPE::fightPowerNew:
            // Only three values are given, so ranksHelp and ranksTitleName stay empty optionals
            // here, unlike in the four races above; a reader of either has to check it first.
            return RaceLook{"img_4dayRankName05.png", "openServicemeishuzi04.png", text::SpeedRankNewFightHelp};
        default: return std::nullopt;
    }
}

}  // namespace OpenServerRankDefine
