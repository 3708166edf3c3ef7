// The state of the pet arena.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

/// One past fight.
struct PetPVPRecord {
    /// The opponent's.
    std::string name;
};

class PetPVPModel : public BaseModel {
public:
    Ptr<const PetPVPRecord> getRecordByReportID(std::int64_t /*reportId*/) const { return notYetBuilt(nullptr); }
};
