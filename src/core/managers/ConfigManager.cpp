/*
 * Links the typed getters of the header to the table store that is current at the moment of the
 * call, and loads a fixed list of tables ahead of use. It keeps no tables itself, so a TableStore
 * must be alive before anything here reads one.
 */
#include "core/managers/ConfigManager.h"

#include <string>

#include <fmt/core.h>

#include "core/managers/TableStore.h"
#include "platform/base/Guard.h"

namespace ConfigManager {
namespace {

// In loading order. A name without a schema is a table that the client has no reader for.
// clang-format off
constexpr std::string_view PerloadConfigs[] = {
    "language", "ext_cfg", "audio", "scene", "effect", "dress", "mount_model", "wing_model", "arms_model", "frame",
    "push", "avatar", "market_data", "item_data", "invest_award_data", "invest_data", "function_open",
    "refine_attr_cfg", "refine_lv_up_cfg", "pet_equip_data", "player_equip_data", "title", "skill", "skill_des",
    "drama", "qingyuan_cfg", "qingyuan_stage_award", "pet_cfg", "pet_level_cfg", "pet_skill_pos_cfg",
    "pet_xinfa_up_cfg", "system_param", "pet_color_apti_cfg", "exchange", "horse", "wing_data", "activity_all",
    "team_cfg", "convoy_pos_config", "boss_family_config", "monster", "trump_data", "trump_retrieve", "vip_data",
    "award", "sctg_data", "pay_feedback_cfg", "up_7day", "up_7day_stage", "sevendays_target_cfg", "player_combi_data",
    "dup_config", "dup_stress_config", "pet_xinfa_box_cfg", "online_award", "month_award_config", "seven_days",
    "task", "skill_up", "commoncd", "convoy_refresh_config", "chapter", "pet_give_cfg", "buff_data", "guide",
    "pet_skill_mapping_cfg", "pet_skill_attr", "pic_gift_cfg", "pet_skill_upgrade", "function_notice",
    "pet_dress_transfer_weapon_type", "first_pay_data", "pet_dungeon_config", "formation_data", "dup_turn_base",
    "pet_skill_pos_cfg",  // again: loaded already, so it costs nothing
    "link_func_map", "daily_task_award", "guild_task_award", "reward_task_content", "formation_talent_config",
    "pet_awaken_base_cfg", "pet_awake_normal_config", "fetters_cfg", "spell_array_cfg", "spell_array_power",
    "spell_array_skill",
};
// clang-format on

}  // namespace

// The getConfig template casts the result to its own row type without a check. The row form handed
// on here is what guards that cast, as the store refuses a table declared with another one. The
// reference belongs to the store and must not be kept beyond it.
const TableBase& detail::getTable(std::string_view name, std::string_view rowForm) {
    return TableStore::current().get(name, rowForm);
}

void detail::throwMissingRow(std::string_view tableName, std::int64_t key) {
    // The number becomes text so that both kinds of key share one message: key 7 in "task" gives
    // "error! nofound 7 in config task".
    throwMissingRow(tableName, std::to_string(key));
}

void detail::throwMissingRow(std::string_view tableName, std::string_view key) {
    fail(fmt::format("error! nofound {} in config {}", key, tableName));
}

void preloadConfigs() {
    // The list is the outer loop, so its order decides the loading order, whatever the order of
    // allTables().
    for (const std::string_view name : PerloadConfigs) {
        for (const TableInfo& info : allTables()) {
            // A name that matches no declared table is passed over silently, while a declared
            // table whose file is missing or corrupt throws and ends the preload. The result is
            // dropped, since the call is made for the loading it causes.
            if (info.name == name) detail::getTable(info.name, info.rowForm);
        }
    }
}

}  // namespace ConfigManager
