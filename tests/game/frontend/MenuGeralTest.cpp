// The title scene: what it shows from the saved progress, Play, the shop, the choices that
// survive leaving, the sound toggles and the leaderboard post.
#include <string>
#include <vector>

#include "FrenteFixture.h"
#include "game/common/Chaves.h"
#include "game/frontend/MenuGeral.h"
#include "game/services/VarzeonServices.h"

using namespace frente;

namespace {

/// The title scene as the content starts it: marks hidden, padlocks and buy buttons shown,
/// panels and shop screens hidden; the effects mark hidden and the music mark shown, so the
/// creation hook has to change each of them one way or the other.
std::string telaInicial() {
    std::string fields;
    // These fields carry the same names as the objects they refer to, which objetosSimples creates
    // below. A name added here needs an object there as well.
    for (const char* f : {"loja", "basicoSel", "fogoSel", "voadoraSel", "telaConfirm", "trofeusInsuf", "comprarFogo",
                          "cadiadoFogo", "comprarVoadora", "cadiadoVoadora", "personagemFundo", "torcedor", "mito",
                          "mitoCadiado", "mitoDescricao", "creditos", "opcoesTela", "active1", "active2"})
        fields += std::string(", \"") + f + "\": \"" + f + "\"";
    // The balance label and the coin sound are wired by hand because their objects need a text and
    // an audio component, which objetosSimples does not give. The label starts as "?", so a test
    // that reads a number knows the menu wrote it.
    return R"([{"name": "Menu", "behaviours": [{"type": "MenuGeral", "trofeusText": "Saldo", "moedas": "Moedas")" +
           fields + R"(}]},
        {"name": "Saldo", "ui": {}, "text": {"text": "?"}},
        {"name": "Moedas", "audio": {}})" +
           objetosSimples({{"loja", false},          {"basicoSel", false},     {"fogoSel", false},
                           {"voadoraSel", false},    {"telaConfirm", false},   {"trofeusInsuf", false},
                           {"comprarFogo", true},    {"cadiadoFogo", true},    {"comprarVoadora", true},
                           {"cadiadoVoadora", true}, {"personagemFundo", false}, {"torcedor", false},
                           {"mito", false},          {"mitoCadiado", true},    {"mitoDescricao", true},
                           {"creditos", false},      {"opcoesTela", false},    {"active1", false},
                           {"active2", true}}) +
           "]";
}

// Tests store values, open the title scene, press buttons by operation name and read the result
// from object visibility, the behaviour's fields or the settings. Most values are written back
// only when the menu's disable hook runs, so tests of stored results leave the scene first.
class MenuGeralTest : public FrenteTest {
protected:
    // Values must be stored before the game starts, since the menu reads them as its scene is
    // created. A failed ASSERT here ends only this helper, not the calling test.
    void abrirMenu(const std::map<std::string, int32_t>& guardadoAntes = {}) {
        escreverCenas(telaInicial());
        iniciar(guardadoAntes);
        ASSERT_EQ(cenaAtual(), "TelaInicial");
    }
    // Looked up on each call, because novoJogo replaces the whole engine and a scene change
    // removes the menu; do not keep the reference across either.
    game::MenuGeral& menu() { return jogo->behaviour<game::MenuGeral>("Menu"); }
    /// Leaves the title scene for level select, which runs the menu's disable hook.
    void sairDoMenu() {
        tocar("MenuGeral", "Fases");
        jogo->frames(1);
        ASSERT_EQ(cenaAtual(), "Fases");
    }
    // Copies the recorded service requests with this operation name, in the order they were made.
    // The record belongs to the current game, so it starts empty again after novoJogo.
    std::vector<vz::ServiceRequest> pedidos(const std::string& op) {
        std::vector<vz::ServiceRequest> out;
        for (auto& r : jogo->services.requests())
            if (r.op == op) out.push_back(r);
        return out;
    }
};

TEST_F(MenuGeralTest, AFreshInstallShowsPunchSupporterLockedShopAndBothTogglesOn) {
    abrirMenu();
    // The balance label is read after one more frame, as it is after a purchase below. The marks
    // and toggles are already right when the scene has been created.
    jogo->frames(1);
    EXPECT_TRUE(ativo("basicoSel"));
    EXPECT_FALSE(ativo("fogoSel"));
    EXPECT_FALSE(ativo("voadoraSel"));
    EXPECT_TRUE(ativo("torcedor"));
    EXPECT_FALSE(ativo("mito"));
    for (const char* locked : {"comprarFogo", "cadiadoFogo", "comprarVoadora", "cadiadoVoadora", "mitoCadiado",
                               "mitoDescricao"})
        EXPECT_TRUE(ativo(locked)) << locked;
    EXPECT_TRUE(ativo("active1"));
    EXPECT_TRUE(ativo("active2"));
    EXPECT_TRUE(menu().somActive);
    EXPECT_TRUE(menu().musicActive);
    EXPECT_TRUE(musica().isPlaying());
    EXPECT_EQ(jogo->object("Saldo").text()->text, "0");
}

TEST_F(MenuGeralTest, TheFirstPlayStoresFirstAtOnceAndOpensTheIntro) {
    abrirMenu();
    // The stored value and the paused music are checked before a frame runs, which shows that both
    // happen inside the press; only the scene change waits for the next frame.
    tocar("MenuGeral", "Jogar");
    EXPECT_EQ(guardado(game::chave::first), 1) << "stored at the press, not when the menu closes";
    EXPECT_TRUE(musica().paused());
    jogo->frames(1);
    EXPECT_EQ(cenaAtual(), "CutScene");
}

TEST_F(MenuGeralTest, LaterPlaysContinueFromTheStoredProgress) {
    struct Caso {
        int32_t fases;
        std::string cena;  ///< "" when nothing is loaded
    };
    // Progress n opens the entry scene of level n + 1: 6 gives the first boss and 20 the last one.
    // 21, with every level beaten, goes back to the first level, while 22 and -1 match no level
    // and leave the title scene open.
    const std::vector<Caso> casos = {{0, "Est1Fase1Pre"},  {6, "Est1BossPre"}, {7, "Est2Fase1Pre"},
                                     {20, "Est3BossPre"},  {21, "Est1Fase1Pre"}, {22, ""},
                                     {-1, ""}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE("fases " + std::to_string(caso.fases));
        novoJogo();
        // With first already stored as 1, Jogar skips the intro and goes by the progress.
        abrirMenu({{game::chave::first, 1}, {game::chave::fases, caso.fases}});
        tocar("MenuGeral", "Jogar");
        jogo->frames(1);
        EXPECT_EQ(cenaAtual(), caso.cena.empty() ? "TelaInicial" : caso.cena);
        EXPECT_TRUE(musica().paused()) << "paused, in every case";
        EXPECT_EQ(guardado(game::chave::first), 1);
    }
}

TEST_F(MenuGeralTest, AnAttackIsBoughtOnlyWhenTheBalanceCoversItsPrice) {
    struct Caso {
        int32_t trofeus;
        const char* selecionar;
        bool podeComprar;
        const char* chaveComprada;
        const char* botao;
        const char* cadeado;
        int32_t ataqueGuardado;
    };
    // Each attack is tried one trophy below its price and exactly at it: 600 for the fireball,
    // 1000 for the flying kick. The last column is the attack stored on leaving: 1 and 2 for the
    // bought ones, 0 when the purchase was refused, although that attack was still selected.
    const std::vector<Caso> casos = {
        {599, "AtaqueFogo", false, game::chave::fogo, "comprarFogo", "cadiadoFogo", 0},
        {600, "AtaqueFogo", true, game::chave::fogo, "comprarFogo", "cadiadoFogo", 1},
        {999, "AtaqueVoadora", false, game::chave::voadora, "comprarVoadora", "cadiadoVoadora", 0},
        {1000, "AtaqueVoadora", true, game::chave::voadora, "comprarVoadora", "cadiadoVoadora", 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.selecionar) + " with " + std::to_string(caso.trofeus));
        novoJogo();
        abrirMenu({{game::chave::trofeu, caso.trofeus}});
        tocar("MenuGeral", "Loja");
        tocar("MenuGeral", caso.selecionar);
        // Comprando only opens a screen: the confirmation when the balance covers the price, the
        // refusal when it does not. The charge comes with Sim.
        tocar("MenuGeral", "Comprando");
        EXPECT_EQ(ativo("telaConfirm"), caso.podeComprar);
        EXPECT_EQ(ativo("trofeusInsuf"), !caso.podeComprar);
        if (caso.podeComprar) {
            tocar("MenuGeral", "Sim");
            EXPECT_FALSE(ativo("telaConfirm"));
            EXPECT_FALSE(ativo(caso.botao));
            EXPECT_FALSE(ativo(caso.cadeado));
            EXPECT_EQ(jogo->object("Moedas").audio()->plays(), 1);
            // The label needs a frame to follow the new balance. Every purchase here spends
            // exactly the price, so it must read 0.
            jogo->frames(1);
            EXPECT_EQ(jogo->object("Saldo").text()->text, "0");
            EXPECT_EQ(guardado(game::chave::trofeu), caso.trofeus) << "nothing is stored before the menu closes";
        } else {
            tocar("MenuGeral", "Nao");
            EXPECT_FALSE(ativo("trofeusInsuf"));
        }
        // Leaving writes the balance, the owned attacks and the selection together, so the checks
        // below read the settings only after it.
        sairDoMenu();
        EXPECT_EQ(guardado(game::chave::trofeu), caso.podeComprar ? 0 : caso.trofeus);
        EXPECT_EQ(guardado(caso.chaveComprada), caso.podeComprar ? 1 : 0);
        EXPECT_EQ(guardado(game::chave::ataque), caso.ataqueGuardado);
    }
}

TEST_F(MenuGeralTest, ConfirmingChargesTheAttackSelectedAtThePressAndNeverOverdrawsTheBalance) {
    // The flying kick's confirmation was opened with 1000; switching to the fireball buys that.
    abrirMenu({{game::chave::trofeu, 1000}});
    // Sim goes by the selection at that moment, not by the one that opened the screen: 1000 - 600
    // leaves 400, and the flying kick stays locked.
    tocar("MenuGeral", "AtaqueVoadora");
    tocar("MenuGeral", "Comprando");
    tocar("MenuGeral", "AtaqueFogo");
    tocar("MenuGeral", "Sim");
    EXPECT_EQ(menu().trofeus, 400);
    EXPECT_EQ(menu().fogoDesb, 1);
    EXPECT_EQ(menu().voadoraDesb, 0);

    // 700 covers the fireball but not the flying kick selected while its confirmation was open.
    novoJogo();
    abrirMenu({{game::chave::trofeu, 700}});
    tocar("MenuGeral", "AtaqueFogo");
    tocar("MenuGeral", "Comprando");
    // The confirmation has to be open for the rest to mean anything: 700 covers the 600 of the
    // fireball, so it appears.
    ASSERT_TRUE(ativo("telaConfirm"));
    tocar("MenuGeral", "AtaqueVoadora");
    // The balance is tested again at the press. 700 is below 1000, so the confirmation gives way
    // to the refusal, nothing is charged and no coin sound plays; without this second test the
    // balance would fall to -300.
    tocar("MenuGeral", "Sim");
    EXPECT_FALSE(ativo("telaConfirm"));
    EXPECT_TRUE(ativo("trofeusInsuf"));
    EXPECT_EQ(menu().trofeus, 700);
    EXPECT_EQ(menu().fogoDesb, 0);
    EXPECT_EQ(menu().voadoraDesb, 0);
    EXPECT_EQ(jogo->object("Moedas").audio()->plays(), 0);
    EXPECT_TRUE(ativo("comprarVoadora"));
}

TEST_F(MenuGeralTest, AChoiceThatIsNotOwnedIsStoredAsTheDefault) {
    struct Caso {
        const char* escolha;
        bool voltarAoMenu;  ///< press Menu before leaving, or leave straight away
    };
    // Each choice is tried along both ways out, because the fallback to the default has to work
    // when Menu resets the marks and also when the scene closes with the locked choice still
    // selected.
    for (const Caso& caso : std::vector<Caso>{{"AtaqueFogo", false}, {"AtaqueVoadora", false}, {"Mito", false},
                                              {"AtaqueFogo", true}, {"AtaqueVoadora", true}, {"Mito", true}}) {
        SCOPED_TRACE(std::string(caso.escolha) + (caso.voltarAoMenu ? " then Menu" : " then leave"));
        novoJogo();
        // 5000 would pay for either attack, so the fallback comes from not owning the choice and
        // not from a short balance. Selecting alone must not spend any of it.
        abrirMenu({{game::chave::trofeu, 5000}});
        tocar("MenuGeral", caso.escolha);
        if (caso.voltarAoMenu) {
            tocar("MenuGeral", "Menu");
            EXPECT_TRUE(ativo("basicoSel"));
            EXPECT_FALSE(ativo("fogoSel"));
            EXPECT_FALSE(ativo("voadoraSel"));
            EXPECT_TRUE(ativo("torcedor"));
            EXPECT_FALSE(ativo("mito"));
        }
        sairDoMenu();
        // 0 stands for the punch and for the supporter, the two choices that need no unlocking.
        EXPECT_EQ(guardado(game::chave::ataque), 0);
        EXPECT_EQ(guardado(game::chave::personagem), 0);
        EXPECT_EQ(guardado(game::chave::trofeu), 5000);
    }
}

TEST_F(MenuGeralTest, OwnedChoicesAreShownAtStartAndSurviveMenuAndLeaving) {
    // Both stored choices are owned: attack 2 goes with voadora and character 1 with mito. The
    // same values without those two flags would fall back to 0, as in the test above.
    abrirMenu({{game::chave::voadora, 1}, {game::chave::ataque, 2}, {game::chave::mito, 1},
               {game::chave::personagem, 1}, {game::chave::trofeu, 12}});
    EXPECT_TRUE(ativo("voadoraSel"));
    EXPECT_FALSE(ativo("basicoSel"));
    EXPECT_FALSE(ativo("comprarVoadora"));
    EXPECT_FALSE(ativo("cadiadoVoadora"));
    EXPECT_TRUE(ativo("comprarFogo")) << "the fireball is still for sale";
    EXPECT_TRUE(ativo("mito"));
    EXPECT_FALSE(ativo("torcedor"));
    EXPECT_FALSE(ativo("mitoCadiado"));
    EXPECT_FALSE(ativo("mitoDescricao"));
    // Opening panels and closing them with Menu runs the same reset that drops locked choices, so
    // owned ones must come through it unchanged.
    tocar("MenuGeral", "Personagem");
    tocar("MenuGeral", "Loja");
    tocar("MenuGeral", "Menu");
    EXPECT_TRUE(ativo("voadoraSel"));
    EXPECT_TRUE(ativo("mito"));
    EXPECT_FALSE(ativo("loja"));
    EXPECT_FALSE(ativo("personagemFundo"));
    sairDoMenu();
    EXPECT_EQ(guardado(game::chave::ataque), 2);
    EXPECT_EQ(guardado(game::chave::voadora), 1);
    EXPECT_EQ(guardado(game::chave::fogo), 0);
    EXPECT_EQ(guardado(game::chave::personagem), 1);
    EXPECT_EQ(guardado(game::chave::mito), 1);
    EXPECT_EQ(guardado(game::chave::trofeu), 12);
}

TEST_F(MenuGeralTest, TheStoredSoundOptionSetsTheTogglesAndTheMenuMusic) {
    struct Caso {
        int32_t opcoes;
        bool efeitos, musica;
    };
    // The option packs both toggles into one number: 1 turns the music off, 2 the effects, 3 both.
    // A value outside that range, such as 9, counts as both off.
    for (const Caso& caso : std::vector<Caso>{{0, true, true}, {1, true, false}, {2, false, true},
                                              {3, false, false}, {9, false, false}}) {
        SCOPED_TRACE("opcoes " + std::to_string(caso.opcoes));
        novoJogo();
        abrirMenu({{game::chave::opcoes, caso.opcoes}});
        EXPECT_EQ(ativo("active1"), caso.efeitos);
        EXPECT_EQ(ativo("active2"), caso.musica);
        EXPECT_EQ(menu().somActive, caso.efeitos);
        EXPECT_EQ(menu().musicActive, caso.musica);
        EXPECT_EQ(musica().isPlaying(), caso.musica);
    }
}

TEST_F(MenuGeralTest, TheMusicToggleActsOnTheMenuMusicAtOnceAndBothTogglesAreStoredOnLeaving) {
    abrirMenu();
    // Music that is already playing is silenced by muting, not by pausing, so this test looks at
    // muted() where the next one looks at paused().
    tocar("MenuGeral", "Musica");
    EXPECT_TRUE(musica().muted()) << "muted in the same frame";
    EXPECT_FALSE(ativo("active2"));
    tocar("MenuGeral", "Musica");
    EXPECT_FALSE(musica().muted());
    EXPECT_TRUE(ativo("active2"));
    // The third press leaves the music off and Som turns the effects off, which together are
    // stored as 3.
    tocar("MenuGeral", "Musica");
    tocar("MenuGeral", "Som");
    EXPECT_FALSE(ativo("active1"));
    EXPECT_EQ(guardado(game::chave::opcoes), 0) << "stored only when the menu closes";
    sairDoMenu();
    EXPECT_EQ(guardado(game::chave::opcoes), 3);
}

TEST_F(MenuGeralTest, TurningTheTogglesBackOnResumesTheMusicPausedAtStart) {
    abrirMenu({{game::chave::opcoes, 3}});
    // Music that was off at the start is paused rather than muted. Turning it on therefore has to
    // resume it as well as clear the mute, and both are checked after the press.
    ASSERT_TRUE(musica().paused());
    tocar("MenuGeral", "Musica");
    EXPECT_TRUE(musica().isPlaying());
    EXPECT_FALSE(musica().muted());
    EXPECT_TRUE(ativo("active2"));
    tocar("MenuGeral", "Som");
    EXPECT_TRUE(ativo("active1"));
    sairDoMenu();
    // The game began with 3 stored, so reading 0 proves that leaving wrote the new value.
    EXPECT_EQ(guardado(game::chave::opcoes), 0);
}

TEST_F(MenuGeralTest, EveryMenuStartPostsTheSumOfTheStageRecords) {
    // 100 + 50 + 7 = 157. The 1000 under score19 lies just past the last record that counts and
    // would make the sum 1157.
    abrirMenu({{"score1", 100}, {"score7", 50}, {"score18", 7}, {"score19", 1000}});
    tocar("MenuGeral", "Fases");
    jogo->frames(1);
    // Going to level select and back creates the menu a second time, which must post again: two
    // requests with the same sum.
    jogo->engine->loadScene("TelaInicial");
    jogo->frames(1);
    auto posts = pedidos("PostScore");
    ASSERT_EQ(posts.size(), 2u);
    for (auto& post : posts) {
        EXPECT_EQ(post.score, 157) << "only score1 to score18 count";
        EXPECT_EQ(post.leaderboard, game::VarzeonServices::leaderboard_ranking_varzeon);
    }

    novoJogo();
    abrirMenu();
    ASSERT_EQ(pedidos("PostScore").size(), 1u);
    EXPECT_EQ(pedidos("PostScore")[0].score, 0) << "a fresh install posts 0";
}

TEST_F(MenuGeralTest, TheTitleSceneResumesTheMenuMusicALevelPaused) {
    // With first stored, Jogar opens a level's entry scene instead of the intro and leaves the
    // music paused. The music object outlives the scene change, so the title scene can resume it.
    abrirMenu({{game::chave::first, 1}});
    tocar("MenuGeral", "Jogar");
    jogo->frames(1);
    ASSERT_TRUE(musica().paused());
    jogo->engine->loadScene("TelaInicial");
    jogo->frames(1);
    EXPECT_TRUE(musica().isPlaying());
}

TEST_F(MenuGeralTest, PanelsOpenAndMenuClosesThemButNotTheShopScreens) {
    abrirMenu({{game::chave::trofeu, 10}});
    // The four panels are opened one after another without closing any, so all of them must be
    // visible together before Menu hides them at once.
    for (const char* op : {"Loja", "Personagem", "Opcoes", "Creditos"}) tocar("MenuGeral", op);
    for (const char* panel : {"loja", "personagemFundo", "opcoesTela", "creditos"}) EXPECT_TRUE(ativo(panel)) << panel;
    // A balance of 10 is far below the 600 of the fireball, so Comprando opens the refusal screen.
    // Menu leaves that screen up; Nao is what closes it.
    tocar("MenuGeral", "AtaqueFogo");
    tocar("MenuGeral", "Comprando");
    ASSERT_TRUE(ativo("trofeusInsuf"));
    tocar("MenuGeral", "Menu");
    for (const char* panel : {"loja", "personagemFundo", "opcoesTela", "creditos"}) EXPECT_FALSE(ativo(panel)) << panel;
    EXPECT_TRUE(ativo("trofeusInsuf"));
    tocar("MenuGeral", "AtaqueBasico");
    tocar("MenuGeral", "Comprando");
    EXPECT_FALSE(ativo("telaConfirm")) << "the punch is never for sale";
}

TEST_F(MenuGeralTest, LeaderboardAndQuitGoThroughTheirServices) {
    abrirMenu();
    tocar("MenuGeral", "ShowLeaderBoardUI");
    ASSERT_EQ(pedidos("ShowLeaderboard").size(), 1u);
    EXPECT_EQ(pedidos("ShowLeaderboard")[0].leaderboard, game::VarzeonServices::leaderboard_ranking_varzeon);
    EXPECT_FALSE(jogo->engine->quitRequested());
    tocar("MenuGeral", "Sair");
    EXPECT_TRUE(jogo->engine->quitRequested());
    jogo->frames(1);
    // Shutting the engine down closes the title scene, which runs the same storing step as leaving
    // for another scene.
    jogo->engine->shutdown();
    // This would also read 0 if nothing had been written. The hasKey check below is the real
    // proof, because this test stored no balance beforehand.
    EXPECT_EQ(guardado(game::chave::opcoes), 0);
    EXPECT_TRUE(jogo->settings.hasKey(game::chave::trofeu)) << "quitting from the menu still writes it back";
}

TEST_F(MenuGeralTest, ThePrivacyPageOpensOnlyAWebAddressFromTheDeploymentSettings) {
    struct Caso {
        const char* nome;
        std::string deployment;  ///< "" writes no file
        std::vector<std::string> abertas;
    };
    // Just the first row may open a page. In the others the setting is absent, of the wrong type,
    // not a web address, unreadable or without a file, and the press must do nothing.
    const std::vector<Caso> casos = {
        {"a web address", R"({"privacyPolicyUrl": "https://varzeon.example/privacidade"})",
         {"https://varzeon.example/privacidade"}},
        {"no address", R"({"services": {}})", {}},
        {"not text", R"({"privacyPolicyUrl": 42})", {}},
        {"not a web address", R"({"privacyPolicyUrl": "file:///etc/passwd"})", {}},
        {"broken file", R"({"privacyPolicyUrl": )", {}},
        {"no file", "", {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        novoJogo();
        // abrirMenu is not used because the engine it starts has no recording URL opener. The
        // engine is built by hand below on the same content, settings and services.
        escreverCenas(telaInicial());
        if (!caso.deployment.empty()) jogo->content.write("deployment.json", caso.deployment);
        std::vector<std::string> abertas;
        jogo->library = std::make_unique<vz::ContentLibrary>(jogo->content.path());
        vz::EngineSetup setup;
        setup.registry = &game::behaviours();
        // The setup holds plain pointers, so the library is kept in jogo, where it lives as long
        // as the engine that reads from it.
        setup.content = jogo->library.get();
        setup.settings = &jogo->settings;
        setup.services = &jogo->services;
        setup.openUrl = [&abertas](const std::string& url) { abertas.push_back(url); };
        jogo->engine = std::make_unique<vz::Engine>(setup);
        // Same steps as iniciar: start, then one frame to pass from the start-up scene to the
        // title.
        jogo->engine->start();
        jogo->frames(1);
        ASSERT_EQ(cenaAtual(), "TelaInicial");
        tocar("MenuGeral", "PoliticaPrivacidade");
        // Comparing the whole list also catches an address opened twice.
        EXPECT_EQ(abertas, caso.abertas);
        EXPECT_EQ(cenaAtual(), "TelaInicial");
        jogo->engine.reset();  // before `abertas`, which its URL opener holds
    }
}

}  // namespace
