/*
 * Recognises the player's attacks by tag and carries out a defeat: smoke, removal, count, then
 * achievement. The check for a pending removal must come first, since the removal requested here
 * is what stops a second hit from counting.
 */
#include "game/enemies/Derrota.h"

#include "game/common/ContaDaFase.h"
#include "game/services/PlayServices.h"
#include "game/services/VarzeonServices.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"

namespace game {

bool golpeDoJogador(const std::string& tag) { return tag == "Ataque" || tag == "Voadora"; }

void derrotar(vz::Behaviour& receptor, const vz::TemplateRef& fumaca, vz::Object& derrotado,
              const vz::Ref<ContaDaFase>& gameGeral, bool passoConquista) {
    // Two hits in one physics step would otherwise count the same enemy twice.
    if (derrotado.destroyRequested()) return;
    vz::EngineApi& engine = receptor.engine();
    // Placed at the receiver, which may be a different object from the one removed.
    engine.spawn(fumaca, receptor.object().position(), receptor.object().rotation());
    engine.destroy(derrotado);
    if (!gameGeral) return;
    gameGeral->contarDerrota();
    if (passoConquista) PlayServices::IncrementAchievement(VarzeonServices::achievement_caador_de_rivais, 1);
}

}  // namespace game
