/*
 * Sets a slogan picture to its common image under the common theme and to its themed image
 * otherwise.
 */
#include "zelgame/newYearActivity/view/FestivalPageLooks.h"

#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace FestivalPageLooks {

void showSlogan(Ptr<zel::Picturebox> picture, int theme, const Slogan& slogan) {
    picture->setPictureName(theme == OperateActivityDefine::THEMME_TYPE_COMMON ? slogan.common : slogan.themed);
}

}  // namespace FestivalPageLooks
