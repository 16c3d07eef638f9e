#pragma once
// The level table ties level numbers, stadiums and stages, entry scenes, record keys and
// level-select markers together. Its rows are content: tools/levels writes content/levels.json
// and the build turns that file into kTabelaNiveis (cmake/LevelTable.cmake), so the game and
// the level tools read the same table.
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

struct Nivel {
    int numero;
    int estadio;
    int etapa;                 ///< 1 to 6, or 0 for the boss level
    const char* operacao;      ///< the level-select operation (the level's scene)
    const char* cenaEntrada;   ///< the entry scene
    const char* chaveRecorde;  ///< the best-score key, or null for boss levels
    const char* marcador;      ///< the level-select marker object
    int abertoComFases;        ///< open when "fases" is at least this

    constexpr bool chefe() const { return etapa == 0; }
};

// kNiveis and kTabelaNiveis, generated from content/levels.json.
#include "game/common/TabelaNiveis.inc"

/// The row of a level number, or null outside the table.
constexpr const Nivel* nivel(int numero) {
    return numero >= 1 && numero <= kNiveis ? &kTabelaNiveis[static_cast<size_t>(numero - 1)] : nullptr;
}

/// Whether `numero` is a boss level (ended by its boss, not by the tally).
constexpr bool nivelDeChefe(int numero) {
    const Nivel* n = nivel(numero);
    return n && n->chefe();
}

/// The number of the boss level of `estadio`, or 0 when the table has none.
constexpr int32_t nivelDoChefe(int estadio) {
    for (const Nivel& n : kTabelaNiveis)
        if (n.estadio == estadio && n.chefe()) return n.numero;
    return 0;
}

/// The best-score key of a level number, or null (boss levels and numbers outside the table).
constexpr const char* chaveRecorde(int numero) {
    const Nivel* n = nivel(numero);
    return n ? n->chaveRecorde : nullptr;
}

/// The entry scene that Play continues to for a stored "fases", or null for a value the
/// game never writes (outside 0 to the last level). After the last boss the game starts over at level 1.
constexpr const char* cenaParaContinuar(int32_t fases) {
    if (fases == 0 || fases == kNiveis) return kTabelaNiveis[0].cenaEntrada;
    if (fases >= 1 && fases < kNiveis) return kTabelaNiveis[static_cast<size_t>(fases)].cenaEntrada;
    return nullptr;
}

}  // namespace game
