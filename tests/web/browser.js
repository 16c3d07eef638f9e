// Shared by the browser tests: serves build-web/ on a loopback address and drives the
// distribution's chromium, headless, through puppeteer-core.
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';
import { after, before } from 'node:test';

export const root = resolve(import.meta.dirname, '../..');
export const webDir = join(root, 'build-web');

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

/// A static server for build-web/ on 127.0.0.1 and a free port; resolves to {url, close}.
export function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(webDir, path === '/' ? 'index.html' : path);
    try {
      if (!file.startsWith(webDir) || !statSync(file).isFile()) throw new Error('not a file');
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                                'Cache-Control': 'no-store' });
      response.end(readFileSync(file));
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise(done => server.listen(0, '127.0.0.1', () => done({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise(closed => server.close(closed)),
  })));
}

/// The page's server and a browser for a file of tests: started before its tests, stopped after
/// them; the object returned holds them ({ server, browser }) once started.
export function serveAndLaunch() {
  const running = {};
  before(async () => {
    running.server = await serve();
    running.browser = await launch();
  });
  after(async () => {
    await running.browser?.close();
    await running.server?.close();
  });
  return running;
}

export function chromiumPath() {
  return process.env.VZ_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

/// The installed chromium, headless, with a fresh profile that is removed on close. Sound may
/// start before any gesture unless `{ gestureForSound: true }`: then sound waits for the page's
/// first gesture, chromium's own rule for pages (which headless chromium, driven, otherwise
/// leaves aside).
export async function launch({ gestureForSound = false } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'vz-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--window-size=1280,720'];
  args.push(`--autoplay-policy=${gestureForSound ? 'document-user-activation-required' : 'no-user-gesture-required'}`);
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
                                           defaultViewport: { width: 1280, height: 720 } });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); rmSync(profile, { recursive: true, force: true }); };
  return browser;
}

/// Opens the page with the game's command-line arguments (?arg=...); its console lines are
/// kept in page.lines.
export async function openGame(browser, url, args = []) {
  const page = await browser.newPage();
  page.lines = [];
  page.on('console', message => page.lines.push(message.text()));
  page.on('pageerror', error => page.lines.push('page error: ' + error.message));
  const query = args.map(a => 'arg=' + encodeURIComponent(a)).join('&');
  await page.goto(url + (query ? '?' + query : ''), { waitUntil: 'load' });
  return page;
}

/// A fresh page (a browser context of its own, so its own IndexedDB) in a window of the given
/// size, with the game's arguments; `beforeLoad`, when given, runs in the page before its scripts.
export async function openSized(browser, url, viewport, args, beforeLoad) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  page.lines = [];
  page.on('console', message => page.lines.push(message.text()));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  const query = args.map(a => 'arg=' + encodeURIComponent(a)).join('&');
  await page.goto(url + (query ? '?' + query : ''));
  return page;
}

/// Where a point of the 1280x720 screen is drawn in a window of the given size (letterboxed).
export function onPage({ width, height }, x, y) {
  const scale = Math.min(width / 1280, height / 720);
  return { x: (width - 1280 * scale) / 2 + x * scale, y: (height - 720 * scale) / 2 + y * scale };
}

export async function colourAt(page, { x, y }) {
  const shot = picture(await page.screenshot({ clip: { x, y, width: 1, height: 1 } }));
  return [...shot.data.subarray(0, 3)];
}

/// Waits until JOGAR's green shows where the letterbox puts it.
export async function waitForTitle(page, viewport) {
  const jogar = onPage(viewport, 470, 385);  // inside JOGAR, below and left of its word
  for (let tries = 0; ; tries++) {
    const [r, g, b] = await colourAt(page, jogar);
    if (g > 120 && g > r + 40 && g > b + 40) return;
    if (tries >= 200) throw new Error(`the title shows no JOGAR where the letterbox puts it (${[r, g, b]} at ${jogar.x},${jogar.y})`);
    await new Promise(done => setTimeout(done, 50));
  }
}

/// Waits until every save has reached the browser's storage.
export async function savesStored(page) {
  await page.waitForFunction(() => Module.vzSavesStored && Module.vzSavesStored(), { polling: 100, timeout: 10000 });
}

/// Waits for a file the game writes (the dump is written whole, after the run ends) and reads it.
export async function waitForFile(page, path, timeout) {
  await page.waitForFunction(p => typeof FS !== 'undefined' && FS.analyzePath(p).exists, { timeout, polling: 200 }, path);
  return page.evaluate(p => FS.readFile(p, { encoding: 'utf8' }), path);
}

/// The pixels of a PNG (a file's path or its bytes).
export function picture(png) {
  return PNG.sync.read(typeof png === 'string' ? readFileSync(png) : png);
}

/// How far two pictures of the same size are apart: the mean difference of a colour channel
/// (0 to 255) and the share of channels more than 48 apart.
export function pictureDistance(a, b) {
  if (a.width !== b.width || a.height !== b.height) throw new Error(`sizes differ: ${a.width}x${a.height}, ${b.width}x${b.height}`);
  let sum = 0, far = 0, n = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    for (let c = 0; c < 3; c++, n++) {
      const d = Math.abs(a.data[i + c] - b.data[i + c]);
      sum += d;
      if (d > 48) far++;
    }
  }
  return { mean: sum / n, far: far / n };
}

/// Whether two pictures show the same (the browser's page button and its blending of text
/// account for a small difference).
export function samePicture(distance) {
  return distance.mean < 4 && distance.far < 0.02;
}

/// Takes screenshots of the page until one shows `reference`: resolves to {shot, seconds}
/// (since `since`, a Date.now()); rejects after `timeoutMs`, naming the nearest one seen.
export async function screenshotShowing(page, reference, since, timeoutMs = 30000) {
  let nearest = null;
  for (;;) {
    const shot = picture(await page.screenshot({ clip: { x: 0, y: 0, width: reference.width, height: reference.height } }));
    const distance = pictureDistance(shot, reference);
    if (samePicture(distance)) return { shot, seconds: (Date.now() - since) / 1000, distance };
    if (!nearest || distance.mean < nearest.mean) nearest = distance;
    if (Date.now() - since > timeoutMs)
      throw new Error(`the page did not show the picture in ${timeoutMs / 1000} s; nearest: ${JSON.stringify(nearest)}`);
    await new Promise(r => setTimeout(r, 20));
  }
}

/// Runs the desktop game headless (build/varzeon) with a fresh save folder; resolves to its dump.
export function desktopRun(args, saveDir) {
  const folder = mkdtempSync(join(tmpdir(), 'vz-desktop-'));
  try {
    execFileSync(join(root, 'build/varzeon'), ['--headless', '--save-dir', saveDir || join(folder, 'save'),
                                              '--dump', join(folder, 'dump.json'), ...args], { stdio: 'pipe' });
    return JSON.parse(readFileSync(join(folder, 'dump.json'), 'utf8'));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
