#include <gmock/gmock.h>

#include "art/output/Bakery.h"
#include "art/output/Plan.h"
#include "art/recipe/Recipe.h"
#include "common/TempFolder.h"
#include "platform/base/Files.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bake : public testing::Test {
protected:
    art::BakeReport run(std::uint64_t version = 1) {
        return art::bake(art::planJobs(content.path()), assets.path(), version);
    }
    std::string asset(const std::string& name) const { return readFile(assets.path() + name).value_or(""); }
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
        ASSERT_EQ(recipe.layers.size(), 2);
        EXPECT_THAT(recipe.layers[1].numbers("size", {0, 0}), ElementsAre(4, 6));
        made.push_back(recipe.name + " " + recipe.layers[0].word(0) + " " + recipe.layers[0].word(1));
    }
    EXPECT_THAT(made, ElementsAre("n08.png a + b=08 red", "n09.png a + b=09 blue", "n10.png a + b=10 red",
                                  "nx.png a + b=x blue"));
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
    const int all = run().jobsRun;
    const std::string picture = asset("x/one.png"), sound = asset("x/two.ogg");
    EXPECT_EQ(run().jobsRun, 0);

    removePath(assets.path() + "x/two.ogg");
    EXPECT_EQ(run().jobsRun, 1);
    EXPECT_EQ(asset("x/two.ogg"), sound);
    EXPECT_EQ(run(2).jobsRun, all);
    EXPECT_EQ(asset("x/one.png"), picture);

    content.write("art/a.art", "x/one.png burst blue\nx/three.png like x/one.png");
    EXPECT_EQ(run(2).jobsRun, 2);
    EXPECT_NE(asset("x/three.png"), picture);
    EXPECT_FALSE(fileExists(assets.path() + "x/two.ogg"));
}

TEST_F(Bake, EachRecipeFileGivesASheetWithInsetsAndAnIndexEntry) {
    content.write("art/bag.art", "b.png fill 20x10 red slice=1,2,3,4");
    content.write("art/pet.art", "p.png fill 4x4 red");
    EXPECT_EQ(firstError(), "");
    EXPECT_EQ(asset("ui/plist/bag.plist"), "b.png 1 1 20 10 1 2 3 4\n");
    EXPECT_EQ(asset("ui/UIResource.config"), "sheet ui/plist/bag.plist\nb.png\nsheet ui/plist/pet.plist\np.png\n");
}

}  // namespace
