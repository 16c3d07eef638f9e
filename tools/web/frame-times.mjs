#!/usr/bin/env node
// Frame times of the browser build beside the desktop's, for docs/performance.md:
//   node tools/web/frame-times.mjs [REPLAY]     (default est3fase1, the heaviest frame)
// Needs build-web/ (./web --build-only), build/varzeon (./test) and tests/web's packages.
// - a tick, headless: the replay played back to back in the page and by build/varzeon, less a
//   run of one frame (loading), divided by the frames; the median of 5 runs of each;
// - a pass of the page's loop in real time (its ticks and drawing, WebGL in chromium's
//   software renderer here): mean, longest and those over 1/60 s, saves included;
// - the writes of the save files on the game thread in that run (into memory, then copied to
//   IndexedDB by the browser), and the passes that had a save in them against the others.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, openGame, root, serve, waitForFile } from '../../tests/web/browser.js';

const name = process.argv[2] || 'est3fase1';
const script = readFileSync(join(root, 'tests/scenarios/replays', name + '.txt'), 'utf8');
const scene = script.match(/--scene (\w+)/)[1];
const last = Math.max(...script.split('\n').map(l => parseInt(l, 10)).filter(n => !isNaN(n)));
const frames = last + 260;
const median = values => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function browserHeadlessMs(browser, url, count) {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, url, ['--headless', '--scene', scene, '--frames', String(count), '--seed', '1',
                                             '--input', `/replays/${name}.txt`, '--dump', '/dump.json']);
  await waitForFile(page, '/dump.json', 600000);
  await page.waitForFunction(() => Module.vzMainReturnedMs, { timeout: 60000 });
  const ms = await page.evaluate(() => Module.vzMainReturnedMs - Module.vzMainStartedMs);
  await context.close();
  return ms;
}

function desktopHeadlessMs(count) {
  const folder = mkdtempSync(join(tmpdir(), 'vz-frames-'));
  const started = process.hrtime.bigint();
  execFileSync(join(root, 'build/varzeon'), ['--headless', '--save-dir', join(folder, 'save'), '--scene', scene,
                                            '--frames', String(count), '--seed', '1', '--input',
                                            join(root, 'tests/scenarios/replays', name + '.txt')]);
  const ms = Number(process.hrtime.bigint() - started) / 1e6;
  rmSync(folder, { recursive: true, force: true });
  return ms;
}

const server = await serve();
const browser = await launch();
try {
  const tick = { browser: [], desktop: [] };
  for (let run = 0; run < 5; run++) {
    tick.browser.push((await browserHeadlessMs(browser, server.url, frames) - await browserHeadlessMs(browser, server.url, 1)) / (frames - 1));
    tick.desktop.push((desktopHeadlessMs(frames) - desktopHeadlessMs(1)) / (frames - 1));
  }
  console.log(`${name}: ${frames} frames from ${scene}`);
  console.log(`a tick, headless: browser ${(median(tick.browser) * 1000).toFixed(1)} us, desktop ${(median(tick.desktop) * 1000).toFixed(1)} us` +
              ` (runs: browser ${tick.browser.map(v => (v * 1000).toFixed(1)).join(', ')}; desktop ${tick.desktop.map(v => (v * 1000).toFixed(1)).join(', ')})`);

  const context = await browser.createBrowserContext();
  const page = await openGame(context, server.url, ['--scene', scene, '--frames', String(frames), '--seed', '1',
                                                    '--input', `/replays/${name}.txt`, '--dump', '/dump.json']);
  await waitForFile(page, '/dump.json', 600000);
  const passes = await page.evaluate(() => Module.vzPasses);
  const copies = await page.evaluate(() => Module.vzSavesCopied || 0);
  const writes = await page.evaluate(() => Module.vzSaveWrites);
  console.log(`a pass in real time (ticks and drawing): mean ${(passes.totalMs / passes.count).toFixed(2)} ms, ` +
              `longest ${passes.longestMs.toFixed(2)} ms, ${passes.late} of ${passes.count} over 1/60 s; ` +
              `${copies} copies of the saves to IndexedDB on the way`);
  for (const [which, sum] of [['with a save in it', passes.withSave], ['without', passes.withoutSave]])
    console.log(`  a pass ${which}: ${sum.count} passes, mean ${(sum.totalMs / Math.max(1, sum.count)).toFixed(2)} ms, ` +
                `longest ${sum.longestMs.toFixed(2)} ms, ${sum.late} over 1/60 s`);
  console.log(`a save file written on the game thread: ${writes.count} writes, mean ${(writes.totalMs / writes.count).toFixed(3)} ms, ` +
              `longest ${writes.longestMs.toFixed(3)} ms`);
} finally {
  await browser.close();
  await server.close();
}
