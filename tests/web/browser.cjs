// What the web book's browser tests share: Debian's Chromium launched
// headless, a page of the book at the stage's own size (so stage units are
// CSS pixels), and looks at its canvas.
const assert = require("node:assert");
const path = require("node:path");
const { execFileSync } = require("node:child_process");
const { chromium } = require("playwright-core");

const root = path.resolve(__dirname, "../..");
const site = process.env.LUMO_WEB_SITE || path.join(root, "build-web/site");
const out = process.env.LUMO_WEB_OUT || path.join(root, "build-web/test-output");

// Sound is allowed from the start, as after a first touch; `args` adds to
// the browser's command line.
function launch(args = []) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
    args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--autoplay-policy=no-user-gesture-required", ...args],
  });
}

// The book at `url` in a fresh context; its console's debug lines gather in `log`.
async function openBook(browser, url, locale, prepare = async () => {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale, hasTouch: true });
  await prepare(context);
  const page = await context.newPage();
  const errors = [], log = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => log.push(m.text()));
  await page.goto(url);
  return { page, context, errors, log, close: () => context.close() };
}

// The mean colour of a w x h patch of the canvas at (x, y).
function patchColour(page, [x, y], [w, h] = [40, 20]) {
  return page.evaluate(([px, py, pw, ph]) => {
    const d = document.getElementById("canvas").getContext("2d").getImageData(px, py, pw, ph).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < d.length; i += 4) for (let c = 0; c < 3; ++c) sum[c] += d[i + c];
    return sum.map((v) => v / (d.length / 4));
  }, [x, y, w, h]);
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

module.exports = { site, out, launch, openBook, patchColour, near, eventually, waitForPatch };
