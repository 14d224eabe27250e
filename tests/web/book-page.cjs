// The web book in headless Chromium, as the browser tests open it: the
// site folder (LUMO_WEB_SITE, default build-web/site) served on loopback,
// Debian's Chromium (CHROMIUM, default chromium on PATH) driven by
// playwright-core, screenshots under LUMO_WEB_OUT.
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { chromium } = require("playwright-core");
const { serve } = require("./serve.cjs");

const root = path.resolve(__dirname, "../..");
const site = process.env.LUMO_WEB_SITE || path.join(root, "build-web/site");
const out = process.env.LUMO_WEB_OUT || path.join(root, "build-web/test-output");

// A screen is told by the colour of a flat patch of its art (stage units,
// 40 x 20 from the corner given): the menu's sky, the first page's wall.
const screens = {
  menu: { at: [100, 250], colour: [190, 224, 233] },
  story1page1: { at: [700, 200], colour: [91, 90, 168] },
  quitQuestion: { at: [800, 420], colour: [255, 248, 230] },
  bonus: { at: [600, 140], colour: [255, 255, 255] },
};

// Starts the server and the browser, `args` added to its command line;
// returns what closes them.
async function startBrowser(args = []) {
  fs.mkdirSync(out, { recursive: true });
  const server = await serve(site);
  const browserPath = process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  // Sound is allowed from the start, as after a first touch.
  const browser = await chromium.launch({
    executablePath: browserPath,
    args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--autoplay-policy=no-user-gesture-required", ...args],
  });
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
function browserFor(test, prepare = async () => {}, args = []) {
  const session = {};
  test.before(async () => {
    Object.assign(session, await startBrowser(args));
    await prepare(session);
  });
  test.after(async () => session.close?.());
  return session;
}

// A page of the book, by default at the stage's own size so that stage
// units are CSS pixels; the address may give the random source's seed. Its
// debug lines gather in logs, uncaught errors in errors.
async function openBook(session, locale,
                        { prepare = async () => {}, viewport = { width: 1280, height: 800 }, seed } = {}) {
  const context = await session.browser.newContext({ viewport, locale, hasTouch: true });
  await prepare(context);
  const page = await context.newPage();
  const errors = [];
  const logs = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (message) => {
    if (message.type() === "debug") logs.push(message.text());
  });
  await page.goto(seed ? `${session.url}?seed=${seed}` : session.url);
  return { page, errors, logs, close: () => context.close() };
}

async function patchColour(page, [x, y], [w, h] = [40, 20]) {
  return page.evaluate(([sx, sy, sw, sh]) => {
    const canvas = document.getElementById("canvas");
    const scale = [canvas.width / 1280, canvas.height / 800];
    const d = canvas.getContext("2d").getImageData(sx * scale[0], sy * scale[1], sw * scale[0], sh * scale[1]).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < d.length; i += 4) for (let c = 0; c < 3; ++c) sum[c] += d[i + c];
    return sum.map((v) => v / (d.length / 4));
  }, [x, y, w, h]);
}

// Polls `check` (an async function) until it gives something true, and gives that.
async function eventually(what, check, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const seen = await check();
    if (seen) return seen;
    if (Date.now() > end) assert.fail(`${what} did not come within ${timeoutMs} ms`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function waitForScreen(page, name, timeoutMs = 15000) {
  const { at, colour } = screens[name];
  const end = Date.now() + timeoutMs;
  let seen;
  while (Date.now() < end) {
    seen = await patchColour(page, at);
    if (seen.every((v, c) => Math.abs(v - colour[c]) < 20)) return;
    await page.waitForTimeout(100);
  }
  assert.fail(`the ${name} screen did not show: its patch is ${seen.map(Math.round)}, not ${colour}`);
}

// A page's text banner, as bytes of its pixels (at the stage's own size).
async function banner(page) {
  return page.evaluate(() =>
    Array.from(document.getElementById("canvas").getContext("2d").getImageData(300, 30, 680, 110).data));
}

module.exports = { site, out, screens, startBrowser, browserFor, openBook, patchColour, eventually, waitForScreen, banner };
