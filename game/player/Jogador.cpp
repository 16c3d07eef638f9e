/*
 * Prepares the player and turns contacts into state that the frame hook acts on later. Entering
 * deep water, for instance, sets the flag that makes the hook swim instead of walk, and a hit only
 * raises a flag from which the hook takes the life. The body reference and sound option are
 * fetched on the first frame, before movement and effects use them. The spawning helpers and the
 * restart are registered by name, because the death check schedules the restart through its name.
 */
#include "game/player/Jogador.h"

#include "game/common/Chaves.h"
#include "game/common/Efeitos.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/physics/Body.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
// Bubble clocks right after a splash, so the first burst bubbles come almost at once.
constexpr float kBolha1AoEntrar = 0.6f;
// Both start values must stay above the burst intervals of 0.5 s and 0.8 s. A first swimming frame
// of 0.02 s brings the clocks to 0.62 and 0.92, so both bubbles are released at once and both
// clocks return to 0.
constexpr float kBolha2AoEntrar = 0.9f;

// Switches just the first collider of the named child. A missing child or one without colliders is
// passed over silently.
void ligarColisor(vz::Object& dono, const char* filho, bool ligado) {
    vz::Object* gatilho = dono.child(filho);
    if (gatilho && !gatilho->colliders().empty()) gatilho->colliders()[0]->setEnabled(ligado);
}
}  // namespace

// The operation names are plain strings: verificarMorte schedules "Reinicio" by that text, so a
// rename has to be made in both places or the restart loses its target.
const vz::TypeInfo& Jogador::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Jogador>("Jogador")
                                         .state("corpo", &Jogador::corpo)
                                         .field("expObjeto", &Jogador::expObjeto)
                                         .field("vida", &Jogador::vida)
                                         .field("velocidade", &Jogador::velocidade)
                                         .field("forcaPulo", &Jogador::forcaPulo)
                                         .state("movimento", &Jogador::movimento)
                                         .state("ataque", &Jogador::ataque)
                                         .state("jogadorAtacado", &Jogador::jogadorAtacado)
                                         .state("vulneravel", &Jogador::vulneravel)
                                         .state("timerImortal", &Jogador::timerImortal)
                                         .field("whatIsGround", &Jogador::whatIsGround)
                                         .field("detectorChao", &Jogador::detectorChao)
                                         .field("raioChao", &Jogador::raioChao)
                                         .state("noChao", &Jogador::noChao)
                                         .state("viradoDireita", &Jogador::viradoDireita)
                                         .state("estaPulando", &Jogador::estaPulando)
                                         .state("naAgua", &Jogador::naAgua)
                                         .state("aguaRasa", &Jogador::aguaRasa)
                                         .state("particulasAgua", &Jogador::particulasAgua)
                                         .state("puloMobile", &Jogador::puloMobile)
                                         .state("ataqueMobile", &Jogador::ataqueMobile)
                                         .state("andandoMobile", &Jogador::andandoMobile)
                                         .state("morreu", &Jogador::morreu)
                                         .state("venceu", &Jogador::venceu)
                                         .state("podeVoadorar", &Jogador::podeVoadorar)
                                         .state("timerVoadora", &Jogador::timerVoadora)
                                         .state("dash", &Jogador::dash)
                                         .state("timerChutando", &Jogador::timerChutando)
                                         .field("objetoBolha", &Jogador::objetoBolha)
                                         .field("spawnBolha", &Jogador::spawnBolha)
                                         .field("spawnBolha2", &Jogador::spawnBolha2)
                                         .state("timerBolha1", &Jogador::timerBolha1)
                                         .state("timerBolha2", &Jogador::timerBolha2)
                                         .state("timerBolhaTotal", &Jogador::timerBolhaTotal)
                                         .field("spawnFumaca", &Jogador::spawnFumaca)
                                         .field("objetoFumaca", &Jogador::objetoFumaca)
                                         .state("timerFumacaTotal", &Jogador::timerFumacaTotal)
                                         .state("timerFumaca", &Jogador::timerFumaca)
                                         .field("agua", &Jogador::agua)
                                         .field("morteSom", &Jogador::morteSom)
                                         .state("opcoes", &Jogador::opcoes)
                                         .operation("DanoJogador", &Jogador::DanoJogador)
                                         .operation("Bolhada", &Jogador::Bolhada)
                                         .operation("Bolhada2", &Jogador::Bolhada2)
                                         .operation("Fumaca", &Jogador::Fumaca)
                                         .operation("Reinicio", &Jogador::Reinicio, vz::Access::Private)
                                         .build();
    return info;
}

// The chosen attack is read once here, and voadora compares it with kAtaqueVoadora before it
// starts a dash.
void Jogador::onCreate() { ataque = engine().settings().getInt(chave::ataque); }

// Held on both axes, the player stays where the goal found him, on a slope or by a pit, for
// as long as the tally's panel is up.
void Jogador::congelarParaPlacar() {
    // With this flag set, onFrame skips nadar and andar, which would otherwise write a new
    // velocity every frame. While lives remain, verificarMorte returns early, so the freeze alone
    // brings no restart; caiu() does report true from now on.
    morreu = true;
    if (vz::Body* body = corpo.get()) {
        body->setVelocity({0, 0});
        body->setFreezeX(true);
        body->setFreezeY(true);
    }
}

void Jogador::onFirstFrame() {
    vulneravel = true;
    vz::Body* body = object().body();
    // An object without a body leaves the reference empty, which is why the movement steps test it
    // before each use.
    corpo = body ? vz::Ref<vz::Body>(body, object().life()) : vz::Ref<vz::Body>();
    opcoes = engine().settings().getInt(chave::opcoes);
}

void Jogador::onTriggerEnter(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "Agua") entrarNaAgua();
    if (tag == "AguaRasa") aguaRasa = true;
    // Spikes take all lives at once and ignore the invulnerability that follows a hit. The death
    // itself waits for verificarMorte in the frame hook.
    if (tag == "Espinho" && !venceu) vida = 0;
    // A pit takes no life by itself; it only detaches the camera, so the view no longer follows
    // the fall.
    if (tag == "Buraco") soltarCamera();
}

void Jogador::onTriggerExit(vz::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "Agua") {
        // The next onFrame walks again, and the ground probe, which does not run while swimming,
        // resumes with it.
        naAgua = false;
        ligarGatilhos(false);
    }
    if (tag == "AguaRasa") aguaRasa = false;
}

void Jogador::onCollisionEnter(vz::Collider& other) {
    // As a child of the platform the player is carried along by it; leaving the contact clears the
    // parent again.
    if (other.object().tag() == "Movel") object().setParent(&other.object());
}

void Jogador::onCollisionExit(vz::Collider& other) {
    if (other.object().tag() == "Movel") object().setParent(nullptr);
}

// The burst clock (timerBolhaTotal) carries on from an earlier entry on purpose.
void Jogador::entrarNaAgua() {
    naAgua = true;
    ligarGatilhos(true);
    // Only the two bubble clocks are preset. If the player left after 0.4 s of the last burst,
    // timerBolhaTotal is still 0.4 and this burst lasts about 0.6 s instead of a full second.
    timerBolha1 = kBolha1AoEntrar;
    timerBolha2 = kBolha2AoEntrar;
    particulasAgua = true;
    tocarEfeito(opcoes, agua.get());
}

// The two children get opposite states, so the contact surface changes with deep water. Shallow
// water does not come through here and keeps the normal one.
void Jogador::ligarGatilhos(bool debaixoDagua) {
    ligarColisor(object(), "TriggerAgua", debaixoDagua);
    ligarColisor(object(), "Trigger", !debaixoDagua);
}

// The death sequence also calls this, before it deactivates the player, so that the camera is no
// longer attached to an object being switched off.
void Jogador::soltarCamera() {
    if (vz::Object* camera = engine().mainCamera()) camera->setParent(nullptr);
}

void Jogador::DanoJogador() {
    // Raises the flag only; sofrerDano takes one life, clears vulneravel and keeps the flag up for
    // about 1.5 s. With 3 lives, repeated calls inside that window still leave 2.
    if (vida > 0 && !venceu) jogadorAtacado = true;
}

// A fight won after the player's death (he fell as the boss did) goes on to the celebration.
void Jogador::Reinicio() {
    // The win is tested when the scheduled call arrives, not when it was requested, so a victory
    // during the two-second wait still cancels the reload. A level at build index 5 loads index 4,
    // so the level must not be the first scene in the build.
    if (!venceu) engine().loadScene(engine().currentBuildIndex() - 1);
}

void Jogador::Bolhada() { soltar(objetoBolha, spawnBolha); }

void Jogador::Bolhada2() { soltar(objetoBolha, spawnBolha2); }

void Jogador::Fumaca() { soltar(objetoFumaca, spawnFumaca); }

// Bubbles and dust share this step. If the template or the point is unset, nothing is spawned and
// the caller is not told.
void Jogador::soltar(const vz::TemplateRef& modelo, const vz::Ref<vz::Object>& ponto) {
    if (modelo && ponto) engine().spawn(modelo, ponto->position(), ponto->rotation());
}

}  // namespace game
