// Pet heads and skill icons for any window, and the grades by which windows colour a pet's values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Ptr.h"
#include "platform/base/Signal.h"

namespace zel {
class Widget;
}

class PetLooks {
public:
    static void showPetHead(Ptr<zel::Widget> widget, std::string_view icon, int quality, float scale = 1);
    static void hidePetHead(Ptr<zel::Widget> widget);
    /// A click shows the skill's tip. A widget that is used again shows only that of its last skill.
    static Connection showPetSkillInNode(Ptr<zel::Widget> widget, int skillId, int level = 1,
                                         bool isUntouchable = false);

    /// 1 to 6, a position in PetConst::CloseLevel.
    static int getIntimacyLevel(std::int64_t intimacy);
    /// The merge result's word for it, which has a scale of its own.
    static std::string getIntimacyDes(std::int64_t intimacy);
    /// 0 to 6.
    static int getAptitudeLevel(std::int64_t aptitude);

    /// Of the first entry of that type; 0 without one.
    template <class Entries>
    static std::int64_t getValueByType(const Entries& entries, int type) {
        for (const auto& entry : entries) {
            if (entry.type == type) return entry.value;
        }
        return 0;
    }
};
