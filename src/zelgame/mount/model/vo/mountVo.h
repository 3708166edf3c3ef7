// The advancement record of the mount or of the wings, as the server last told it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Ptr.h"

struct SC_CONSUME_INFO;
struct SC_CONSUME_STEP;
struct SC_CONSUME_ATTR;

struct MountAttr {
    int type = 0;  // an id of AttributeConsts
    std::int64_t value = 0;
};

/// What a later step gives.
struct MountNextAttr {
    int step = 0;
    std::int64_t power = 0;
    std::vector<MountAttr> attr;
};

/// A copy, in ascending order of type.
std::vector<MountAttr> sortedByType(std::vector<MountAttr> attributes);

class mountVo {
public:
    void parseBaseServerData(const SC_CONSUME_INFO& data);
    /// Keeps the figure and the pill counts.
    void parseStepServerData(const SC_CONSUME_STEP& data);
    void parseAttrServerData(const SC_CONSUME_ATTR& data);

    /// Empty when the server listed none for that step.
    Ptr<const MountNextAttr> getNextAttr(int step) const;
    /// All but the pill counts and the do-not-remind mark; nothing is shared with this record.
    mountVo copy() const;

    void setFigure(int figureId) { figure = figureId; }
    void setInnerNum(int count) { innerNum = count; }
    void setAptiNum(int count) { aptiNum = count; }
    void setIgnoreNotice(bool ignore) { isIgnore = ignore; }
    bool IsIgnore() const { return isIgnore; }
    std::int64_t getExpiretime() const { return expiretime; }

    int mountType = 0;
    /// 0 until the first report.
    int step = 0;
    /// The blessing.
    int lucky = 0;
    /// A server time at which the blessing is cleared; 0: none.
    std::int64_t expiretime = 0;
    /// A key of the kind's model table: a step's figure or an act figure.
    int figure = 0;
    /// What the blessing lends for now.
    std::vector<MountAttr> tempPro;
    std::int64_t curPower = 0;
    std::vector<MountAttr> curPro;
    std::vector<MountNextAttr> nextPro;
    int innerNum = 0;
    int aptiNum = 0;
    /// The player asked not to be reminded of the blessing's expiry.
    bool isIgnore = false;
};
