// Pet heads and skill icons for any window, and the grades by which windows colour a pet's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Ptr.h"
#include "platform/base/Signal.h"
#include "platform/engine/math/Geometry.h"

class PetInfoVo;
class WindowModel;

namespace zel {
class Label;
class StarBar;
class Widget;
}  // namespace zel

/// The parts of a window that show a pet's quality; any may be left empty.
struct PetQualityParts {
    Ptr<zel::Label> name{};
    Ptr<zel::StarBar> stars{};
    Ptr<zel::Widget> head{};
    float headScale = 1;
};

class PetLooks {
public:
    static void showPetHead(Ptr<zel::Widget> widget, std::string_view icon, int quality, float scale = 1);
    static void hidePetHead(Ptr<zel::Widget> widget);
    /// The name in the pet's name, coloured by quality, its stars, and its head on the quality's background and frame.
    static void showQualityLook(const PetInfoVo& pet, const PetQualityParts& parts);
    /// The quality, 1 to 6; one outside is logged and taken as the nearest.
    static int validQuality(int quality);
    /// The pet's dress standing in the widget, at the offset from its bottom left; none for a dress without a figure.
    /// Its scale is a window figure's unless one is given.
    static Weak<WindowModel> showFigure(Ptr<zel::Widget> widget, const PetInfoVo& pet, engine::Vec2 offset,
                                        std::optional<float> scale = {});
    /// The same at the widget's centre, lowered by the drop.
    static Weak<WindowModel> showFigureCentred(Ptr<zel::Widget> widget, const PetInfoVo& pet, float drop,
                                               std::optional<float> scale = {});
    /// The name of the pet's head icon; its template's own when its dress has none.
    static std::string headIcon(const PetInfoVo& pet);
    /// The head icon of a body model, as another player's pets and battle members name it; "" for an unknown one.
    static std::string dressHeadIcon(int dress);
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
