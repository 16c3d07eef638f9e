"""The front-end scenes: the title menu with its shop, level select, the story scenes."""
from looks import SILHOUETTE, STADIUMS
from ui import blocker, box, button, canvas, image, label, panel

MENU = "Menu"  # the object that carries MenuGeral


def op(name, owner=MENU):
    return "%s:%s" % (owner, name)


def menu_background():
    """A pitch at night: dark green, the stands along the top."""
    return [box("Fundo", (0.5, 0.5), (0, 0), (1280, 720), "#0f5132"),
            image("Arquibancada", (0.5, 0), (0, 120), (1280, 240), "art/stands.png", tint=[0.6, 0.6, 0.75, 1]),
            box("Gramado", (0.5, 1), (0, -180), (1280, 360), "#1b7a3a")]


def camera(background):
    return {"name": "Main Camera", "position": [0, 0, -10], "camera": {"height": 10, "background": background}}


def attack_card(key, title, price, icon, x, select_op, sel_field, buy=None, card_op=None):
    """A shop card. Pressing it selects its attack through `card_op` (only once owned); its buy
    button selects it through `select_op` for the purchase."""
    kids = [
        image("Icone", (0.5, 0.5), (0, -70), (110, 110), icon),
        label("Nome", (0.5, 0.5), (0, 20), (240, 44), title, 30),
        label("Preco", (0.5, 0.5), (0, 58), (240, 36), price, 26, "#ffd84a"),
        image(sel_field, (0.5, 0.5), (0, -150), (60, 60), "art/hud_trophy.png", active=False),
    ]
    card = button(key, (0.5, 0.5), (x, -10), (260, 280), [op(card_op or select_op)], fill="#243b63", children=kids)
    if buy:
        lock, buy_name = buy
        card["children"].append(image(lock, (0.5, 0.5), (80, -95), (56, 56), "art/padlock.png"))
        card["children"].append(button(buy_name, (0.5, 0.5), (0, 112), (200, 56), [op(select_op), op("Comprando")],
                                       "Comprar", fill="#2a9d4b", px=28))
    return card


def shop():
    cards = [
        attack_card("Soco", "Soco", "grátis", "art/punch_impact_1.png", -300, "AtaqueBasico", "BasicoSel"),
        attack_card("Fogo", "Bola de fogo", "600 troféus", "art/fireball_0.png", 0, "AtaqueFogo", "FogoSel",
                    ("CadiadoFogo", "ComprarFogo"), "CartaoFogo"),
        attack_card("VoadoraCard", "Voadora", "1000 troféus", "art/torcedor_jump.png", 300, "AtaqueVoadora",
                    "VoadoraSel", ("CadiadoVoadora", "ComprarVoadora"), "CartaoVoadora"),
    ]
    back = button("Voltar", (0.5, 0.5), (0, 250), (300, 64), [op("Menu")], "Voltar", shortcuts=["back"])
    return panel("Loja", "Loja", cards + [back], size=(1000, 640))


def confirm_screens():
    confirm = panel("TelaConfirm", "Confirmar a compra?", [
        label("Aviso", (0.5, 0.5), (0, -40), (600, 50), "", 30),
        # Não comes first so that the dialog opens on it: a second Enter must not spend the trophies.
        button("Nao", (0.5, 0.5), (130, 80), (220, 72), [op("Nao")], "Não", fill="#7a1f1f", shortcuts=["back"],
               focus_on_open=True),
        button("Sim", (0.5, 0.5), (-130, 80), (220, 72), [op("Sim")], "Sim", fill="#2a9d4b"),
    ], size=(640, 360))
    short = panel("TrofeusInsuf", "Troféus insuficientes", [
        label("Aviso", (0.5, 0.5), (0, -30), (580, 50), "Junte mais troféus nas fases.", 30),
        button("Ok", (0.5, 0.5), (0, 80), (220, 72), [op("Nao")], "OK", shortcuts=["back"]),
    ], size=(640, 360))
    return [confirm, short]


def quit_screen():
    """Leaving the game asks first; Não comes first, so the question opens on it."""
    return panel("TelaSair", "Sair do jogo?", [
        button("Nao", (0.5, 0.5), (130, 60), (220, 72), [op("Nao")], "Não", fill="#7a1f1f", shortcuts=["back"],
               focus_on_open=True),
        button("Sim", (0.5, 0.5), (-130, 60), (220, 72), [op("Sair")], "Sim", fill="#2a9d4b"),
    ], size=(640, 320))


def characters():
    cards = [
        button("TorcedorCard", (0.5, 0.5), (-200, -10), (300, 360), [op("Torcedor")], fill="#243b63", children=[
            image("Retrato", (0.5, 0.5), (0, -40), (150, 240), "art/torcedor_idle_0.png"),
            label("Nome", (0.5, 0.5), (0, 130), (280, 44), "Torcedor", 32),
            image("TorcedorSel", (0.5, 0.5), (0, -185), (60, 60), "art/hud_trophy.png", active=False)]),
        button("MitoCard", (0.5, 0.5), (200, -10), (300, 360), [op("CartaoMito")], fill="#243b63", children=[
            image("Retrato", (0.5, 0.5), (0, -40), (150, 240), "art/mito_idle_0.png"),
            label("Nome", (0.5, 0.5), (0, 130), (280, 44), "Mito", 32),
            image("MitoSel", (0.5, 0.5), (0, -185), (60, 60), "art/hud_trophy.png", active=False),
            image("MitoCadiado", (0.5, 0.5), (0, -40), (120, 120), "art/padlock.png"),
            label("MitoDescricao", (0.5, 0.5), (0, 95), (290, 40), "Vença o último chefe", 22, "#ffd84a")]),
    ]
    back = button("Voltar", (0.5, 0.5), (0, 240), (300, 64), [op("Menu")], "Voltar", shortcuts=["back"])
    return panel("PersonagemFundo", "Personagem", cards + [back], size=(900, 620))


def options():
    def toggle(name, text, y, action, mark):
        return button(name, (0.5, 0.5), (0, y), (520, 90), [op(action)], fill="#243b63", children=[
            label("Texto", (0.5, 0.5), (-60, 0), (360, 60), text, 34, align="left"),
            box("Caixa", (0.5, 0.5), (200, 0), (60, 60), "#0b1a30", children=[
                box(mark, (0.5, 0.5), (0, 0), (44, 44), "#2ad14b", active=False)])])
    return panel("OpcoesTela", "Opções", [
        toggle("Efeitos", "Efeitos sonoros", -60, "Som", "Active1"),
        toggle("MusicaBotao", "Música", 50, "Musica", "Active2"),
        button("AjustesBotao", (0.5, 0.5), (0, 140), (520, 60), [op("Abrir", AJUSTES)], "Volumes e botões", px=32),
        keys_button(),
        button("Voltar", (0.5, 0.5), (0, 280), (300, 64), [op("Menu")], "Voltar", shortcuts=["back"]),
    ], size=(700, 680))


AJUSTES = "Ajustes"  # the object that carries the volumes panel's behaviour


def volumes():
    """The settings panel, opened from the options: a row of − value + for the music and the
    effects, then the thumb buttons' size and side beside a preview of them."""
    def row(name, text, y, less, more):
        return box(name, (0.5, 0.5), (0, y), (620, 90), "#243b63", children=[
            label("Nome", (0.5, 0.5), (-150, 0), (280, 60), text, 34, align="left"),
            button("Menos", (0.5, 0.5), (40, 0), (70, 70), [op(less, AJUSTES)], "−", px=40),
            label("Valor", (0.5, 0.5), (140, 0), (120, 60), "100%", 34),
            button("Mais", (0.5, 0.5), (240, 0), (70, 70), [op(more, AJUSTES)], "+", px=40)])
    def choice(name, text, y, action):
        return box(name, (0.5, 0.5), (-170, y), (440, 70), "#243b63", children=[
            label("Nome", (0.5, 0.5), (-70, 0), (280, 56), text, 28, align="left"),
            button("Botao", (0.5, 0.5), (140, 0), (140, 56), [op(action, AJUSTES)], "", px=28,
                   children=[label("Valor", (0.5, 0.5), (0, 0), (140, 56), "", 28)])])

    def thumb(name, text):
        return box(name, (0.5, 0.5), (0, 0), (32, 32), "#ffffff50", children=[
            label("Texto", (0.5, 0.5), (0, 0), (32, 32), text, 14)])
    # The screen at a quarter of its size, with the thumb buttons laid out as a level lays them.
    preview = box("Previa", (0.5, 0.5), (230, 150), (320, 180), "#0b1a30", children=[
        thumb("Esquerda", "◀"), thumb("Direita", "▶"), thumb("BotaoA", "A"), thumb("BotaoB", "B")])
    return panel("AjustesTela", "Ajustes", [
        row("Musica", "Música", -170, "MusicaMenos", "MusicaMais"),
        row("Efeitos", "Efeitos", -70, "EfeitosMenos", "EfeitosMais"),
        label("BotoesTitulo", (0.5, 0.5), (-170, 40), (440, 44), "Botões de toque", 30, "#ffd84a"),
        choice("Tamanho", "Tamanho", 100, "TamanhoBotoes"),
        choice("Lado", "Canhoto", 180, "Canhoto"),
        preview,
        language_row(),
        button("Voltar", (0.5, 0.5), (0, 280), (300, 64), [op("Fechar", AJUSTES)], "Voltar", shortcuts=["back"]),
    ], size=(900, 680))


TECLADO = "Teclado"  # the object that carries the keys panel's behaviour
KEY_ROWS = [("Esquerda", "Esquerda"), ("Direita", "Direita"), ("Pulo", "Pular"), ("Ataque", "Atacar"),
            ("Pausa", "Pausar")]  # (the row, its operation and its text field's action; the text)


def keys_button():
    return button("TeclasBotao", (0.5, 0.5), (0, 210), (520, 60), [op("Abrir", TECLADO)], "Teclas", px=32)


def keys():
    """The keys panel, opened from the options: a row per action of play with its key (chosen,
    it asks for a new one), Padrão for the default keys, and the question over the rows."""
    def row(name, text, y):
        return box(name, (0.5, 0.5), (0, y), (620, 70), "#243b63", children=[
            label("Nome", (0.5, 0.5), (-150, 0), (280, 56), text, 32, align="left"),
            button("Botao", (0.5, 0.5), (160, 0), (260, 56), [op(name, TECLADO)], "", px=28,
                   children=[label("Valor", (0.5, 0.5), (0, 0), (260, 56), "", 28)])])
    question = panel("Pergunta", "Pressione uma tecla", [
        label("Dica", (0.5, 0.5), (0, 10), (600, 44), "Escape cancela", 28),
        button("Cancelar", (0.5, 0.5), (0, 90), (260, 60), [op("Cancelar", TECLADO)], "Cancelar", px=30),
    ], size=(680, 300))
    rows = [row(name, text, -200 + 80 * i) for i, (name, text) in enumerate(KEY_ROWS)]
    return panel("TeclasTela", "Teclas", rows + [
        button("Padrao", (0.5, 0.5), (-170, 260), (300, 64), [op("Padrao", TECLADO)], "Padrão"),
        button("Voltar", (0.5, 0.5), (170, 260), (300, 64), [op("Fechar", TECLADO)], "Voltar", shortcuts=["back"]),
        question,
    ], size=(800, 680))


def keys_object():
    fields = {"type": "Teclado", "painel": "Menu/Canvas/TeclasTela",
              "pergunta": "Menu/Canvas/TeclasTela/Pergunta"}
    for name, _ in KEY_ROWS:
        fields["texto" + name] = "Menu/Canvas/TeclasTela/%s/Botao/Valor" % name
    return {"name": TECLADO, "behaviours": [fields]}


IDIOMA = "Idioma"  # the object that carries the language row's behaviour


def language_row():
    """The language, right of the thumb buttons' title: the button shows the language in use,
    by its own name (each language's text table names itself for "Português")."""
    return box("Idioma", (0.5, 0.5), (230, 10), (320, 64), "#243b63", children=[
        label("Nome", (0.5, 0.5), (-70, 0), (160, 56), "Idioma", 28, align="left"),
        button("Botao", (0.5, 0.5), (75, 0), (150, 52), [op("Trocar", IDIOMA)], "", px=26,
               children=[label("Valor", (0.5, 0.5), (0, 0), (150, 52), "Português", 26)])])


def credits():
    lines = ["Varzeon", "Um jogo sobre a paixão da várzea.", "Programação, arte e som: equipe Varzeon",
             "Fonte: DejaVu Sans", "Obrigado por jogar!"]
    kids = [label("Linha%d" % i, (0.5, 0.5), (0, -120 + 60 * i), (760, 50), t, 30) for i, t in enumerate(lines)]
    kids.append(button("Voltar", (0.5, 0.5), (0, 230), (300, 64), [op("Menu")], "Voltar", shortcuts=["back"]))
    return panel("Creditos", "Créditos", kids, size=(860, 600))


def telainicial():
    main_buttons = [
        button("Jogar", (0.5, 0.5), (0, -20), (420, 110), [op("Jogar")], "JOGAR", fill="#2a9d4b", px=52),
        button("Fases", (0.5, 0.5), (-330, 130), (300, 80), [op("Fases")], "Fases"),
        button("LojaBotao", (0.5, 0.5), (0, 130), (300, 80), [op("Loja")], "Loja"),
        button("PersonagemBotao", (0.5, 0.5), (330, 130), (300, 80), [op("Personagem")], "Personagem"),
        button("OpcoesBotao", (0.5, 0.5), (-330, 230), (300, 80), [op("Opcoes")], "Opções"),
        button("Ranking", (0.5, 0.5), (0, 230), (300, 80), [op("ShowLeaderBoardUI")], "Ranking"),
        button("CreditosBotao", (0.5, 0.5), (330, 230), (300, 80), [op("Creditos")], "Créditos"),
        # Under Opções, so that Up from it goes back there.
        button("Privacidade", (0, 1), (310, -40), (300, 56), [op("PoliticaPrivacidade")], "Privacidade", px=24,
               fill="#0b1a30"),
        # Escape and Android's Back ask to leave the game from the title, where there is no other way back.
        button("Sair", (1, 1), (-110, -40), (180, 56), [op("PerguntarSair")], "Sair", px=26, fill="#7a1f1f",
               shortcuts=["back"]),
    ]
    title = [
        label("Titulo", (0.5, 0), (0, 110), (1000, 120), "VARZEON", 110, "#ffd84a"),
        label("Subtitulo", (0.5, 0), (0, 200), (1000, 50), "a jornada de um torcedor", 34),
    ]
    balance = [box("Saldo", (1, 0), (-130, 45), (230, 64), "#0b1a30c0", children=[
        image("Icone", (0, 0.5), (32, 0), (44, 44), "art/hud_trophy.png"),
        label("TrofeusText", (0.5, 0.5), (25, 0), (150, 50), "0", 36, align="left")])]
    fields = {
        "type": "MenuGeral", "trofeusText": "Menu/Canvas/Saldo/TrofeusText", "loja": "Menu/Canvas/Loja",
        "basicoSel": "Menu/Canvas/Loja/Soco/BasicoSel", "fogoSel": "Menu/Canvas/Loja/Fogo/FogoSel",
        "voadoraSel": "Menu/Canvas/Loja/VoadoraCard/VoadoraSel", "telaConfirm": "Menu/Canvas/TelaConfirm",
        "trofeusInsuf": "Menu/Canvas/TrofeusInsuf", "comprarFogo": "Menu/Canvas/Loja/Fogo/ComprarFogo",
        "cadiadoFogo": "Menu/Canvas/Loja/Fogo/CadiadoFogo",
        "comprarVoadora": "Menu/Canvas/Loja/VoadoraCard/ComprarVoadora",
        "cadiadoVoadora": "Menu/Canvas/Loja/VoadoraCard/CadiadoVoadora",
        "personagemFundo": "Menu/Canvas/PersonagemFundo",
        "torcedor": "Menu/Canvas/PersonagemFundo/TorcedorCard/TorcedorSel",
        "mito": "Menu/Canvas/PersonagemFundo/MitoCard/MitoSel",
        "mitoCadiado": "Menu/Canvas/PersonagemFundo/MitoCard/MitoCadiado",
        "mitoDescricao": "Menu/Canvas/PersonagemFundo/MitoCard/MitoDescricao",
        "precoFogo": "Menu/Canvas/Loja/Fogo/Preco", "precoVoadora": "Menu/Canvas/Loja/VoadoraCard/Preco",
        "avisoConfirm": "Menu/Canvas/TelaConfirm/Aviso", "telaSair": "Menu/Canvas/TelaSair",
        "moedas": "Menu/Moedas", "creditos": "Menu/Canvas/Creditos", "opcoesTela": "Menu/Canvas/OpcoesTela",
        "active1": "Menu/Canvas/OpcoesTela/Efeitos/Caixa/Active1",
        "active2": "Menu/Canvas/OpcoesTela/MusicaBotao/Caixa/Active2",
    }
    ui = canvas(menu_background() + title + main_buttons
                + [shop(), characters(), options(), volumes(), keys(), credits()] + confirm_screens() + balance
                + [quit_screen()])
    return {"note": "The title scene: play, level select, shop, character select, options, credits, ranking.",
            "objects": [camera("#0f5132"),
                        {"name": AJUSTES, "behaviours": [{
                            "type": "Ajustes", "painel": "Menu/Canvas/AjustesTela",
                            "textoMusica": "Menu/Canvas/AjustesTela/Musica/Valor",
                            "textoEfeitos": "Menu/Canvas/AjustesTela/Efeitos/Valor",
                            "previa": "Menu/Canvas/AjustesTela/Previa",
                            "textoTamanho": "Menu/Canvas/AjustesTela/Tamanho/Botao/Valor",
                            "textoCanhoto": "Menu/Canvas/AjustesTela/Lado/Botao/Valor"}]},
                        keys_object(),
                        {"name": IDIOMA, "behaviours": [{"type": "Idioma"}]},
                        {"name": MENU, "behaviours": [fields],
                         "children": [{"name": "Moedas", "audio": {"clip": "sounds/coins.wav", "spatial": False}}, ui]}]}


def stage_level(number, stage):
    """A stage's button: a padlock, covered by the number and the stage's best score once the
    stage is open (level select writes the score into "Recorde")."""
    return [image("Cadeado", (0.5, 0.5), (0, 0), (80, 80), "art/padlock.png"),
            box("Cadiado%d" % number, (0.5, 0.5), (0, 0), (200, 160), "#2a9d4b", active=False, children=[
                label("Numero", (0.5, 0.5), (0, -16), (190, 80), str(stage), 52),
                label("Recorde", (0.5, 1), (0, -22), (190, 36), "", 24, "#ffd84a")])]


def boss_level(number, look):
    """A boss's button, red and marked "Chefe" even while closed: the boss's dark shape under the
    padlock, the boss itself once the level is open."""
    picture, size, _ = look["boss"]
    icon = (round(size[0] * 0.45), round(size[1] * 0.45))
    return [image("ChefeSombra", (0.5, 0.5), (0, -8), icon, picture, tint=SILHOUETTE),
            image("Cadeado", (0.5, 0.5), (0, -8), (64, 64), "art/padlock.png"),
            label("Marca", (0.5, 1), (0, -22), (190, 40), "Chefe", 32, "#ffd84a"),
            box("Cadiado%d" % number, (0.5, 0.5), (0, 0), (200, 160), "#b8332a", active=False, children=[
                image("Chefe", (0.5, 0.5), (0, -14), icon, picture),
                label("Numero", (0.5, 1), (0, -22), (190, 40), "Chefe", 32, "#ffd84a")])]


def fases(levels):
    """Level select: the overview of the three stadiums and a panel of seven levels each."""
    owner = "Fases"

    def fop(name):
        return op(name, owner)

    overview = {"name": "Estadios", "ui": {"anchor": [0.5, 0.5], "offset": [0, 0], "size": [1280, 720]}, "children": [
        label("Titulo", (0.5, 0), (0, 80), (1000, 80), "Escolha o estádio", 56, "#ffd84a")]}
    for s in (1, 2, 3):
        x = (s - 2) * 380
        overview["children"].append(button("Estadio%d" % s, (0.5, 0.5), (x, 20), (340, 300), [fop("Est%d" % s)],
                                           fill=STADIUMS[s]["colour"], children=[
            image("Imagem", (0.5, 0.5), (0, -35), (320, 180), STADIUMS[s]["picture"]),
            label("Nome", (0.5, 0.5), (0, 100), (320, 60), "Estádio %d" % s, 40)]))
    overview["children"].append(blocker("Block1", (0.5, 0.5), (0, 20), (340, 300), "Vença o chefe do Estádio 1"))
    overview["children"].append(blocker("Block2", (0.5, 0.5), (380, 20), (340, 300), "Vença o chefe do Estádio 2"))
    overview["children"].append(button("Menu2", (0, 1), (150, -60), (240, 70), [fop("Menu2")], "Menu",
                                       shortcuts=["back"]))

    panels = []
    fields = {"type": "FasesGeral", "estadios": "Fases/Canvas/Estadios", "block1": "Fases/Canvas/Estadios/Block1",
              "block2": "Fases/Canvas/Estadios/Block2"}
    for s in (1, 2, 3):
        look = STADIUMS[s]
        kids = [image("Fundo", (0.5, 0.5), (0, 0), (1280, 720), look["picture"], tint=[0.55, 0.55, 0.6, 1]),
                box("Faixa", (0.5, 0), (0, 80), (1280, 100), look["colour"] + "d0"),
                label("Titulo", (0.5, 0), (0, 80), (1000, 80), "Estádio %d" % s, 56, "#ffd84a")]
        for i, (number, stadium, stage, operation) in enumerate(l for l in levels if l[1] == s):
            x, y = (i % 4 - 1.5) * 250, (i // 4) * 200 - 60
            kids.append(button("Nivel%d" % number, (0.5, 0.5), (x, y), (200, 160), [fop(operation)],
                               fill="#7a1f1f" if stage == 0 else "#243b63",
                               children=boss_level(number, look) if stage == 0 else stage_level(number, stage)))
            fields["cadiado%d" % number] = "Fases/Canvas/Estadio%dPainel/Nivel%d/Cadiado%d" % (s, number, number)
        kids.append(button("Voltar", (0, 1), (150, -60), (240, 70), [fop("Menu")], "Voltar", shortcuts=["back"]))
        panels.append({"name": "Estadio%dPainel" % s, "active": False,
                       "ui": {"anchor": [0.5, 0.5], "offset": [0, 0], "size": [1280, 720]}, "children": kids})
        fields["estadio%d" % s] = "Fases/Canvas/Estadio%dPainel" % s
    ui = canvas(menu_background() + [overview] + panels)
    return {"note": "Level select.", "objects": [camera("#0f5132"),
                                                  {"name": owner, "behaviours": [fields], "children": [ui]}]}


# Where the drifting pieces wrap. A Cenario piece drifts left until its trigger (half a unit
# square) meets the left edge, then jumps to x = 24.298; a chao piece drifts right until it meets
# the right edge, then jumps to x = -24.503. The pieces of each row are spaced by their share of
# that loop and drawn a little wider than the spacing, so the row joins however long it runs.
EDGE_X, EDGE_HALF, PIECE_HALF = 26.0, 0.5, 0.25
MEET = EDGE_X - EDGE_HALF - PIECE_HALF          # centre distance from 0 at which a piece meets an edge
STANDS_LOOP = 24.298 + MEET                       # Cenario: from its wrap position to the left edge
GROUND_LOOP = MEET + 24.503                       # chao: from its wrap position to the right edge
OVERLAP = 0.3
GROUND_Y, GROUND_H, STANDS_H = -4.3, 1.6, 5
# The stands stand on the ground strip: their foot a little under its top, behind the grass.
STANDS_Y = GROUND_Y + GROUND_H / 2 - 0.3 + STANDS_H / 2


def scenery(seconds_per_caption, captions, characters):
    """Drifting stands and clouds, a ground strip, characters and timed captions."""
    wrap_left = {"name": "BordaEsquerda", "layer": "SceneryEdge", "position": [-EDGE_X, 0],
                 "colliders": [{"box": [2 * EDGE_HALF, 30], "trigger": True}]}
    wrap_right = {"name": "BordaDireita", "tag": "Borda", "layer": "SceneryEdge", "position": [EDGE_X, -4],
                  "colliders": [{"box": [2 * EDGE_HALF, 4], "trigger": True}]}

    def drifting(name, image_path, x, y, w, h, speed, order):
        return {"name": name, "layer": "Scenery", "position": [x, y],
                "body": {"type": "dynamic", "gravityScale": 0, "freezeRotation": True},
                "colliders": [{"box": [2 * PIECE_HALF, 2 * PIECE_HALF], "trigger": True}],
                "sprite": {"image": image_path, "size": [w, h], "order": order},
                "behaviours": [{"type": "Cenario", "velocidade": speed}]}

    # A tagged trigger on the stands' path: scenery drifts through it (only untagged ones wrap it).
    marker = {"name": "Marco", "tag": "Marco", "layer": "SceneryEdge", "position": [0, 1],
              "colliders": [{"box": [0.5, 0.5], "trigger": True}]}
    objects = [wrap_left, wrap_right, marker]
    stand = STANDS_LOOP / 3
    for i in range(3):
        objects.append(drifting("Arquibancada%d" % i, "art/stands.png", round((i - 1) * stand, 3), STANDS_Y,
                                round(stand + OVERLAP, 3), STANDS_H, 0.6, -20))
    for i, (x, y) in enumerate(((-12, 3.6), (2, 4.2), (14, 3.3))):
        objects.append(drifting("Nuvem%d" % i, "art/clouds.png", x, y, 5, 1.6, 0.25, -25))
    strip = GROUND_LOOP / 2
    for i, x in enumerate((-strip / 2, strip / 2)):
        objects.append({"name": "Chao%d" % i, "layer": "Scenery", "position": [round(x, 3), GROUND_Y],
                        "body": {"type": "dynamic", "gravityScale": 0, "freezeRotation": True},
                        "colliders": [{"box": [2 * PIECE_HALF, 2 * PIECE_HALF], "trigger": True}],
                        "sprite": {"image": "art/grass.png", "size": [round(strip + OVERLAP, 3), GROUND_H], "order": -5},
                        "behaviours": [{"type": "chao"}]})
    objects += characters
    frames = ["art/captions/%s_%d.png" % (captions, i) for i in range(int(round(seconds_per_caption[1])))]
    caption = {"name": "Legenda", "ui": {"anchor": [0.5, 0], "offset": [0, 80], "size": [1100, 120]},
               "sprite": {"image": frames[0]},
               "animator": {"initial": "historia",
                            "states": [{"name": "historia", "frames": frames,
                                        "fps": 1.0 / seconds_per_caption[0], "loop": False}]}}
    return objects, caption


def story_character(name, image_path, x, run=False):
    frames = ["art/%s_run_%d.png" % (image_path, i) for i in range(4)] if run else \
             ["art/%s_idle_%d.png" % (image_path, i) for i in range(2)]
    return {"name": name, "position": [x, -2.7], "sprite": {"image": frames[0], "size": [1.6, 2.4], "order": 5},
            "animator": {"initial": "anda", "states": [{"name": "anda", "frames": frames, "fps": 8 if run else 3}]}}


def story_music(clip, opa=1):
    return {"name": "MusicaHistoria", "audio": {"clip": clip, "loop": True, "playOnStart": True, "volume": 0.7, "spatial": False},
            "behaviours": [{"type": "FinalScene", "opa": opa}]}


def cutscene():
    objects, caption = scenery((57.0 / 8, 8), "intro", [story_character("Torcedor", "torcedor", -1, run=True)])
    return {"note": "The intro story: 57 s of pictures and captions, then level 1.",
            "objects": [camera("#86c5f2"), {"name": "Historia", "behaviours": [{"type": "cutscene"}]},
                        story_music("music/menu.ogg"), canvas([caption])] + objects}


def finalcut():
    objects, caption = scenery((22.0 / 4, 4), "final", [story_character("Torcedor", "torcedor", -2),
                                                        story_character("Mito", "mito", 2)])
    cheer = {"name": "Torcida", "audio": {"clip": "sounds/goal.wav", "playOnStart": True, "spatial": False},
             "behaviours": [{"type": "FinalScene", "opa": 2}]}
    return {"note": "The closing story: 22 s, then the title scene.",
            "objects": [camera("#f2b36b"), {"name": "Historia", "behaviours": [{"type": "CutFinal"}]},
                        story_music("music/menu.ogg"), cheer, canvas([caption])] + objects}


def mundial(stadium):
    titles = {1: "Campeão do Estádio 1!", 2: "Bicampeão!", 3: "Tricampeão!"}
    title = label("Titulo", (0.5, 0.5), (0, -170), (1100, 140), titles[stadium], 90, "#ffd84a")
    title["active"] = False
    return {"note": "The championship celebration after a boss: the title at 1 s, the next scene at 4 s.",
            "objects": [camera("#1b7a3a"),
                        {"name": "Festa", "audio": {"clip": "sounds/goal.wav", "spatial": False},
                         "behaviours": [{"type": "mundial", "mundialObjeto": "Canvas/Titulo", "som": "Festa"}]},
                        canvas([title]),
                        champion()]}


# The celebrating supporter is 24 x 27 pixels at 0.1 units each, his fists in the top three
# rows, 1.3 units apart. The cup (24 pixels square) is drawn behind him at 0.08 units a pixel,
# so its base (the lowest five rows, 14 pixels wide) sits between his fists.
CHAMPION_SIZE = (2.4, 2.7)
CUP_SIZE = 1.92


def champion():
    feet = -3.9                                    # where the story characters stand
    fists = feet + CHAMPION_SIZE[1] - 0.15          # the middle of the fists' rows
    cup_y = fists - 0.2 + CUP_SIZE / 2              # the base's middle rows level with the fists
    body_y = feet + CHAMPION_SIZE[1] / 2
    return {"name": "Torcedor", "position": [0, round(body_y, 3)],
            "sprite": {"image": "art/torcedor_festa.png", "size": list(CHAMPION_SIZE), "order": 5},
            "children": [{"name": "Taca", "position": [0, round(cup_y - body_y, 3)],
                          "sprite": {"image": "art/trophy_master_0.png", "size": [CUP_SIZE, CUP_SIZE], "order": 4}}]}
