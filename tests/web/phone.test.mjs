// The game on a phone-shaped page (390 × 844 CSS pixels at 3 device pixels each, touch, a notch
// and a home bar given as the safe area): the whole height is drawn, the HUD keeps out of the safe
// area, and a centred dialog takes its taps.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import * as h from './harness.mjs';

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const insets = { top: 47, bottom: 34 };  // CSS pixels, as a phone with a notch reports them

// The screen is 320 points wide and 692 high; a point is 390 / 320 CSS pixels.
const k = 390 / 320;
const screenHeight = 692;
// A point of the screen (from its bottom left, y up) to CSS pixels from the page's top left.
const css = (x, y) => [x * k, (screenHeight - y) * k];
// A point of a centred 320 × 480 dialog, given as on the designed screen at two pixels per point
// (the coordinates the other browser tests use), to CSS pixels.
const dialogAt = (x2, y2) => [(x2 / 2) * k, (y2 / 2 + (screenHeight - 480) / 2) * k];

let server, browser;
h.serverAndBrowserPerFile((s, b) => ([server, browser] = [s, b]));

async function shot(page, name) {
  if (!process.env.TOWER_SHOTS) return;
  writeFileSync(path.join(process.env.TOWER_SHOTS, `phone-${name}.png`), await h.canvasPng(page));
}

// A press of the page at a CSS point (a mouse click: the layout is what is under test here).
async function touch(page, [x, y]) {
  await page.mouse.click(x, y);
  await page.waitForTimeout(700);
}

// The share of differing pixels in a region (device pixels) between two pictures.
async function changed(a, b, region) {
  return (await h.comparePngs(browser, a, b, { region })).differingShare;
}

test('a phone-shaped page shows the whole height and its taps land', async () => {
  const context = await browser.newContext({ ...phone, acceptDownloads: true });
  const page = await context.newPage();
  await h.openGame(page, server.url, `?insets=${insets.top},0,${insets.bottom},0`, 10);
  await shot(page, 'start');
  const png = await h.canvasPng(page);
  assert.equal(png.readUInt32BE(16), 1170, 'the canvas is as wide as the page');
  assert.equal(png.readUInt32BE(20), 2532, 'and as high');
  // No bars: the sky at the very top, the ground at the very bottom.
  const [top, bottom] = await h.pixels(page, [[585, 4], [585, 2528]]);
  assert.ok(top.some((v) => v > 40), `black at the top: ${top}`);
  assert.ok(bottom.some((v) => v > 40), `black at the bottom: ${bottom}`);
  // The daily gift greets a new tower: a dialog centred at its designed size, whose OK takes it.
  const [title] = await h.pixels(page, [dialogAt(40, 100).map((v) => v * 3)]);
  assert.ok(h.near(title, h.giftTitleColour), `the gift's title is not where a centred dialog has it: ${title}`);
  const coinsRegion = { x: 100, y: Math.round(css(0, 44 + insets.bottom / k)[1] * 3), width: 400, height: 140 };
  const greeted = await h.canvasPng(page);
  await touch(page, dialogAt(193, 810));
  await shot(page, 'after-gift');
  const [after] = await h.pixels(page, [dialogAt(40, 100).map((v) => v * 3)]);
  assert.ok(!h.near(after, h.giftTitleColour), 'the OK did not take the gift');
  assert.ok(await changed(greeted, await h.canvasPng(page), coinsRegion) > 0.01,
    'the coins counter over the home bar did not count the gift');
  await context.close();
});
