#include "core/ui/IconPaths.h"

#include <fmt/core.h>

namespace {

std::string numberedPath(fmt::format_string<int&> pattern, int number) {
    return number > 0 ? fmt::format(pattern, number) : "";
}

}  // namespace

std::string IconPaths::getFameTitleIcon(int titleId) {
    return numberedPath("icons/fame/chengHao_1_{:02}.png", titleId);
}

std::string IconPaths::getFameTitleLiteIcon(int titleId) {
    return numberedPath("icons/fame/chengHao_2_{:02}.png", titleId);
}

std::string IconPaths::getZhuanshenTitleUrl(int reincarnations) {
    return numberedPath("icons/zhuanshen/{}.png", reincarnations);
}

std::string IconPaths::getAwakenTitleUrl(int step) {
    return numberedPath("icons/petawaken/awake{}.png", step);
}

std::string IconPaths::getPlayerFlyupUrl(int step) {
    return numberedPath("icons/flyup/step_{}.png", step);
}

std::string IconPaths::getPetGodTitleUrl(int step) {
    return numberedPath("icons/petgod/{}.png", step);
}
