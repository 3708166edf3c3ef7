/*
 * Checks the helpers for digests, sound files and JSON from outside against known answers, with
 * the stress on bad input, which must give an empty, false or null result. The sound test goes
 * full circle: it makes a tone, encodes it and decodes it again with the Vorbis library.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "common/TempFolder.h"
#include "platform/net/Json.h"
#include "platform/net/Md5.h"
#include "platform/net/Pcm2Ogg.h"

namespace {

TEST(Md5, MatchesKnownDigestsAndTellsAnUnreadableFileFromAnEmptyOne) {
    const TempFolder folder;
    EXPECT_EQ(ZV::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ZV::getRawFileMD5(folder.write("a", std::string(1'000'000, 'a'))), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(ZV::getRawFileMD5(folder.write("empty", "")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ZV::getRawFileMD5(folder.path() + "missing"), "");
    EXPECT_EQ(ZV::getRawFileMD5(folder.path()), "");
}

TEST(Md5, ASentDigestMatchesOnlyWhenItIsWholeAndTheSame) {
    const std::string right = ZV::MD5("abc");
    EXPECT_TRUE(ZV::isSameDigest(right, right));
    // One digit short, one too many, the last digit changed, upper case, and empty: a prefix or a
    // match that ignores case is not enough.
    for (const std::string& sent : {right.substr(0, 31), right + "0", std::string("900150983cd24fb0d6963f7d28e17f73"),
                                    std::string("900150983CD24FB0D6963F7D28E17F72"), std::string()}) {
        EXPECT_FALSE(ZV::isSameDigest(sent, right)) << sent;
    }
}

TEST(Pcm2Ogg, ASecondOfSoundDecodesToASecondOfTheSameLoudness) {
    const TempFolder folder;
    std::string pcm;
    for (int i = 0; i < 16000; ++i) {
        // 16-bit samples, low byte first, of a 440 Hz tone at 16000 a second. The peak of 16384 is
        // half of full scale, hence the 0.5 expected after decoding.
        const auto sample = static_cast<int>(16384 * std::sin(2 * std::numbers::pi * 440 * i / 16000));
        pcm += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
    }
    const std::string ogg = folder.path() + "a.ogg";
    EXPECT_FALSE(ZV::pcm2ogg(folder.path() + "missing.pcm", ogg, 4000, 1));
    ASSERT_TRUE(ZV::pcm2ogg(folder.write("a.pcm", pcm), ogg, 4000, 1));

    OggVorbis_File file;
    ASSERT_EQ(ov_fopen(ogg.c_str(), &file), 0);
    EXPECT_DOUBLE_EQ(ov_time_total(&file, -1), 1.0);
    ov_time_seek(&file, 0.5);
    float** samples = nullptr;
    // The samples stay in the decoder's memory, so they are read before ov_clear. One wave takes
    // about 36 samples, so a block of a few hundred holds the peak; the coding is lossy, hence the
    // wide tolerance.
    const long count = ov_read_float(&file, &samples, 1024, nullptr);
    EXPECT_NEAR(*std::max_element(samples[0], samples[0] + count), 0.5, 0.1);
    ov_clear(&file);
}

TEST(OutsideJson, BadTextsAndWrongShapesReadAsNothing) {
    EXPECT_TRUE(ZV::parseJson("<html>").is_null());
    for (const char after : {' ', '\0'}) {
        // A whole value followed by more text is refused, and a zero byte does not count as the
        // end of the text.
        EXPECT_TRUE(ZV::parseJson(std::string(R"({"status": 1})") + after + "junk").is_null()) << int{after};
    }
    EXPECT_TRUE(ZV::parseJson(std::string(100'000, '[') + std::string(100'000, ']')).is_null());

    const ZV::Json value = ZV::parseJson(R"({"n": "12", "t": "12a", "big": 1e300, "list": [1]})");
    EXPECT_EQ(ZV::asInt(ZV::member(value, "n")), 12);
    EXPECT_EQ(ZV::asInt(ZV::member(value, "t")), std::nullopt);
    // A number beyond the range of int is clamped, while text that is only partly a number gives
    // nothing.
    EXPECT_EQ(ZV::asInt(ZV::member(value, "big")), std::numeric_limits<int>::max());
    EXPECT_TRUE(ZV::member(ZV::member(value, "list"), "n").is_null());
    EXPECT_EQ(ZV::jsonText("\xff"), "\"\uFFFD\"");
}

}  // namespace
