/*
 * Resolves a line's ids into texts and decides whether the line suits the player's sex.
 */
#include "zelgame/dramaDialog/model/vo/DramaDialogVo.h"

#include "core/GameConsts.h"
#include "core/utils/Lang.h"
#include "zelgame/common/StoryText.h"
#include "zelgame/dramaDialog/model/consts/DramaDialogConsts.h"

std::string DramaDialogVo::getText() const {
    return storyText(_line.lanId);
}

std::string DramaDialogVo::getNameText() const {
    return lang(_line.nameId);
}

std::string DramaDialogVo::getRightNameText() const {
    return lang(_line.rightNameId);
}

// A limit other than the two named ones, 0 included, lets the line through for everybody.
bool DramaDialogVo::isAviliableBySex(int sex) const {
    namespace Limit = DramaDialogConsts::SexLimit;
    if (_line.sexLimit == Limit::Mon) return sex == GameConsts::SEX_MAN;
    if (_line.sexLimit == Limit::Woman) return sex == GameConsts::SEX_WOMAN;
    return true;
}
