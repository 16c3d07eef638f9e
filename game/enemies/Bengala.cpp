#include "game/enemies/Bengala.h"

#include <cmath>

#include "game/enemies/Derrota.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
constexpr float kAnguloBaixo = 24;
constexpr float kAnguloAlto = 144;

float anguloDe0a360(float graus) {
    float a = std::fmod(graus, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The world angle as the sum of the rotations up the tree. Scale signs do not count, so
// the mirrored old man (and the cane's own negative scale) never flip the reading.
float anguloNoMundo(const vz::Object& objeto) {
    float graus = objeto.localRotation();
    for (const vz::Object* pai = objeto.parent(); pai; pai = pai->parent()) graus += pai->localRotation();
    return graus;
}

void girarPara(vz::Object& objeto, float graus) {
    objeto.setLocalRotation(objeto.localRotation() + graus - anguloNoMundo(objeto));
}
}  // namespace

const vz::TypeInfo& Bengala::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Bengala>("Bengala")
                                         .state("bengalaCima", &Bengala::bengalaCima)
                                         .field("velocidadeBengala", &Bengala::velocidadeBengala)
                                         .field("posicaoVeio", &Bengala::posicaoVeio)
                                         .build();
    return info;
}

void Bengala::onFirstFrame() { bengalaCima = true; }

void Bengala::onFrame() {
    seguirVeio();
    balancar();
}

// Both the horizontal and the vertical scale take the old man's horizontal scale.
void Bengala::seguirVeio() {
    if (!posicaoVeio) return;
    float s = posicaoVeio->localScale().x;
    object().setLocalScale({s, s, object().localScale().z});
}

// The step is per frame, not per second. A step past a limit is completed; the frame that
// finds the angle past the limit turns round and already steps back.
void Bengala::balancar() {
    float a = anguloDe0a360(anguloNoMundo(object()));
    if (bengalaCima) {
        if (a < kAnguloAlto)
            girarPara(object(), a + velocidadeBengala);
        else
            bengalaCima = false;
    }
    if (!bengalaCima) {
        if (a > kAnguloBaixo)
            girarPara(object(), a - velocidadeBengala);
        else
            bengalaCima = true;
    }
}

// Only the cane goes; the old man stays and nothing is counted.
void Bengala::onTriggerEnter(vz::Collider& other) {
    if (golpeDoJogador(other.object().tag())) engine().destroy(object());
}

}  // namespace game
