#include "live/support/Playing.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/model/vo/FlyupVo.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"

namespace {

class GrowingUp : public AgainstServer {
protected:
    void tapAndWait(std::string_view path) {
        click(path);
        advance(2s);
    }
};

TEST_F(GrowingUp, TheSoulAShieldAndAFlyupAreKeptByTheServer) {
    gm("flyup");
    gm("growth");
    advance(5s);
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::SoulRefine);
    advance(1s);
    tapAndWait("btnBuild");
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Flyup);
    advance(1s);
    tapAndWait("btnFly");
    tapAndWait("btnOk");
    tapAndWait("btnUpgrade");
    HolyShieldController::get().openEnter();
    advance(1s);
    tapAndWait("btnActivate");
    tapAndWait("btnClose");
    tapAndWait("btnUpGrade");

    returnToLogin();
    logIn("first");
    const CharacterModel& character = CharacterController::getModel();
    EXPECT_EQ(character.getCurSoulStarNum(), 1);
    EXPECT_EQ(character.getFlyupVo().getFlyupLevel(), 1);
    EXPECT_EQ(character.getFlyupVo().getFlyupPointLevelByPointId(1), 1);
    EXPECT_EQ(HolyShieldController::getModel().getShieldInfoById(1)->level, 2);
}

}  // namespace
