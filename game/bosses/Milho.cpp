#include "game/bosses/Milho.h"

#include "game/bosses/BossGalinha.h"
#include "game/common/Procura.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"

namespace game {

namespace {
constexpr float kVelocidade = 8;
// The targets of the first, second and third grain of an attack.
constexpr vz::Vec3 kAlvos[] = {{-9.83f, -0.21f, 0}, {-8.27f, -1.86f, 0}, {-4.29f, -1.86f, 0}};
}  // namespace

const vz::TypeInfo& Milho::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Milho>("Milho")
                                         .state("alvo", &Milho::alvo)
                                         .state("bossGalinha", &Milho::bossGalinha)
                                         .build();
    return info;
}

// The boss spawns a grain before counting it, so the grains of an attack read 0, 1 and 2.
void Milho::onCreate() {
    bossGalinha = procurar<BossGalinha>(engine(), "Boss Galinha");
    int ordem = bossGalinha ? bossGalinha->ordemMilho : 0;
    if (ordem >= 0 && ordem < 3) alvo = kAlvos[ordem];
}

void Milho::onFrame() {
    object().setPosition(vz::moveTowards(object().position(), alvo, kVelocidade * engine().time().delta()));
}

void Milho::onTriggerEnter(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "plataformas" || tag == "Jogador" || tag == "Ataque") engine().destroy(object());
}

}  // namespace game
