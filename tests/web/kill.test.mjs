// A player action is in the browser storage within about a second: a real Chromium killed two
// seconds after a collect, a build or the daily gift (or at once after a build and leaving the
// page) finds it on the next start in the same profile. TOWER_KILL_ROUNDS=N kills N times per
// case (the default is one).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import * as h from './harness.mjs';

const rounds = Number(process.env.TOWER_KILL_ROUNDS || 1);
let server;
before(async () => {
  server = await h.startServer();
});
after(() => server?.stop());

const storedWorld = async (page) => JSON.parse((await h.storedFile(page, 'gameWorld.dat')).text);

// A tower whose start dialogs are answered and whose files have come to rest.
async function settledTower(page, query = '') {
  await h.openGame(page, server.url, query, 10);
  await h.clearStartDialogs(page);
  await page.waitForTimeout(1500);
  await h.waitForStorage(page);
  return storedWorld(page);
}

async function waitUntil(page, check, what) {
  for (const end = Date.now() + 15000; Date.now() < end; await page.waitForTimeout(200))
    if (await check()) return;
  throw new Error(`${what} does not come`);
}

async function build(page) {
  await page.mouse.click(254, 406);  // the sign above the roof
  await page.waitForTimeout(800);
  await page.mouse.click(490, 720);  // the new floor dialog's Retail
}
function built(before, found) {
  assert.equal(found.shops.length, before.shops.length + 1, 'a new floor');
  assert.equal(found.shops.at(-1).shopGenre, 6, 'the retail floor chosen');
  assert.ok(found.totalCoins < before.totalCoins, 'paid for');
}

// Each case: the tower before, the player's action, and how long the browser lives after it.
const cases = [
  {
    name: 'the daily gift',
    // An existing tower on a day whose gift is not taken yet.
    async prepare(page) {
      await h.openGame(page, server.url, '?frames=1');
      await h.waitForStorage(page);
      await page.evaluate(() => {
        FS.unlink('/data/settings.json');
        Module.engineSyncFiles();
      });
      await h.waitForStorage(page);
      const world = await storedWorld(page);
      await h.openGame(page, server.url, '', 10);
      await waitUntil(page, () => h.giftShown(page), 'the daily gift');
      return world;
    },
    act: (page) => page.mouse.click(193, 810),  // its OK takes the first day's 400 coins
    check(before, found, settings) {
      assert.equal(found.totalCoins, before.totalCoins + 400, 'the coins of the gift');
      assert.equal(settings.dailyGiftCounter?.i, 1, 'the gift counted');
      assert.equal(found.dailyGiftPaidDay, settings.lastLaunchDate?.l, 'the world paid for the day counted');
    },
  },
  { name: 'a build', prepare: (page) => settledTower(page, '?scroll=1'), act: build, check: built },
  {
    // The player leaves at once (another app, the home screen) and the browser is killed well
    // within the second a save may wait: the hidden page has saved.
    name: 'a build, the page hidden at once,',
    prepare: (page) => settledTower(page, '?scroll=1'),
    async act(page) {
      await build(page);
      await page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        Object.defineProperty(document, 'hidden', { value: true, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      });
    },
    liveMs: 300,
    check: built,
  },
  {
    name: 'a collect',
    prepare: (page) => settledTower(page),
    act: (page) => page.mouse.click(400, 560),  // the apartment's rent, due on a new day
    check(before, found) {
      assert.ok(found.totalCoins > before.totalCoins, `the rent collected (${before.totalCoins} → ${found.totalCoins})`);
    },
  },
];

for (const c of cases) {
  const liveMs = c.liveMs ?? 2000;
  test(`${c.name} survives a browser killed ${liveMs} ms later (${rounds}×)`, async (t) => {
    for (let round = 1; round <= rounds; ++round) {
      const profile = mkdtempSync(path.join(tmpdir(), 'tower-kill-'));
      try {
        const first = await h.startKillableBrowser(profile);
        let before;
        try {
          before = await c.prepare(first.page);
          await c.act(first.page);
          await first.page.waitForTimeout(liveMs);
        } finally {
          await first.kill();
        }
        // The next start reads IndexedDB (and a copy left by a closing page, which a killed one
        // never leaves): looked at from a page of the same origin that starts no game.
        const next = await h.startKillableBrowser(profile);
        try {
          await next.page.goto(`${server.url}/no-game-here`);
          assert.equal(await h.unsyncedCopy(next.page), null);
          const found = await storedWorld(next.page);
          const settings = JSON.parse((await h.storedFile(next.page, 'settings.json'))?.text ?? '{}');
          t.diagnostic(`kill ${round}: coins ${before.totalCoins} → ${found.totalCoins}, floors ` +
            `${before.shops.length} → ${found.shops.length}, gifts counted ${settings.dailyGiftCounter?.i ?? 0}`);
          c.check(before, found, settings);
        } finally {
          await next.kill();
        }
      } finally {
        rmSync(profile, { recursive: true, force: true });
      }
    }
  });
}
