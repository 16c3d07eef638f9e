// The browser build in the distribution's chromium: the page draws the title as the desktop
// does, a tap plays, the first stage's replay wins it with the same result as on the desktop,
// and the progress survives a reload, a damaged settings file falling back to its backup.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { colourAt, desktopRun, onPage, openGame, openSized, picture, root, savesStored, screenshotShowing, serveAndLaunch,
         waitForFile, waitForTitle } from './browser.js';

const saves = '/libsdl/Varzeon/Varzeon';  // SDL's preference path in the browser
const replay = ['--scene', 'Est1Fase1Pre', '--frames', '4621', '--seed', '1'];  // 260 frames past its last line

const running = serveAndLaunch();

/// A fresh page (its own IndexedDB) in a window of the given size, with the game's arguments.
const pageSized = (viewport, args) => openSized(running.browser, running.server.url, viewport, args);

/// A page in a browser context of its own (its own IndexedDB), with the game's arguments.
async function freshPage(args) {
  const context = await running.browser.createBrowserContext();
  return openGame(context, running.server.url, args);
}

function desktopTitle() {
  const folder = mkdtempSync(join(tmpdir(), 'vz-title-'));
  try {
    execFileSync(join(root, 'build/varzeon'), ['--headless', '--save-dir', join(folder, 'save'), '--frames', '30',
                                              '--screenshot', join(folder, 'title.png')]);
    return picture(join(folder, 'title.png'));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

/// The entries of `values` under the keys of `keysOf`.
function only(values, keysOf) {
  return Object.fromEntries(Object.keys(keysOf).map(k => [k, values[k]]));
}

test('the page draws the title as the desktop does', async t => {
  const opened = Date.now();
  const page = await freshPage([]);
  const title = desktopTitle();
  const { seconds, distance } = await screenshotShowing(page, title, opened);
  t.diagnostic(`title shown ${seconds.toFixed(2)} s after the page was asked for`);
  t.diagnostic(`against the desktop's title: mean channel difference ${distance.mean.toFixed(2)}, far ${(distance.far * 100).toFixed(2)} %`);
  assert.deepEqual(page.lines.filter(l => /error|abort/i.test(l)), [], 'nothing went wrong on the way');
});

// Taps near JOGAR's lower left corner too: a finger letterboxed twice lands below and left of it
// on a window that is not 16:9, and the centre alone would still reach the button.
for (const [shape, viewport] of [['16:9', { width: 1280, height: 720 }], ['9:7', { width: 900, height: 700 }],
                                 ['390x844, upright', { width: 390, height: 844 }]]) {
  for (const [where, x, y] of [['its middle', 640, 340], ['near its lower left corner', 470, 385]]) {
    test(`a tap on "Jogar" (${where}) opens the intro in a window of ${shape}`, async () => {
      const page = await pageSized(viewport, ['--until-scene', 'CutScene', '--dump', '/dump.json']);
      await waitForTitle(page, viewport);
      const at = onPage(viewport, x, y);
      await page.touchscreen.tap(at.x, at.y);
      const dump = JSON.parse(await waitForFile(page, '/dump.json', 20000));
      assert.equal(dump.scene, 'CutScene');
      assert.deepEqual(dump.scenes.map(s => s.name), ['Inicio', 'TelaInicial', 'CutScene']);
    });
  }
}

test('a tap beside "Jogar", in the bar below the screen, does not open the intro', async () => {
  const viewport = { width: 390, height: 844 };
  const page = await pageSized(viewport, ['--until-scene', 'CutScene', '--frames', '240', '--dump', '/dump.json']);
  await waitForTitle(page, viewport);
  const below = onPage(viewport, 640, 760);  // past the screen's bottom edge
  await page.touchscreen.tap(below.x, below.y);
  const dump = JSON.parse(await waitForFile(page, '/dump.json', 20000));
  assert.equal(dump.scene, 'TelaInicial');
});

test('a window of another shape letterboxes the screen, and a click lands where the button is drawn', async () => {
  const viewport = { width: 900, height: 700 };
  const page = await pageSized(viewport, ['--until-scene', 'CutScene', '--dump', '/dump.json']);
  // 900 wide shows the 1280x720 screen at 0.703, 506 high, between bars of 97 above and below.
  await waitForTitle(page, viewport);
  const top = onPage(viewport, 0, 0).y;
  assert.deepEqual(await colourAt(page, { x: 450, y: top / 2 }), [0, 0, 0], 'a black bar above');
  assert.deepEqual(await colourAt(page, { x: 450, y: 700 - top / 2 }), [0, 0, 0], 'and below');
  const jogar = onPage(viewport, 470, 385);
  await page.mouse.click(jogar.x, jogar.y);
  const dump = JSON.parse(await waitForFile(page, '/dump.json', 20000));
  assert.equal(dump.scene, 'CutScene');
});

test("the first stage's replay wins it as on the desktop, and a reload keeps the progress", async t => {
  const page = await freshPage([...replay, '--input', '/replays/est1fase1.txt', '--dump', '/dump.json']);
  const web = JSON.parse(await waitForFile(page, '/dump.json', 300000));
  const desktop = desktopRun([...replay, '--input', join(root, 'tests/scenarios/replays/est1fase1.txt')]);

  assert.deepEqual(web.scenes.map(s => s.name), ['Inicio', 'Est1Fase1Pre', 'Est1Fase1'], 'no death on the way');
  assert.ok(web.settings.score1 > 0, 'the stage record is stored');
  assert.equal(web.settings.fases, 1, 'the next level is unlocked');
  assert.deepEqual(web.settings, desktop.settings, 'the same stored score and progress as on the desktop');
  assert.equal(web.frame, desktop.frame);
  // Every object where the desktop has it, each behaviour in the same state.
  assert.deepEqual(web.objects, desktop.objects, 'the same final scene as on the desktop');
  assert.deepEqual(web.services, desktop.services, 'the same achievements reported');

  await savesStored(page);
  await page.goto(running.server.url + '?arg=--frames&arg=60&arg=--dump&arg=/reloaded.json');
  const reloaded = JSON.parse(await waitForFile(page, '/reloaded.json', 20000));
  // (the title writes every key it owns as it closes, so the dump has more keys)
  assert.deepEqual(only(reloaded.settings, web.settings), web.settings, 'the reloaded page starts from what was saved');
  t.diagnostic(`stored after the replay: ${JSON.stringify(web.settings)}`);

  // A damaged settings file: moved aside, and the backup (the version before) loaded instead.
  await savesStored(page);
  const backup = await page.evaluate(dir => {
    FS.writeFile(dir + '/settings.txt', 'score1=oops\n');
    return FS.readFile(dir + '/settings.txt.bak', { encoding: 'utf8' });
  }, saves);
  await page.evaluate(() => new Promise(done => FS.syncfs(false, done)));
  await page.goto(running.server.url + '?arg=--frames&arg=60&arg=--dump&arg=/recovered.json');
  const recovered = JSON.parse(await waitForFile(page, '/recovered.json', 20000));
  const backupValues = Object.fromEntries(backup.trim().split('\n').map(l => l.split('=')).map(([k, v]) => [k, Number(v)]));
  assert.notDeepEqual(backupValues, web.settings, 'the backup is the version before the last');
  assert.deepEqual(only(recovered.settings, backupValues), backupValues, 'the backup is loaded');
  assert.ok(await page.evaluate(dir => FS.analyzePath(dir + '/settings.txt.damaged').exists, saves),
            'the damaged file is kept aside');
  assert.ok(page.lines.some(l => l.includes('settings.txt')), 'one line names the damaged file');
});

/// What the page shows at the middle of the window: the hint to turn the phone, or the game.
function shownInTheMiddle(page) {
  return page.evaluate(() => document.elementFromPoint(innerWidth / 2, innerHeight / 2).closest('[id]').id);
}

test('an upright phone shows the hint to turn it, and turned across it shows the game', async () => {
  const phone = { isMobile: true, hasTouch: true };
  const page = await pageSized({ width: 390, height: 844, ...phone }, []);
  await page.waitForFunction(() => typeof FS !== 'undefined', { timeout: 20000 });
  assert.equal(await shownInTheMiddle(page), 'turn');
  assert.match(await page.$eval('#turn', e => e.textContent), /Gire o telefone/);
  await page.setViewport({ width: 844, height: 390, ...phone });
  assert.equal(await shownInTheMiddle(page), 'canvas');
  await page.setViewport({ width: 390, height: 844, ...phone });
  assert.equal(await shownInTheMiddle(page), 'turn', 'and upright again, the hint again');
});

test('a desktop window taller than wide shows the game, not the hint', async () => {
  const page = await pageSized({ width: 390, height: 844 }, []);
  await page.waitForFunction(() => typeof FS !== 'undefined', { timeout: 20000 });
  assert.equal(await shownInTheMiddle(page), 'canvas');
});

test('the fullscreen button fills the screen with the page, and a second click leaves it', async () => {
  const page = await pageSized({ width: 1280, height: 720 }, []);
  await page.waitForFunction(() => typeof FS !== 'undefined', { timeout: 20000 });
  assert.equal(await page.evaluate(() => document.elementFromPoint(28, 28).closest('button')?.id), 'fullscreen',
               'the button is on top in the corner');
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement, { timeout: 5000 });
  await page.click('#fullscreen');
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
  assert.deepEqual(page.lines.filter(l => /error|abort/i.test(l)), [], 'nothing went wrong on the way');
});

/// Plays the first level on a touch screen for 200 frames: one finger held on the right-hand
/// thumb button from the start and, when `jumps`, a second finger meanwhile tapping the jump
/// button every 0.3 s for 1.5 s, then held on it to the end. Resolves to the player in the dump.
async function holdRightOnTouchScreen(jumps) {
  const viewport = { width: 1280, height: 720, hasTouch: true };
  const page = await pageSized(viewport, ['--scene', 'Est1Fase1', '--frames', '200', '--dump', '/dump.json']);
  await page.waitForFunction(() => Module.vzPasses && Module.vzPasses.count > 10, { timeout: 20000, polling: 50 });
  const touch = await page.createCDPSession();
  const right = { x: 235, y: 635, id: 1 }, jump = { x: 1195, y: 635, id: 2 };  // the buttons' middles
  const send = (type, touchPoints) => touch.send('Input.dispatchTouchEvent', { type, touchPoints });
  const wait = ms => new Promise(r => setTimeout(r, ms));
  await send('touchStart', [right]);
  for (let tap = 0; jumps && tap < 5; tap++) {
    await send('touchStart', [right, jump]);
    await wait(100);
    await send('touchEnd', [right]);
    await wait(200);
  }
  if (jumps) await send('touchStart', [right, jump]);
  const dump = JSON.parse(await waitForFile(page, '/dump.json', 30000));
  assert.equal(dump.scene, 'Est1Fase1', 'still in the level');
  assert.equal(dump.touchControls, true, 'the thumb buttons show on a touch screen');
  return dump.objects.find(o => o.name === 'jogador');
}

test('a thumb held on the right-hand button runs on while another finger taps and holds jump', async () => {
  const walked = await holdRightOnTouchScreen(false);
  const jumped = await holdRightOnTouchScreen(true);
  const start = -2;  // the player's x as the level opens
  for (const [run, player] of [['walking', walked], ['jumping', jumped]]) {
    assert.equal(player.behaviours.Jogador.andandoMobile, true, `${run}: the first finger still holds right`);
    assert.ok(player.position[0] > start + 2, `${run}: the player went right (x ${player.position[0]})`);
  }
  assert.equal(walked.behaviours.Jogador.puloMobile, false, 'one finger on right alone does not jump');
  assert.equal(jumped.behaviours.Jogador.puloMobile, true, 'the second finger holds jump beside the first');
});
