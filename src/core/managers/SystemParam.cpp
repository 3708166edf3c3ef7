/*
 * Finds parameters in the system_param table and fills reward records from them, field by field.
 */
#include "core/managers/SystemParam.h"

#include "platform/base/Log.h"

// Takes the first field of that name. The result points into the record and is valid only as long
// as the record is.
Ptr<const ParamValue> findField(const ParamValue& record, std::string_view name) {
    for (const ParamValue& field : record.list) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

namespace ConfigManager::detail {

Ptr<const ParamValue> findParam(int id) {
    if (const auto row = getConfig(table::system_param, id)) return &row->parameter;
    log_error("please update system_param, error param{}", id);
    return nullptr;
}

void convert(const ParamValue& value, RewardRecord& reward) {
    // A missing field leaves its member untouched: a record with just "tid" and "num" changes
    // those two, and the other six keep what they held.
    const auto read = [&value](std::string_view name, auto& member) {
        if (const auto field = findField(value, name)) convert(*field, member);
    };
    read("tid", reward.tid);
    read("num", reward.num);
    read("bind", reward.bind);
    read("color", reward.color);
    read("equip_level", reward.equip_level);
    read("deadline", reward.deadline);
    read("sex", reward.sex);
    read("sort", reward.sort);
}

}  // namespace ConfigManager::detail
