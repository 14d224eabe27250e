// The web book in headless Chromium (browser.cjs): it starts, touches
// reach it, each language shows its text, Escape asks whether to leave, and
// a snapshot downloads.
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { out, screens, browserFor, openBook: open, patchColour, waitForScreen, banner } = require("./browser.cjs");

const session = browserFor(test);

const openBook = (locale, prepare) => open(session.browser, session.url, locale, prepare);

// Whether a notice of the page (#touch, #left) shows.
function showing(page, id) {
  return page.evaluate((which) => getComputedStyle(document.getElementById(which)).display != "none", id);
}

async function waitForNotice(page, id, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await showing(page, id)) return;
    await page.waitForTimeout(100);
  }
  assert.fail(`the notice #${id} did not show`);
}

// The first story's first page, reached by a touch on its card in the menu.
async function firstPage(locale) {
  const book = await openBook(locale);
  await waitForScreen(book.page, "menu");
  await book.page.touchscreen.tap(140, 640);
  await waitForScreen(book.page, "story1page1");
  return book;
}

test("the book starts on its menu, and a touch opens a story", async () => {
  const book = await firstPage("fr-FR");
  assert.deepStrictEqual(book.errors, []);
  await book.close();
});

test("each language shows its own text", async () => {
  const banners = {};
  for (const locale of ["fr-FR", "ja-JP"]) {
    const book = await firstPage(locale);
    await book.page.screenshot({ path: path.join(out, `story1-page1-${locale}.png`) });
    banners[locale] = await banner(book.page);
    // Letters are drawn: dark ink on the light banner.
    let ink = 0;
    for (let i = 0; i < banners[locale].length; i += 4) if (banners[locale][i] < 120) ++ink;
    assert.ok(ink > 1000, `${locale}: only ${ink} pixels of ink in the banner`);
    await book.close();
  }
  let differ = 0;
  for (let i = 0; i < banners["fr-FR"].length; i += 4) if (banners["fr-FR"][i] !== banners["ja-JP"][i]) ++differ;
  assert.ok(differ > 1000, "the French and Japanese texts look alike");
});

test("Escape asks whether to leave: no goes back to the page, yes leaves the book", async () => {
  const book = await firstPage("en-US");
  await book.page.keyboard.press("Escape");
  await waitForScreen(book.page, "quitQuestion");
  await book.page.touchscreen.tap(960, 560);
  await waitForScreen(book.page, "story1page1");
  assert.strictEqual(await showing(book.page, "left"), false);
  await book.page.keyboard.press("Escape");
  await waitForScreen(book.page, "quitQuestion");
  await book.page.touchscreen.tap(760, 560);
  await waitForNotice(book.page, "left");
  assert.deepStrictEqual(book.errors, []);
  await book.close();
});

test("where sound waits for a touch, the book waits on its logo until one comes", async () => {
  // Sound held back as a browser holds it before the reader's first touch.
  const book = await openBook("en-US", (context) => context.addInitScript(() => {
    const Context = window.AudioContext;
    window.AudioContext = class extends Context {
      constructor(...options) {
        super(...options);
        this.suspend();
      }
    };
  }));
  await waitForNotice(book.page, "touch");
  await book.page.waitForTimeout(3000);  // longer than the logo plays
  assert.strictEqual(await showing(book.page, "touch"), true);
  const still = await patchColour(book.page, screens.menu.at);
  assert.ok(still.some((v, c) => Math.abs(v - screens.menu.colour[c]) >= 20), "the menu showed before any touch");
  await book.page.touchscreen.tap(640, 400);
  await waitForScreen(book.page, "menu");
  assert.strictEqual(await showing(book.page, "touch"), false);
  assert.deepStrictEqual(book.errors, []);
  await book.close();
});

test("a colouring snapshot comes as a PNG download of the screen", async () => {
  const book = await openBook("en-US");
  await waitForScreen(book.page, "menu");
  await book.page.touchscreen.tap(1140, 640);
  await waitForScreen(book.page, "bonus");
  // A red line with the mouse, the first crayon's colour.
  await book.page.mouse.move(300, 300);
  await book.page.mouse.down();
  for (let i = 1; i <= 8; ++i) await book.page.mouse.move(300 + 25 * i, 300 + 5 * i);
  await book.page.mouse.up();
  const downloaded = book.page.waitForEvent("download");
  await book.page.touchscreen.tap(1205, 65);
  const download = await downloaded;
  assert.match(download.suggestedFilename(), /^lumo-1\.png$/);
  const png = fs.readFileSync(await download.path());
  await fs.promises.writeFile(path.join(out, "snapshot.png"), png);
  // The picture is the stage: the line where it was drawn, the paper white.
  const pixels = await book.page.evaluate(async (data) => {
    const picture = new Image();
    picture.src = "data:image/png;base64," + data;
    await picture.decode();
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
    return { size: [picture.width, picture.height], line: at(400, 320), paper: at(769, 274) };
  }, png.toString("base64"));
  assert.deepStrictEqual(pixels.size, [1280, 800]);
  assert.deepStrictEqual(pixels.line, [0xff, 0x33, 0x00]);
  assert.deepStrictEqual(pixels.paper, [0xff, 0xff, 0xff]);
  assert.deepStrictEqual(book.errors, []);
  await book.close();
});
