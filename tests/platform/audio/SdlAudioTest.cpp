// The SDL_mixer device, on SDL's dummy audio driver (it plays in real time without a sound card).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "tests/platform/audio/WavFiles.h"

namespace vz::test {
namespace {

// These tests play a clip of a twentieth of a second and wait on the real clock, calling update()
// as they go, because playback here does not follow the time passed to update(). The fixture opens
// a device for each test and lets it go afterwards, which the next test relies on, since a second
// device is refused while one is open. Where no device opens, the fixture's tests are skipped. The
// test of a bad driver stands outside the fixture, so that no device is open when it tries its
// own.
class SdlAudio : public ::testing::Test {
protected:
    // Runs once before the first device is opened; a driver already set in the environment wins
    // over the dummy one.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0); }
    void SetUp() override {
        try {
            audio = AudioDevice::createSdl();
        } catch (const std::runtime_error& e) {
            // Skipping in SetUp also keeps the test body from running, so no test reaches the null
            // device.
            GTEST_SKIP() << "no SDL audio here: " << e.what();
        }
        shortClip = audio->loadClip(writeWav("short.wav", {.sampleRate = 8000, .frames = 400}));  // 0.05 s
        ASSERT_NE(shortClip, 0);
    }
    /// Calls update() until the voice ends; false if it is still playing after a generous wait.
    bool waitUntilEnded(VoiceId voice) {
        // The limit of ten seconds turns a voice that never ends into a failed test instead of a
        // hang.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (audio->isPlaying(voice) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            audio->update(0.005f);
        }
        return !audio->isPlaying(voice);
    }
    std::unique_ptr<AudioDevice> audio;
    ClipId shortClip = 0;
};

TEST_F(SdlAudio, OneShotEndsAndLoopPlaysUntilStopped) {
    // The tolerance of 0.002 s is 16 frames at 8000 a second.
    EXPECT_NEAR(audio->clipSeconds(shortClip), 0.05f, 0.002f);
    VoiceId loop = audio->play(shortClip, true, 0.2f);
    VoiceId shot = audio->play(shortClip, false, 0.2f);
    EXPECT_TRUE(audio->isPlaying(shot));
    EXPECT_TRUE(waitUntilEnded(shot));
    EXPECT_TRUE(audio->isPlaying(loop)) << "a loop outlives many clip lengths";
    audio->stop(loop);
    EXPECT_FALSE(audio->isPlaying(loop));
}

// SDL_mixer decodes the Ogg Vorbis music whole, so a loop keeps its exact length.
TEST_F(SdlAudio, OggMusicLoadsWithItsLength) {
    // The path is relative, so the tests must run from the folder that holds content.
    ClipId loop = audio->loadClip("content/music/level3.ogg");
    ASSERT_NE(loop, 0);
    EXPECT_NEAR(audio->clipSeconds(loop), 60.0f, 1e-3);
}

TEST_F(SdlAudio, AnEndedVoiceNeverControlsTheNextSoundOnItsChannel) {
    // Only one sound plays at a time here, so each new voice lands on the channel just freed.
    VoiceId stopped = audio->play(shortClip, true, 0.2f);
    audio->stop(stopped);
    VoiceId finished = audio->play(shortClip, false, 0.2f);
    ASSERT_TRUE(waitUntilEnded(finished));

    VoiceId current = audio->play(shortClip, true, 0.2f);
    // Ids of voices that were stopped or ran out must do nothing, even though their channel now
    // plays another sound.
    for (VoiceId old : {stopped, finished}) {
        audio->stop(old);
        audio->pause(old);
        audio->setVolume(old, 0);
        EXPECT_FALSE(audio->isPlaying(old));
    }
    // This is three clip lengths. The current voice is a loop, so only a stop that reached it
    // through an old id could have ended it.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    audio->update(0.15f);
    EXPECT_TRUE(audio->isPlaying(current));
    audio->stop(current);
}

TEST_F(SdlAudio, PausedVoicesDoNotEnd) {
    VoiceId voice = audio->play(shortClip, false, 0.2f);
    audio->pause(voice);
    audio->pauseAll();
    audio->resumeAll();  // the game's own pause stays
    // Four clip lengths pass, so the voice would have ended had resumeAll() released it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    audio->update(0.2f);
    EXPECT_TRUE(audio->isPlaying(voice));
    audio->resume(voice);
    EXPECT_TRUE(waitUntilEnded(voice));
}

TEST_F(SdlAudio, MissingClipsAndASecondDeviceAreRefused) {
    testing::internal::CaptureStderr();
    ClipId missing = audio->loadClip(missingPath("no_such.wav"));
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    // A clip that failed to load still gets a voice: a loop counts as playing until it is stopped,
    // while a one-shot is over at once.
    VoiceId silentLoop = audio->play(missing, true, 1);
    EXPECT_NE(silentLoop, 0);
    EXPECT_TRUE(audio->isPlaying(silentLoop));
    EXPECT_FALSE(audio->isPlaying(audio->play(missing, false, 1)));

    try {
        // The fixture's own device is still open here, which is why this open must throw.
        AudioDevice::createSdl();
        ADD_FAILURE() << "a second SDL device opened";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
}

TEST(SdlAudioOpen, AnUnavailableDriverThrowsAOneLineError) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because the setenv below may invalidate the pointer getenv returned.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    try {
        AudioDevice::createSdl();
        ADD_FAILURE() << "opened audio on a driver that does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
    }
    // A working driver is needed for the open that follows, so a variable that was unset becomes
    // "dummy" for now and is removed only at the end.
    setenv("SDL_AUDIODRIVER", previous ? saved.c_str() : "dummy", 1);
    // A failed open leaves nothing half-open behind.
    EXPECT_NO_THROW(AudioDevice::createSdl());
    if (!previous) unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace vz::test
