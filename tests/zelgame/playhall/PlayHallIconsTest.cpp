#include <map>
#include <set>

#include "core/managers/ConfigManager.h"
#include "schema/activity_all.h"
#include "schema/function_notice.h"
#include "support/InGame.h"
#include "zelgame/love/model/constData/LoveDefine.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;

class HallIcons : public InGame {
protected:
    static std::string iconOf(int activity) { return PlayHallController::getModel().getActivityIcon(activity); }
};

TEST_F(HallIcons, AnActivityWearsTheIconItsOtherWindowsGiveIt) {
    // The love track's pages lead to two hall activities; the guild home's trace, the merge territory page and the
    // peak competition's stage notice name the pictures of theirs.
    EXPECT_EQ(iconOf(Id::JiangHuBang), LoveDefine::lookOf(LoveDefine::GirlMatch)->icon);
    EXPECT_EQ(iconOf(Id::PetGuildWar), LoveDefine::lookOf(LoveDefine::GirlGuildWar)->icon);
    EXPECT_EQ(iconOf(Id::GuildBoss), "icons/playhall/001.png");
    EXPECT_EQ(iconOf(Id::AreaWar), "icons/playhall/041.png");
    EXPECT_EQ(iconOf(Id::PeakCompetition), "icons/playhall/042.png");
}

TEST_F(HallIcons, AnIconStandsForOneActivityOrFunction) {
    // Names a hall activity and the function that opens it give one thing: the world boss's and the escort's time
    // slots share theirs, and so do the boss home's row and function; the pet arena's function has a name of its own.
    const std::map<std::string, std::string> sameThing = {{"竞技场", "美人竞技"}};
    const auto thingOf = [&](const std::string& name) {
        const auto same = sameThing.find(name);
        return same == sameThing.end() ? name : same->second;
    };
    std::map<int, std::set<std::string>> wearers;
    for (const ActivityAllRow& row : conf(table::activity_all)) wearers[row.icon_res_id].insert(thingOf(row.name_c));
    for (const FunctionNoticeRow& row : conf(table::function_notice)) {
        for (const int icon : row.function_icon) wearers[icon].insert(thingOf(row.function_name));
    }
    for (const auto& [icon, things] : wearers) {
        std::string named;
        for (const auto& thing : things) named += " " + thing;
        EXPECT_EQ(things.size(), 1U) << "icon " << icon << " stands for" << named;
    }
}

}  // namespace
