/*
 * Checks the art tools from recipe text to finished files: parsing, painted effects, the encoding
 * of animated sprites, and whole bakes. The bake tests write recipes into a content folder, run
 * the plan and the bake over it, and read the results back from an assets folder. Both folders
 * last for the whole test, so a later run meets the output of an earlier one, which the test of
 * repeated bakes relies on.
 */
#include <map>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "art/output/Bakery.h"
#include "art/output/Formats.h"
#include "art/output/Plan.h"
#include "art/paint/Painter.h"
#include "art/recipe/Recipe.h"
#include "common/TempFolder.h"
#include "platform/base/Files.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bake : public testing::Test {
protected:
    // Plans afresh from the content folder each time, so recipes rewritten between runs are seen.
    // A changed version makes all jobs run again.
    art::BakeReport run(std::uint64_t version = 1) {
        return art::bake(art::planJobs(content.path()), assets.path(), version);
    }
    // A missing file reads as an empty string, so a test should first make sure that the bake had
    // no error.
    std::string asset(const std::string& name) const { return readFile(assets.path() + name).value_or(""); }
    // Runs a bake and gives its first complaint, whether it was listed in the report or thrown on
    // the way; an empty string means success. Tests therefore call it in place of run() when they
    // need the files made.
    std::string firstError() {
        try {
            const auto errors = run().errors;
            return errors.empty() ? "" : errors.front();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    TempFolder content;
    TempFolder assets;
};

TEST(Recipes, TheFirstPatternMakesTheFamilyAndTheOthersStepAlong) {
    std::vector<std::string> made;
    for (const auto& recipe :
         art::parseRecipes("# note\n\nn{08..10|x}.png caption \"a + b={}\" {red|blue} + glow 4x6", "f")) {
        // The plus inside the quotes belongs to the caption; only the one outside starts a second
        // layer.
        ASSERT_EQ(recipe.layers.size(), 2);
        EXPECT_THAT(recipe.layers[1].numbers("size", {0, 0}), ElementsAre(4, 6));
        made.push_back(recipe.name + " " + recipe.layers[0].word(0) + " " + recipe.layers[0].word(1));
    }
    // The name's pattern gives four values and keeps the leading zero of 08. {} repeats the value
    // of the name, and the two colours start over when they run out: red, blue, red, blue.
    EXPECT_THAT(made, ElementsAre("n08.png a + b=08 red", "n09.png a + b=09 blue", "n10.png a + b=10 red",
                                  "nx.png a + b=x blue"));
}

// Sparkles decorate what they are laid over, a title in the middle of a panel or a number along its edge: they twinkle
// in the corners of their box and never over its middle cross.
TEST(Effects, SparklesTwinkleInTheCornersAndLeaveTheMiddleClear) {
    const auto recipe = art::parseRecipes("fx.csprite  sparkle gold 300x200", "f").front();
    int inCorners = 0;
    for (double time = 0; time < 1; time += 0.05) {
        const art::Canvas frame = art::paintRecipe(recipe, time);
        const auto pixels = frame.pixels();
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // The top byte is alpha; a glow of 40 or less does not count as lit.
                const bool isLit = (pixels[static_cast<std::size_t>(y * frame.width() + x)] >> 24) > 40;
                // On a frame 300 wide this covers x from 76 to 224, and on one 200 high the rows
                // cover y from 51 to 149. Being in either is a failure, which leaves just the four
                // corner boxes.
                const bool isMiddleColumn = std::abs(x - frame.width() / 2) < frame.width() / 4;
                const bool isMiddleRow = std::abs(y - frame.height() / 2) < frame.height() / 4;
                if (isLit && (isMiddleColumn || isMiddleRow))
                    FAIL() << "a sparkle at " << x << "," << y << " at " << time;
                inCorners += isLit;
            }
        }
    }
    // Summed over all frames; without it an effect that draws nothing would pass.
    EXPECT_GT(inCorners, 1000);
}

TEST(Csprite, FramesWithTheSamePixelsShareOnePlaceAndKeepTheirOwnOffsets) {
    // Frame 1 is frame 0 further right, frame 2 differs from it by one pixel, frame 3 is frame 0 again.
    const auto drawFrame = [](int index) {
        art::Canvas canvas(20, 20);
        const double left = index == 1 ? 9 : 3;
        canvas.rect({left, 4, 4, 4}).fill(art::GOLD);
        // The shade differs by a trace, so frames must be compared by exact pixels to be told
        // apart.
        if (index == 2) canvas.rect({left + 1, 5, 1, 1}).fill(art::GOLD.dark(0.01));
        return canvas;
    };
    const std::string bytes = art::encodeCsprite(4, {0, 20}, drawFrame);
    constexpr std::size_t HEADER = 12;
    constexpr std::size_t FRAME = 12;
    // Guards the reads below, which index into the frame records unchecked.
    ASSERT_GT(bytes.size(), HEADER + 4 * FRAME);
    // A frame's record is six 16-bit numbers, low byte first: four for its place in the sheet, two
    // for its offset. Field 4 of frame 1 starts at byte 12 + 12 + 8 = 32.
    const auto field = [&](int frame, int index) {
        const std::size_t at = HEADER + frame * FRAME + 2 * index;
        // The low byte must be unsigned: where char is signed, a value from 0x80 up would spread
        // its sign over the high byte.
        return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) | bytes[at + 1] << 8);
    };
    const auto place = [&](int frame) {
        return std::vector{field(frame, 0), field(frame, 1), field(frame, 2), field(frame, 3)};
    };
    using Offset = std::pair<std::int16_t, std::int16_t>;
    const auto offset = [&](int frame) { return Offset{field(frame, 4), field(frame, 5)}; };

    // Where the packer puts the picture is left open; its size is the 4x4 square with the empty
    // canvas round it trimmed off.
    EXPECT_THAT(place(0), ElementsAre(testing::_, testing::_, 4, 4));
    EXPECT_EQ(place(1), place(0));
    EXPECT_EQ(place(3), place(0));
    EXPECT_NE(place(2), place(0));
    // The square's left edge is at 3 and its bottom at 4 + 4 = 8, so it stands 12 above the origin
    // at y = 20.
    EXPECT_EQ(offset(0), Offset(3, 12));
    EXPECT_EQ(offset(1), Offset(9, 12));
    // The changed pixel lies inside the square, so the trimmed bounds stay the same although the
    // picture is stored apart.
    EXPECT_EQ(offset(2), offset(0));
    EXPECT_EQ(offset(3), offset(0));
}

TEST_F(Bake, AMistakeIsReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.png buton", "unknown kind \"buton\""},
        {"a/b.png button raduis=3", "no option \"raduis\""},
        {"a.png button mauve", "unknown colour"},
        {"a.png button radius=wide", "is no number"},
        {"a.png fill 8x8 red slice=4", "no middle"},
        {"a.png emoji Q", "lacks \"Q\""},
        {"a.png caption \"open", "closing quote"},
        {"a{1..3.png button", "pattern"},
        {"../a.png button", "bad name"},
        {"a/b.gif button", "unknown extension"},
        {"ok.png round", "already made at"},
        {"a.png model 7", "no recipe makes model/7"},
        {"model/7 man hat=bowler", "unknown hat"},
    };
    for (const auto& [line, message] : cases) {
        content.write("art/shop.art", std::string("ok.png button\n") + line);
        EXPECT_THAT(firstError(), testing::AllOf(HasSubstr("shop.art:2: "), HasSubstr(message))) << line;
    }
}

TEST_F(Bake, OnlyWhatChangedIsMadeAgainAndTheResultIsTheSame) {
    content.write("art/a.art", "x/one.png burst red\nx/two.ogg notes 0\nx/three.png like x/one.png");
    // The count is kept rather than written out, to be compared with the full rebuild below.
    const int all = run().jobsRun;
    const std::string picture = asset("x/one.png"), sound = asset("x/two.ogg");
    EXPECT_EQ(run().jobsRun, 0);

    // A lost output brings back its own job alone, and the same recipe must give the same bytes.
    removePath(assets.path() + "x/two.ogg");
    EXPECT_EQ(run().jobsRun, 1);
    EXPECT_EQ(asset("x/two.ogg"), sound);
    EXPECT_EQ(run(2).jobsRun, all);
    EXPECT_EQ(asset("x/one.png"), picture);

    content.write("art/a.art", "x/one.png burst blue\nx/three.png like x/one.png");
    // Stays at version 2, so that the edited recipe is the one reason to work. The line of
    // three.png is unchanged, yet it is made again because it draws on one.png; the output whose
    // recipe is gone is deleted.
    EXPECT_EQ(run(2).jobsRun, 2);
    EXPECT_NE(asset("x/three.png"), picture);
    EXPECT_FALSE(fileExists(assets.path() + "x/two.ogg"));
}

// A likeness takes the first layer of its recipe, and with whole=1 all of them: an icon under an older name keeps the
// marks drawn over its plate.
TEST_F(Bake, ALikenessOfTheWholeRecipeDrawsItsEveryLayer) {
    content.write("art/a.art",
                  "x/one.png icon pill blue + symbol star gold 20x20 at=0.8,0.2\n"
                  "x/first.png like x/one.png\nx/whole.png like x/one.png whole=1");
    EXPECT_EQ(firstError(), "");
    EXPECT_EQ(asset("x/whole.png"), asset("x/one.png"));
    // The plain likeness has the pill but not the star, which is the second layer.
    EXPECT_NE(asset("x/first.png"), asset("x/one.png"));
}

TEST_F(Bake, EachRecipeFileGivesASheetWithInsetsAndAnIndexEntry) {
    content.write("art/bag.art", "b.png fill 20x10 red slice=1,2,3,4");
    content.write("art/pet.art", "p.png fill 4x4 red");
    EXPECT_EQ(firstError(), "");
    // The row reads name, position, size and the four insets as slice= gave them.
    EXPECT_EQ(asset("ui/plist/bag.plist"), "b.png 1 1 20 10 1 2 3 4\n");
    EXPECT_EQ(asset("ui/UIResource.config"), "sheet ui/plist/bag.plist\nb.png\nsheet ui/plist/pet.plist\np.png\n");
}

// A plate with a character drawn over it scales whole wherever it is drawn larger; the bare plate stretches as a frame.
TEST_F(Bake, APanelWithMoreDrawnOverItIsNotSliced) {
    content.write("art/task.art",
                  "plate.png panel 28x28 radius=6\ntag.png panel 28x28 radius=6 + caption \"域\" cream font=18");
    EXPECT_EQ(firstError(), "");
    std::map<std::string, std::string> insets;
    std::istringstream sheet(asset("ui/plist/task.plist"));
    // Each row has nine fields; the loop ends when a whole row can no longer be read.
    for (std::string name, x, y, w, h, left, top, right, bottom;
         sheet >> name >> x >> y >> w >> h >> left >> top >> right >> bottom;)
        insets[name] = left + " " + top + " " + right + " " + bottom;
    // Four zeros mean no slicing.
    EXPECT_EQ(insets["tag.png"], "0 0 0 0");
    EXPECT_NE(insets["plate.png"], "0 0 0 0");
}

}  // namespace
