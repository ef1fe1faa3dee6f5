// The browser build in headless Chromium, served from 127.0.0.1 as `./tower.sh web` serves it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as h from './harness.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

let server, browser;
h.serverAndBrowserPerFile((s, b) => ([server, browser] = [s, b]));

// A fresh browser profile (empty IndexedDB) per test.
async function freshPage(options = {}) {
  const context = await browser.newContext({ viewport: h.viewport, ...options });
  return { context, page: await context.newPage() };
}

const { pixels, near, clearStartDialogs } = h;

// With TOWER_SHOTS=DIR, canvas pictures of the steps go there for a person to look at.
async function shot(page, name) {
  if (!process.env.TOWER_SHOTS) return;
  writeFileSync(path.join(process.env.TOWER_SHOTS, `${name}.png`), await h.canvasPng(page));
}

async function dataFiles(page) {
  const files = {};
  for (const name of ['gameWorld.dat', 'wallet.json', 'settings.json']) {
    const text = await h.readDataFile(page, name);
    if (text !== null) files[name] = text;
  }
  return files;
}

// Who lives in a world: the owner and the residents, which a newly made world draws anew.
function people(saveText) {
  const world = JSON.parse(saveText);
  return { owner: world.playerAvatar.name, residents: world.residents.map((r) => r.name) };
}

// A fresh world made and saved by a one-frame run (which saves as it ends, like the desktop's).
async function freshSave(page) {
  await h.openGame(page, server.url, '?frames=1');
  await h.waitForStorage(page);
  const files = await dataFiles(page);
  assert.ok(files['gameWorld.dat'], 'a fresh run saves its world');
  return files;
}

// Text edges and scaled figures come out a little differently from WebGL and the desktop's
// software renderer; anything more (a missing sheet or font, a shifted layout) is far above this.
function assertLooksAlike(diff, share, mean) {
  assert.ok(diff.differingShare < share && diff.meanDiff < mean, `pictures differ: ${JSON.stringify(diff)}`);
}

// The page's mixer reads what the generator made: the Ogg tune, the WAV effects, every picture. A
// missing decoder would only show as a warning on the console, and a silent game.
test('the tune, the effects and the pictures all load in the browser', async () => {
  const { context, page } = await freshPage();
  const warnings = [];
  page.on('console', (m) => { if (/^tower: /.test(m.text())) warnings.push(m.text()); });
  await h.openGame(page, server.url, '', 30);
  await page.mouse.click(h.viewport.width / 2, h.viewport.height / 2);  // the gesture sound waits for
  await h.waitForFrames(page, 90);
  assert.deepEqual(warnings, [], 'assets the page could not load');
  await context.close();
});

test('the first frame matches the desktop frame of the same fresh save', async () => {
  const { context, page } = await freshPage();
  const files = await freshSave(page);
  await page.reload();
  await h.waitForFrames(page, 1);
  assert.equal(await page.locator('#loading').isVisible(), false, 'the loading bar is gone');
  const box = await page.locator('#canvas').boundingBox();
  assert.deepEqual([box.width, box.height], [h.viewport.width, h.viewport.height], 'the page shows only the game');
  assertLooksAlike(await h.comparePngs(browser, await h.canvasPng(page), h.desktopFrame(files)), 0.02, 2);
  await context.close();
});

// The owner's name is drawn in the player's script: Chinese names need the CJK font the page
// carries (a cut-down copy), without which the field shows empty boxes.
for (const [locale, lang] of [['en-US', 'en_US.UTF-8'], ['zh-CN', 'zh_CN.UTF-8']]) {
  test(`a tap on the lobby opens the owner's dialog as on the desktop (${locale})`, async () => {
    const { context, page } = await freshPage({ locale });
    await h.openGame(page, server.url, '', 5);
    await clearStartDialogs(page);
    await page.evaluate(() => Module._engine_page_hidden());  // saves, as leaving would
    await h.waitForStorage(page);
    const files = await dataFiles(page);
    await page.reload();  // the same tower, its greetings done for today
    await h.waitForFrames(page, 5);
    await page.mouse.click(400, 760);  // (200, 100) in points from the bottom left
    await page.waitForTimeout(1000);
    const nameField = { x: 45, y: 430, width: 320, height: 50 };
    const web = await h.settledCanvas(browser, page, nameField);
    const desktop = h.desktopFrame(files, ['--frames', '90', '--tap', '2:200,100'], { LANG: lang, LC_ALL: lang });
    assertLooksAlike(await h.comparePngs(browser, web, desktop), 0.05, 3);
    // The name field alone, letting text be placed two pixels apart and smoothed differently
    // (empty boxes for the glyphs differ in about 5% of it, the same name in well under 0.1%).
    const field = await h.comparePngs(browser, web, desktop, { region: nameField, slack: 2, tolerance: 64 });
    assert.ok(field.differingShare < 0.01, `the owner's name is not drawn as on the desktop: ${JSON.stringify(field)}`);
    await context.close();
  });
}

// A page wider than 2:3: the game is scaled to fit, centred, with black bars beside it, and taps
// reach it through the same fit. (A portrait page takes the page's shape: phone.test.mjs.)
const shapes = [
  ['a wide window', { viewport: { width: 900, height: 600 } }, [[20, 300], [880, 300]]],
];
for (const [name, options, barPoints] of shapes) {
  test(`the page letterboxes the game in ${name}`, async () => {
    const { context, page } = await freshPage(options);
    await h.openGame(page, server.url, '', 10);
    const { width, height } = options.viewport;
    const scale = Math.min(width / 320, height / 480);
    const css = (x, y) => [(width - 320 * scale) / 2 + x * scale, (height - 480 * scale) / 2 + (480 - y) * scale];
    const dpr = options.deviceScaleFactor || 1;
    const inPixels = (points) => points.map(([x, y]) => [Math.round(x * dpr), Math.round(y * dpr)]);
    const [barA, barB, middle] = await pixels(page, inPixels([...barPoints, css(160, 240)]));
    assert.deepEqual([barA, barB], [[0, 0, 0], [0, 0, 0]], 'black bars');
    assert.notDeepEqual(middle, [0, 0, 0], 'the game between them');

    // The daily gift greets a new tower; its OK, found through the fit, takes it away.
    const [giftTitle] = await pixels(page, inPixels([css(20, 430)]));
    assert.ok(near(giftTitle, [172, 116, 209]), `the daily gift is shown (${giftTitle})`);
    const ok = css(96.5, 75);
    if (options.hasTouch) await page.touchscreen.tap(...ok);
    else await page.mouse.click(...ok);
    await page.waitForTimeout(1200);
    const [after] = await pixels(page, inPixels([css(20, 430)]));
    assert.ok(!near(after, [172, 116, 209]), 'the tap reached the daily gift\'s OK');
    await context.close();
  });
}

// Each gesture scrolls the tower or opens the owner's dialog over it (a tap on the lobby), so
// the picture changes nearly everywhere.
const gestures = [
  ['a mouse click on the lobby', (page) => page.mouse.click(400, 760)],
  ['a finger tap on the lobby', (page) => page.touchscreen.tap(400, 760)],
  ['the mouse wheel', async (page) => {
    await page.mouse.move(320, 500);
    await page.mouse.wheel(0, -300);
  }],
  ['a mouse drag', async (page) => {
    await page.mouse.move(320, 300);
    await page.mouse.down();
    for (let y = 300; y <= 700; y += 40) await page.mouse.move(320, y);
    await page.mouse.up();
  }],
  ['a finger drag', async (page) => {
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, y) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x: 320, y }] });
    await touch('touchStart', 300);
    for (let y = 340; y <= 700; y += 40) await touch('touchMove', y);
    await touch('touchEnd');
  }],
];
for (const [name, gesture] of gestures) {
  test(`${name} reaches the game through real input events`, async () => {
    const { context, page } = await freshPage({ hasTouch: true });
    await h.openGame(page, server.url, '', 10);
    await clearStartDialogs(page);
    const before = await h.canvasPng(page);
    await gesture(page);
    await page.waitForTimeout(700);
    const after = await h.canvasPng(page);
    const diff = await h.comparePngs(browser, before, after);
    assert.ok(diff.differingShare > 0.3, `the game did not answer: ${JSON.stringify(diff)}`);
    await context.close();
  });
}

// Leaving saves the world; the next visit plays on with it rather than with a new one.
const leavings = [
  ['a reload', async (page) => {
    await page.reload();
    return page;
  }],
  ['a closed tab', async (page) => {
    const context = page.context();
    await page.close({ runBeforeUnload: true });
    return context.newPage();
  }],
];
for (const [name, leave] of leavings) {
  test(`the world saved on leaving is there after ${name}`, async () => {
    const { context, page } = await freshPage();
    await h.openGame(page, server.url, '', 10);
    await h.waitForStorage(page);
    const early = await page.evaluate(() => FS.stat('/data/gameWorld.dat').mtime.getTime());
    const world = await h.readDataFile(page, 'gameWorld.dat');
    await page.waitForTimeout(1100);  // so the save made on leaving is known by its time

    const next = await leave(page);
    await h.openGame(next, server.url, '', 10);
    const found = await next.evaluate(() => Module.startFiles['gameWorld.dat']);
    assert.ok(found >= early + 1000, `the next visit started from the save made on leaving (${found - early} ms later)`);
    assert.deepEqual(people(await h.readDataFile(next, 'gameWorld.dat')), people(world), 'it plays on with the same world');
    await h.waitForStorage(next);
    assert.equal(await next.evaluate(() => localStorage.getItem('tower-unsynced-files')), null,
      'the last changes have reached IndexedDB');
    await context.close();
  });
}

test('a damaged save in the browser is kept aside and the player told, as on the desktop', async () => {
  const { context, page } = await freshPage();
  await h.openGame(page, server.url, '?frames=1');
  await h.waitForStorage(page);
  const damaged = '{"worldDataVersion": 1, "totalCoins": ';
  await h.seedData(page, { 'gameWorld.dat': damaged });
  const files = await dataFiles(page);
  files['gameWorld.dat.bak'] = await h.readDataFile(page, 'gameWorld.dat.bak');

  await page.reload();
  await h.waitForFrames(page, 1);
  await h.waitForStorage(page);
  assert.equal(await h.readDataFile(page, 'gameWorld.dat.damaged-1'), damaged);
  const diff = await h.comparePngs(browser, await h.canvasPng(page), h.desktopFrame(files));
  assert.ok(diff.differingShare < 0.02 && diff.meanDiff < 2, `not the desktop's notice: ${JSON.stringify(diff)}`);

  await page.goto(`${server.url}/?frames=1`);
  await h.waitForFrames(page, 1);
  const kept = await page.evaluate(() => Object.keys(Module.startFiles));
  assert.ok(kept.includes('gameWorld.dat.damaged-1'), 'the damaged file stays kept in the browser storage');
  await context.close();
});

// ---- the save file in the settings dialog ----------------------------------------------------

// Opens the store and settings dialog at its settings page, where the save file is in the first
// view (no scrolling).
async function openSaveSection(page) {
  await page.mouse.click(600, 925);  // the settings button of the HUD
  await page.waitForTimeout(700);
  await page.mouse.click(385, 285);  // the settings tab
  await page.waitForTimeout(700);
}
const exportButton = [196, 654];
const importButton = [444, 654];
const questionYes = [420, 635];  // the action button of a question (or a message's OK)

// File pickers are caught from the start: the game opens one within a frame of the tap.
function catchFileChoosers(page) {
  const waiting = [];
  page.on('filechooser', (chooser) => waiting.shift()?.(chooser));
  return () => new Promise((resolve) => waiting.push(resolve));
}

async function storedFiles(page) {
  return page.evaluate(() => Object.fromEntries(FS.readdir('/data').filter((n) => !n.startsWith('.'))
    .map((n) => [n, new TextDecoder().decode(FS.readFile('/data/' + n))])));
}

test('"Export save" downloads gameWorld.dat holding the tower as it is', async () => {
  const { context, page } = await freshPage({ acceptDownloads: true });
  await h.openGame(page, server.url, '', 10);
  await clearStartDialogs(page);
  await openSaveSection(page);
  const [download] = await Promise.all([page.waitForEvent('download'), page.mouse.click(...exportButton)]);
  assert.equal(download.suggestedFilename(), 'gameWorld.dat');
  const saved = readFileSync(await download.path(), 'utf8');
  assert.equal(saved, await h.readDataFile(page, 'gameWorld.dat'));
  assert.ok(people(saved).owner, 'a whole save');
  await context.close();
});

// Counts the bytes the page reads from files the player picks, however it reads them.
function countFileReads() {
  window.towerFileBytesRead = 0;
  const count = (proto, names) => names.forEach((name) => {
    const read = proto[name];
    proto[name] = function (blob) {
      window.towerFileBytesRead += (this instanceof Blob ? this : blob).size;
      return read.apply(this, arguments);
    };
  });
  count(Blob.prototype, ['arrayBuffer', 'text', 'stream']);
  count(FileReader.prototype, ['readAsArrayBuffer', 'readAsText', 'readAsBinaryString', 'readAsDataURL']);
}

test('an imported file that is not a tower save changes nothing and says why', async () => {
  const { context, page } = await freshPage();
  await page.addInitScript(countFileReads);
  const nextChooser = catchFileChoosers(page);
  await h.openGame(page, server.url, '', 10);
  await clearStartDialogs(page);
  await h.waitForStorage(page);
  const save = await h.readDataFile(page, 'gameWorld.dat');
  const damaged = [
    ['a save cut short', save.slice(0, save.length / 2)],
    ['another of the game\'s files', await h.readDataFile(page, 'wallet.json')],
    ['an empty file', ''],
    ['a whole save padded with spaces to 50 MB', null],
  ];
  // Past the size the save reader accepts, refused by its size before the page reads it.
  const padded = path.join(mkdtempSync(path.join(tmpdir(), 'tower-import-')), 'gameWorld.dat');
  writeFileSync(padded, save + ' '.repeat((50 << 20) - save.length));
  for (const [what, contents] of damaged) {
    await openSaveSection(page);
    await h.waitForStorage(page);
    const before = await storedFiles(page);
    const started = await page.evaluate(() => Module.startFiles);
    const shown = await h.canvasPng(page);
    const readBefore = await page.evaluate(() => window.towerFileBytesRead);
    const chooser = nextChooser();
    await page.mouse.click(...importButton);
    await (await chooser).setFiles(contents === null ? padded
      : { name: 'gameWorld.dat', mimeType: 'application/octet-stream', buffer: Buffer.from(contents) });
    await page.waitForTimeout(800);
    if (contents === null)
      assert.equal(await page.evaluate(() => window.towerFileBytesRead), readBefore, `${what}: the page read it`);
    const told = await h.comparePngs(browser, shown, await h.canvasPng(page),
      { region: { x: 20, y: 340, width: 600, height: 260 } });
    // A message box came up: its green OK under the text (a short message changes less of the
    // cream page than a long one, so the share of changed pixels alone is not enough).
    const [okColour] = await pixels(page, [[200, 650]]);
    assert.ok(told.differingShare > 0.1 && near(okColour, [93, 187, 76]), `${what}: no message for the player`);
    assert.deepEqual(await storedFiles(page), before, `${what}: the files changed`);
    assert.deepEqual(await page.evaluate(() => Module.startFiles), started, `${what}: the game restarted`);
    const message = await h.canvasPng(page);
    await page.mouse.click(320, 635);  // the message's OK, centred
    await page.waitForTimeout(500);
    const gone = await h.comparePngs(browser, message, await h.canvasPng(page),
      { region: { x: 20, y: 340, width: 600, height: 260 } });
    assert.ok(gone.differingShare > 0.3, `${what}: the message does not go`);
  }
  rmSync(path.dirname(padded), { recursive: true, force: true });
  await context.close();
});

test('an imported tower save replaces the tower once asked, and the next import brings the old one back', async () => {
  const { context, page } = await freshPage();
  const nextChooser = catchFileChoosers(page);
  await h.openGame(page, server.url, '', 10);
  await clearStartDialogs(page);
  await openSaveSection(page);
  const previous = await h.readDataFile(page, 'gameWorld.dat');
  const imported = readFileSync(path.join(root, 'tests/model/data/grown_world.dat'), 'utf8');
  let chooser = nextChooser();
  await page.mouse.click(...importButton);
  await (await chooser).setFiles({ name: 'grown.dat', mimeType: 'application/octet-stream', buffer: Buffer.from(imported) });
  await page.waitForTimeout(800);
  await shot(page, 'import-question');
  let restarted = page.waitForNavigation();
  await page.mouse.click(...questionYes);
  await restarted;
  await h.waitForFrames(page, 10);
  await h.waitForStorage(page);
  assert.notDeepEqual(people(previous), people(imported));
  assert.deepEqual(people(await h.readDataFile(page, 'gameWorld.dat')), people(imported), 'the game plays the imported tower');
  assert.deepEqual(people(await h.readDataFile(page, 'gameWorld.dat.replaced')), people(previous), 'the replaced tower is kept');

  await clearStartDialogs(page);
  await openSaveSection(page);
  await page.mouse.click(...importButton);
  await page.waitForTimeout(800);
  restarted = page.waitForNavigation();
  await page.mouse.click(...questionYes);  // bring back
  await restarted;
  await h.waitForFrames(page, 10);
  await h.waitForStorage(page);
  assert.deepEqual(people(await h.readDataFile(page, 'gameWorld.dat')), people(previous), 'the old tower is back');
  await context.close();
});
