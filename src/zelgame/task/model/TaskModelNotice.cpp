// The announcement of the function that opens next.
#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/function_notice.h"
#include "schema/function_open.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/task/model/TaskModel.h"

namespace {

// A level of 30 gives "30级开启"; a function without a row gives level 0.
std::string opensAtText(int funcId) {
    const auto row = ConfigManager::getFunctionOpenCfg(funcId);
    return fmt::format("{}级开启", row ? row->open_level : 0);
}

/// One for all, or one for each sex.
std::string noticeIcon(const std::vector<int>& icons) {
    // A single icon is taken whatever the sex; of two, the player's sex is the position, counted
    // from 1. A longer list gives no icon.
    const auto icon = icons.size() > 2 ? nullptr : findNth(icons, icons.size() == 1 ? 1 : MainPlayData::get().sex);
    // The number is padded to three digits, so icon 7 becomes 007.png.
    return icon ? fmt::format("icons/playhall/{:03}.png", *icon) : "";
}

}  // namespace

void TaskModel::setModuleNoticeId(int funcId) {
    _curModuleNoticeId = funcId;
    fireGlobalEvent(Event::UpdateModuleNotice{funcId});
}

// Reading can change the stored id: it is cleared without an event, and stays 0 even after the
// rebirth task has left the list.
int TaskModel::getModuleNoticeId() {
    if (_curModuleNoticeId == FuncId::Pet_Reincarnation && getRebornTaskId() != 0) _curModuleNoticeId = 0;
    return _curModuleNoticeId;
}

std::optional<ModuleNoticeData> TaskModel::getMainUINeededData() {
    const auto row = conf(table::function_notice).find(getModuleNoticeId());
    if (!row) return {};
    // Filled by position, so the order must match the first three fields of ModuleNoticeData. The
    // fields for the window keep their defaults.
    return ModuleNoticeData{row->function_name, noticeIcon(row->function_icon), opensAtText(row->id)};
}

std::optional<ModuleNoticeData> TaskModel::getModuleNoticeUINeededData() {
    const auto row = conf(table::function_notice).find(getModuleNoticeId());
    if (!row) return {};
    // An empty icon_id gives an empty picture rather than a bare folder path, and a power of 0
    // leaves its line of text out.
    return ModuleNoticeData{.name = row->function_name,
                            .icon = row->icon_id.empty() ? "" : "jpg/announce/" + row->icon_id,
                            .openStr = opensAtText(row->id),
                            .effectId = row->effect_id,
                            .desc = "<font>" + lang(row->function_dec) + "</font>",
                            .fightStr = row->power_num == 0 ? "" : fmt::format("战斗力：{}", row->power_num)};
}
