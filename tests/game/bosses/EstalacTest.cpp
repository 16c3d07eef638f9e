// The stalactite: hangs until its sight ray meets the player, falls with a sound decided
// once, and breaks only on the ground.
#include "game/bosses/Estalac.h"
#include "tests/game/enemies/CenaDeTeste.h"

using namespace gametest;

namespace {

// The stalactite at (x, y), looking straight down, with the vertical freeze the content gives it.
std::string estalac(float x, float y) {
    return R"({"name": "Estalac", "tag": "Inimigo", "layer": "Enemy", "position": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(],
        "body": {"type": "dynamic", "freezeRotation": true, "freezeX": true, "freezeY": true},
        "colliders": [{"box": [0.5, 1]}], "audio": {"clip": "sounds/queda.wav"},
        "children": [{"name": "Mira", "position": [0, -1]}],
        "behaviours": [{"type": "Estalac", "layersEscolha": ["Ground", "Player"], "distanciaLaser": "./Mira"}]})";
}

// Ground from x = -30 to 30, its top at y = -0.5.
const std::string kChao = R"({"name": "Chao", "tag": "plataformas", "layer": "Ground", "position": [0, -1],
                              "colliders": [{"box": [60, 1]}]})";

class Estalactite : public CenaDeTeste {
protected:
    /// The player's body, 1.6 tall, standing on the ground at x.
    static std::string corpoJogador(float x, float y = 0.3f) {
        return jogador(x, y, R"("layer": "Player", "colliders": [{"box": [0.8, 1.6]}])");
    }
    void moverJogador(float x, float y = 0.3f) { t.object("jogador").setPosition({x, y, 0}); }
    vz::Body& corpo() { return *t.object("Estalac").body(); }
    bool existe() { return t.engine->find("Estalac") != nullptr; }
};

TEST_F(Estalactite, HangsUntilThePlayerIsUnderneathThenFallsKeepingItsOtherConstraints) {
    iniciar(corpoJogador(2) + "," + kChao + "," + estalac(0, 8));
    t.frames(30);
    EXPECT_TRUE(corpo().freezeY()) << "the player beside the ray's line";
    EXPECT_NEAR(t.object("Estalac").position().y, 8, 1e-4);

    moverJogador(0.2f);
    t.frames(1);
    EXPECT_FALSE(corpo().freezeY());
    EXPECT_TRUE(corpo().freezeX());
    EXPECT_TRUE(corpo().freezeRotation());
    moverJogador(20);  // out of the way
    t.frames(10);
    EXPECT_LT(t.object("Estalac").position().y, 7.9f) << "gravity takes it, though the player has gone";
    EXPECT_FALSE(t.behaviour<game::Estalac>("Estalac").som);
}

TEST_F(Estalactite, AnObjectOfItsLayersBetweenHidesThePlayer) {
    iniciar(corpoJogador(0) + "," + kChao + "," + estalac(0, 8) +
            R"(, {"name": "Laje", "tag": "plataformas", "layer": "Ground", "position": [0, 4], "colliders": [{"box": [3, 0.5]}]})");
    t.frames(30);
    EXPECT_TRUE(corpo().freezeY());
    EXPECT_EQ(t.behaviour<game::Estalac>("Estalac").hit, "Laje");
}

struct CasoAltura {
    float distancia;  // from the stalactite's centre to the top of the player
    bool cai;
};

std::ostream& operator<<(std::ostream& os, const CasoAltura& c) { return os << c.distancia << " units down"; }

class Altura : public Estalactite, public ::testing::WithParamInterface<CasoAltura> {};

TEST_P(Altura, SeesFiftyUnitsDownWhateverTheDistanceToItsAimingPoint) {
    iniciar(corpoJogador(0) + "," + kChao + "," + estalac(0, 1.1f + GetParam().distancia));
    t.frames(1);
    EXPECT_EQ(!corpo().freezeY(), GetParam().cai);
}

INSTANTIATE_TEST_SUITE_P(Estalac, Altura, ::testing::Values(CasoAltura{49, true}, CasoAltura{51, false}));

class SomQueda : public Estalactite, public ::testing::WithParamInterface<int> {};

TEST_P(SomQueda, TheFallSoundIsDecidedOnceByTheOptionReadAtTheStart) {
    t.settings.setInt("opcoes", GetParam());
    iniciar(corpoJogador(20) + "," + kChao + "," + estalac(0, 8));
    t.frames(1);
    t.settings.setInt("opcoes", GetParam() <= 1 ? 3 : 0);  // changed during the level: no effect
    moverJogador(0);
    t.frames(1);
    moverJogador(20);
    t.frames(1);
    moverJogador(0);
    t.frames(1);  // seen again while falling
    EXPECT_FALSE(corpo().freezeY());
    EXPECT_EQ(t.object("Estalac").audio()->plays(), GetParam() <= 1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Opcoes, SomQueda, ::testing::Values(0, 1, 2, 3));

TEST_F(Estalactite, OnlyTheGroundBreaksIt) {
    iniciar(corpoJogador(0) + "," + kChao + "," + estalac(0, 3));
    t.frames(60);
    EXPECT_TRUE(existe()) << "it landed on the player's head and stays whole";
    EXPECT_NEAR(t.object("Estalac").position().y, 1.6f, 0.05f);
    moverJogador(20);
    t.frames(60);
    EXPECT_FALSE(existe()) << "broken on the ground";
}

}  // namespace
