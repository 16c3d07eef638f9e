/*
 * Compares a stage's declared maxima with what its scene holds. conferirContagens finds the level
 * controller, skips boss levels, lets contarFase walk the scene, and adds one line per maximum
 * that differs.
 */
#include "game/level/ContagemFase.h"

#include "game/enemies/Inimigo2Dano.h"
#include "game/enemies/InimigoDano.h"
#include "game/enemies/VeioMorrendo.h"
#include "game/level/GameGeral.h"
#include "platform/core/Object.h"

namespace game {

namespace {
bool nivelDeChefe(int32_t numero) { return numero == 7 || numero == 14 || numero == 21; }
}  // namespace

Contagem contarFase(vz::Scene& scene) {
    Contagem c;
    // The two tests are independent, so an object with both a trophy tag and a damage receiver
    // counts in both totals. Several receivers on one object still count as one enemy.
    scene.visit([&](vz::Object& o) {
        if (o.tag() == "Trofeu" || o.tag() == "TrofeuMaster") ++c.trofeus;
        if (o.behaviour<InimigoDano>() || o.behaviour<Inimigo2Dano>() || o.behaviour<VeioMorrendo>()) ++c.inimigos;
    });
    return c;
}

void conferirContagens(vz::Scene& scene, std::vector<std::string>& issues) {
    GameGeral* controle = nullptr;
    scene.visit([&](vz::Object& o) {
        // The first controller met is kept; later ones are ignored.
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
