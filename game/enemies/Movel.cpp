#include "game/enemies/Movel.h"

#include <algorithm>
#include <cmath>

#include "game/common/Caixa.h"
#include "game/common/Procura.h"
#include "game/enemies/Proximidade.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Time.h"
#include "platform/core/Fields.h"

namespace game {

namespace {
// Within this of a wall's face the platform is put against it as it turns: the physics meets
// shapes a little before they touch, and a step may take it a little into the wall.
constexpr float kEncosto = 0.25f;

// The object whose body carries this collider: its own, or the nearest ancestor's.
vz::Object* donoDoCorpo(vz::Collider& colisor) {
    vz::Object* o = &colisor.object();
    while (o && !o->body()) o = o->parent();
    return o;
}

bool descendeDe(const vz::Object& o, const vz::Object& ancestral) {
    for (const vz::Object* p = o.parent(); p; p = p->parent())
        if (p == &ancestral) return true;
    return false;
}
}  // namespace

const vz::TypeInfo& Movel::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Movel>("Movel")
                                         .field("velocidade", &Movel::velocidade)
                                         .state("jogador", &Movel::jogador)
                                         .field("estaPerto", &Movel::estaPerto)
                                         .field("estaBaixo", &Movel::estaBaixo)
                                         .field("podeMover", &Movel::podeMover)
                                         .field("visao", &Movel::visao)
                                         .build();
    return info;
}

void Movel::onFirstFrame() { jogador = objetoNomeado(engine(), "jogador"); }

// The platform is moved by its transform, not through its body.
void Movel::onFrame() {
    testarProximidade(*this, visao);
    if (estaPerto && estaBaixo) podeMover = true;
    if (podeMover) deslizar(velocidade * engine().time().delta());
}

// Contacts before it wakes (it may start resting on a platform) do not turn it.
void Movel::onCollisionEnter(vz::Collider& other) {
    if (podeMover && other.object().tag() == "plataformas") voltarDe(other);
    embarcar(other);
}

void Movel::onCollisionExit(vz::Collider& other) {
    vz::Object* dono = donoDoCorpo(other);
    auto it = std::find_if(passageiros.begin(), passageiros.end(),
                           [&](const Passageiro& q) { return dono && q.objeto.get() == dono; });
    if (it != passageiros.end() && --it->contatos <= 0) passageiros.erase(it);
}

// It turns back from geometry ahead of it only: a wall built of two boxes is met twice at
// once, and the second meeting must not turn it into the wall again. Ground it grazes above
// or below does not turn it either. It turns with its edge against the wall's face.
void Movel::voltarDe(const vz::Collider& parede) {
    if (object().colliders().empty()) return;
    Caixa eu = caixaDe(*object().colliders().front()), ela = caixaDe(parede);
    const float meio = (eu.esquerda + eu.direita) * 0.5f;
    const float folga = 0.01f;  // shapes that only share an edge do not block each other
    if (ela.topo <= eu.base + folga || ela.base >= eu.topo - folga) return;
    const bool aFrente = velocidade > 0 ? ela.esquerda > meio : velocidade < 0 && ela.direita < meio;
    if (!aFrente) return;
    float encostar = velocidade > 0 ? ela.esquerda - eu.direita : ela.direita - eu.esquerda;
    velocidade = -velocidade;
    if (std::fabs(encostar) <= kEncosto) deslizar(encostar);
}

void Movel::deslizar(float dx) {
    vz::Vec3 p = object().position();
    object().setPosition({p.x + dx, p.y, p.z});
    // The player, once he is the platform's child, rides along with it and is not moved twice.
    passageiros.erase(std::remove_if(passageiros.begin(), passageiros.end(),
                                     [](const Passageiro& q) { return !q.objeto; }),
                      passageiros.end());
    for (const Passageiro& q : passageiros) {
        vz::Object& o = *q.objeto;
        if (!o.activeInHierarchy() || descendeDe(o, object()) || !estaEmCima(o)) continue;
        vz::Vec3 r = o.position();
        o.setPosition({r.x + dx, r.y, r.z});
    }
}

void Movel::embarcar(vz::Collider& outro) {
    vz::Object* dono = donoDoCorpo(outro);
    if (!dono) return;  // level geometry
    auto it = std::find_if(passageiros.begin(), passageiros.end(),
                           [&](const Passageiro& q) { return q.objeto.get() == dono; });
    if (it == passageiros.end()) it = passageiros.insert(passageiros.end(), {vz::Ref<vz::Object>(dono, dono->life())});
    ++it->contatos;
}

// Standing on it: its middle over the platform's top, between its two edges. One touching
// the platform's side is pushed by it, not carried.
bool Movel::estaEmCima(const vz::Object& passageiro) const {
    if (object().colliders().empty()) return false;
    Caixa eu = caixaDe(*object().colliders().front());
    vz::Vec3 p = passageiro.position();
    return p.y > eu.topo && p.x >= eu.esquerda && p.x <= eu.direita;
}

}  // namespace game
