// A new character of either sex meets the dress function: the default dress he wears and a starter dress of his own,
// which the function's guide presents on its card and has him put on, so that its 做得好 follows a change he sees.
#include <string>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "live/support/Playing.h"
#include "platform/ui/Picturebox.h"
#include "schema/dress.h"
#include "texts/guide.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/firstpay/view/ChargeGiftViews.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/NewDressView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/base/ModelRo.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

using namespace std::chrono_literals;

namespace {

/// The character is made of the sex that the test names, chosen on the creation screen.
class DressGuidePlay : public AgainstServer, public testing::WithParamInterface<int> {
protected:
    DressGuidePlay() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        boot();
        pressStart("first");
        advanceUntil([] { return game().ui().isOpened("RegisterView"); });
        click(GetParam() == GameConsts::SEX_MAN ? "manTouchBox" : "womanTouchBox");
        finishLogin();
    }

    /// The model that the main player's figure draws as this part.
    static int drawnModel(Parts part) {
        const auto drawn = SceneController::getMainPlayerSo()->getRo()->getParts(part);
        return drawn ? drawn->asModel()->getRealConfigId() : 0;
    }

    /// Until the guide's next arrow stands; its bubble is the copy of the widget it points at.
    void untilTheArrowStands() {
        advanceUntil([this] { return isVisible("guideBtn"); });
    }
};

TEST_P(DressGuidePlay, TheStarterDressIsPresentedListedBesideTheWornOneAndPutOnBeforeWellDone) {
    const MainPlayData& player = MainPlayData::get();
    GuideController& guide = GuideController::get();
    const bool isMan = GetParam() == GameConsts::SEX_MAN;
    const int worn = isMan ? GameConsts::SEX_MAN_DEFAULT_DRESS : GameConsts::SEX_WOMAN_DEFAULT_DRESS;
    const int starter = isMan ? GuideDefine::NewDressIdMan : GuideDefine::NewDressIDWoman;
    const auto starterRow = ConfigManager::getDress(starter);
    ASSERT_EQ(player.sex, GetParam());
    ASSERT_EQ(player.dress, worn);
    ASSERT_NE(starter, worn);

    // The level that opens the dress function brings its card, which shows the starter dress.
    gm("level 6");
    advance(2s);
    gm("level 7");
    advanceUntil([this] { return isOpen<NewDressView>(); });
    EXPECT_EQ(widget<zel::Picturebox>("mountNameBg/name").getPictureName(),
              fmt::format("icons/cloth/clothName_{:02}.png", starterRow->name_res));
    EXPECT_TRUE(showsText(lang(starterRow->language_id)));
    click("btnReceive");
    advanceUntil([this] { return !isOpen<NewDressView>(); });
    advance(1s);
    // The first recharge's gifts open at the same level; the guide waits for them to go.
    if (isOpen<ChargeGiftView>()) click("btn_close");
    untilTheArrowStands();
    click("guideBtn");
    advanceUntil([&guide] { return guide.checkGuideById(GuideDefine::GUIDE_ID::DRESS_OPEN_GUIDE, 3); });
    ASSERT_TRUE(isOpen<CharacterView>());
    untilTheArrowStands();

    // Both are owned: the worn one first, the starter dress second and chosen under the wear arrow.
    EXPECT_TRUE(CharacterController::getModel().getDressLimitTimeByTid(worn));
    EXPECT_TRUE(CharacterController::getModel().getDressLimitTimeByTid(starter));
    EXPECT_EQ(textOf("lvDress/0/dressName"), ConfigManager::getDress(worn)->name);
    EXPECT_EQ(textOf("lvDress/1/dressName"), starterRow->name);
    for (const std::string item : {"lvDress/0", "lvDress/1"}) EXPECT_FALSE(isVisible(item + "/lock")) << item;
    EXPECT_TRUE(isVisible("lvDress/0/worn"));
    EXPECT_TRUE(isVisible("lvDress/1/choose"));
    EXPECT_EQ(drawnModel(Parts::Body), ConfigManager::getDress(worn)->res_id);

    click("guideBtn");
    advanceUntil([&player, starter] { return player.dress == starter; });
    EXPECT_TRUE(guide.checkGuideById(GuideDefine::GUIDE_ID::DRESS_OPEN_GUIDE, 4));
    EXPECT_TRUE(isVisible("lvDress/1/worn"));
    EXPECT_FALSE(isVisible("lvDress/0/worn"));
    EXPECT_FALSE(isVisible("guideWear")) << "the dress worn offers no wear button";
    EXPECT_EQ(drawnModel(Parts::Body), starterRow->res_id) << "the figure in the world wears it";
    EXPECT_EQ(drawnModel(Parts::Hair), starterRow->hair);

    // After the quiet half minute, 做得好 at the close button ends the guide with the window.
    advanceUntil([this] { return showsText(lang(text::GuideCloseWindow)); });
    click("guideBtn");
    advance(1s);
    EXPECT_FALSE(isOpen<CharacterView>());
    EXPECT_FALSE(guide.getGuideState());
    EXPECT_EQ(player.dress, starter);
}

INSTANTIATE_TEST_SUITE_P(DressGuidePlay, DressGuidePlay, testing::Values(GameConsts::SEX_MAN, GameConsts::SEX_WOMAN),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == GameConsts::SEX_MAN ? "AMan" : "AWoman");
                         });

}  // namespace
