/*
 * Runs the level-select screen from the level table and the stored progress in `fasesDesb`.
 * Creation reads that progress, then reveals the open levels' markers and records and lifts the
 * blocks of the stadiums reached. After that, buttons move between the stadium list and one
 * stadium's panel, or start a level. Markers and level buttons share the `aberto` test.
 */
#include "game/frontend/FasesGeral.h"

#include <iterator>
#include <string>
#include <utility>

#include "game/common/Chaves.h"
#include "game/common/Niveis.h"
#include "game/frontend/Tela.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Components.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "platform/settings/SettingsStore.h"

namespace game {

namespace {

using Marcador = vz::Ref<vz::Object> FasesGeral::*;

/// The panel's markers of levels 1 to 21, in level order.
constexpr Marcador kMarcadores[]{
    &FasesGeral::cadiado1,  &FasesGeral::cadiado2,  &FasesGeral::cadiado3,  &FasesGeral::cadiado4,
    &FasesGeral::cadiado5,  &FasesGeral::cadiado6,  &FasesGeral::cadiado7,  &FasesGeral::cadiado8,
    &FasesGeral::cadiado9,  &FasesGeral::cadiado10, &FasesGeral::cadiado11, &FasesGeral::cadiado12,
    &FasesGeral::cadiado13, &FasesGeral::cadiado14, &FasesGeral::cadiado15, &FasesGeral::cadiado16,
    &FasesGeral::cadiado17, &FasesGeral::cadiado18, &FasesGeral::cadiado19, &FasesGeral::cadiado20,
    &FasesGeral::cadiado21,
};
// Stops the build if a level is added to the table without its marker, which would otherwise send
// `marcador` past the end of the array.
static_assert(std::size(kMarcadores) == kNiveis, "the level-select panel has one marker per level of the table");

// Level 1 is open whatever the stored progress; the others wait until it reaches their
// `abertoComFases`.
bool aberto(const Nivel& n, int32_t fases) { return n.numero == 1 || fases >= n.abertoComFases; }

}  // namespace

const vz::TypeInfo& FasesGeral::type() {
    static const vz::TypeInfo info = [] {
        vz::TypeBuilder<FasesGeral> builder("FasesGeral");
        builder.state("fasesDesb", &FasesGeral::fasesDesb)
            .field("estadios", &FasesGeral::estadios)
            .field("estadio1", &FasesGeral::estadio1)
            .field("estadio2", &FasesGeral::estadio2)
            .field("estadio3", &FasesGeral::estadio3)
            .field("block1", &FasesGeral::block1)
            .field("block2", &FasesGeral::block2);
        // Level numbers start at 1 and the array at 0, so level 21 takes entry 20.
        for (const Nivel& n : kTabelaNiveis) builder.field(n.marcador, kMarcadores[static_cast<size_t>(n.numero - 1)]);
        builder.operation("Est1", &FasesGeral::Est1)
            .operation("Est2", &FasesGeral::Est2)
            .operation("Est3", &FasesGeral::Est3)
            .operation("Menu", &FasesGeral::Menu)
            .operation("Menu2", &FasesGeral::Menu2);
        // Makes one operation per table entry at compile time: entry 0 opens level 1, entry 20
        // level 21. The number comes from the entry's position, not from `numero`, so the table
        // must stay in level order.
        [&]<size_t... I>(std::index_sequence<I...>) {
            (builder.operation(kTabelaNiveis[I].operacao, &FasesGeral::abrirNivelDoBotao<static_cast<int>(I) + 1>), ...);
        }(std::make_index_sequence<kNiveis>{});
        return builder.build();
    }();
    return info;
}

void FasesGeral::onCreate() {
    fasesDesb = engine().settings().getInt(chave::fases);
    // A negative count leaves markers, records and blocks just as the scene set them.
    if (fasesDesb < 0) return;
    // Levels open in order, so the first closed one ends the walk.
    for (const Nivel& n : kTabelaNiveis) {
        if (!aberto(n, fasesDesb)) return;
        mostrar(marcador(n.numero));
        mostrarRecorde(n);
        // A stadium's first level being open is what unblocks it. The first stadium has no block,
        // so `bloqueio` gives null and nothing is hidden.
        if (n.etapa == 1)
            if (const vz::Ref<vz::Object>* bloqueador = bloqueio(n.estadio)) esconder(*bloqueador);
    }
}

// An open stage shows its best score under its number, once it has one.
void FasesGeral::mostrarRecorde(const Nivel& n) {
    vz::Object* marca = marcador(n.numero).get();
    // A level without a record key, or a marker without a "Recorde" child, simply shows no score.
    vz::Object* rotulo = marca && n.chaveRecorde ? marca->child("Recorde") : nullptr;
    if (!rotulo || !rotulo->text()) return;
    const int32_t recorde = engine().settings().getInt(n.chaveRecorde);
    // A record of 0 empties the label rather than showing "Recorde: 0".
    rotulo->text()->text = recorde > 0 ? "Recorde: " + std::to_string(recorde) : "";
}

void FasesGeral::abrirNivel(int numero) {
    const Nivel* n = nivel(numero);
    // Checked again on the press, so a closed level's button neither pauses the music nor loads a
    // scene.
    if (!n || !aberto(*n, fasesDesb)) return;
    if (vz::AudioSource* musica = musicaDoMenu(engine())) musica->pause();
    engine().loadScene(n->cenaEntrada);
}

void FasesGeral::Est1() { mostrarEstadio(estadio1); }
void FasesGeral::Est2() { mostrarEstadio(estadio2); }
void FasesGeral::Est3() { mostrarEstadio(estadio3); }

void FasesGeral::Menu() {
    esconder(estadio1);
    esconder(estadio2);
    esconder(estadio3);
    mostrar(estadios);
}

void FasesGeral::Menu2() { engine().loadScene("TelaInicial"); }

const vz::Ref<vz::Object>& FasesGeral::marcador(int numero) const {
    // `numero` must lie from 1 to `kNiveis`; there is no range check here.
    return this->*kMarcadores[static_cast<size_t>(numero - 1)];
}

const vz::Ref<vz::Object>* FasesGeral::bloqueio(int estadio) const {
    if (estadio == 2) return &block1;
    if (estadio == 3) return &block2;
    return nullptr;
}

void FasesGeral::mostrarEstadio(const vz::Ref<vz::Object>& estadio) {
    mostrar(estadio);
    // Panels are told apart by address, so `estadio` must be one of these three fields itself; a
    // copy would match none, and the panel just shown would be hidden again.
    for (const vz::Ref<vz::Object>* painel : {&estadio1, &estadio2, &estadio3})
        if (painel != &estadio) esconder(*painel);
    esconder(estadios);
}

}  // namespace game
