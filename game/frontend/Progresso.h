#pragma once
// Everything the game remembers between runs: the settings keys, the sound option's two
// tests, and the level table that ties level numbers, entry scenes, record keys and
// level-select markers together. Every subsystem includes this header.
#include <array>
#include <cstdint>
#include <string>

namespace game {

/// Settings-store keys. A key never written reads 0.
namespace chave {
inline constexpr const char* trofeu = "trofeu";          ///< trophy balance
inline constexpr const char* ataque = "ataque";          ///< 0 punch, 1 fireball, 2 flying kick
inline constexpr const char* fogo = "fogo";              ///< 1 once the fireball is bought
inline constexpr const char* voadora = "voadora";        ///< 1 once the flying kick is bought
inline constexpr const char* personagem = "personagem";  ///< 0 supporter, 1 legend
inline constexpr const char* mito = "mito";              ///< 1 once the legend is unlocked
inline constexpr const char* fases = "fases";            ///< highest level number completed
inline constexpr const char* opcoes = "opcoes";          ///< sound option, 0 to 3
inline constexpr const char* first = "first";            ///< 1 once Play was used
inline constexpr const char* baixaMusica = "baixaMusica";    ///< music volume: steps of 10% below full
inline constexpr const char* baixaEfeitos = "baixaEfeitos";  ///< effects volume: steps of 10% below full
inline constexpr const char* tamanhoBotoes = "tamanhoBotoes";    ///< thumb buttons: 0 medium, 1 large, 2 small
inline constexpr const char* botoesCanhotos = "botoesCanhotos";  ///< 1: thumb buttons mirrored for the left hand
// The key of each action of play, as the input's stored number of a key (0: the default key).
inline constexpr const char* teclaEsquerda = "teclaEsquerda";
inline constexpr const char* teclaDireita = "teclaDireita";
inline constexpr const char* teclaPulo = "teclaPulo";
inline constexpr const char* teclaAtaque = "teclaAtaque";
inline constexpr const char* teclaPausa = "teclaPausa";
}  // namespace chave

/// Effects play only when the sound option is at most 1.
constexpr bool efeitosLigados(int32_t opcoes) { return opcoes <= 1; }
/// Music is off when the sound option is 1 or 3.
constexpr bool musicaLigada(int32_t opcoes) { return opcoes != 1 && opcoes != 3; }

struct Nivel {
    int numero;
    int estadio;
    int etapa;                 ///< 1 to 6, or 0 for the boss level
    const char* operacao;      ///< the level-select operation
    const char* cenaEntrada;   ///< the entry scene
    const char* chaveRecorde;  ///< the best-score key, or null for boss levels
    const char* marcador;      ///< the level-select marker object
    int abertoComFases;        ///< open when "fases" is at least this

    bool chefe() const { return etapa == 0; }
};

inline constexpr int kNiveis = 21;

inline constexpr std::array<Nivel, kNiveis> kTabelaNiveis{{
    {1, 1, 1, "Est1Fase1", "Est1Fase1Pre", "score1", "cadiado1", 0},
    {2, 1, 2, "Est1Fase2", "Est1Fase2Pre", "score2", "cadiado2", 1},
    {3, 1, 3, "Est1Fase3", "Est1Fase3Pre", "score3", "cadiado3", 2},
    {4, 1, 4, "Est1Fase4", "Est1Fase4Pre", "score4", "cadiado4", 3},
    {5, 1, 5, "Est1Fase5", "Est1Fase5Pre", "score5", "cadiado5", 4},
    {6, 1, 6, "Est1Fase6", "Est1Fase6Pre", "score6", "cadiado6", 5},
    {7, 1, 0, "Est1Boss", "Est1BossPre", nullptr, "cadiado7", 6},
    {8, 2, 1, "Est2Fase1", "Est2Fase1Pre", "score7", "cadiado8", 7},
    {9, 2, 2, "Est2Fase2", "Est2Fase2Pre", "score8", "cadiado9", 8},
    {10, 2, 3, "Est2Fase3", "Est2Fase3Pre", "score9", "cadiado10", 9},
    {11, 2, 4, "Est2Fase4", "Est2Fase4Pre", "score10", "cadiado11", 10},
    {12, 2, 5, "Est2Fase5", "Est2Fase5Pre", "score11", "cadiado12", 11},
    {13, 2, 6, "Est2Fase6", "Est2Fase6Pre", "score12", "cadiado13", 12},
    {14, 2, 0, "Est2Boss", "Est2BossPre", nullptr, "cadiado14", 13},
    {15, 3, 1, "Est3Fase1", "Est3Fase1Pre", "score13", "cadiado15", 14},
    {16, 3, 2, "Est3Fase2", "Est3Fase2Pre", "score14", "cadiado16", 15},
    {17, 3, 3, "Est3Fase3", "Est3Fase3Pre", "score15", "cadiado17", 16},
    {18, 3, 4, "Est3Fase4", "Est3Fase4Pre", "score16", "cadiado18", 17},
    {19, 3, 5, "Est3Fase5", "Est3Fase5Pre", "score17", "cadiado19", 18},
    {20, 3, 6, "Est3Fase6", "Est3Fase6Pre", "score18", "cadiado20", 19},
    {21, 3, 0, "Est3Boss", "Est3BossPre", nullptr, "cadiado21", 20},
}};

/// The row of a level number, or null outside 1 to 21.
constexpr const Nivel* nivel(int numero) {
    return numero >= 1 && numero <= kNiveis ? &kTabelaNiveis[static_cast<size_t>(numero - 1)] : nullptr;
}

/// The best-score key of a level number, or null (boss levels and numbers outside the table).
constexpr const char* chaveRecorde(int numero) {
    const Nivel* n = nivel(numero);
    return n ? n->chaveRecorde : nullptr;
}

/// The entry scene that Play continues to for a stored "fases", or null for a value the
/// game never writes (outside 0 to 21). After the last boss the game starts over at level 1.
constexpr const char* cenaParaContinuar(int32_t fases) {
    if (fases == 0 || fases == kNiveis) return kTabelaNiveis[0].cenaEntrada;
    if (fases >= 1 && fases < kNiveis) return kTabelaNiveis[static_cast<size_t>(fases)].cenaEntrada;
    return nullptr;
}

}  // namespace game
