// The interface layer: presses go to the topmost element and stop on pictures and fills;
// keys and the gamepad move a focus that stays inside an open panel; back and pause shortcuts.
#include "EngineFixture.h"

#include "platform/app/UiLayer.h"
#include "platform/core/Components.h"

using namespace vztest;

namespace {

// A canvas with a wide button under everything, a see-through glass and a text label over
// its left part, a panel (a fill) over its middle holding a card (a button with an icon),
// and a hidden thumb button over its right part.
const char* kLayers = R"([
  {"name": "Canvas", "ui": {"size": [1280, 720]}, "children": [
    {"name": "Baixo", "ui": {"size": [1200, 600]}, "sprite": {"fill": "#203040"},
     "button": {"onClick": ["Canvas/Baixo:Ping"]}, "behaviours": [{"type": "Recorder", "label": "baixo"}]},
    {"name": "Vidro", "ui": {"offset": [-450, 0], "size": [200, 200], "seeThrough": true}, "sprite": {"fill": "#ffffff40"}},
    {"name": "Rotulo", "ui": {"offset": [-450, 200], "size": [200, 80]}, "text": {"text": "só texto"}},
    {"name": "Painel", "ui": {"size": [400, 300]}, "sprite": {"fill": "#102030"}, "children": [
      {"name": "Cartao", "ui": {"offset": [0, -50], "size": [200, 100]}, "sprite": {"fill": "#304050"},
       "button": {"onClick": ["Canvas/Painel/Cartao:Ping"]}, "behaviours": [{"type": "Recorder", "label": "cartao"}],
       "children": [{"name": "Icone", "ui": {"offset": [60, 0], "size": [50, 50]}, "sprite": {"fill": "#ff0000"}}]}]},
    {"name": "Polegares", "ui": {"offset": [450, 0], "size": [200, 200], "touchOnly": true}, "children": [
      {"name": "Polegar", "ui": {"size": [200, 200]}, "sprite": {"fill": "#ffffff30"},
       "button": {"onPress": ["Canvas/Polegares/Polegar:Ping"]}, "behaviours": [{"type": "Recorder", "label": "polegar"}]}]}]}])";

struct Tap {
    const char* where;
    float x, y;
    const char* pinged;  // the recorder that answers, or "" when the press stops
    bool touchShown = false;
};

}  // namespace

TEST_F(EngineTest, APressGoesToTheTopmostElementAndStopsOnPicturesAndFills) {
    const Tap taps[] = {
        {"the bare button", 300, 600, "baixo"},
        {"a see-through glass over it", 190, 360, "baixo"},
        {"a text label over it", 190, 560, "baixo"},
        {"the panel's blank part", 640, 450, ""},
        {"just inside the panel's edge", 442, 360, ""},
        {"just outside the panel's edge", 438, 360, "baixo"},
        {"the card", 580, 310, "cartao"},
        {"the icon on the card", 700, 310, "cartao"},
        {"a hidden thumb button", 1090, 360, "baixo"},
        {"a thumb button once shown", 1090, 360, "polegar", true},
        {"outside everything", 20, 20, ""},
    };
    content.buildOrder({"S"});
    content.scene("S", kLayers);
    start();
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.where);
        for (const char* name : {"Baixo", "Cartao", "Polegar"}) recorder(name)->pings = 0;
        engine->input().forceTouchControls(t.touchShown);
        engine->runFrame(1.0 / 60, [&](vz::Input& in) {
            in.fingerDown(vz::Input::kMouseFinger, t.x, t.y);
            in.fingerUp(vz::Input::kMouseFinger);
        });
        for (const char* name : {"Baixo", "Cartao", "Polegar"}) {
            std::string label = recorder(name)->label;
            EXPECT_EQ(recorder(name)->pings, label == t.pinged ? 1 : 0) << label;
        }
    }
}

namespace {

// Three buttons in a row and one below the middle; the middle one opens a panel of two
// buttons whose Voltar is the way back; a hidden pause thumb button pauses.
const char* kMenu = R"([
  {"name": "Menu", "children": [
  {"name": "Canvas", "ui": {"size": [1280, 720]}, "children": [
    {"name": "A", "ui": {"offset": [-300, 0], "size": [200, 80]}, "sprite": {"fill": "#203040"},
     "button": {"onClick": ["Menu/Canvas/A:Ping"]}, "behaviours": [{"type": "Recorder", "label": "a"}]},
    {"name": "B", "ui": {"offset": [0, 0], "size": [200, 80]}, "sprite": {"fill": "#203040"},
     "button": {"onClick": ["Menu/Canvas/B:Ping"]}, "behaviours": [{"type": "Recorder", "label": "b"}]},
    {"name": "C", "ui": {"offset": [300, 20], "size": [200, 80]}, "sprite": {"fill": "#203040"},
     "button": {"onClick": ["Menu/Canvas/C:Ping"]}, "behaviours": [{"type": "Recorder", "label": "c"}]},
    {"name": "D", "ui": {"offset": [-40, 200], "size": [200, 80]}, "sprite": {"fill": "#203040"},
     "button": {"onClick": ["Menu/Canvas/D:Ping"]}, "behaviours": [{"type": "Recorder", "label": "d"}]},
    {"name": "Jogo", "ui": {"offset": [0, -250], "size": [200, 80]}, "sprite": {"fill": "#203040"},
     "button": {"onClick": ["Menu/Canvas/Jogo:Ping"], "focus": false}, "behaviours": [{"type": "Recorder", "label": "jogo"}]},
    {"name": "Pausa", "ui": {"offset": [560, -300], "size": [80, 80], "touchOnly": true}, "sprite": {"fill": "#ffffff"},
     "button": {"onClick": ["Menu/Canvas/Pausa:Ping"], "focus": false, "shortcuts": ["pause"]},
     "behaviours": [{"type": "Recorder", "label": "pausa"}]},
    {"name": "Painel", "active": false, "ui": {"size": [1280, 720]}, "sprite": {"fill": "#000000a0"}, "children": [
      {"name": "Sim", "ui": {"offset": [-150, 0], "size": [200, 80]}, "sprite": {"fill": "#203040"},
       "button": {"onClick": ["Menu/Canvas/Painel/Sim:Ping"]}, "behaviours": [{"type": "Recorder", "label": "sim"}]},
      {"name": "Voltar", "ui": {"offset": [150, 0], "size": [200, 80]}, "sprite": {"fill": "#203040"},
       "button": {"onClick": ["Menu/Canvas/Painel/Voltar:Ping"], "shortcuts": ["back"]},
       "behaviours": [{"type": "Recorder", "label": "voltar"}]}]}]}]}])";

}  // namespace

class MenuFocus : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content.buildOrder({"S"});
        content.scene("S", kMenu);
        start();
    }
    std::string focused() {
        vz::Object* f = engine->ui().focus();
        return f ? f->name() : "";
    }
    void tap(vz::Key key) {
        engine->runFrame(1.0 / 60, [&](vz::Input& in) { in.setKey(key, true); });
        engine->runFrame(1.0 / 60, [&](vz::Input& in) { in.setKey(key, false); });
    }
    void panel(bool open) { engine->find("Painel")->setActive(open); }
};

TEST_F(MenuFocus, ArrowsAndTheDpadMoveToTheNearestButtonInThatDirection) {
    struct Move {
        vz::Key key;
        const char* to;
    };
    const Move moves[] = {
        {vz::Key::Right, "B"},
        {vz::Key::Up, "B"},  // the play button above is out of the focus
        {vz::Key::Right, "C"},
        {vz::Key::Right, "C"},  // nothing further right
        {vz::Key::Down, "D"},
        {vz::Key::Up, "B"},  // straight above beats the nearer one off to the side
        {vz::Key::GamepadLeft, "A"},
        {vz::Key::GamepadDown, "D"},
        {vz::Key::GamepadRight, "C"},  // ahead within 45 degrees before the nearer B, up and to the side
        {vz::Key::Up, "B"},            // nothing within 45 degrees: the nearest in that direction
    };
    EXPECT_EQ(focused(), "A") << "the first button in tree order";
    for (const Move& m : moves) {
        tap(m.key);
        EXPECT_EQ(focused(), m.to) << "after key " << static_cast<int>(m.key);
    }
}

TEST_F(MenuFocus, TheStickMovesTheFocusOncePerPushAsTheDpadDoes) {
    struct Move {
        float x, y;  // where the stick is put on this frame
        const char* to;
    };
    const Move moves[] = {
        {0.3f, 0, "A"},   // a nudge is not a push
        {0.9f, 0, "B"},   // past half way right
        {0.9f, 0, "B"},   // held: no second move
        {0.4f, 0, "B"},   // on its way back, not yet under a third
        {0.9f, 0, "B"},   // so this is not a new push
        {0.2f, 0, "B"},
        {0.6f, 0.1f, "C"},  // back and pushed again
        {0, 0.8f, "D"},     // down, as the pad reports it
        {0, -0.8f, "B"},    // straight up at once: the opposite way is a new push
        {-0.7f, -0.7f, "A"},  // up and left at once: both axes push, the focus moves left and up
    };
    EXPECT_EQ(focused(), "A");
    for (const Move& m : moves) {
        engine->runFrame(1.0 / 60, [&](vz::Input& in) { in.setGamepadStick(m.x, m.y); });
        EXPECT_EQ(focused(), m.to) << "stick at " << m.x << ", " << m.y;
    }
}

TEST_F(MenuFocus, EnterSpaceAndSouthPressTheFocusedButtonAndTheGameDoesNotSeeThem) {
    int expected = 0;
    for (vz::Key key : {vz::Key::Return, vz::Key::Space, vz::Key::GamepadSouth}) {
        engine->runFrame(1.0 / 60, [&](vz::Input& in) { in.setKey(key, true); });
        EXPECT_EQ(recorder("A")->pings, ++expected);
        EXPECT_FALSE(engine->input().buttonDown("Jump")) << "the press is the menu's, not a jump";
        engine->runFrame(1.0 / 60, [&](vz::Input& in) { in.setKey(key, false); });
    }
    engine->runFrame(1.0 / 60, [&](vz::Input& in) {
        in.fingerDown(vz::Input::kMouseFinger, 940, 380);  // on C
        in.fingerUp(vz::Input::kMouseFinger);
    });
    EXPECT_EQ(recorder("C")->pings, 1);
    EXPECT_EQ(focused(), "C") << "the mouse moves the focus";
}

// A disabled button (a locked choice) is passed over: it never takes the focus, and Enter
// cannot press it.
TEST_F(MenuFocus, ADisabledButtonTakesNoFocusAndEnterDoesNotPressIt) {
    ASSERT_EQ(focused(), "A");
    engine->find("A")->button()->interactable = false;
    engine->find("B")->button()->interactable = false;
    EXPECT_NE(focused(), "A") << "the focus leaves it";
    EXPECT_NE(focused(), "B");
    tap(vz::Key::Return);
    EXPECT_EQ(recorder("A")->pings, 0);
    EXPECT_EQ(recorder("B")->pings, 0);
    for (vz::Key key : {vz::Key::Left, vz::Key::Up, vz::Key::Right, vz::Key::Down}) {
        tap(key);
        EXPECT_NE(focused(), "A") << "after key " << static_cast<int>(key);
        EXPECT_NE(focused(), "B") << "after key " << static_cast<int>(key);
    }
    tap(vz::Key::Return);
    EXPECT_EQ(recorder("A")->pings + recorder("B")->pings, 0);
}

TEST_F(MenuFocus, FocusStaysInsideAnOpenPanelAndComesBackWhenItCloses) {
    tap(vz::Key::Right);
    ASSERT_EQ(focused(), "B");
    panel(true);
    EXPECT_EQ(focused(), "Sim");
    for (vz::Key key : {vz::Key::Left, vz::Key::Up, vz::Key::Down}) {
        tap(key);
        EXPECT_EQ(focused(), "Sim") << "nothing under the panel takes the focus";
    }
    tap(vz::Key::Right);
    EXPECT_EQ(focused(), "Voltar");
    panel(false);
    EXPECT_EQ(focused(), "B") << "back where it was before the panel";
    panel(true);
    EXPECT_EQ(focused(), "Voltar") << "and where it was in the panel";
}

TEST_F(MenuFocus, EscapeAndEastGoBackOnAPanelAndPauseElsewhere) {
    struct Case {
        bool panelOpen;
        vz::Key key;
        const char* clicked;  // "" for nothing
    };
    const Case cases[] = {
        {true, vz::Key::Escape, "Voltar"},     {true, vz::Key::GamepadEast, "Voltar"}, {true, vz::Key::Back, "Voltar"},
        {true, vz::Key::P, ""},                {false, vz::Key::Escape, "Pausa"},      {false, vz::Key::P, "Pausa"},
        {false, vz::Key::GamepadStart, "Pausa"}, {false, vz::Key::Back, "Pausa"},      {false, vz::Key::GamepadEast, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.key)) + (c.panelOpen ? " on the panel" : " off it"));
        panel(c.panelOpen);
        recorder("Voltar")->pings = recorder("Pausa")->pings = 0;
        tap(c.key);
        EXPECT_EQ(recorder("Voltar")->pings, std::string(c.clicked) == "Voltar" ? 1 : 0);
        EXPECT_EQ(recorder("Pausa")->pings, std::string(c.clicked) == "Pausa" ? 1 : 0)
            << "the pause shortcut reaches the hidden thumb button, and not through a panel";
    }
}
