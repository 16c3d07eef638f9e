#pragma once
// The player's small level (see CenaJogador.h) with what drives its looks and its touch
// input: a character visual "torcedor" with the animation parameters of the real ones, the
// flying-kick object "Voadora", the on-screen buttons' "Controles", and a floor and a deep
// pool under the player that start switched off.
#include <functional>
#include <string>
#include <vector>

#include "game/player/AnimJogador.h"
#include "game/player/Controles.h"
#include "game/player/Voadora.h"
#include "tests/game/player/CenaJogador.h"

namespace gametest {

inline const std::string kObjetosAnim = R"(,
  {"name": "Voadora", "tag": "Voadora", "layer": "PlayerTrigger",
   "colliders": [{"box": [1, 1], "trigger": true, "enabled": false}], "behaviours": [{"type": "Voadora"}]},
  {"name": "torcedor", "sprite": {"fill": "#ffffff"},
   "animator": {"flags": ["Nadando", "Agua", "Correndo", "Pulando", "Voadora"], "triggers": ["Socando"],
                "initial": "parado", "states": [{"name": "parado", "frames": ["art/t.png"]}]},
   "behaviours": [{"type": "AnimJogador"}]},
  {"name": "Controles", "behaviours": [{"type": "Controles"}]},
  {"name": "Chao", "layer": "Ground", "position": [0, -1], "colliders": [{"box": [4, 1], "enabled": false}]})" +
                                       zona("Lago", "Agua", "Water");

class AnimTeste : public JogadorTeste {
protected:
    /// Opens the level with the stored attack choice (read by the creation hooks) and runs
    /// its first frame, so every reference by name has been found.
    void abrirComAtaque(int ataque = 0) {
        te.settings.setInt("ataque", ataque);
        abrir(kObjetosAnim);
        te.frames(1);
    }
    vz::Animator& anim() { return *te.object("torcedor").animator(); }
    vz::Sprite& sprite() { return *te.object("torcedor").sprite(); }
    game::AnimJogador& animJogador() { return te.behaviour<game::AnimJogador>("torcedor"); }
    game::Controles& controles() { return te.behaviour<game::Controles>("Controles"); }

    /// Calls a public operation of the touch controls by name, as a button does.
    void apertar(const std::string& operacao) {
        std::string erro;
        ASSERT_TRUE(te.engine->callOperation("Controles", operacao, &erro)) << erro;
    }
    /// Puts the player in the deep pool and waits for the contact. The player is held at its
    /// height, or buoyancy would soon lift it out of the small pool.
    void mergulhar() {
        te.object("jogador").body()->setFreezeY(true);
        ligar("Lago");
        te.frames(2);
        ASSERT_TRUE(jogador().naAgua);
    }
    /// Runs n frames (`primeiro` feeds the input of the first) and returns the level time of
    /// each frame in which "Socando" was fired.
    std::vector<float> socadas(int n, const std::function<void(vz::Input&)>& primeiro = {}) {
        std::vector<float> tempos;
        for (int i = 0; i < n; ++i) {
            anim().resetTrigger("Socando");
            te.frames(1, i == 0 ? primeiro : std::function<void(vz::Input&)>());
            if (anim().getBool("Socando")) tempos.push_back(te.engine->time().levelTime());
        }
        return tempos;
    }
};

}  // namespace gametest
