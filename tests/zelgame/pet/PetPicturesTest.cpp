/*
 * Tests how pet pictures appear in other windows: the level-up effect that floats in the scene's
 * effect layer, and a pet's head and skill filled into bare cells. The fixture adds a small trial
 * window to the module list and writes its layout to disk before a test body runs. The tests then
 * feed server messages, let time pass and look up the drawn nodes by name or path.
 */
#include "core/CoreEvents.h"
#include "core/GameScene.h"
#include "core/mvc/ModuleRow.h"
#include "platform/base/Files.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Label.h"
#include "protocol/PetProtocol.h"
#include "support/Heard.h"
#include "support/PictureLook.h"
#include "support/TextLook.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/holyShield/view/HolyShieldView.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"

namespace {

/// A companion's card as a window would hold it: its head and one of its skills, each in a cell of the layout.
constexpr auto CARD_FILE = "ui/pet_card_trial.ui";
constexpr auto CARD_LAYOUT = R"(<UI><Include layout="dialog" title="曦和">
  <Row gap="32">
    <Column gap="6"><Widget name="headCell" size="72 72"/><Label style="small" text="头像"/></Column>
    <Column gap="6"><Widget name="skillCell" size="72 72"/><Label style="small" text="曜日"/></Column>
  </Row>
</Include></UI>)";

class PetCardTrialController : public Controller<PetCardTrialController> {};

class PetCardTrial : public BaseView {
public:
    explicit PetCardTrial(const ViewContext& context) : BaseView(context, CARD_FILE) {}
};

class PetPictures : public WithPets {
protected:
    PetPictures() {
        // The list already holds a copy of the fixture's modules, so the trial window joins the
        // game's own windows instead of replacing them.
        _modules.push_back({"PetCardTrial", [](ModuleRow& row) {
                                row.controller<PetCardTrialController>();
                                row.view<PetCardTrial>({.style = UIDefine::MODAL});
                            }});
        modules = _modules;
        writeFileAtomically(files.getPackagePath() + CARD_FILE, CARD_LAYOUT);
    }

    static PetController& control() { return PetController::get(); }

    // Effects are numbered from 1 in the order they play. The result is null when none of that
    // number is on the layer, which is how the tests see that one never started or has ended.
    static Ptr<zel::Widget> effectNode(int number) {
        return game().scene().uiEffectLayer->getChild(fmt::format("playLvupEffectNode{}", number));
    }

private:
    std::vector<ModuleListing> _modules{modules.begin(), modules.end()};
};

TEST_F(PetPictures, TheLevelUpEffectFloatsOverTheWindowThatAskedForIt) {
    using namespace AttributeConsts;
    control().playLvupEffect({.attrs = {{UPDATE_ATTACK, 120}}});
    // The refused call uses up no number: the shield's own effect below is still number 1.
    EXPECT_FALSE(effectNode(1)) << "the star's window is not open";

    // The shield window plays its own level-up over the shield that rose.
    receive(SC_AEGIS_PANEL{{{.id = 1, .level = 5}}});
    open<HolyShieldView>();
    receive(SC_AEGIS_UPGRADE{.id = 1, .level = 6});
    advance(800ms);
    inspect<HolyShieldView>("levelup");
    // Its ground hides the window's lines that it stands over, so that the two never read as one.
    const auto firstLine = widget("wtUpgrade/wtCurrent/lvAttr").getWidgets().front();
    for (const char* line : {"labAttributeName", "labVaule"}) {
        auto& label = *firstLine->getChild<zel::Label>(line);
        const engine::Rect text = TextLook::drawnTextFrame(label);
        EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), label, text), 0) << line << " shows through";
    }
    // Read from the model while the rise from 5 to 6 is still the latest one, so the expected text
    // follows the model's gain instead of a fixed number.
    const auto firstGain = HolyShieldController::getModel().getLastLevelGains(1).front();
    EXPECT_EQ(effectNode(1)->getChild<zel::BitmapLabel>("blab1")->getText(), fmt::format("+{}", firstGain.value))
        << "what the sixth level added";

    receive(SC_AEGIS_UPGRADE{.id = 1, .level = 7});
    // The first effect is now 1.3 seconds old and the second 0.5, so both nodes still exist and
    // their places can be compared.
    advance(500ms);
    inspect<HolyShieldView>("second-levelup");
    ASSERT_TRUE(effectNode(2));
    EXPECT_GT(effectNode(1)->getPosition().y, effectNode(2)->getPosition().y);
    EXPECT_EQ(effectNode(1)->getOpacity(), 0);  // the older one has given way
    advance(3s);
    EXPECT_FALSE(effectNode(1) || effectNode(2));
}

TEST_F(PetPictures, APetsHeadAndASkillFillTheirCellsAndTheSkillShowsOneTip) {
    PetRecord god = pet("a", FIGHTING, 6);
    god.dress = 4150;
    receive(SC_PET_LIST{{god}});
    auto& card = open<PetCardTrial>();
    const auto cell = card.getChildByPath("skillCell");
    control().showPetSkillInNode(cell, 3106);
    // Filling a cell that is already filled must not add a second click handler, or the click
    // below would open two tips.
    control().showPetSkillInNode(cell, 3106, 3);
    control().showPetHead(card.getChildByPath("headCell"), "4150", 6);
    step();
    inspect<PetCardTrial>("pet-pictures");

    const Heard<Event::UIOpen> opened;
    click("skillCell");
    EXPECT_EQ(std::ranges::count(opened, "TipSkillView", [](const auto& event) { return event.view->getName(); }), 1);
}

}  // namespace
