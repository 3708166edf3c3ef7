/*
 * Holds the picture and text tables of the boxes behind three lookups. Boxes are counted from 1,
 * but the guide's texts from 0.
 */
#include "zelgame/petSkillBox/model/constData/PetSkillBoxDefine.h"

#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/petSkillBox.h"

namespace PetSkillBoxDefine {
namespace {

// Row by box, column by state, then the opened picture: boxPictures(3)[2] is "wuDao_box03_01.png".
// In the last column the names all begin with wuDao_box01 and the box number is in the suffix.
const std::array<std::array<std::string, 4>, BOX_COUNT> IMG_BOX_URL{{
    {"wuDao_box01.png", "wuDao_box01_open.png", "wuDao_box01_01.png", "wuDao_box01_open01.png"},
    {"wuDao_box02.png", "wuDao_box02_open.png", "wuDao_box02_01.png", "wuDao_box01_open02.png"},
    {"wuDao_box03.png", "wuDao_box03_open.png", "wuDao_box03_01.png", "wuDao_box01_open03.png"},
    {"wuDao_box04.png", "wuDao_box04_open.png", "wuDao_box04_01.png", "wuDao_box01_open04.png"},
    {"wuDao_box05.png", "wuDao_box05_open.png", "wuDao_box05_01.png", "wuDao_box01_open05.png"},
}};

constexpr std::array BOX_TIPS{text::SkillBoxTips1, text::SkillBoxTips2, text::SkillBoxTips3, text::SkillBoxTips4,
                              text::SkillBoxTips5};
constexpr std::array GUIDE_DESC{text::GuideOpenSkillBox, text::SkillBoxGuide1, text::SkillBoxGuide2,
                                text::SkillBoxGuide3,    text::SkillBoxGuide4, text::SkillBoxGuide5};

}  // namespace

const std::array<std::string, 4>& boxPictures(int box) {
    return nth(IMG_BOX_URL, box);
}

int boxTips(int box) {
    return nth(BOX_TIPS, box);
}

// The table has six texts, so index 6, at which the guide is over, makes at() throw. A negative
// index turns into a huge one and throws as well.
int guideDesc(int newbieIndex) {
    return GUIDE_DESC.at(static_cast<std::size_t>(newbieIndex));
}

}  // namespace PetSkillBoxDefine
