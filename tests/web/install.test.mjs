// The published site: an installable page whose service worker starts the game without a network
// and only ever with the files of one version, and files that arrive compressed and are kept.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, appendFileSync, copyFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import http from 'node:http';
import * as h from './harness.mjs';

// A phone held upright, of the design's own 2:3 shape, so design points map the same on any layout.
const phone = { viewport: { width: 360, height: 540 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const scale = 360 / 320;

let browser;
before(async () => {
  browser = await h.launchBrowser();
});
after(async () => {
  await browser?.close();
});

// The game plays: a tap answers over much of the picture. The daily gift may greet the start
// (its OK takes it away), else a tap on the lobby opens the owner's dialog. Points are from the
// bottom left.
async function assertPlays(page) {
  await h.waitForFrames(page, 30);
  await page.waitForTimeout(1000);
  let diff;
  for (const [x, y] of [[96.5, 75], [200, 100]]) {
    const before = await h.canvasPng(page);
    await page.touchscreen.tap(x * scale, 540 - y * scale);
    await page.waitForTimeout(1500);
    diff = await h.comparePngs(browser, before, await h.canvasPng(page));
    if (diff.differingShare > 0.2) return;
  }
  assert.fail(`the game did not answer a tap: ${JSON.stringify(diff)}`);
}

async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
}

// What a page loaded: its version and the large files it asked for, against the files its
// version names.
function watchLoads(page) {
  const asked = [];
  page.on('request', (r) => {
    const m = /\/(tower\.[0-9a-f]{12}\.(?:js|wasm|data))$/.exec(new URL(r.url()).pathname);
    if (m) asked.push(m[1]);
  });
  return {
    async sinceLast() {
      const version = await page.evaluate(() => document.querySelector('meta[name=tower-version]').content);
      const named = await page.evaluate(() => Object.values(towerFiles));
      const files = asked.splice(0);
      return { version, named: named.sort(), files: [...new Set(files)].sort() };
    },
  };
}

test('the manifest parses with its icons, and the page is installable', async () => {
  const server = await h.startServer();
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  try {
    await h.openGame(page, server.url);
    await controlled(page);
    const cdp = await context.newCDPSession(page);
    const { errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, [], 'the manifest parses without errors');
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Tower');
    assert.equal(manifest.short_name, 'Tower');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'portrait');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    // A test profile is a private one, where Chromium never installs; nothing else may stop it.
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), [],
      'Chromium would offer to install it');

    // Each icon is a picture of the size it claims; one is for launchers that cut their own shape.
    const icons = manifest.icons.map((i) => ({ ...i, size: Number(i.sizes.split('x')[0]) }));
    assert.deepEqual(icons.map((i) => `${i.size} ${i.purpose}`).sort(), ['192 any', '512 any', '512 maskable']);
    for (const icon of icons) {
      const [w, hgt] = await page.evaluate(async (src) => {
        const img = new Image();
        img.src = src;
        await img.decode();
        return [img.naturalWidth, img.naturalHeight];
      }, icon.src);
      assert.deepEqual([w, hgt], [icon.size, icon.size], `${icon.src} is ${icon.sizes}`);
    }
    const favicon = await (await fetch(`${server.url}/favicon.ico`)).arrayBuffer();
    assert.deepEqual([...new Uint8Array(favicon.slice(0, 4))], [0, 0, 1, 0], 'the favicon is an icon file');
  } finally {
    await context.close();
    await server.stop();
  }
});

test('with its worker in control, the game starts and plays with the server stopped', async () => {
  const server = await h.startServer();
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const failed = [];
  page.on('requestfailed', (r) => failed.push(r.url()));
  try {
    await h.openGame(page, server.url, '', 10);
    await controlled(page);
    // A repeat visit takes every large file from the worker's cache.
    const before = server.answers.length;
    await page.reload();
    await h.waitForFrames(page, 10);
    const large = server.answers.slice(before).filter((a) => /\.[0-9a-f]{12}\./.test(a.path) && a.bytes > 0);
    assert.deepEqual(large, [], 'nothing large is downloaded again');

    await server.stop();
    await page.reload();
    await assertPlays(page);
    assert.deepEqual(failed.filter((u) => !u.endsWith('/sw.js')), [], 'every file came from the cache');
  } finally {
    await context.close();
    await server.stop();
  }
});

test('a new version starts at the next start, never mixed with the one before', { timeout: 240000 }, async () => {
  // Version B: the same build with one changed file, published as a build would be.
  const work = mkdtempSync(path.join(tmpdir(), 'tower-version-'));
  const raw = path.join(work, 'build');
  execFileSync('mkdir', ['-p', raw]);
  for (const name of ['tower.html', 'tower.js', 'tower.wasm', 'tower.data']) copyFileSync(path.join(h.webBuildDir, name), path.join(raw, name));
  appendFileSync(path.join(raw, 'tower.js'), '\n// the next build\n');
  execFileSync('/usr/bin/python3', [path.join(h.root, 'web/publish.py'), '--build', raw,
    '--icons', path.join(h.assetsDir, 'web-icons'), '--out', path.join(work, 'site')], { stdio: 'ignore' });

  let server = await h.startServer();
  const port = server.port;
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const loads = watchLoads(page);
  try {
    await h.openGame(page, server.url, '', 5);
    await controlled(page);
    const a = await loads.sinceLast();
    assert.deepEqual(a.files, a.named, 'the first visit loads its own version\'s files');

    await server.stop();
    server = await h.startServer({ dir: path.join(work, 'site'), port });
    // The start that finds the new version still plays the one it has, whole.
    await page.reload();
    await h.waitForFrames(page, 5);
    const stillA = await loads.sinceLast();
    assert.equal(stillA.version, a.version);
    assert.deepEqual(stillA.files, a.named);
    const b = readFileSync(path.join(work, 'site/index.html'), 'utf8').match(/name="tower-version" content="(\w+)"/)[1];
    assert.notEqual(b, a.version);
    // The browser looks for the new version while the game runs; headless Chromium, drawing in
    // software, gets to it only about a minute later.
    for (const end = Date.now() + 150000; ; await page.waitForTimeout(500)) {
      const arrived = await page.evaluate(async (v) => {
        const reg = await navigator.serviceWorker.getRegistration();
        return (await caches.keys()).includes('tower-' + v) && reg.active && !reg.installing && !reg.waiting &&
          reg.active.state === 'activated';
      }, b);
      if (arrived) break;
      assert.ok(Date.now() < end, 'the new version is installed');
    }

    // The next start is the new version, whole, and so is one without a network.
    await page.reload();
    await h.waitForFrames(page, 5);
    const nowB = await loads.sinceLast();
    assert.equal(nowB.version, b);
    assert.deepEqual(nowB.files, nowB.named);
    assert.notDeepEqual(nowB.named, a.named);
    await server.stop();
    await page.reload();
    await assertPlays(page);
    const offline = await loads.sinceLast();
    assert.equal(offline.version, b);
    assert.deepEqual(offline.files, offline.named);
  } finally {
    await context.close();
    await server.stop();
    rmSync(work, { recursive: true, force: true });
  }
});

test('files arrive compressed as the browser asks, hashed ones kept for a year, the page small and asked for each time', async () => {
  const server = await h.startServer();
  try {
    // The bytes as sent (fetch would undo the compression).
    const get = (p, enc, headers = {}) => new Promise((resolve, reject) => {
      http.get(`${server.url}${p}`, { headers: { 'Accept-Encoding': enc, ...headers } }, (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      }).on('error', reject);
    });
    const page = await get('/', 'br');
    assert.equal(page.headers['cache-control'], 'no-cache');
    const html = brotliDecompressSync(page.body).toString();
    assert.ok(html.length < 8192, `the page is small (${html.length} bytes)`);
    assert.match(html, /tower\.[0-9a-f]{12}\.js/);

    const names = readdirSync(h.webDir).filter((n) => /^tower\.[0-9a-f]{12}\.(js|wasm|data)$/.test(n));
    assert.equal(names.length, 3);
    const cases = [
      ['br, gzip', 'br', brotliDecompressSync],
      ['gzip;q=1, br;q=0', 'gzip', gunzipSync],
      ['identity', null, (b) => b],
      ['', null, (b) => b],
    ];
    for (const name of names) {
      const original = readFileSync(path.join(h.webDir, name));
      for (const [accept, coding, unpack] of cases) {
        const r = await get(`/${name}`, accept);
        assert.equal(r.status, 200);
        assert.equal(r.headers['content-encoding'], coding ?? undefined, `${name} for "${accept}"`);
        assert.equal(r.headers['cache-control'], 'public, max-age=31536000, immutable');
        assert.match(r.headers.vary, /Accept-Encoding/);
        const body = r.body;
        if (coding) assert.ok(body.length < original.length, `${name} is smaller in ${coding}`);
        assert.ok(unpack(body).equals(original), `${name} in ${coding || 'identity'} is the file`);
      }
    }
    // A repeat visit's page is "not modified"; nothing else of the build folder is served.
    const again = await get('/', 'br', { 'If-None-Match': page.headers.etag });
    assert.equal(again.status, 304);
    for (const p of ['/CMakeFiles', '/Makefile', '/tower.js', '/../web/serve.py', '/index.html.br'])
      assert.equal((await get(p, '')).status, 404, p);
    const moved = await get('/tower.html?frames=5', '');
    assert.equal(moved.status, 301);
    assert.equal(moved.headers.location, '/?frames=5');
  } finally {
    await server.stop();
  }
});
