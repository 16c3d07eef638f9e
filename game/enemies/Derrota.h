#pragma once
// What every damage receiver does when its enemy is beaten, and the tags that hit enemies.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class ContaDaFase;

/// "Ataque" (one hit) or "Voadora" (the flying kick): the tags of the player's attacks.
bool golpeDoJogador(const std::string& tag);

/// Spawns the defeat smoke at the receiver, removes `derrotado`, adds one to the level's
/// defeated enemies and, when `passoConquista`, advances the enemy-hunter achievement.
/// Without a level controller only the smoke and the removal happen.
/// An enemy already being removed is not defeated again, so it counts once.
void derrotar(vz::Behaviour& receptor, const vz::TemplateRef& fumaca, vz::Object& derrotado,
              const vz::Ref<ContaDaFase>& gameGeral, bool passoConquista);

}  // namespace game
