#include <string>
#include <vector>

#include <fmt/format.h>

#include "live/support/Playing.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/hud/view/status/HudTopCenterView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/HpBarRo.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

class HudPlay : public AgainstServer {
protected:
    /// What the main player's plate shows above him: name, bars, guild and titles.
    static engine::Rect namePlate() {
        const auto& plate = *SceneQueries::getMainPlayerSo()->getRo()->getParts<::Parts::Title>();
        engine::Rect box;
        const auto add = [&box](const auto& part) {
            if (!part || !part->isVisible()) return;
            const engine::Rect shown = part->getWorldBoundingBox();
            box = box.isEmpty() ? shown : box.united(shown);
        };
        const TitleElements& parts = plate.getElements();
        add(parts.nameLabel), add(parts.masterLabel), add(parts.guildLabel), add(parts.nameBgImg), add(parts.title);
        add(parts.fameLabel), add(parts.zhuanshenTitle), add(parts.playerFlyupIcon), add(parts.convoyIcon);
        if (parts.hpBarRo) add(parts.hpBarRo->getNode());
        return box;
    }
};

TEST_F(HudPlay, AtTheLastLevelEveryActivityButtonStandsClearOfTheOthersTheTargetPanelAndTheNamePlate) {
    // In the opening week of a server, with a festival and an activity cycle under way.
    gm("level 300");
    gm("all");
    gm("openday 5");
    gm("festival 1 0");
    gm("cycle 1");
    advance(8s);  // the functions of the new level fly to their buttons
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advance(2s);

    std::vector<Ptr<zel::Widget>> shown;
    for (const auto& button : view<HudTopRightView>().getRootWidget()->getChild("btns")->getWidgets()) {
        if (button->isVisible()) shown.push_back(button);
    }
    ASSERT_EQ(shown.size(), 16U) << "the three lines are full";
    // The fold toggle and the notice bar stand beside the lines too.
    for (const char* beside : {"btnHide", "wtNotice"}) shown.push_back(&widget(beside));
    const engine::Rect target = view<HudTopCenterView>().getRootWidget()->getChild("wtTarget")->getDerivedRect();
    const engine::Rect plate = namePlate();
    ASSERT_FALSE(plate.isEmpty());
    inspect<HudView>("last-level");
    for (std::size_t one = 0; one < shown.size(); ++one) {
        const engine::Rect place = shown[one]->getDerivedRect();
        EXPECT_FALSE(place.intersects(target)) << shown[one]->getName() << " stands over the target panel";
        EXPECT_FALSE(place.intersects(plate)) << shown[one]->getName() << " stands over the name plate";
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
            EXPECT_FALSE(place.intersects(shown[other]->getDerivedRect()))
                << shown[one]->getName() << " and " << shown[other]->getName() << " stand on one place";
        }
    }
}

}  // namespace
