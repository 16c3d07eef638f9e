#pragma once
// A one-scene level for behaviour tests: the level controller "GameGeral", the player
// "jogador" and whatever objects and templates the test adds, on the shared test engine.
// Achievement reports go to the test engine's local client, which logs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/registry.h"
#include "game/services/PlayServices.h"
#include "game/services/VarzeonServices.h"
#include "tests/support/TestEngine.h"

namespace gametest {

class CenaDeTeste : public ::testing::Test {
protected:
    void SetUp() override { game::PlayServices::bindClient(&t.services); }
    void TearDown() override { game::PlayServices::bindClient(nullptr); }

    /// The controller object, for the objects list of `iniciar`.
    static std::string gameGeral() { return R"({"name": "GameGeral", "behaviours": [{"type": "GameGeral"}]})"; }
    /// A living player at (x, y); `extra` adds keys to its object (e.g. a scale).
    static std::string jogador(float x, float y, const std::string& extra = "") {
        return R"({"name": "jogador", "tag": "Jogador", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
               "]" + (extra.empty() ? "" : ", " + extra) +
               R"(, "behaviours": [{"type": "Jogador", "vida": 3}]})";
    }

    /// Writes the scene "Fase" from a JSON object list and starts the engine on it.
    void iniciar(const std::string& objetos) {
        t.content.buildOrder({"Fase"});
        t.content.scene("Fase", "[" + objetos + "]");
        t.start();
    }

    /// How many times the enemy-hunter achievement was advanced.
    int passosCacador() const {
        const auto& pedidos = t.services.requests();
        return static_cast<int>(std::count_if(pedidos.begin(), pedidos.end(), [](const vz::ServiceRequest& r) {
            return r.op == "IncrementAchievement" && r.id == game::VarzeonServices::achievement_caador_de_rivais &&
                   r.steps == 1;
        }));
    }

    /// Every loaded object carrying behaviour T.
    template <class T>
    std::vector<T*> todos() {
        std::vector<T*> achados;
        t.engine->visitLoaded([&](vz::Object& o) {
            if (T* b = o.behaviour<T>(); b && !o.destroyRequested()) achados.push_back(b);
        });
        return achados;
    }

    vztest::TestEngine t{game::behaviours()};
};

}  // namespace gametest
