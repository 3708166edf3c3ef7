/*
 * Checks which relative paths are accepted, which copy of a file wins, and how preferences outlive
 * the object that holds them. The tests that touch the disk work in a TempFolder of their own. A
 * Preferences object has written its values by the time it is destroyed, so the next one on the
 * same path reads them.
 */
#include <gmock/gmock.h>

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Preferences.h"

using namespace std::string_view_literals;

TEST(Files, OnlyPathsThatStayInsideAreSafe) {
    for (const auto path : {"a", "ui/icon/1.png", "a..b/.c", "图/标.png"})
        EXPECT_TRUE(isSafeRelativePath(path)) << path;
    // The sv literals keep the full length of "a\0b", which a plain C string would end at the zero
    // byte.
    for (const auto path : {""sv, "/etc/passwd"sv, "../a"sv, "a/../../b"sv, "a/.."sv, "a//b"sv, "a/"sv, "./a"sv,
                            "a\\b"sv, "c:x"sv, "a\0b"sv, "a\nb"sv}) {
        EXPECT_FALSE(isSafeRelativePath(path)) << path;
    }
}

TEST(FileSystem, UpdatedFilesHideBundledOnesAndNothingOutsideIsFound) {
    const TempFolder root;
    root.write("assets/a.txt", "bundled");
    root.write("assets/b.txt", "bundled");
    root.write("data/package/b.txt", "updated");
    root.write("secret.txt", "secret");
    const FileSystem files(root.path() + "assets", root.path() + "data");
    EXPECT_EQ(files.read("a.txt"), "bundled");
    EXPECT_EQ(files.read("b.txt"), "updated");
    EXPECT_EQ(files.read("../secret.txt"), std::nullopt);
    EXPECT_EQ(files.read(root.path() + "secret.txt"), std::nullopt);
}

TEST(Preferences, ValuesSurviveWithTheirTypes) {
    const TempFolder root;
    const auto path = root.path() + "deep/preferences.json";
    {
        Preferences first(path);
        first.setBool("flag", true);
        // This is 2^53 + 1, which a double cannot hold, so it comes back whole only if integers
        // never pass through one.
        first.setInt("id", 9'007'199'254'740'993);
        first.setDouble("volume", 1);
        first.setString("name", "名\xff");
    }
    const Preferences second(path);
    EXPECT_TRUE(second.getBool("flag"));
    EXPECT_EQ(second.getInt("id"), 9'007'199'254'740'993);
    EXPECT_EQ(second.getDouble("volume"), 1);
    EXPECT_EQ(second.getString("name"), "名\uFFFD");
    EXPECT_EQ(second.getInt("name", -1), -1);
}

TEST(Preferences, ACorruptFileIsSetAsideAndAFailedWriteIsReported) {
    LogCapture log;
    const TempFolder root;
    const auto path = root.write("preferences.json", "{\"half\": ");
    Preferences(path).setBool("flag", true);
    EXPECT_EQ(readFile(path + ".corrupt"), "{\"half\": ");
    EXPECT_TRUE(Preferences(path).getBool("flag"));

    // The first object alone would parse and give false. The length of 24 takes in the zero byte
    // and the text behind it, so the file counts as corrupt and the default, true, comes back.
    const std::string trailing(std::string_view("{\"flag\": false}\0{\"x\": 1}", 24));
    const auto second = root.write("second.json", trailing);
    EXPECT_TRUE(Preferences(second).getBool("flag", true));
    EXPECT_EQ(readFile(second + ".corrupt"), trailing);

    // By now path is a file, so nothing can be written below it.
    Preferences blocked(path + "/below-a-file");
    blocked.setBool("flag", true);
    EXPECT_FALSE(blocked.flush());
    EXPECT_EQ(log.takeErrors().size(), 1u);
}
