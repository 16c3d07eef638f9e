#pragma once
// The content checker's look at a stage: the tally shows "Troféus: n/trofeuMax" and
// "Inimigos: n/InimigoMax", so both maxima must be what the stage really places.
#include <string>
#include <vector>

namespace vz {
class Scene;
}

namespace game {

/// What a scene places for the tally to count.
struct Contagem {
    int trofeus = 0;   ///< pickups tagged "Trofeu" or "TrofeuMaster" (a master counts one in the tally)
    int inimigos = 0;  ///< objects carrying a damage receiver (each defeat adds one to inimigosMortos)
};

Contagem contarFase(vz::Scene& scene);

/// For --check-content: in a scene whose level controller is a stage's (not a boss level), adds a
/// line for a trofeuMax or InimigoMax that differs from what is placed.
void conferirContagens(vz::Scene& scene, std::vector<std::string>& issues);

}  // namespace game
