/*
 * Joins a random family name to a random given name, and checks a typed name against rules that
 * run in order, so only the first fault is reported.
 */
#include "zelgame/login/model/PlayerNames.h"

#include <array>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Utility.h"
#include "platform/base/Random.h"
#include "platform/base/Utf8.h"
#include "texts/common.h"
#include "texts/login.h"

namespace RandomNameDefine {

// clang-format off
constexpr std::array name1{
    "云", "叶", "苏", "林", "沈", "顾", "白", "江", "陆", "楚", "萧", "洛", "温", "秦", "夏", "宁",
    "慕容", "上官", "南宫", "司徒", "东方", "欧阳", "端木", "百里"};
// Has as many entries as womanName, 20: the conditional in makeRandom needs both arrays to be of
// one type, and the size is part of it.
constexpr std::array manName{
    "长风", "子墨", "无尘", "星河", "青崖", "远舟", "凌霄", "景行", "知秋", "归鸿", "问天", "临渊",
    "逸之", "寒山", "千帆", "承影", "怀瑾", "修竹", "望舒", "昭明"};
constexpr std::array womanName{
    "若雪", "清歌", "采薇", "映月", "听雨", "灵犀", "青萝", "紫菀", "晚晴", "初荷", "含烟", "芷兰",
    "语嫣", "疏影", "云裳", "南枝", "念瑶", "沐霜", "锦书", "落樱"};
// clang-format on

}  // namespace RandomNameDefine

std::string PlayerNames::makeRandom(int sex) {
    Random& random = game().random();
    const std::string family = random.pick(RandomNameDefine::name1);
    // Any sex other than SEX_MAN draws from womanName.
    return family + random.pick(sex == GameConsts::SEX_MAN ? RandomNameDefine::manName : RandomNameDefine::womanName);
}

std::optional<int> PlayerNames::findFault(const std::string& name) {
    constexpr int MOST_LETTERS_AND_DIGITS = 3;
    // Blanks alone show as no name at all.
    if (Utf8::isBlankText(name)) return text::NameIsEmpty;
    // Letters and digits share one limit: "ab1" passes, "ab12" does not.
    const auto counts = utility::GetStringWordNum(name);
    if (counts.digits + counts.letters > MOST_LETTERS_AND_DIGITS) return text::NameTooManyLetters;
    if (UIUtil::checkWords(name).count > 0) return text::EmptyOrForbiddenText;
    return {};
}
