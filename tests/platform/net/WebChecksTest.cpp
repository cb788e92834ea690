/*
 * Checks how a response body is counted against a byte cap, how seconds become a timeout, how a
 * file is replaced whole, and how a picture on disk is read under the web limits. The cap and
 * timeout tests run tables of inputs and expected results with no files at all. The file tests
 * work in a temporary folder that they remove at the end, and they make their fixtures with
 * WriteWhole, so reading is judged only after writing has succeeded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/net/WebChecks.h"
#include "support/ImageFixtures.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {
// One row of the cap table. The field cut goes in as ignoreBodyBeyondCap; keep, overCap and ends
// are expected back, and ends is compared with take.cut, not with the cut of this row.
struct Arrival {
    size_t received, arriving, cap;
    bool cut;
    size_t keep;
    bool overCap, ends;
};

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

// Both web clients count the body through this; a keep past the cap would let a feed grow without bound.
TEST(WebChecks, TheBodyCapKeepsNoByteBeyondIt) {
    const Arrival arrivals[] = {
        {0, 100, 256, false, 100, false, false},
        {156, 100, 256, false, 100, false, false},  // exactly to the cap
        {156, 101, 256, false, 0, true, false},
        {256, 1, 256, false, 0, true, false},
        {0, 1000, 256, true, 256, false, true},
        {200, 100, 256, true, 56, false, true},
        {256, 1, 256, true, 0, false, true},
        {0, 0, 0, false, 0, false, false},
        {300, 1, 256, true, 0, false, true},  // already past a cap lowered since: never wraps round
    };
    for (const Arrival& a : arrivals) {
        WebLimits limits;
        limits.maxBodyBytes = a.cap;
        limits.ignoreBodyBeyondCap = a.cut;
        // With cut set, keep is the room left: 200 held of 256 leaves 56 of the 100 arriving.
        // Without it, 156 + 101 = 257 is one too many, so none are kept and overCap is set.
        const WebChecks::Take take = WebChecks::Arrive(a.received, a.arriving, limits);
        const std::string where = std::to_string(a.received) + "+" + std::to_string(a.arriving) + " of " +
                                  std::to_string(a.cap) + (a.cut ? " cut" : "");
        EXPECT_EQ(take.keep, a.keep) << where;
        EXPECT_EQ(take.overCap, a.overCap) << where;
        EXPECT_EQ(take.cut, a.ends) << where;
    }
    WebLimits limits;
    limits.maxBodyBytes = 1024;
    EXPECT_EQ(WebChecks::TooLarge(limits), "the response is larger than 1024 bytes");
}

TEST(WebChecks, TimeoutsAreWholeMillisecondsBetweenOneAndADay) {
    // Seconds times 1000, held to 1..86400000: 0.25 gives 250, half a millisecond is raised to 1,
    // and 1e9 seconds comes down to one day.
    const std::pair<double, long> cases[] = {{10, 10000}, {0.25, 250}, {0, 1}, {-5, 1}, {0.0005, 1}, {1e9, 86400000}};
    for (auto [seconds, milliseconds] : cases) EXPECT_EQ(WebChecks::Milliseconds(seconds), milliseconds) << seconds;
}

TEST(WebChecks, AFileIsReplacedWholeOrLeftAsItWas) {
    fs::path folder = TestEngine::MakeTempFolder("web-checks");
    fs::path file = folder / "deep" / "cp.json";
    // The test never makes "deep", so the first write has to create it; the second meets an
    // existing file.
    ASSERT_TRUE(WebChecks::WriteWhole(file, "first"));
    ASSERT_TRUE(WebChecks::WriteWhole(file, "second"));
    EXPECT_EQ(Text(file), "second");
    // A target that cannot be replaced (a folder stands there): the write fails and leaves no temporary.
    fs::path blocked = folder / "blocked";
    fs::create_directories(blocked / "inside");
    EXPECT_FALSE(WebChecks::WriteWhole(blocked, "bytes"));
    // The inner folder shows that the failed write took nothing away from its target.
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_FALSE(fs::exists(WebChecks::TemporaryFor(blocked)));
    EXPECT_FALSE(fs::exists(WebChecks::TemporaryFor(file)));
    fs::remove_all(folder);
}

TEST(WebChecks, ACachedPictureIsReadUnderTheSameLimits) {
    fs::path folder = TestEngine::MakeTempFolder("web-checks-picture");
    const std::string png = ImageFixtures::Png(4, 3);
    ASSERT_TRUE(WebChecks::WriteWhole(folder / "a.png", png));
    ASSERT_TRUE(WebChecks::WriteWhole(folder / "huge.png", ImageFixtures::PngDeclaring(100000, 100000)));
    ASSERT_TRUE(WebChecks::WriteWhole(folder / "page.png", "<html></html>"));
    WebLimits limits;
    WebRequest::Result good = WebChecks::ReadPicture(folder / "a.png", limits);
    ASSERT_TRUE(good.texture) << good.error;
    EXPECT_EQ(good.texture->width, 4);
    EXPECT_EQ(good.bytesReceived, png.size());

    WebLimits small = limits;
    // One byte under the file's size: the picture that has just loaded now breaks the cap by the
    // smallest margin.
    small.maxBodyBytes = png.size() - 1;
    const std::pair<std::string, WebLimits> bad[] = {
        {"a.png", small}, {"huge.png", limits}, {"page.png", limits}, {"missing.png", limits}};
    for (const auto& [name, given] : bad) {
        WebRequest::Result result = WebChecks::ReadPicture(folder / name, given);
        EXPECT_FALSE(result.texture) << name;
        EXPECT_FALSE(result.error.empty()) << name;
    }
    EXPECT_NE(WebChecks::ReadPicture(folder / "a.png", small).error.find("is larger than"), std::string::npos);
    fs::remove_all(folder);
}
