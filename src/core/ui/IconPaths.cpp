/*
 * Builds picture paths by putting a number into a fixed pattern. Ranks go straight to
 * numberedPath, which refuses numbers below 1, while fame titles are first looked up in the config
 * table.
 */
#include "core/ui/IconPaths.h"

#include <fmt/core.h>

#include "schema/title.h"

namespace {

// The pattern is typed for int& because fmt deduces a reference for the named variable passed to
// it.
std::string numberedPath(fmt::format_string<int&> pattern, int number) {
    return number > 0 ? fmt::format(pattern, number) : "";
}

/// A title that the table lacks, as a server may send, has no picture either.
std::string fameTitlePath(fmt::format_string<int&> pattern, int titleId) {
    return ConfigManager::getFameTitleData(titleId) ? numberedPath(pattern, titleId) : "";
}

}  // namespace

std::string IconPaths::getFameTitleIcon(int titleId) {
    // The number is padded to two digits: title 7 gives "chengHao_1_07.png", title 12
    // "chengHao_1_12.png".
    return fameTitlePath("icons/fame/chengHao_1_{:02}.png", titleId);
}

std::string IconPaths::getFameTitleLiteIcon(int titleId) {
    return fameTitlePath("icons/fame/chengHao_2_{:02}.png", titleId);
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
