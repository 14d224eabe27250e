// How many frames a second the web book shows in Chromium, and what a frame
// costs there, while story 1 is played through by touches (walkthrough.cjs;
// LUMO_PLAY names the desktop's scenario runner). A frame's cost is the
// time of one turn of the page's main loop that showed a frame: the update,
// the render into cairo's picture and its copy to the canvas, on the page's
// only thread, by the browser's clock. Prints each figure beside its goal.
// Usage: tools/web/test.sh BUILD_DIR --bench
const { out, startBrowser, openBook, waitForScreen } = require("./browser.cjs");
const { seeded, storyScenario, traceScenario, replay } = require("./walkthrough.cjs");

const frameRateGoal = 30;  // the book's own frame rate
const frameCostGoalMs = 16;  // half a frame's time, the rest left to the browser

// Times every turn of the main loop, and marks those that showed a frame
// (the book counts them in Module.lumoShown; a frame where nothing changed
// paints nothing).
function watchFrames() {
  window.lumoTurns = [];
  let started = 0, shown = 0;
  const hook = () => {
    if (typeof Module != "object") return setTimeout(hook, 10);
    Module.preMainLoop = () => {
      shown = Module.lumoShown || 0;
      started = performance.now();
    };
    Module.postMainLoop = () =>
      window.lumoTurns.push([started, performance.now() - started, (Module.lumoShown || 0) != shown]);
  };
  hook();
}

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const verdict = (ok) => (ok ? "ok" : "OVER");

async function measure(session, events, viewport) {
  const book = await openBook(session.browser, seeded(session.url), "en-US", (context) => context.addInitScript(watchFrames), viewport);
  await waitForScreen(book.page, "menu");
  const from = await book.page.evaluate(() => performance.now());
  await replay(book, events);
  const turns = await book.page.evaluate((t0) => window.lumoTurns.filter(([at]) => at >= t0), from);
  await book.close();
  const frames = turns.filter(([, , showed]) => showed);
  const seconds = (turns[turns.length - 1][0] - turns[0][0]) / 1000;
  const costs = frames.map(([, ms]) => ms).sort((a, b) => a - b);
  const rate = frames.length / seconds;
  const p95 = quantile(costs, 0.95);
  const size = `${viewport.width}x${viewport.height}`;
  console.log(`${size}: ${rate.toFixed(1)} frames a second over ${seconds.toFixed(0)} s (goal ${frameRateGoal}) ` +
              verdict(rate >= frameRateGoal * 0.95));
  console.log(`${size}: a frame ${quantile(costs, 0.5).toFixed(1)} ms median, ${p95.toFixed(1)} ms 95th, ` +
              `${costs[costs.length - 1].toFixed(1)} ms worst of ${costs.length} (goal: 95th within ${frameCostGoalMs} ms) ` +
              verdict(p95 <= frameCostGoalMs));
}

(async () => {
  const events = traceScenario(storyScenario(1).text, "bench-story1", out);
  const session = await startBrowser();
  try {
    // The stage's own size, and the window the desktop opens on a 1920x1080 screen.
    for (const viewport of [{ width: 1280, height: 800 }, { width: 1728, height: 1080 }])
      await measure(session, events, viewport);
  } finally {
    await session.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
