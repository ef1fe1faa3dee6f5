// Typing the owner's name on a phone: while the name field is edited, a text box of the page lies
// over it with the focus, so the on-screen keyboard and input methods type into the field.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

let server, browser;
h.serverAndBrowserPerFile((s, b) => ([server, browser] = [s, b]));

// A phone held upright in the design's 2:3 shape at two pixels per point, as the other tests'.
const phone = { viewport: h.viewport, hasTouch: true, isMobile: true };
const lobby = [400, 760];  // (200, 100) in points from the bottom left
const nameField = [80, 460];  // (40, 250)

// A new tower greets the player with dialogs, one a moment after the other: Escape closes the
// daily gift, the floor on sale (known by its red frame) is declined with its NO.
async function closeStartDialogs(page) {
  await page.locator('#canvas').focus();
  for (let i = 0; i < 4; ++i) {
    const [frame] = await h.pixels(page, [[30, 400]]);
    if (h.near(frame, [226, 69, 60])) await page.mouse.click(140, 715);
    else await page.keyboard.press('Escape');
    await page.waitForTimeout(1000);
  }
}

async function focusedBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('textbox');
    if (!box || box.style.display === 'none') return null;
    const r = box.getBoundingClientRect();
    return { focused: document.activeElement === box, value: box.value, rect: [r.left, r.top, r.right, r.bottom] };
  });
}

// The owner's name as the game keeps it: saved, as leaving the page does.
async function savedOwnerName(page) {
  await page.evaluate(() => Module._engine_page_hidden());
  await h.waitForStorage(page);
  return JSON.parse(await h.readDataFile(page, 'gameWorld.dat')).playerAvatar.name;
}

// Opens the owner's dialog and starts editing its name field; the box that takes the focus.
async function editName(page, what) {
  await page.touchscreen.tap(...lobby);
  await page.waitForTimeout(1000);
  await page.touchscreen.tap(...nameField);
  await page.waitForFunction(() => document.activeElement?.id === 'textbox', null, { timeout: 5000 })
    .catch(() => assert.fail(`${what}: no text box has the focus`));
  return focusedBox(page);
}

// Each way of typing: what the player does in the box once it has the focus, and the name kept.
const typings = [
  ['Latin letters, ended with Enter', async (page, cdp) => {
    await cdp.send('Input.insertText', { text: 'Ada Lovelace' });
    await page.keyboard.press('Enter');
  }, 'Ada Lovelace'],
  ['more than 20 characters, cut at 20 in the box too', async (page, cdp) => {
    await cdp.send('Input.insertText', { text: 'Abcdefghijklmnopqrstuvwxyz' });
    assert.equal((await focusedBox(page)).value, 'Abcdefghijklmnopqrst', 'the box shows what the field took');
    await page.keyboard.press('Enter');
  }, 'Abcdefghijklmnopqrst'],
  ['Chinese composed by an input method', async (page, cdp) => {
    await cdp.send('Input.imeSetComposition', { text: 'zhong', selectionStart: 5, selectionEnd: 5 });
    await cdp.send('Input.imeSetComposition', { text: 'zhongwen', selectionStart: 8, selectionEnd: 8 });
    assert.equal((await focusedBox(page)).value, 'zhongwen', 'the composition shows in the box');
    await cdp.send('Input.insertText', { text: '中文' });
    await page.keyboard.press('Enter');
  }, '中文'],
  ['a letter deleted, ended with Escape', async (page, cdp) => {
    await cdp.send('Input.insertText', { text: 'Bobby' });
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Escape');  // leaves the field; the next Escape closes the dialog
  }, 'Bobb'],
];

test('the name field is typed through a text box of the page, as on the desktop', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  try {
    await h.openGame(page, server.url, '', 10);
    await closeStartDialogs(page);
    assert.equal(await focusedBox(page), null, 'no text box before a field is edited');
    // Each name typed is the one the dialog shows the next time it opens (the dialog applies its
    // field when it closes); the last is the one saved.
    let name = JSON.parse(await h.readDataFile(page, 'gameWorld.dat')).playerAvatar.name;
    for (const [what, type, expected] of typings) {
      const box = await editName(page, what);
      assert.equal(box.value, name, `${what}: the box starts with the name`);
      const [left, top, right, bottom] = box.rect;
      assert.ok(left <= nameField[0] && right >= nameField[0] && top <= nameField[1] && bottom >= nameField[1],
        `${what}: the box lies over the field (${box.rect})`);
      await page.keyboard.press('Control+A');
      await page.keyboard.press('Delete');
      await type(page, cdp);
      await page.waitForTimeout(200);
      assert.equal(await focusedBox(page), null, `${what}: the box goes when the field is left`);
      assert.equal(await page.evaluate(() => document.activeElement === Module.canvas), true,
        `${what}: the game has the keys again`);
      await page.keyboard.press('Escape');  // closes the dialog, which applies the field
      await page.waitForTimeout(800);
      name = expected;
    }
    assert.equal((await editName(page, 'reopened')).value, name);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await page.waitForTimeout(800);
    assert.equal(await savedOwnerName(page), name);
  } finally {
    await context.close();
  }
});
