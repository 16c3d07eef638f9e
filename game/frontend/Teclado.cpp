/*
 * Runs the dialogue that changes the keys of play. A row's operation goes through perguntar, which
 * notes the action in perguntando and puts the input into its key question; onFrame then waits for
 * a key, binds it, stores the bindings and rewrites the labels. A successful bind and a refusal
 * both end in Cancelar, so perguntando, the input's question flag and the question panel change
 * together.
 */
#include "game/frontend/Teclado.h"

#include <string>

#include "game/common/NomeDaTecla.h"
#include "game/frontend/Tela.h"
#include "game/frontend/TeclasGuardadas.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Components.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace game {

namespace {

// Keys that leave the question without a change.
bool cancela(vz::Key tecla) {
    return tecla == vz::Key::Escape || tecla == vz::Key::Back || tecla == vz::Key::GamepadEast;
}

}  // namespace

const vz::TypeInfo& Teclado::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Teclado>("Teclado")
                                         .field("painel", &Teclado::painel)
                                         .field("pergunta", &Teclado::pergunta)
                                         .field("textoEsquerda", &Teclado::textoEsquerda)
                                         .field("textoDireita", &Teclado::textoDireita)
                                         .field("textoPulo", &Teclado::textoPulo)
                                         .field("textoAtaque", &Teclado::textoAtaque)
                                         .field("textoPausa", &Teclado::textoPausa)
                                         .state("perguntando", &Teclado::perguntando)
                                         .operation("Abrir", &Teclado::Abrir)
                                         .operation("Fechar", &Teclado::Fechar)
                                         .operation("Esquerda", &Teclado::Esquerda)
                                         .operation("Direita", &Teclado::Direita)
                                         .operation("Pulo", &Teclado::Pulo)
                                         .operation("Ataque", &Teclado::Ataque)
                                         .operation("Pausa", &Teclado::Pausa)
                                         .operation("Cancelar", &Teclado::Cancelar)
                                         .operation("Padrao", &Teclado::Padrao)
                                         .build();
    return info;
}

void Teclado::onCreate() { escreverTextos(); }

void Teclado::Abrir() { mostrar(painel); }

// An open question is dropped before the panel goes; otherwise perguntando would stay set and the
// input would remain in its key question with the panel already hidden.
void Teclado::Fechar() {
    Cancelar();
    esconder(painel);
}

void Teclado::Esquerda() { perguntar(static_cast<int32_t>(vz::Action::Left)); }
void Teclado::Direita() { perguntar(static_cast<int32_t>(vz::Action::Right)); }
void Teclado::Pulo() { perguntar(static_cast<int32_t>(vz::Action::Jump)); }
void Teclado::Ataque() { perguntar(static_cast<int32_t>(vz::Action::Attack)); }
void Teclado::Pausa() { perguntar(static_cast<int32_t>(vz::Action::Pause)); }

// Choosing another row while a question is open only replaces the action: the flag and the panel
// are set to the state they already have, so no Cancelar is needed in between.
void Teclado::perguntar(int32_t acao) {
    perguntando = acao;
    engine().input().setKeyQuestion(true);
    mostrar(pergunta);
}

void Teclado::Cancelar() {
    // Makes the call harmless when nothing is being asked, as when Fechar closes an idle panel.
    if (perguntando < 0) return;
    perguntando = -1;
    engine().input().setKeyQuestion(false);
    esconder(pergunta);
}

void Teclado::Padrao() {
    // The reset comes first because guardarTeclas and escreverTextos both read the bindings back
    // from the input.
    engine().input().bindings().reset();
    guardarTeclas(engine());
    escreverTextos();
}

// The question takes the first key pressed; one that no action can take (Return, a gamepad
// button) is ignored and the question stays open.
void Teclado::onFrame() {
    if (perguntando < 0) return;
    vz::Input& input = engine().input();
    auto tecla = input.firstKeyDown();
    if (!tecla) return;
    // Consumed before it is judged, so a key that cancels or that bind refuses is consumed just
    // like one that gets bound.
    input.consume(*tecla);
    // Tested ahead of bind, so none of the cancelling keys can be given to an action from here.
    if (cancela(*tecla)) {
        Cancelar();
        return;
    }
    if (!input.bindings().bind(static_cast<vz::Action>(perguntando), *tecla)) return;
    // The bind may also have changed the key of the action that held this one before, so the whole
    // set is stored and every label rewritten, not just the row that was asked about.
    guardarTeclas(engine());
    escreverTextos();
    Cancelar();
}

// A question left open when the scene closes must not keep the interface deaf to keys.
void Teclado::onDisable() {
    if (perguntando >= 0) engine().input().setKeyQuestion(false);
}

void Teclado::escreverTextos() {
    const vz::KeyBindings& teclas = engine().input().bindings();
    // The loop uses the action's number as the index, so this order must follow the values of
    // vz::Action, and an action added before Count needs its label here or the loop reads past the
    // end of the array.
    const vz::Ref<vz::TextLabel>* textos[] = {&textoEsquerda, &textoDireita, &textoPulo, &textoAtaque, &textoPausa};
    for (int acao = 0; acao < static_cast<int>(vz::Action::Count); ++acao)
        if (const auto& texto = *textos[acao]) texto->text = nomeDaTecla(teclas.key(static_cast<vz::Action>(acao)));
}

}  // namespace game
