// The gamepad and the sound in the page. Headless chromium has no gamepad, so the page is given
// one through the browser's own Gamepad API (navigator.getGamepads and the gamepadconnected
// event, a pad of the standard mapping whose buttons and stick the test sets): SDL's browser
// gamepad code reads it as it reads a real pad. The sound runs in a browser launched with its
// own rule that sound waits for a gesture; what the page plays is measured at the page's audio
// output (an analyser node between SDL's audio and the speakers).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { colourAt, launch, openSized, serve, waitForFile, waitForTitle } from './browser.js';

const screen = { width: 1280, height: 720 };
const south = 0;  // the standard mapping's buttons: 0 south, 1 east, 2 west, 9 start

let server;
before(async () => { server = await serve(); });
after(async () => { await server?.close(); });

const pause = ms => new Promise(done => setTimeout(done, ms));

/// Runs in the page before its scripts: a pad that shows up in navigator.getGamepads() once
/// plugged in (window.vzPad.plug()), with its buttons and left stick set by the test.
function gamepadStandIn() {
  const pad = { id: 'Varzeon stand-in pad', index: 0, connected: false, mapping: 'standard', timestamp: 0,
                axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  const changed = () => { pad.timestamp = performance.now(); };
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true, value: () => [pad.connected ? pad : null, null, null, null] });
  window.vzPad = {
    // Plugged in with its stick at rest; a pad's resting stick reads a hair off the middle (an
    // 8-bit axis has no exact middle), and SDL takes each axis's first reading as its rest.
    plug() {
      pad.connected = true;
      changed();
      const event = new Event('gamepadconnected');
      Object.defineProperty(event, 'gamepad', { value: pad });
      window.dispatchEvent(event);
      setTimeout(() => { pad.axes = [0.004, 0.004, 0.004, 0.004]; changed(); }, 100);
    },
    button(index, down) {
      pad.buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 };
      changed();
    },
    stick(x, y) {
      pad.axes[0] = x;
      pad.axes[1] = y;
      changed();
    },
  };
}

async function tapPad(page, button) {
  await page.evaluate(b => window.vzPad.button(b, true), button);
  await pause(150);
  await page.evaluate(b => window.vzPad.button(b, false), button);
  await pause(150);
}

test('on a gamepad plugged into the page, the south button presses "Jogar"', async () => {
  const browser = await launch();
  try {
    const page = await openSized(browser, server.url, screen, ['--until-scene', 'CutScene', '--dump', '/dump.json'], gamepadStandIn);
    await waitForTitle(page, screen);
    await page.evaluate(() => window.vzPad.plug());
    await pause(300);
    await tapPad(page, south);
    const dump = JSON.parse(await waitForFile(page, '/dump.json', 20000));
    assert.equal(dump.scene, 'CutScene', 'the intro opened');
  } finally {
    await browser.close();
  }
});

test("the pad's stick moves the focus on the title and runs the player in a level", async () => {
  const browser = await launch();
  try {
    // Down on the stick takes the focus from JOGAR to the row below: the south button there
    // opens the shop (Loja), not the intro.
    const title = await openSized(browser, server.url, screen, ['--frames', '150', '--dump', '/title.json'], gamepadStandIn);
    await waitForTitle(title, screen);
    await title.evaluate(() => window.vzPad.plug());
    await pause(300);
    await title.evaluate(() => window.vzPad.stick(0, 1));
    await pause(200);
    await title.evaluate(() => window.vzPad.stick(0, 0));
    await pause(200);
    await tapPad(title, south);
    const menu = JSON.parse(await waitForFile(title, '/title.json', 20000));
    assert.equal(menu.scene, 'TelaInicial', 'no intro: the focus left JOGAR');
    const shop = ['Canvas', 'Loja'].reduce((o, name) => o?.children.find(c => c.name === name),
                                          menu.objects.find(o => o.name === 'Menu'));
    assert.equal(shop?.active, true, 'the shop opened from the row below JOGAR');

    const level = await openSized(browser, server.url, screen, ['--scene', 'Est1Fase1', '--frames', '150', '--dump', '/level.json'], gamepadStandIn);
    await level.waitForFunction(() => Module.vzPasses && Module.vzPasses.count > 10, { timeout: 20000, polling: 50 });
    await level.evaluate(() => window.vzPad.plug());
    await pause(300);
    await level.evaluate(() => window.vzPad.stick(1, 0));
    const dump = JSON.parse(await waitForFile(level, '/level.json', 20000));
    const player = dump.objects.find(o => o.name === 'jogador');
    assert.ok(player.position[0] > 0, `the player ran right from x -2 (x ${player.position[0]})`);
    const sign = dump.objects.find(o => o.name === 'Placa1').children.find(c => c.name === 'Quadro');
    assert.equal(sign.text.text, 'Analógico ou direcional para correr', "the run sign shows the gamepad's words");
  } finally {
    await browser.close();
  }
});

/// Runs in the page before its scripts: the loudest sample the page's audio has sent to the
/// speakers so far, in window.vzLoudest (0 to 1).
function outputMeter() {
  window.vzLoudest = 0;
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (!(target instanceof AudioDestinationNode) || this instanceof AnalyserNode) return connect.call(this, target, ...rest);
    const meter = this.context.createAnalyser();
    meter.fftSize = 2048;
    connect.call(this, meter);
    connect.call(meter, target, ...rest);
    const samples = new Float32Array(meter.fftSize);
    setInterval(() => {
      meter.getFloatTimeDomainData(samples);
      for (const s of samples) window.vzLoudest = Math.max(window.vzLoudest, Math.abs(s));
    }, 10);
    return target;
  };
}

/// Plays from the title into the first stage with the sound option `opcoes` (1: effects only,
/// 3: nothing): the audio context's state before any gesture and after the first key (Enter on
/// "Jogar"), and the loudest sample sent out while the player, holding right, picks up the
/// first trophies and falls into the first pit (the trophy and death sounds).
async function soundInTheLevel(browser, opcoes) {
  const page = await openSized(browser, server.url, screen, ['--set', 'first=1', '--set', `opcoes=${opcoes}`], outputMeter);
  await waitForTitle(page, screen);
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, { timeout: 20000, polling: 50 });
  const before = await page.evaluate(() => Module.SDL2.audioContext.state);
  await page.keyboard.press('Enter');  // "Jogar": the stage's entry scene, then the stage
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000, polling: 50 });
  // The level is on screen when its HUD's heart is; what its first frame sends out is left
  // aside (the level's music plays for that frame before the level pauses it).
  for (let tries = 0; ; tries++) {
    const [r, g, b] = await colourAt(page, { x: 40, y: 37 });
    if (r > 180 && r > g + 80 && r > b + 80) break;
    assert.ok(tries < 300, `the level's HUD shows (${[r, g, b]} where its heart is)`);
    await pause(50);
  }
  await pause(500);
  await page.evaluate(() => { window.vzLoudest = 0; });
  await page.keyboard.down('ArrowRight');
  await pause(5000);
  await page.keyboard.up('ArrowRight');
  const loudest = await page.evaluate(() => window.vzLoudest);
  await page.close();
  return { before, loudest };
}

test('sound waits for the first key, and the sound option keeps effects silent in the page', async t => {
  const browser = await launch({ gestureForSound: true });
  try {
    const effects = await soundInTheLevel(browser, 1);
    const silent = await soundInTheLevel(browser, 3);
    t.diagnostic(`loudest sample: ${effects.loudest.toFixed(4)} with effects on, ${silent.loudest} with them off`);
    for (const run of [effects, silent]) assert.equal(run.before, 'suspended', 'no sound before a gesture');
    assert.ok(effects.loudest > 0.02, `the trophies and the fall are heard with effects on (${effects.loudest})`);
    assert.equal(silent.loudest, 0, 'not a sample with effects and music off');
  } finally {
    await browser.close();
  }
});
