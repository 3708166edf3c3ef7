// The controller of the bag, the warehouse and the worn equipment.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BagModel;

struct SafetyLockFuncEntry;

class BagController : public Controller<BagController, BagModel> {
public:
    void csSetSafePassword(const std::string& /*password*/, int /*questionId*/, const std::string& /*answer*/) {
        notYetBuilt();
    }
    void csUnlock(const std::string& /*password*/) { notYetBuilt(); }
    void csLock() { notYetBuilt(); }
    void csModifySafePassword(const std::string& /*answer*/, const std::string& /*password*/) { notYetBuilt(); }
    void csClearSafePassword(const std::string& /*answer*/) { notYetBuilt(); }
    void csModifySafeFunc(const SafetyLockFuncEntry& /*entry*/) { notYetBuilt(); }
    /// 1 for the player's drug bag, 2 for the pet's.
    void openBagDrugUseView(int /*type*/) { notYetBuilt(); }
};
