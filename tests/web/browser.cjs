// What the web book's browser tests share: Debian's Chromium launched
// headless, a page of the book (by default at the stage's own size, so
// stage units are CSS pixels), and looks at its canvas.
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { chromium } = require("playwright-core");
const { serve } = require("./serve.cjs");

const root = path.resolve(__dirname, "../..");
const site = process.env.LUMO_WEB_SITE || path.join(root, "build-web/site");
const out = process.env.LUMO_WEB_OUT || path.join(root, "build-web/test-output");
const stage = { width: 1280, height: 800 };

// Sound is allowed from the start, as after a first touch; `args` adds to
// the browser's command line.
function launch(args = []) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
    args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--autoplay-policy=no-user-gesture-required", ...args],
  });
}

// The site served on loopback and a browser; `close` ends both.
async function startBrowser() {
  fs.mkdirSync(out, { recursive: true });
  const server = await serve(site);
  const browser = await launch();
  return {
    browser,
    url: `http://127.0.0.1:${server.address().port}/`,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// The browser of a test file: started before its tests (then what the file
// prepares with it), closed after them.
function browserFor(test, prepare = async () => {}) {
  const session = {};
  test.before(async () => {
    Object.assign(session, await startBrowser());
    await prepare(session);
  });
  test.after(async () => session.close?.());
  return session;
}

// The book at `url` in a fresh context; its console's debug lines gather in `log`.
async function openBook(browser, url, locale, prepare = async () => {}, viewport = stage) {
  const context = await browser.newContext({ viewport, locale, hasTouch: true });
  await prepare(context);
  const page = await context.newPage();
  const errors = [], log = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => log.push(m.text()));
  await page.goto(url);
  return { page, context, errors, log, close: () => context.close() };
}

// The mean colour of a w x h patch at (x, y), in stage units however large
// the canvas is.
function patchColour(page, [x, y], [w, h] = [40, 20]) {
  return page.evaluate(([px, py, pw, ph, sw, sh]) => {
    const canvas = document.getElementById("canvas");
    const [kx, ky] = [canvas.width / sw, canvas.height / sh];
    const d = canvas.getContext("2d").getImageData(px * kx, py * ky, Math.max(1, pw * kx), Math.max(1, ph * ky)).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < d.length; i += 4) for (let c = 0; c < 3; ++c) sum[c] += d[i + c];
    return sum.map((v) => v / (d.length / 4));
  }, [x, y, w, h, stage.width, stage.height]);
}

const near = (seen, colour) => seen.every((v, c) => Math.abs(v - colour[c]) < 20);

// Polls `check` (an async function) until it gives something true.
async function eventually(what, check, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const seen = await check();
    if (seen) return seen;
    if (Date.now() > end) assert.fail(`${what} did not come within ${timeoutMs} ms`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Until the patch of a screen shows its colour.
function waitForPatch(page, what, at, colour, size) {
  return eventually(`the ${what}`, async () => near(await patchColour(page, at, size), colour));
}

// Screens told by a flat patch of their art: the menu's sky, the first
// page's wall, the quit question's card, the bonus's paper, the parents'
// place with the first story's tab chosen.
const screens = {
  menu: { at: [100, 250], colour: [190, 224, 233] },
  story1page1: { at: [700, 200], colour: [91, 90, 168] },
  parentsPlace: { at: [50, 150], colour: [169, 170, 197] },
  quitQuestion: { at: [800, 420], colour: [255, 248, 230] },
  bonus: { at: [600, 140], colour: [255, 255, 255] },
};
const waitForScreen = (page, name) => waitForPatch(page, `${name} screen`, screens[name].at, screens[name].colour);

// A page's text banner, as bytes of its pixels (at the stage's own size).
function banner(page) {
  return page.evaluate(() =>
    Array.from(document.getElementById("canvas").getContext("2d").getImageData(300, 30, 680, 110).data));
}

module.exports = { site, out, stage, launch, startBrowser, browserFor, openBook, patchColour, near, eventually,
                   waitForPatch, screens, waitForScreen, banner };
