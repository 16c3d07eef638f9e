#include "game/common/LayoutBotoes.h"

#include "game/common/Chaves.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Components.h"
#include "platform/core/Object.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr float kLado = 130;      // a medium button's side, in logical pixels
constexpr float kMargem = 20;     // from the screen's edge to the nearest button
constexpr float kEspaco = 20;     // between two buttons of a pair
constexpr float kFatores[kTamanhosBotoes] = {1.0f, 1.3f, 0.75f};

void colocar(vz::Object* botao, float ladoX, float distancia, float lado, float escala) {
    if (!botao || !botao->ui()) return;
    vz::UiRect& r = *botao->ui();
    r.anchor = {ladoX, 1};
    const float centro = (kMargem + lado / 2 + distancia) * escala;
    r.offset = {ladoX == 0 ? centro : -centro, -(kMargem + lado / 2) * escala};
    r.size = {lado * escala, lado * escala};
    if (vz::Object* texto = botao->child("Texto"); texto && texto->ui()) texto->ui()->size = r.size;
}
}  // namespace

LayoutBotoes layoutGuardado(vz::EngineApi& engine) {
    vz::SettingsStore& store = engine.settings();
    int32_t tamanho = store.getInt(chave::tamanhoBotoes);
    if (tamanho < 0 || tamanho >= kTamanhosBotoes) tamanho = 0;
    return {tamanho, store.getInt(chave::botoesCanhotos) == 1};
}

// The arrows keep ◀ left of ▶ on either side; A and B mirror, so B (the jump) stays by the edge.
void arrumarBotoes(vz::Object& pai, const LayoutBotoes& layout, float escala) {
    const float lado = kLado * kFatores[layout.tamanho];
    const float longe = lado + kEspaco;
    const float setas = layout.canhoto ? 1.0f : 0.0f, acoes = layout.canhoto ? 0.0f : 1.0f;
    colocar(pai.child("Esquerda"), setas, layout.canhoto ? longe : 0, lado, escala);
    colocar(pai.child("Direita"), setas, layout.canhoto ? 0 : longe, lado, escala);
    colocar(pai.child("BotaoA"), acoes, longe, lado, escala);
    colocar(pai.child("BotaoB"), acoes, 0, lado, escala);
}

}  // namespace game
