// Where the pictures of titles and ranks lie. Each path is empty for 0 and below, which has no picture, and a fame
// title's for a title that its table lacks.
#pragma once

#include <string>

class IconPaths {
public:
    static std::string getFameTitleIcon(int titleId);
    static std::string getFameTitleLiteIcon(int titleId);
    static std::string getFameTitleUrl(int titleId) { return getFameTitleIcon(titleId); }
    static std::string getZhuanshenTitleUrl(int reincarnations);
    static std::string getAwakenTitleUrl(int step);
    static std::string getPlayerFlyupUrl(int step);
    static std::string getPetGodTitleUrl(int step);
};
