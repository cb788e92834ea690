/*
 * Starts an engine on a small content folder and asks its audio system to check four clips: one
 * that decodes, one missing, one that is not Vorbis and one without a file name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "support/TestEngine.h"

namespace {

// What --check-content asks of every clip: a file that is there and decodes to its end.
TEST(AudioClipCheck, AClipWhoseFileIsMissingOrNotVorbisIsReportedWithWhy) {
    TestEngine engine;
    engine.WriteSceneTable({"Start"});
    engine.WriteContent("scenes/Start.json", R"({"nodes": []})");
    // Begins with the four bytes that open every Ogg page, so looking at the signature alone would
    // not reject it.
    engine.WriteContent("audio/noise.ogg", "OggS but not really a Vorbis stream at all");
    std::filesystem::copy_file(TestEngine::BundledContent() / "audio" / "sfx" / "Coin.ogg",
                               engine.ContentFolder() / "audio" / "Coin.ogg");
    ASSERT_TRUE(engine.Start());
    struct Case { std::string file; bool decodes; std::string why; };
    for (const Case& c : {Case{"audio/Coin.ogg", true, ""}, Case{"audio/gone.ogg", false, "the file is missing"},
                          Case{"audio/noise.ogg", false, "not Ogg Vorbis"}, Case{"", false, "names no file"}}) {
        AudioClip clip;
        clip.file = c.file;
        std::string error;
        EXPECT_EQ(engine->Audio().CheckClip(clip, error), c.decodes) << c.file;
        // An empty `why` is found in any string, so the clip that decodes is judged by the return
        // value alone.
        EXPECT_NE(error.find(c.why), std::string::npos) << c.file << ": " << error;
    }
}

}  // namespace
