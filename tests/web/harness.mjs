// Shared pieces of the browser tests: the local server, headless Chromium, the desktop reference
// run and pixel comparison.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');
// The published site, and the compiler's output it was published from.
export const webDir = process.env.TOWER_WEB_DIR || path.join(root, 'build/web/site');
export const webBuildDir = process.env.TOWER_WEB_BUILD || path.join(root, 'build/web/web');
export const desktopGame = process.env.TOWER_DESKTOP || path.join(root, 'build/release/app/tower');
export const assetsDir = process.env.TOWER_ASSETS || path.join(root, 'build/release/assets');

// Users' browsers live in different places: a setting, else chromium on PATH.
export function chromiumPath() {
  if (process.env.TOWER_CHROMIUM) return process.env.TOWER_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// Serves the published site (`dir`, by default the build's) on `port` of 127.0.0.1 (0: a free
// one); resolves to { url, port, stop, answers }. `answers` holds one { method, path, status,
// coding, bytes } per answer sent; stop() resolves once the server has ended.
export function startServer({ dir = webDir, port = 0 } = {}) {
  return new Promise((resolve, reject) => {
    const proc = spawn('python3', [path.join(root, 'web/serve.py'), dir, '--port', String(port), '--log'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    const answers = [];
    let out = '', started = false;
    const ended = new Promise((done) => proc.on('exit', done));
    proc.stdout.on('data', (chunk) => {
      out += chunk;
      let nl;
      while ((nl = out.indexOf('\n')) >= 0) {
        const line = out.slice(0, nl);
        out = out.slice(nl + 1);
        const m = /^Open (http:\/\/127\.0\.0\.1:(\d+))\//.exec(line);
        if (m && !started) {
          started = true;
          resolve({ url: m[1], port: Number(m[2]), answers, stop: () => { proc.kill(); return ended; } });
          continue;
        }
        const [method, where, status, coding, bytes] = line.split(' ');
        if (bytes !== undefined) answers.push({ method, path: where, status: Number(status), coding, bytes: Number(bytes) });
      }
    });
    proc.on('exit', (code) => { if (!started) reject(new Error(`server ended (${code}): ${out}`)); });
  });
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // The machine's network is closed: no background connections. Sound needs a gesture, as in
    // a browser people use.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--autoplay-policy=document-user-activation-required'],
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
  });
}

// One local server and one headless Chromium for a whole test file: started before its first
// test, stopped after its last. `use` is handed both once they run.
export function serverAndBrowserPerFile(use) {
  let server, browser;
  before(async () => {
    server = await startServer();
    browser = await launchBrowser();
    use(server, browser);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });
}

export const viewport = { width: 640, height: 960 };  // the design size at two pixels per point

// Opens the game in `page` and waits until it has drawn `frames` frames.
export async function openGame(page, baseUrl, query = '', frames = 1) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${baseUrl}/${query}`);
  await waitForFrames(page, frames);
  if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
}

export async function waitForFrames(page, frames = 1) {
  await page.waitForFunction((n) => window.Module && Module.calledRun && Module._engine_frame_count() >= n,
    frames, { timeout: 30000 });
}

export async function canvasPng(page) {
  return page.locator('#canvas').screenshot();
}

// A new tower greets the player with dialogs: the daily gift (its OK takes it) and a floor on sale
// (NO declines it). Each is known by its frame's colour.
export async function pixels(page, points) {
  const png = await canvasPng(page);
  return page.evaluate(async ([u, pts]) => {
    const img = new Image();
    img.src = u;
    await img.decode();
    const c = document.createElement('canvas');
    [c.width, c.height] = [img.width, img.height];
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return pts.map(([x, y]) => Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3)));
  }, [`data:image/png;base64,${png.toString('base64')}`, points]);
}
export const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 24);
export const giftTitleColour = [172, 116, 209];
export async function giftShown(page) {
  const [giftTitle] = await pixels(page, [[40, 100]]);
  return near(giftTitle, giftTitleColour);
}
export async function clearStartDialogs(page) {
  for (let i = 0; i < 4; ++i) {
    const [giftTitle, saleFrame] = await pixels(page, [[40, 100], [40, 200]]);
    if (near(giftTitle, giftTitleColour)) await page.mouse.click(193, 810);
    else if (near(saleFrame, [226, 69, 60])) await page.mouse.click(140, 715);  // its NO
    else return;
    await page.waitForTimeout(1200);
  }
  throw new Error('the start dialogs do not go');
}

// Waits until every change the game made in /data has reached IndexedDB.
export async function waitForStorage(page) {
  await page.waitForFunction(() => !Module.syncState.running && !Module.syncState.again, null, { timeout: 10000 });
  return page.evaluate(() => ({ done: Module.syncState.done, failed: Module.syncState.failed }));
}

export async function readDataFile(page, name) {
  return page.evaluate((n) => {
    try {
      return new TextDecoder().decode(FS.readFile('/data/' + n));
    } catch (e) {
      return null;
    }
  }, name);
}

// The desktop game's headless frame of a data directory holding `files` ({name: text}), after the
// frames and played-back input of `args` (default: one frame).
export function desktopFrame(files, args = ['--frames', '1'], env = {}) {
  const dir = mkdtempSync(path.join(tmpdir(), 'tower-web-'));
  const data = path.join(dir, 'data');
  mkdirSync(data);
  for (const [name, text] of Object.entries(files)) writeFileSync(path.join(data, name), text);
  const shot = path.join(dir, 'frame.png');
  execFileSync(desktopGame, ['--headless', ...args, '--screenshot', shot, '--data-dir', data, '--assets', assetsDir],
    { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', ...env } });
  const png = readFileSync(shot);
  rmSync(dir, { recursive: true, force: true });
  return png;
}

// Compares two PNGs of the same size in a blank page: the share of pixels whose channels differ
// by more than `tolerance`, and the mean absolute channel difference. `region` ({x, y, width,
// height} in pixels) limits it; `slack` lets each pixel match the other picture's pixels up to
// that many pixels away (both ways), so the half-pixel placement of a drawing API does not count.
export async function comparePngs(browser, a, b, { region = null, slack = 0, tolerance = 24 } = {}) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async ([ua, ub, area, slack, tol]) => {
      const load = async (u) => {
        const img = new Image();
        img.src = u;
        await img.decode();
        const c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return g.getImageData(0, 0, img.width, img.height);
      };
      const [pa, pb] = [await load(ua), await load(ub)];
      if (pa.width !== pb.width || pa.height !== pb.height)
        return { sizeMismatch: [pa.width, pa.height, pb.width, pb.height] };
      const r = area || { x: 0, y: 0, width: pa.width, height: pa.height };
      const W = pa.width;
      const distance = (p, q, x, y) => {
        let best = Infinity;
        for (let dy = -slack; dy <= slack; ++dy) {
          for (let dx = -slack; dx <= slack; ++dx) {
            const qx = x + dx, qy = y + dy;
            if (qx < 0 || qy < 0 || qx >= W || qy >= pa.height) continue;
            const i = (y * W + x) * 4, j = (qy * W + qx) * 4;
            let worst = 0;
            for (let c = 0; c < 3; ++c) worst = Math.max(worst, Math.abs(p.data[i + c] - q.data[j + c]));
            best = Math.min(best, worst);
          }
        }
        return best;
      };
      let differing = 0, sum = 0;
      for (let y = r.y; y < r.y + r.height; ++y) {
        for (let x = r.x; x < r.x + r.width; ++x) {
          const d = Math.max(distance(pa, pb, x, y), distance(pb, pa, x, y));
          sum += d;
          if (d > tol) ++differing;
        }
      }
      const pixels = r.width * r.height;
      return { differingShare: differing / pixels, meanDiff: sum / pixels };
    }, [`data:image/png;base64,${a.toString('base64')}`, `data:image/png;base64,${b.toString('base64')}`, region,
      slack, tolerance]);
  } finally {
    await page.close();
  }
}

// Puts files into the game's storage of `page`'s browser profile, for the next visit. The page
// must have run with a frame limit: its game has saved and stopped, so leaving writes nothing over
// them.
export async function seedData(page, files) {
  await page.evaluate((entries) => {
    for (const [name, text] of entries) FS.writeFile('/data/' + name, text);
    Module.engineSyncFiles();
  }, Object.entries(files));
  await waitForStorage(page);
}

// A tower of `floors` floors, made from a fresh save's two floors repeated, all open.
export function tallTowerSave(freshSave, floors) {
  const world = JSON.parse(freshSave);
  const patterns = world.shops;
  world.shops = Array.from({ length: floors }, (_, i) => ({
    ...structuredClone(patterns[i % patterns.length]),
    shopID: i, doorNumber: i, status: 1, residents: i === 0 ? patterns[0].residents : [],
  }));
  return JSON.stringify(world);
}

// The canvas once `region` has stopped changing (an opening dialog has come to rest), however
// slowly the machine draws.
export async function settledCanvas(browser, page, region, timeoutMs = 10000) {
  let last = await canvasPng(page);
  for (const end = Date.now() + timeoutMs; Date.now() < end;) {
    await page.waitForTimeout(250);
    const now = await canvasPng(page);
    if ((await comparePngs(browser, last, now, { region })).differingShare === 0) return now;
    last = now;
  }
  return last;
}

// A file as the browser storage of `page`'s origin holds it (what the next start reads), without
// going through a running game: { mtime, text } or null. The game's files live in IndexedDB under
// their path in /data; what a closing page could not store yet waits in localStorage.
export async function storedFile(page, name) {
  return page.evaluate((n) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    let none = false;  // no such database yet: opening would make one
    open.onupgradeneeded = () => {
      none = true;
      open.transaction.abort();
    };
    open.onerror = () => (none ? resolve(null) : reject(open.error));
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/' + n);
      get.onerror = () => reject(get.error);
      get.onsuccess = () => {
        db.close();
        const e = get.result;
        resolve(e ? { mtime: new Date(e.timestamp).getTime(), text: new TextDecoder().decode(e.contents) } : null);
      };
    };
  }), name);
}

export async function unsyncedCopy(page) {
  return page.evaluate(() => localStorage.getItem('tower-unsynced-files'));
}

// A Chromium of our own on the profile folder `profile`, driven over its debugging port, so that
// it can be killed as the system kills a browser (SIGKILL to all its processes: no unload handler
// runs, as when a phone discards a background tab). Resolves to { browser, page, kill }.
export async function startKillableBrowser(profile) {
  const proc = spawn(chromiumPath(), ['--headless=new', '--no-sandbox', `--user-data-dir=${profile}`,
    '--remote-debugging-port=0', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--no-default-browser-check',
    '--autoplay-policy=document-user-activation-required', 'about:blank'],
  { detached: true, stdio: 'ignore' });
  const portFile = path.join(profile, 'DevToolsActivePort');
  let port = null;
  for (const end = Date.now() + 20000; !port && Date.now() < end;) {
    await new Promise((r) => setTimeout(r, 100));
    try {
      port = readFileSync(portFile, 'utf8').split('\n')[0].trim() || null;
    } catch (e) {}
  }
  if (!port) {
    process.kill(-proc.pid, 'SIGKILL');
    throw new Error('the browser did not open its debugging port');
  }
  const browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
  const page = await browser.contexts()[0].newPage();
  await page.setViewportSize(viewport);
  const ended = new Promise((resolve) => proc.on('exit', resolve));
  return {
    browser, page,
    kill: async () => {
      process.kill(-proc.pid, 'SIGKILL');
      await ended;
      rmSync(portFile, { force: true });
    },
  };
}
