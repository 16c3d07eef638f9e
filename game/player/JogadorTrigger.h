#pragma once
// The player's contact rules, on its trigger colliders: enemies and their weapons hurt,
// trophies and master trophies add to the balance and the level's count, life pickups add
// a life; trophy and life milestones go to the online achievements.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldTypes.h"

namespace game {

class Jogador;
class ContaDaFase;
class Voadora;

class JogadorTrigger : public vz::Behaviour {
    VZ_BEHAVIOUR(JogadorTrigger)
public:
    vz::Ref<Jogador> jogador;
    vz::Ref<ContaDaFase> game;
    vz::Ref<Voadora> voadora;
    int32_t opcoes = 0;
    vz::Ref<vz::AudioSource> trofeuSom;
    vz::Ref<vz::AudioSource> masterSom;
    vz::Ref<vz::AudioSource> dano;

    void onCreate() override;
    void onTriggerEnter(vz::Collider& other) override;
    void onFrame() override;

private:
    void levarGolpe(const vz::Collider& outro);
    void machucar();

    /// Enemies' solid bodies met while the flying kick's surface is out: they hurt when it goes
    /// in, unless the kick hit them meanwhile (the dash carries the player into what he kicks).
    std::vector<vz::Ref<vz::Object>> esperandoChute_;
    void pegarTrofeu(vz::Object& trofeu);
    void pegarVida(vz::Object& coracao);
    void pegarTrofeuMaster(vz::Object& trofeu);
    void tocar(const vz::Ref<vz::AudioSource>& som) const;
};

}  // namespace game
