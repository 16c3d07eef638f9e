#pragma once
// Small boss scenes on the shared test engine: the boss, its places and templates, and a
// "Golpe" template (a player punch) to spawn on a boss or head for a real hit.
#include <functional>
#include <string>

#include "tests/game/enemies/CenaDeTeste.h"

namespace gametest {

class CenaChefe : public CenaDeTeste {
protected:
    /// Templates every boss scene uses: a punch, a flying kick, a plain spawn and an explosion.
    void modelosBasicos() {
        t.content.templ("Golpe", R"({"name": "Golpe", "tag": "Ataque", "layer": "Default", "colliders": [{"box": [1, 1], "trigger": true}]})");
        t.content.templ("Chute", R"({"name": "Chute", "tag": "Voadora", "layer": "Default", "colliders": [{"box": [1, 1], "trigger": true}]})");
        t.content.templ("Capanga", R"({"name": "Capanga"})");
        t.content.templ("Explosao", R"({"name": "Explosao"})");
    }

    /// Writes the scene "Fase" (followed by "Depois" in build order) and starts the engine.
    void iniciarChefe(const std::string& objetos, int opcoes = 0, int fases = 0) {
        t.settings.setInt("opcoes", opcoes);
        t.settings.setInt("fases", fases);
        t.content.buildOrder({"Fase", "Depois"});
        t.content.scene("Fase", "[" + objetos + "]");
        t.content.scene("Depois", "[]");
        t.start();
    }

    /// Spawns a player attack over `alvo` for one frame: a real trigger contact.
    void golpear(const std::string& alvo, const std::string& modelo = "Golpe") {
        vz::Object* golpe = t.engine->spawn(modelo, t.object(alvo).position(), 0);
        t.frames(1);
        t.engine->destroy(*golpe);
    }

    /// Frames until `feito` holds (at most `limite`); the frames it took, or -1.
    int ate(const std::function<bool()>& feito, int limite = 6000) {
        for (int i = 0; i < limite; ++i) {
            if (feito()) return i;
            t.frames(1);
        }
        return feito() ? limite : -1;
    }

    int quantos(const std::string& nome) {
        int n = 0;
        t.engine->visitLoaded([&](vz::Object& o) { n += o.name() == nome && !o.destroyRequested(); });
        return n;
    }

    int pedidosDe(const std::string& id) const {
        int n = 0;
        for (auto& r : t.services.requests()) n += r.op == "UnlockAchievement" && r.id == id;
        return n;
    }

    void pausar(bool pausado) { t.engine->time().setTimeScale(pausado ? 0 : 1); }
    bool ativo(const std::string& nome) { return t.object(nome).activeSelf(); }
};

}  // namespace gametest
