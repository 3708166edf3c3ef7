// The smithy's crafts from the HUD: strengthening stones composed, a class material converted, and a piece of
// equipment made, which the make log then lists.
#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/forging/view/ForgingMakeView.h"

namespace {

/// Three strengthening stones make a good one.
constexpr int SMITHY_STONE = 2030001;
constexpr int SMITHY_GOOD_STONE = 2030002;
constexpr int STONES_A_COMPOSE = 3;
/// The four beauties' material, which converts into the angels'.
constexpr int CONVERTED_MATERIAL = 2180001;
constexpr int CONVERTED_INTO = 2180003;
/// The iron and stardust of the pieces that the smithy makes, and the iron that a first piece takes.
constexpr int SMITHY_IRON = 2280001;
constexpr int SMITHY_STARDUST = 2280002;
constexpr int IRON_A_PIECE = 10;

std::int64_t smithyHolds(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

}  // namespace

TEST_F(PlayThrough, StonesAreComposedAMaterialConvertedAndAPieceMadeAtTheSmithy) {
    // The make page opens with the companions' reincarnation.
    gm("level 80");
    // What the field, the draws and the bosses gave before.
    gm("copper 1000000");
    gm(fmt::format("item {} {}", SMITHY_STONE, STONES_A_COMPOSE * 3));
    gm(fmt::format("item {} 5", CONVERTED_MATERIAL));
    gm(fmt::format("item {} {}", SMITHY_IRON, 2 * IRON_A_PIECE));
    gm(fmt::format("item {} 4", SMITHY_STARDUST));
    playWhatComes();
    // A conversion costs gold, which a recharge brings.
    click("wtAddMoneyLink");
    payFor("pay68");
    backToHud();

    tapHud("btnForge");
    waitFor("EquipIntensifyView");
    tapTab("ComposeView");
    advance(0.5s);
    const std::int64_t goodStones = smithyHolds(SMITHY_GOOD_STONE);
    click("btnCompose");
    // A material that the red dots do not count is asked about first.
    if (game().ui().isOpened("TipNomoreHintInGameView")) click("btn_sure");
    awaitThat("the good stones", [goodStones] { return smithyHolds(SMITHY_GOOD_STONE) > goodStones; });
    EXPECT_EQ(smithyHolds(SMITHY_STONE) + STONES_A_COMPOSE * (smithyHolds(SMITHY_GOOD_STONE) - goodStones),
              STONES_A_COMPOSE * 3);
    putGainsAway();

    tapTab("ForgingConvertView");
    advance(0.5s);
    const std::int64_t converted = smithyHolds(CONVERTED_INTO);
    click("btnMax");
    click("btnConvert");
    awaitThat("the converted material", [converted] { return smithyHolds(CONVERTED_INTO) > converted; });
    EXPECT_EQ(smithyHolds(CONVERTED_MATERIAL), 0);
    putGainsAway();

    tapTab("ForgingMakeView");
    advance(0.5s);
    const int piece = game().ui().findView<ForgingMakeView>()->selectedPiece();
    const std::int64_t pieces = smithyHolds(piece);
    click("btnMake");
    awaitThat("the made piece", [piece, pieces] { return smithyHolds(piece) == pieces + 1; });
    EXPECT_EQ(smithyHolds(SMITHY_IRON), IRON_A_PIECE);
    putGainsAway();
    click("btnRecord");
    waitFor("ForgingMakeLogView");
    awaitThat("the own make in the log", [this] { return isVisible("pgvList/0"); });
    backToHud();
}
