// What the sound card is asked to play, and how loud: a source in the world is heard from the
// camera's view and fades to silence beyond it; music and the UI are heard alike everywhere.
#include "EngineFixture.h"

#include <algorithm>

#include "platform/core/AudioSource.h"
#include "tests/support/RecordingAudioDevice.h"

using namespace vztest;

namespace {
class SoundsHeard : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        test.audio = &device;
        content.buildOrder({"S"});
        // The camera shows 10 units up and about 17.8 across: its view ends 8.9 right of it.
        content.scene("S", R"([
            {"name": "Camera", "position": [0, 0, -10], "camera": {"height": 10}},
            {"name": "Perto", "position": [3, 0], "audio": {"clip": "perto.wav", "loop": true, "playOnStart": true, "volume": 0.8}},
            {"name": "Borda", "position": [13.8889, 0], "audio": {"clip": "borda.wav", "loop": true, "playOnStart": true}},
            {"name": "Longe", "position": [40, 0], "audio": {"clip": "longe.wav", "loop": true, "playOnStart": true}},
            {"name": "Perto2", "position": [40, 0], "audio": {"clip": "perto2.wav", "loop": true, "playOnStart": true, "fadeDistance": 40}},
            {"name": "Musica", "position": [40, 0], "audio": {"clip": "musica.wav", "loop": true, "playOnStart": true,
                                                               "volume": 0.7, "spatial": false}},
            {"name": "Botao", "ui": {"size": [10, 10]}, "audio": {"clip": "botao.wav"}},
            {"name": "Leitao1", "position": [1, 0], "audio": {"clip": "ronco.wav", "loop": true, "playOnStart": true, "volume": 0.6}},
            {"name": "Leitao2", "position": [2, 0], "audio": {"clip": "ronco.wav", "loop": true, "playOnStart": true, "volume": 0.6}},
            {"name": "Leitao3", "position": [3, 0], "audio": {"clip": "ronco.wav", "loop": true, "playOnStart": true, "volume": 0.6}},
            {"name": "Leitao4", "position": [13.8889, 0], "audio": {"clip": "ronco.wav", "loop": true, "playOnStart": true, "volume": 0.6}},
            {"name": "Painel", "position": [40, 0], "ui": {"size": [10, 10]}, "audio": {"clip": "painel.wav"},
             "children": [{"name": "Clique", "position": [40, 0], "audio": {"clip": "clique.wav"}}]}])");
        start();
        frames(1);
    }
    void TearDown() override { test.engine.reset(); }  // its sources still talk to the device
    float effective(const std::string& name) { return engine->find(name)->audio()->effectiveVolume(); }
    RecordingAudioDevice device;
};
}  // namespace

TEST_F(SoundsHeard, WorldSourcesFadeBeyondTheViewAndMusicIsFlat) {
    struct Case {
        const char* clip;
        float volume;
    } cases[] = {{"perto.wav", 0.8f}, {"borda.wav", 0.5f}, {"longe.wav", 0.0f}, {"perto2.wav", 1 - 31.1111f / 40},
                 {"musica.wav", 0.7f}};
    for (auto& c : cases) {
        EXPECT_NEAR(device.startVolume(c.clip), c.volume, 1e-3) << c.clip << " started at";
        EXPECT_NEAR(device.volumeNow(c.clip), c.volume, 1e-3) << c.clip;
    }
    EXPECT_NEAR(effective("Borda"), 0.5f, 1e-3) << "halfway through its 10 units of fading";
    engine->find("Botao")->audio()->play();
    EXPECT_NEAR(device.startVolume("botao.wav"), 1.0f, 1e-6) << "a UI sound is not in the world";
    // Wherever the element's transform would put it in the world, it is heard alike: on a
    // UI element and on an object under one.
    for (const char* ui : {"Painel", "Clique"}) {
        engine->find(ui)->audio()->play();
        EXPECT_NEAR(effective(ui), 1.0f, 1e-6) << ui;
    }
    EXPECT_NEAR(device.startVolume("painel.wav"), 1.0f, 1e-6);
    EXPECT_NEAR(device.startVolume("clique.wav"), 1.0f, 1e-6);
}

TEST_F(SoundsHeard, MovingTheCameraBringsOneSoundInAndTakesTheOtherOut) {
    engine->find("Camera")->setPosition({38, 0, -10});
    frames(1);
    EXPECT_NEAR(device.volumeNow("longe.wav"), 1.0f, 1e-6);
    EXPECT_NEAR(device.volumeNow("perto.wav"), 0.0f, 1e-6);
    EXPECT_NEAR(device.volumeNow("musica.wav"), 0.7f, 1e-6);
    engine->find("Longe")->audio()->setMuted(true);
    EXPECT_EQ(device.volumeNow("longe.wav"), 0.0f) << "muted";
    engine->find("Longe")->audio()->setMuted(false);
    EXPECT_EQ(device.volumeNow("longe.wav"), 1.0f);
}

// The player's volumes: clips under music/ follow the music volume, every other sound (in the
// world or on the UI) the effects volume; a change is heard at once, by sounds already playing.
TEST_F(EngineTest, ThePlayersVolumesScaleMusicAndEffectsAtOnce) {
    RecordingAudioDevice device;
    test.audio = &device;
    content.buildOrder({"S"});
    content.scene("S", R"([
        {"name": "Camera", "position": [0, 0, -10], "camera": {"height": 10}},
        {"name": "Tema", "audio": {"clip": "music/tema.wav", "loop": true, "playOnStart": true, "volume": 0.7, "spatial": false}},
        {"name": "Passo", "position": [3, 0], "audio": {"clip": "passo.wav", "loop": true, "playOnStart": true, "volume": 0.8}},
        {"name": "Botao", "ui": {"size": [10, 10]}, "audio": {"clip": "botao.wav"}}])");
    start();
    frames(1);
    EXPECT_NEAR(device.volumeNow("tema.wav"), 0.7f, 1e-6) << "full volumes until the game sets them";
    struct Case {
        float music, effects;
    };
    for (const Case& c : {Case{0.5f, 1}, Case{1, 0.3f}, Case{0, 0}, Case{2, -1}}) {
        SCOPED_TRACE(testing::Message() << c.music << " " << c.effects);
        engine->setVolumes(c.music, c.effects);
        frames(1);
        const float music = std::clamp(c.music, 0.0f, 1.0f), effects = std::clamp(c.effects, 0.0f, 1.0f);
        EXPECT_NEAR(device.volumeNow("tema.wav"), 0.7f * music, 1e-6) << "already playing";
        EXPECT_NEAR(device.volumeNow("passo.wav"), 0.8f * effects, 1e-6);
        engine->find("Botao")->audio()->play();
        EXPECT_NEAR(device.startVolume("botao.wav"), effects, 1e-6) << "a UI sound is an effect";
    }
    test.engine.reset();  // its sources still talk to the device
}

// A crowd of one clip (piglets oinking together) is heard as loud as its loudest voice, not
// as their sum, and a voice left alone is heard at its own volume again.
TEST_F(SoundsHeard, ACrowdOfOneClipIsAsLoudAsItsLoudestVoice) {
    // Three at 0.6 in view and one at the edge of the fade, heard at 0.3.
    EXPECT_NEAR(device.totalNow("ronco.wav"), 0.6f, 1e-3) << "not 2.1";
    const float share = 0.6f / (3 * 0.6f + 0.3f);
    EXPECT_NEAR(effective("Leitao1"), 0.6f * share, 1e-3);
    EXPECT_NEAR(effective("Leitao4"), 0.3f * share, 1e-3) << "the farther one keeps its part";
    EXPECT_NEAR(device.volumeNow("perto.wav"), 0.8f, 1e-3) << "another clip is no part of the crowd";
    for (const char* name : {"Leitao1", "Leitao2", "Leitao4"}) engine->find(name)->audio()->stop();
    frames(1);
    EXPECT_NEAR(device.totalNow("ronco.wav"), 0.6f, 1e-3);
    EXPECT_NEAR(effective("Leitao3"), 0.6f, 1e-3) << "alone again";
}

// Only sounding sources are worked out each frame. A silent one (paused here) reads as the
// last frame heard it, not as a camera or volumes changed since would; and when it sounds
// again its voice takes the loudness of where it is now, not the one it had when it went quiet.
TEST_F(SoundsHeard, ASilentSourceReadsAsTheLastFrameHeardItAndSoundsAtItsNewLoudness) {
    vz::AudioSource& perto = *engine->find("Perto")->audio();
    perto.pause();
    engine->find("Camera")->setPosition({38, 0, -10});
    frames(1);
    EXPECT_EQ(effective("Perto"), 0.0f) << "26 units beyond the view that frame saw";
    engine->find("Camera")->setPosition({0, 0, -10});
    engine->setVolumes(1, 0.5f);
    EXPECT_EQ(effective("Perto"), 0.0f) << "the camera and volumes have changed since, but no frame has heard it";
    EXPECT_NEAR(device.volumeNow("perto.wav"), 0.8f, 1e-6) << "its paused voice is left as it was";
    engine->find("Camera")->setPosition({38, 0, -10});
    engine->setVolumes(1, 1);
    perto.resume();
    frames(1);
    EXPECT_EQ(device.volumeNow("perto.wav"), 0.0f) << "resumed out of hearing";
    EXPECT_EQ(effective("Perto"), 0.0f);
    perto.pause();
    engine->find("Camera")->setPosition({0, 0, -10});
    frames(1);
    EXPECT_NEAR(effective("Perto"), 0.8f, 1e-6) << "heard by the frame, though silent";
    perto.resume();
    frames(1);
    EXPECT_NEAR(device.volumeNow("perto.wav"), 0.8f, 1e-6) << "back in view";
    // A piglet paused inside the crowd, which leaves while he is quiet, oinks alone at his own volume.
    vz::AudioSource& leitao = *engine->find("Leitao1")->audio();
    leitao.pause();
    frames(1);
    for (const char* name : {"Leitao2", "Leitao3", "Leitao4"}) engine->find(name)->audio()->stop();
    frames(1);
    leitao.resume();
    frames(1);
    EXPECT_NEAR(device.volumeNow("ronco.wav"), 0.6f, 1e-6) << "not the crowd's part he went quiet with";
}
