// The options in the page: the settings panel reached by keys, a click and a tap, its values
// kept across a reload, and the page's own words around the game (the hint to turn the phone,
// the fullscreen button) following the game's language.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openSized, savesStored, serveAndLaunch, waitForFile, waitForTitle } from './browser.js';

const saves = '/libsdl/Varzeon/Varzeon';  // SDL's preference path in the browser
const screen = { width: 1280, height: 720 };
// Where the title's and the panels' buttons are drawn on the 1280x720 screen.
const at = { opcoes: [310, 590], ajustes: [640, 500], idioma: [945, 370], musicaMais: [880, 190] };

const running = serveAndLaunch();

const pause = ms => new Promise(done => setTimeout(done, ms));

/// A click, then time for the game to take it (a few of its frames).
async function click(page, [x, y]) {
  await page.mouse.click(x, y);
  await pause(400);
}

async function press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await pause(200);
  }
}

/// The value the game stored under `key`, once the saves file has it.
async function storedValue(page, key, value) {
  await page.waitForFunction((file, line) => FS.analyzePath(file).exists &&
                             FS.readFile(file, { encoding: 'utf8' }).split('\n').includes(line),
                             { timeout: 10000, polling: 100 }, saves + '/settings.txt', `${key}=${value}`);
  await savesStored(page);
}

function pageWords(page) {
  return page.evaluate(() => ({
    turn: document.querySelector('#turn').textContent,
    button: document.querySelector('#fullscreen').title,
    label: document.querySelector('#fullscreen').getAttribute('aria-label'),
    language: document.documentElement.lang,
  }));
}

async function wordsBecome(page, language) {
  await page.waitForFunction(l => document.documentElement.lang === l, { timeout: 20000, polling: 50 }, language);
  return pageWords(page);
}

const portuguese = { turn: 'Gire o telefone para jogar deitado\u00a0\u21bb', button: 'Tela cheia', label: 'Tela cheia', language: 'pt' };
const english = { turn: 'Turn your phone sideways to play\u00a0\u21bb', button: 'Full screen', label: 'Full screen', language: 'en' };

test("the page's own words follow the game's language, also after a reload", async () => {
  const page = await openSized(running.browser, running.server.url, screen, []);
  await waitForTitle(page, screen);
  assert.deepEqual(await wordsBecome(page, 'pt'), portuguese, 'Portuguese to begin with');

  await click(page, at.opcoes);
  await click(page, at.ajustes);
  await click(page, at.idioma);
  assert.deepEqual(await wordsBecome(page, 'en'), english, 'the language row turns them to English');
  await storedValue(page, 'idioma', 1);

  await page.reload();
  assert.deepEqual(await wordsBecome(page, 'en'), english, 'the reloaded page is in English');
  await waitForTitle(page, screen);
  await click(page, at.opcoes);
  await click(page, at.ajustes);
  await click(page, at.idioma);
  assert.deepEqual(await wordsBecome(page, 'pt'), portuguese, 'and back to Portuguese');
  assert.deepEqual(page.lines.filter(l => /error|abort/i.test(l)), [], 'nothing went wrong on the way');
});

// Keys open Opções and the settings and lower the music three steps, a tap raises it one: 80 %,
// heard at once on the menu music, stored, and read back by the reloaded page.
test('the settings panel works by keys and by a tap, and a reload keeps its values', async () => {
  const page = await openSized(running.browser, running.server.url, { ...screen, hasTouch: true }, []);
  await waitForTitle(page, screen);
  await press(page, 'ArrowDown', 'ArrowDown', 'ArrowLeft', 'Enter');  // JOGAR, Ranking, Opções
  await press(page, 'ArrowDown', 'ArrowDown', 'Enter');                // Volumes e botões
  await press(page, 'Enter', 'Enter', 'Enter');                        // Música, less, three times
  await storedValue(page, 'baixaMusica', 3);
  await page.touchscreen.tap(...at.musicaMais);
  await storedValue(page, 'baixaMusica', 2);

  await page.goto(running.server.url + '?arg=--frames&arg=60&arg=--dump&arg=/reloaded.json');
  const reloaded = JSON.parse(await waitForFile(page, '/reloaded.json', 20000));
  assert.equal(reloaded.settings.baixaMusica, 2, 'the music two steps below full after the reload');
  assert.equal(reloaded.settings.baixaEfeitos, 0, 'the effects untouched');
  const music = reloaded.objects.find(o => o.name === 'GooglePlay').audio;
  assert.equal(music.playing, true);
  assert.ok(Math.abs(music.effectiveVolume - 0.8 * 0.7) < 1e-6, `the menu music plays at 80 % of its 0.7 (${music.effectiveVolume})`);
});
