#include "zelgame/guild/model/GuildModel.h"

#include <array>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"

std::string GuildModel::getGuildJobStr(int job) {
    static constexpr std::array NAMES{text::GuildJobMaster, text::GuildJobDeputy, text::GuildJobElder,
                                      text::GuildJobElite, text::GuildJobMember};
    const auto name = findNth(NAMES, job);
    return name ? lang(*name) : "";
}
