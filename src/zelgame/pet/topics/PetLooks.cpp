#include "zelgame/pet/topics/PetLooks.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/bars/StarBar.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/pet/topics/PetTopicTools.h"
#include "zelgame/tip/TipController.h"

namespace {

struct PictureLayer {
    const char* name;
    int order;
};

constexpr PictureLayer HEAD_BACKGROUND{"bg", 996};
constexpr PictureLayer HEAD_FACE{"head", 997};
constexpr PictureLayer HEAD_FRAME{"colorbox", 998};
constexpr PictureLayer SKILL_ICON{"skillImg", 1};
constexpr PictureLayer SKILL_FRAME{"color", 2};

// The least value of each grade.
constexpr std::array INTIMACY_GRADES{1, 6000, 7000, 8000, 9000, 12500};
constexpr std::array INTIMACY_WORDS_FROM_SECOND{501, 1001, 1401, 1701};
constexpr std::array APTITUDE_GRADES{8, 11, 16, 24, 31, 41};

/// Goes with a widget, and takes its click handler with it.
struct SkillClick : Owner {};

template <class Grades>
int gradeOf(std::int64_t value, const Grades& grades) {
    return static_cast<int>(std::ranges::count_if(grades, [value](int least) { return value >= least; }));
}

/// Fills the widget, or takes the picture's own size in one that has none.
Ptr<zel::Picturebox> showLayer(zel::Widget& widget, PictureLayer layer, std::string_view picture) {
    const auto box = widget.getOrCreateChild<zel::Picturebox>(layer.name);
    box->setPictureName(std::string(picture));
    const auto size = widget.getSize();
    if (size.width > 0 && size.height > 0) {
        box->setSize(size);
    } else {
        box->sizeToPicture();
    }
    box->setOrder(layer.order);
    box->setVisible(true);
    return box;
}

}  // namespace

void PetLooks::showPetHead(Ptr<zel::Widget> widget, std::string_view icon, int quality, float scale) {
    quality = validQuality(quality);
    widget->setVisible(true);
    widget->setScale(scale);
    showLayer(*widget, HEAD_BACKGROUND, nth(PetConst::ColorBgImg, quality));
    showLayer(*widget, HEAD_FACE, fmt::format("icons/items/{}.png", icon));
    showLayer(*widget, HEAD_FRAME, nth(PetConst::ColorBox, quality));
}

int PetLooks::validQuality(int quality) {
    const int valid = std::clamp(quality, 1, PetConst::GOD_QUALITY);
    if (valid != quality) log_warn("A pet of quality {} is shown as of quality {}", quality, valid);
    return valid;
}

std::string PetLooks::headIcon(const PetInfoVo& pet) {
    return std::to_string(pet.getHead().value_or(pet.getConfigData()->head));
}

std::string PetLooks::dressHeadIcon(int dress) {
    const auto row = conf(table::pet_dress_transfer_weapon_type).find(dress);
    return row ? std::to_string(row->icon) : std::string();
}

void PetLooks::showQualityLook(const PetInfoVo& pet, const PetQualityParts& parts) {
    const int quality = validQuality(pet.getQuality());
    if (parts.name) {
        parts.name->setText(pet.getName());
        UIUtil::setNameColorByStep(parts.name, quality);
    }
    if (parts.stars) UIUtil::setStarImgByStep(parts.stars, quality);
    if (parts.head) showPetHead(parts.head, headIcon(pet), quality, parts.headScale);
}

void PetLooks::hidePetHead(Ptr<zel::Widget> widget) {
    for (const PictureLayer& layer : {HEAD_BACKGROUND, HEAD_FACE, HEAD_FRAME})
        widget->getOrCreateChild<zel::Picturebox>(layer.name)->setVisible(false);
}

Connection PetLooks::showPetSkillInNode(Ptr<zel::Widget> widget, int skillId, int level, bool isUntouchable) {
    const SkillRow& skill = *confById(table::skill, skillId);
    widget->setVisible(true);
    showLayer(*widget, SKILL_ICON, fmt::format("icons/skills/{}.png", skill.icon))->setParam("scale_disabled", "true");
    showLayer(*widget, SKILL_FRAME, fmt::format("img_petskillbox0{}.png", skill.color));
    widget->setTouchEnabled(!isUntouchable);
    widget->setParam("scale_disabled", "true");
    const auto showTip = [skillId, level] {
        TipController::get().showPetTalent(std::make_shared<PetSkillVo>(skillId, std::max(level, 1)));
    };
    return widget->subscribeEvent(zel::Clicked, {&widget->attach<SkillClick>(), showTip});
}

int PetLooks::getIntimacyLevel(std::int64_t intimacy) {
    const int grade = gradeOf(intimacy, INTIMACY_GRADES);
    return grade > 0 ? grade : countOf(INTIMACY_GRADES);
}

std::string PetLooks::getIntimacyDes(std::int64_t intimacy) {
    return std::string(nth(PetConst::CloseLevel, 1 + gradeOf(intimacy, INTIMACY_WORDS_FROM_SECOND)));
}

int PetLooks::getAptitudeLevel(std::int64_t aptitude) {
    return gradeOf(aptitude, APTITUDE_GRADES);
}

Weak<WindowModel> PetLooks::showFigure(Ptr<zel::Widget> widget, const PetInfoVo& pet, engine::Vec2 offset,
                                       std::optional<float> scale) {
    const int dress = pet.getDress();
    if (dress <= 0 || !ConfigManager::getPetDressTransferWeaponType(dress)) return {};
    return UIModels::addModelInWidget(widget, dress, offset, scale.value_or(UIModels::WINDOW_FIGURE_SCALE));
}

Weak<WindowModel> PetLooks::showFigureCentred(Ptr<zel::Widget> widget, const PetInfoVo& pet, float drop,
                                              std::optional<float> scale) {
    return showFigure(widget, pet, {widget->getWidth() / 2, widget->getHeight() / 2 + drop}, scale);
}
