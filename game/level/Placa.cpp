#include "game/level/Placa.h"

#include <sstream>
#include <utility>
#include <vector>

#include "game/common/NomeDaTecla.h"
#include "platform/app/TextTables.h"
#include "platform/core/Components.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace game {

namespace {

constexpr std::pair<const char*, vz::Action> kAcoesDaPlaca[] = {
    {"esquerda", vz::Action::Left}, {"direita", vz::Action::Right}, {"pulo", vz::Action::Jump},
    {"ataque", vz::Action::Attack}, {"pausa", vz::Action::Pause},
};

bool acaoChamada(const std::string& nome, vz::Action& acao) {
    for (const auto& [chamada, qual] : kAcoesDaPlaca)
        if (nome == chamada) {
            acao = qual;
            return true;
        }
    return false;
}

// On a sign the arrows are drawn as arrows; every other key is named as the keys panel names it.
std::string nomeNaPlaca(vz::Key tecla) {
    switch (tecla) {
        case vz::Key::Left: return "←";
        case vz::Key::Right: return "→";
        case vz::Key::Up: return "↑";
        case vz::Key::Down: return "↓";
        default: return nomeDaTecla(tecla);
    }
}

std::string juntas(const std::vector<std::string>& partes, const std::string& entre) {
    std::string texto;
    for (const std::string& parte : partes) texto += (texto.empty() ? "" : entre) + parte;
    return texto;
}

}  // namespace

const vz::TypeInfo& Placa::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Placa>("Placa")
                                         .field("teclado", &Placa::teclado)
                                         .field("controle", &Placa::controle)
                                         .field("toque", &Placa::toque)
                                         .build();
    return info;
}

void Placa::onFrame() {
    vz::TextLabel* rotulo = object().text();
    if (!rotulo) return;
    switch (engine().input().device()) {
        case vz::Device::Keyboard: rotulo->text = palavrasDoTeclado(); break;
        case vz::Device::Gamepad: rotulo->text = controle; break;
        case vz::Device::Touch: rotulo->text = toque; break;
    }
}

// The keyboard's words are put together in the player's language here (the key names change
// with the keys), so the text tables find nothing more to change when the sign is drawn.
std::string Placa::palavrasDoTeclado() const {
    const std::string modelo = engine().texts().shown(teclado, engine().settings());
    std::string texto;
    size_t i = 0;
    while (i < modelo.size()) {
        const size_t abre = modelo.find('{', i), fecha = modelo.find('}', abre == std::string::npos ? i : abre);
        if (abre == std::string::npos || fecha == std::string::npos) break;
        texto += modelo.substr(i, abre - i) + teclasDaMarca(modelo.substr(abre + 1, fecha - abre - 1));
        i = fecha + 1;
    }
    return texto + modelo.substr(i);
}

// "pulo+" as "Espaço, ↑ ou W": the actions' own keys side by side, then each rank of their
// second keys that still play them, the last joined by "ou".
std::string Placa::teclasDaMarca(const std::string& marca) const {
    const bool comAsOutras = !marca.empty() && marca.back() == '+';
    std::istringstream nomes(comAsOutras ? marca.substr(0, marca.size() - 1) : marca);
    std::vector<vz::Action> acoes;
    for (std::string nome; nomes >> nome;) {
        vz::Action acao;
        if (!acaoChamada(nome, acao)) return "{" + marca + "}";
        acoes.push_back(acao);
    }
    if (acoes.empty()) return "{" + marca + "}";
    const vz::KeyBindings& teclas = engine().input().bindings();
    auto nome = [&](vz::Key tecla) { return engine().texts().shown(nomeNaPlaca(tecla), engine().settings()); };
    std::vector<std::string> grupos(1);
    for (vz::Action acao : acoes) grupos[0] += (grupos[0].empty() ? "" : " ") + nome(teclas.key(acao));
    for (size_t ordem = 0; comAsOutras; ++ordem) {
        std::vector<std::string> grupo;
        for (vz::Action acao : acoes)
            if (auto outras = teclas.secondKeys(acao); ordem < outras.size()) grupo.push_back(nome(outras[ordem]));
        if (grupo.empty()) break;
        grupos.push_back(juntas(grupo, " "));
    }
    if (grupos.size() == 1) return grupos[0];
    const std::string ultimo = grupos.back();
    grupos.pop_back();
    return juntas(grupos, ", ") + " " + engine().texts().shown("ou", engine().settings()) + " " + ultimo;
}

}  // namespace game
