// Figures of the browser build, printed rather than asserted (speed is measured, never tested):
// download sizes, time to the first frame and the frame time of a 1000-floor tower, each beside
// the desktop's headless run. Run after `./tower.sh webtest`: node tests/web/figures.mjs
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync, mkdtempSync, writeFileSync, rmSync, mkdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import path from 'node:path';
import * as h from './harness.mjs';

const kb = (n) => `${(n / 1024).toFixed(0)} KiB`;
const sizes = {};
let total = 0, gz = 0;
for (const name of readdirSync(h.webDir).filter((n) => /^(index\.html|tower\.[0-9a-f]{12}\.(js|wasm|data))$/.test(n))) {
  const bytes = readFileSync(path.join(h.webDir, name));
  let br = null;
  try {
    br = readFileSync(path.join(h.webDir, name + '.br')).length;
  } catch (e) {}
  const packed = gzipSync(bytes, { level: 9 }).length;
  sizes[name] = `${kb(bytes.length)} (gzip ${kb(packed)}${br ? `, brotli ${kb(br)}` : ''})`;
  total += bytes.length;
  gz += packed;
}
console.log('files:', sizes, `total ${kb(total)}, gzip ${kb(gz)}`);

function desktopRun(files, frames) {
  const dir = mkdtempSync(path.join(tmpdir(), 'tower-fig-'));
  mkdirSync(path.join(dir, 'data'));
  for (const [n, t] of Object.entries(files)) writeFileSync(path.join(dir, 'data', n), t);
  const t0 = process.hrtime.bigint();
  execFileSync(h.desktopGame, ['--headless', '--frames', String(frames), '--data-dir', path.join(dir, 'data'),
    '--assets', h.assetsDir], { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  const ms = Number(process.hrtime.bigint() - t0) / 1e6;
  rmSync(dir, { recursive: true, force: true });
  return ms;
}

// Mean and 95th percentile of the game's own step-and-draw time over `seconds` of frames.
async function frameTimes(page, seconds) {
  return page.evaluate((s) => new Promise((done) => {
    const times = [];
    const end = performance.now() + s * 1000;
    (function sample() {
      times.push(Module._engine_last_frame_ms());
      if (performance.now() < end) return requestAnimationFrame(sample);
      times.sort((a, b) => a - b);
      done({ mean: times.reduce((a, b) => a + b, 0) / times.length, p95: times[Math.floor(times.length * 0.95)], frames: times.length, fps: times.length / s });
    })();
  }), seconds);
}

const server = await h.startServer();
const browser = await h.launchBrowser();
try {
  const context = await browser.newContext({ viewport: h.viewport });
  const page = await context.newPage();
  // Body bytes the server sent for a visit (as the browser asked for them: compressed, or not
  // at all when its cache or the service worker had them).
  const sent = (from) => server.answers.slice(from).reduce((n, a) => n + a.bytes, 0);
  let mark = server.answers.length;
  await h.openGame(page, server.url, '?frames=1');
  await h.waitForStorage(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  const firstBytes = sent(mark);
  const fresh = await h.readDataFile(page, 'gameWorld.dat');
  const firstVisit = await page.evaluate(() => Module.firstFrameAt);
  mark = server.answers.length;
  await page.reload();
  await h.waitForFrames(page, 1);
  await page.waitForFunction(() => Module.firstFrameAt);
  const again = await page.evaluate(() => Module.firstFrameAt);
  await page.waitForTimeout(1000);  // the worker's look for a newer version
  const repeatBytes = sent(mark);
  console.log(`over the wire: first visit ${kb(firstBytes)}, repeat visit ${kb(repeatBytes)}`);
  const desktopFirst = Math.min(...[1, 2, 3].map(() => desktopRun({ 'gameWorld.dat': fresh }, 1)));
  console.log(`first frame: browser ${firstVisit.toFixed(0)} ms (new profile), ${again.toFixed(0)} ms (repeat visit);` +
    ` desktop headless process ${desktopFirst.toFixed(0)} ms`);

  const tall = h.tallTowerSave(fresh, 1000);
  await h.seedData(page, { 'gameWorld.dat': tall });
  await page.goto(`${server.url}/`);
  await h.waitForFrames(page, 60);
  const floors = await page.evaluate(() => Module.startFiles['gameWorld.dat'] &&
    JSON.parse(new TextDecoder().decode(FS.readFile('/data/gameWorld.dat'))).shops.length);
  if (floors !== 1000) throw new Error(`the browser plays ${floors} floors, not 1000`);
  const web = await frameTimes(page, 3);
  const desktop600 = desktopRun({ 'gameWorld.dat': tall }, 600);
  const desktop1 = desktopRun({ 'gameWorld.dat': tall }, 1);
  console.log(`1000 floors: browser step+draw mean ${web.mean.toFixed(2)} ms, p95 ${web.p95.toFixed(2)} ms over ${web.frames} frames (${web.fps.toFixed(0)} fps);` +
    ` desktop headless ${((desktop600 - desktop1) / 599).toFixed(2)} ms a frame`);
  await context.close();
} finally {
  await browser.close();
  server.stop();
}
