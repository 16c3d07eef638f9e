/*
 * Checks the maxima written in a level controller against what the scene holds. conferirContagens
 * finds the controller, leaves if there is none or if it belongs to a boss level, then takes the
 * real numbers from contarFase and adds one line for each maximum that differs.
 */
#include "game/level/ContagemFase.h"

#include "game/common/Niveis.h"
#include "game/common/ReceptorDeDano.h"
#include "game/level/GameGeral.h"
#include "platform/core/Object.h"

namespace game {

Contagem contarFase(vz::Scene& scene) {
    Contagem c;
    scene.visit([&](vz::Object& o) {
        // The two tests are independent: an object with a trophy tag and a damage receiver would
        // count in both totals.
        if (o.tag() == "Trofeu" || o.tag() == "TrofeuMaster") ++c.trofeus;
        if (o.behaviour<ReceptorDeDano>()) ++c.inimigos;
    });
    return c;
}

void conferirContagens(vz::Scene& scene, std::vector<std::string>& issues) {
    GameGeral* controle = nullptr;
    scene.visit([&](vz::Object& o) {
        // The first controller visited is kept and later ones are ignored.
        if (!controle) controle = o.behaviour<GameGeral>();
    });
    if (!controle || nivelDeChefe(controle->proximaFase)) return;
    Contagem c = contarFase(scene);
    const std::string arquivo = "scenes/" + scene.name() + ".json: ";
    if (controle->trofeuMax != c.trofeus)
        issues.push_back(arquivo + "trofeuMax is " + std::to_string(controle->trofeuMax) + " but the stage places " +
                         std::to_string(c.trofeus) + " trophies (a master trophy counts one)");
    if (controle->InimigoMax != c.inimigos)
        issues.push_back(arquivo + "InimigoMax is " + std::to_string(controle->InimigoMax) + " but the stage places " +
                         std::to_string(c.inimigos) + " enemies (objects with a damage receiver)");
}

}  // namespace game
