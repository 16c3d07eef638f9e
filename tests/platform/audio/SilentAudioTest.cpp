// The silent device keeps voice state on the clock that update() advances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/audio/AudioDevice.h"
#include "tests/platform/audio/WavFiles.h"

namespace vz::test {
namespace {

// The silent device has no clock of its own: a voice moves on only when update() is given time, so
// the tests step through its life exactly and without waiting. A one-shot ends once its unpaused
// time passes the length read from the clip's file, and a loop lasts until it is stopped. Each
// test has a fresh device and a half-second clip, so voices and warnings do not carry over between
// tests.
class SilentAudio : public ::testing::Test {
protected:
    // Must stay declared before halfSecond: members are initialised in order of declaration, and
    // the clip is loaded through this device.
    std::unique_ptr<AudioDevice> audio = AudioDevice::createSilent();
    ClipId halfSecond = audio->loadClip(writeWav("half_second.wav", {.sampleRate = 8000, .frames = 4000}));
};

TEST_F(SilentAudio, ClipLengthComesFromTheWavHeader) {
    struct Case {
        const char* name;
        WavShape shape;
        float seconds;
    };
    // The length is frames divided by sample rate, whatever the channels and bits: 11025 stereo
    // frames at 22050 a second last 0.5 s. A file with no frames is still a valid clip, with an id
    // other than 0 and length 0.
    const std::vector<Case> cases{
        {"mono_8bit.wav", {8000, 1, 8, 4000}, 0.5f},
        {"stereo_16bit.wav", {22050, 2, 16, 11025}, 0.5f},
        {"mono_16bit_44k.wav", {44100, 1, 16, 66150}, 1.5f},
        {"empty.wav", {44100, 2, 16, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipId clip = audio->loadClip(writeWav(c.name, c.shape));
        ASSERT_NE(clip, 0);
        EXPECT_NEAR(audio->clipSeconds(clip), c.seconds, 1e-4);
    }
}

// The music is Ogg Vorbis: its length comes from the stream, to the sample (the shipped B minor
// loop is 60 bars at one a second), whatever the file's name says.
TEST_F(SilentAudio, ClipLengthOfAnOggLoopComesFromItsStream) {
    ClipId loop = audio->loadClip("content/music/level3.ogg");
    ASSERT_NE(loop, 0);
    EXPECT_NEAR(audio->clipSeconds(loop), 60.0f, 1e-4);
    // Copies the Ogg bytes unchanged, in binary mode, into a file whose name claims to be a WAV.
    std::string named = writeFile("level3_as.wav", [] {
        std::ifstream in("content/music/level3.ogg", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    EXPECT_NEAR(audio->clipSeconds(audio->loadClip(named)), 60.0f, 1e-4) << "told apart by its bytes, not its name";
}

TEST_F(SilentAudio, OneShotEndsAfterItsLengthAndLoopsKeepPlaying) {
    VoiceId shot = audio->play(halfSecond, /*loop=*/false, 1);
    VoiceId loop = audio->play(halfSecond, /*loop=*/true, 1);
    EXPECT_NE(shot, loop);
    audio->update(0.3f);
    EXPECT_TRUE(audio->isPlaying(shot));
    // The shot is now at 0.45 s of its 0.5; the next step takes it to 0.55 and ends it.
    audio->update(0.15f);
    EXPECT_TRUE(audio->isPlaying(shot));
    audio->update(0.1f);
    EXPECT_FALSE(audio->isPlaying(shot));
    // Forty steps of 0.25 s make 10 s, twenty times the clip's length.
    for (int frame = 0; frame < 40; ++frame) audio->update(0.25f);
    EXPECT_TRUE(audio->isPlaying(loop));
    audio->stop(loop);
    EXPECT_FALSE(audio->isPlaying(loop));
    audio->stop(loop);  // stopping twice is harmless
}

TEST_F(SilentAudio, PauseHoldsTheTime) {
    VoiceId voice = audio->play(halfSecond, false, 1);
    audio->update(0.4f);
    audio->pause(voice);
    // None of these ten seconds count, so the voice resumes at 0.4 s, reaches 0.45 with the next
    // step and ends at 0.51.
    audio->update(10);
    EXPECT_TRUE(audio->isPlaying(voice)) << "a paused voice is still alive";
    audio->resume(voice);
    audio->update(0.05f);
    EXPECT_TRUE(audio->isPlaying(voice));
    audio->update(0.06f);
    EXPECT_FALSE(audio->isPlaying(voice));
}

// A voice has two separate holds, its own pause and the pause of the whole device, and its time
// moves only when neither is on.
TEST_F(SilentAudio, PauseAllHoldsEveryVoiceAndKeepsSinglePausesOnResume) {
    VoiceId running = audio->play(halfSecond, false, 1);
    VoiceId heldByGame = audio->play(halfSecond, false, 1);
    audio->pause(heldByGame);
    audio->pauseAll();
    audio->update(10);
    // A voice started during the pause is held from its first moment, or the next ten seconds
    // would end it.
    VoiceId startedWhilePaused = audio->play(halfSecond, false, 1);
    audio->resume(heldByGame);  // released by the game, still held by the focus loss
    audio->update(10);
    EXPECT_TRUE(audio->isPlaying(running));
    EXPECT_TRUE(audio->isPlaying(heldByGame));
    EXPECT_TRUE(audio->isPlaying(startedWhilePaused));

    audio->pause(heldByGame);
    audio->resumeAll();
    // Enough to end both half-second voices that are free to run, as neither had used any time
    // before.
    audio->update(0.6f);
    EXPECT_FALSE(audio->isPlaying(running));
    EXPECT_FALSE(audio->isPlaying(startedWhilePaused));
    EXPECT_TRUE(audio->isPlaying(heldByGame)) << "resumeAll must not release a voice the game paused";
}

TEST_F(SilentAudio, MissingOrBrokenClipsWarnOnceAndPlaySilently) {
    struct Case {
        const char* what;
        std::string path;
    };
    // The cut header is built with its length of 22 because it contains zero bytes, at which a
    // plain string would stop. Its format chunk announces 16 bytes and has 2.
    const std::vector<Case> cases{
        {"missing", missingPath("no_such.wav")},
        {"not a WAV", writeFile("garbage.wav", "this is not audio at all")},
        {"header cut short", writeFile("cut_short.wav", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0", 22))},
        {"an Ogg page of nonsense", writeFile("nonsense.ogg", "OggS this is no Vorbis stream at all")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(audio->loadClip(c.path), 0);
        // The second load fails as well but must add no warning: the count below covers both
        // calls.
        EXPECT_EQ(audio->loadClip(c.path), 0);
        std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
        EXPECT_NE(warnings.find(c.path), std::string::npos) << warnings;
    }
    EXPECT_EQ(audio->clipSeconds(0), 0);

    VoiceId shot = audio->play(0, false, 1);
    VoiceId loop = audio->play(0, true, 1);
    EXPECT_NE(shot, 0) << "clip 0 still gets a voice";
    EXPECT_NE(loop, 0);
    EXPECT_FALSE(audio->isPlaying(shot));
    audio->update(1);
    EXPECT_TRUE(audio->isPlaying(loop));
    audio->stop(loop);
    EXPECT_FALSE(audio->isPlaying(loop));

    // Unlike clip 0, an unknown clip id gets no voice at all, and play() returns 0.
    EXPECT_EQ(audio->play(77, false, 1), 0) << "an id never handed out";
}

TEST_F(SilentAudio, VoiceIdsAreNeverReusedAndOddTimeStepsAreIgnored) {
    std::set<VoiceId> seen;
    VoiceId first = audio->play(halfSecond, true, 1);
    audio->stop(first);
    // insert() reports false for an id already in the set, so a single repeat among the fifty
    // fails here.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(seen.insert(audio->play(halfSecond, false, 0.5f)).second);
    EXPECT_FALSE(seen.contains(first));
    VoiceId later = *seen.rbegin();
    audio->stop(first);  // an old id must not reach the newer voices
    audio->pause(first);
    EXPECT_TRUE(audio->isPlaying(later));

    audio->update(-5);
    audio->update(std::nanf(""));
    // Only this step counts, which leaves the voice at 0.45 s of its 0.5.
    audio->update(0.45f);
    EXPECT_TRUE(audio->isPlaying(later)) << "negative or NaN steps must not move time";
}

}  // namespace
}  // namespace vz::test
