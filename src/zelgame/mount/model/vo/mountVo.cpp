/*
 * Merges three kinds of server message into one record. Each parse method overwrites only what its
 * message carries, so the fields may stem from different messages at a given moment.
 */
#include "zelgame/mount/model/vo/mountVo.h"

#include <algorithm>

#include "protocol/MountProtocol.h"

namespace {

std::vector<MountAttr> attributesOf(const std::vector<MountAttrRecord>& records) {
    std::vector<MountAttr> attributes;
    attributes.reserve(records.size());
    for (const MountAttrRecord& record : records) attributes.push_back({record.type, record.value});
    return attributes;
}

}  // namespace

std::vector<MountAttr> sortedByType(std::vector<MountAttr> attributes) {
    // Being stable, the sort leaves attributes of equal type in the order in which they came.
    std::ranges::stable_sort(attributes, {}, &MountAttr::type);
    return attributes;
}

void mountVo::parseBaseServerData(const SC_CONSUME_INFO& data) {
    mountType = data.type;
    step = data.step;
    lucky = data.lucky;
    expiretime = data.expireTime;
    figure = data.res_id;
    tempPro = attributesOf(data.property);
    // The counts are optional in the message; an absent one leaves the earlier count standing
    // instead of setting it to 0.
    if (data.innerNum) innerNum = *data.innerNum;
    if (data.aptiNum) aptiNum = *data.aptiNum;
}

// Power, current attributes and the list of later steps still describe the time before this
// message, until parseAttrServerData replaces them.
void mountVo::parseStepServerData(const SC_CONSUME_STEP& data) {
    mountType = data.type;
    step = data.step;
    lucky = data.lucky;
    expiretime = data.expireTime;
    tempPro = attributesOf(data.property);
}

void mountVo::parseAttrServerData(const SC_CONSUME_ATTR& data) {
    curPower = data.power;
    curPro = attributesOf(data.cur_attr);
    nextPro.clear();
    for (const MountNextAttrRecord& next : data.next_attr_info)
        nextPro.push_back({next.step, next.power, attributesOf(next.attr)});
}

Ptr<const MountNextAttr> mountVo::getNextAttr(int forStep) const {
    // The result points into nextPro, so it must not be kept across the next parseAttrServerData,
    // which clears that list.
    const auto found = std::ranges::find(nextPro, forStep, &MountNextAttr::step);
    return found == nextPro.end() ? nullptr : &*found;
}

mountVo mountVo::copy() const {
    // Fields are copied one by one, so a new field needs its own line here, or the snapshot holds
    // its default.
    mountVo snapshot;
    snapshot.mountType = mountType;
    snapshot.step = step;
    snapshot.lucky = lucky;
    snapshot.expiretime = expiretime;
    snapshot.figure = figure;
    snapshot.tempPro = tempPro;
    snapshot.curPower = curPower;
    snapshot.curPro = curPro;
    snapshot.nextPro = nextPro;
    return snapshot;
}
