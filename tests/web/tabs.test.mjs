// Two tabs of the game in one browser profile: only one plays the tower; the other says so and
// can take it over, after which the first one writes nothing more.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

let server, browser;
h.serverAndBrowserPerFile((s, b) => ([server, browser] = [s, b]));

const notice = (page) => page.locator('#tab-notice');

async function noticeText(page) {
  await notice(page).waitFor({ state: 'visible', timeout: 30000 });
  return notice(page).locator('.message').textContent();
}

// A tab that has not started its game (or has stopped it) draws no more frames.
async function framesStandStill(page) {
  const a = await page.evaluate(() => (window.Module?._engine_frame_count ? Module._engine_frame_count() : 0));
  await page.waitForTimeout(600);
  const b = await page.evaluate(() => (window.Module?._engine_frame_count ? Module._engine_frame_count() : 0));
  return a === b;
}

async function mtimeOf(page, name) {
  return page.evaluate((n) => FS.stat('/data/' + n).mtime.getTime(), name);
}

// Opens a tab that finds the tower taken; resolves once it says so.
async function waitingTab(context) {
  const page = await context.newPage();
  await page.goto(`${server.url}/tower.html`);
  assert.equal(await noticeText(page), 'This tower is open in another tab.');
  return page;
}

async function playHere(page) {
  await notice(page).locator('button').click();
  await h.waitForFrames(page, 10);
  await notice(page).waitFor({ state: 'hidden' });
}

test('a second tab waits; Play here moves the tower over, and back, and a stopped tab never writes', async () => {
  const context = await browser.newContext({ viewport: h.viewport });
  const first = await context.newPage();
  await h.openGame(first, server.url, '', 10);
  const second = await waitingTab(context);
  assert.ok(await framesStandStill(second), 'the second tab runs no game');
  assert.ok(!(await framesStandStill(first)), 'the first tab plays on');
  assert.equal(await second.evaluate(() => Module.calledRun || false), false);

  // Play here: the first tab saves, stops and says so; the second starts from that save.
  await first.waitForTimeout(1100);  // so its last save is known by its time
  const asked = Date.now();
  await playHere(second);
  assert.match(await noticeText(first), /now open in another tab/);
  assert.ok(await framesStandStill(first), 'the first tab stopped its game');
  const handedOver = await mtimeOf(first, 'gameWorld.dat');
  assert.ok(handedOver >= asked, 'the first tab saved when asked');
  assert.equal(await second.evaluate(() => Module.startFiles['gameWorld.dat']), handedOver,
    'the second tab started from the first tab\'s last save');
  assert.equal(await h.readDataFile(second, 'gameWorld.dat'), await h.readDataFile(first, 'gameWorld.dat'));
  await h.waitForStorage(second);

  // The first tab's own Play here brings the tower back, with what the second tab saved.
  await second.waitForTimeout(1100);
  const back = Date.now();
  await Promise.all([first.waitForNavigation(), notice(first).locator('button').click()]);
  await h.waitForFrames(first, 10);
  assert.match(await noticeText(second), /now open in another tab/);
  const secondSave = await mtimeOf(second, 'gameWorld.dat');
  assert.ok(secondSave >= back, 'the second tab saved when asked');
  assert.equal(await first.evaluate(() => Module.startFiles['gameWorld.dat']), secondSave);

  // The tab playing now closes first, then the stopped one: leaving (hidden, then closed) saves
  // in the first and writes nothing from the second, so the next visit finds the first's save.
  await first.waitForTimeout(1100);
  await first.close({ runBeforeUnload: true });
  await second.waitForTimeout(1100);
  const firstGone = Date.now();
  await second.close({ runBeforeUnload: true });

  const next = await context.newPage();
  await h.openGame(next, server.url, '', 10);
  const found = await next.evaluate(() => Module.startFiles['gameWorld.dat']);
  assert.ok(found > secondSave && found < firstGone,
    `the next visit starts from the save the playing tab made on leaving (${found - secondSave} ms after the ` +
    `stopped tab's last, ${firstGone - found} ms before it closed)`);
  await context.close();
});

test('a waiting tab plays on by itself once the playing tab is closed', async () => {
  const context = await browser.newContext({ viewport: h.viewport });
  const first = await context.newPage();
  await h.openGame(first, server.url, '', 10);
  const second = await waitingTab(context);
  await first.waitForTimeout(1100);
  const closed = Date.now();
  await first.close({ runBeforeUnload: true });
  await h.waitForFrames(second, 10);
  assert.equal(await notice(second).isVisible(), false, 'the notice went');
  const found = await second.evaluate(() => Module.startFiles['gameWorld.dat']);
  assert.ok(found >= closed, 'it starts from the save the closed tab made on leaving');
  await context.close();
});

// A holder that cannot answer (its page busy, or frozen as browsers freeze background tabs) has
// the tower taken from it after a while; once it runs again it stops, and what it leaves behind on
// closing (a save, the copy of unsynced changes) never reaches the storage the playing tab uses.
test('a tab that does not answer has the tower taken, and writes nothing when it runs again', async () => {
  const context = await browser.newContext({ viewport: h.viewport });
  const first = await context.newPage();
  await h.openGame(first, server.url, '', 10);
  const second = await waitingTab(context);
  const busy = first.evaluate(() => {
    for (const end = Date.now() + 8000; Date.now() < end;);
  });
  await playHere(second);
  await busy;
  assert.match(await noticeText(first), /now open in another tab/);
  await h.waitForStorage(second);
  const own = await mtimeOf(second, 'gameWorld.dat');
  await first.waitForTimeout(1100);
  await first.close({ runBeforeUnload: true });
  await second.waitForTimeout(500);
  assert.equal(await h.unsyncedCopy(second), null, 'the stopped tab left no copy for the next start');
  assert.equal((await h.storedFile(second, 'gameWorld.dat')).mtime, own, 'the stored world is the playing tab\'s');
  await context.close();
});
