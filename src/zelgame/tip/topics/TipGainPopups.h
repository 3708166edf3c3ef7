// The tip service's short celebrations of an upgrade, drawn above all windows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Owner.h"

namespace zel {
class Widget;
}
struct GainPopup;

struct MedalGains {
    std::int64_t attack = 0;
    std::int64_t defence = 0;
    std::int64_t life = 0;
};

/// A new popup pushes the earlier ones of its family up. Gains are in fight power unless named otherwise.
class TipGainPopups {
public:
    void petSkillUpSuccess(std::int64_t playerGain, std::int64_t petGain);
    void petLevelUpSuccess(int levels, std::int64_t gain);
    void petAttributeUp(double percent, std::int64_t playerGain, std::int64_t petGain);
    void petSavvyLvupTips(std::int64_t playerGain, std::int64_t intimacy);
    void petMedalUpLvlTips(const MedalGains& gains);
    void petMedalUpStarLvTips(const MedalGains& gains, int starLevel);
    /// The picture is named without its extension.
    void fettersActiveTips(const std::string& effectPicture);
    void showFightChangeByGodPetDev(std::int64_t petGain, std::int64_t playerGain, int godPetState);
    void fettersUpgradeTips(std::int64_t playerGain, std::int64_t petGain);
    void fettersBreakTips(std::int64_t playerGain, std::int64_t petGain);
    void petSpellLevelTips(int effectId);
    /// Does not stack: one that shows takes the new values.
    void showArtifactWearSuccess(std::int64_t playerGain, std::int64_t allPetsGain);

    /// A mark that rises from the widget.
    void showLevelChange(Ptr<zel::Widget> widget, int level);
    void removeAttrChangeLayer(Ptr<zel::Widget> widget);

private:
    struct Family {
        int counter = 0;
        /// The oldest first.
        std::vector<Weak<zel::Widget>> popups;
    };

    void stack(const GainPopup& popup);

    std::map<std::string, Family> _families;
};
