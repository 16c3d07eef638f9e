#include "game/frontend/TeclasGuardadas.h"

#include <utility>

#include "game/common/Chaves.h"
#include "platform/core/EngineApi.h"
#include "platform/input/Input.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {
constexpr std::pair<vz::Action, const char*> kChaves[] = {
    {vz::Action::Left, chave::teclaEsquerda}, {vz::Action::Right, chave::teclaDireita},
    {vz::Action::Jump, chave::teclaPulo},     {vz::Action::Attack, chave::teclaAtaque},
    {vz::Action::Pause, chave::teclaPausa},
};
}  // namespace

// Given in order through bind, so a damaged store with one key under two actions still leaves
// every key playing one action.
void aplicarTeclas(vz::EngineApi& engine) {
    vz::KeyBindings& teclas = engine.input().bindings();
    teclas.reset();
    for (const auto& [acao, nome] : kChaves)
        if (auto tecla = vz::KeyBindings::fromCode(engine.settings().getInt(nome))) teclas.bind(acao, *tecla);
}

void guardarTeclas(vz::EngineApi& engine) {
    const vz::KeyBindings& teclas = engine.input().bindings();
    for (const auto& [acao, nome] : kChaves) engine.settings().setInt(nome, vz::KeyBindings::code(teclas.key(acao)));
}

}  // namespace game
