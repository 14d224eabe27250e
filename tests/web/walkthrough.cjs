// Scenarios played in the browser as a child's hands would play them. The
// desktop's scenario runner (LUMO_PLAY: lumobook-play) plays a scenario
// headless and traces its touches with their times in stage units; here
// those touches become real touch events in Chromium, every finger by its
// identifier, sent at the pace the scenario kept. Each debug line the book
// wrote headless must come to the browser's console, and each is where the
// pace starts again: a slower browser waits for the book.
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { spawnSync } = require("node:child_process");
const { stage } = require("./browser.cjs");

// The runner's random source starts from 1 unless a scenario says: the
// book at this address draws what the runner drew.
const seeded = (url) => `${url}?seed=1`;
// Why a test that needs the runner is skipped, if it is.
const noRunner = !process.env.LUMO_PLAY && "LUMO_PLAY names no scenario runner";
const solutions = path.resolve(__dirname, "../../tools/play/solutions");

// A story from the menu: its card, then each page's walkthrough in the
// order of its story's pages and Next, and Next after the last page home.
function storyScenario(story) {
  const pages = fs.readdirSync(path.join(solutions, `story${story}`)).filter((f) => f.endsWith(".scn")).sort();
  const steps = ["start", "until root label == mainMenu within 300 frames", "wait 1s",
                 `tap on mainMenuClip/Histoire00${story}_MainDebutChapitre`];
  pages.forEach((file, i) => {
    steps.push("wait 1s", `expect histoire00${story}Clip frame == ${i + 1}`,
               fs.readFileSync(path.join(solutions, `story${story}`, file), "utf8"), "tap on nextBtn");
  });
  steps.push("expect root label == mainMenu");
  return { pages: pages.length, text: steps.join("\n") + "\n" };
}

// Plays scenario text headless and returns its trace, one event an entry.
function traceScenario(text, name, out) {
  const runner = path.resolve(process.env.LUMO_PLAY);
  const scenario = path.join(out, `${name}.scn`);
  const trace = path.join(out, `${name}.jsonl`);
  fs.writeFileSync(scenario, text);
  const run = spawnSync(runner, ["--trace", trace, "--out", path.join(out, name), scenario], { encoding: "utf8" });
  assert.strictEqual(run.status, 0, `${runner} ${scenario} failed:\n${run.stdout}${run.stderr}`);
  return fs.readFileSync(trace, "utf8").split("\n").filter(Boolean).map((line) => JSON.parse(line));
}

// Fingers on the page's canvas: stage points become CSS pixels of the
// canvas wherever the page put it and however large.
class Fingers {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.down = new Map();
  }

  async at(x, y) {
    const box = await this.page.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return [r.left, r.top, r.width, r.height];
    });
    return { x: box[0] + (x * box[2]) / stage.width, y: box[1] + (y * box[3]) / stage.height };
  }

  // The browser is told every finger down at each event; a finger left out
  // of a move is one that lifted.
  send(type) {
    const touchPoints = [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 }));
    return this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  async begin(id, x, y) {
    this.down.set(id, await this.at(x, y));
    await this.send("touchStart");
  }

  async move(id, x, y) {
    if (!this.down.has(id)) return;
    this.down.set(id, await this.at(x, y));
    await this.send("touchMove");
  }

  async end(id, x, y) {
    if (!this.down.has(id)) return;
    await this.move(id, x, y);
    this.down.delete(id);
    await this.send(this.down.size ? "touchMove" : "touchEnd");
  }

  async cancel() {
    this.down.clear();
    await this.send("touchCancel");
  }
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms)));

// Marks in the page when each turn of its main loop began, on the page's
// clock: a turn begun at time T has brought the book to T.
function watchTurns() {
  const [before, after] = [Module.preMainLoop, Module.postMainLoop];
  let began = 0;
  Module.preMainLoop = () => {
    began = performance.now();
    return before?.();
  };
  Module.postMainLoop = () => {
    window.lumoTurnBegan = began;
    after?.();
  };
}

// Plays a trace's touches and Back presses, from the main menu's first
// showing on, on a book that shows its menu now; its console lines arrive
// in book.log. Waits at most lineWaitMs for each debug line. Each input
// waits for a turn of the page that brought the book as far from the last
// debug line as the runner's clock was, so the book shows its frames
// between two inputs however slowly the browser's frames come.
async function replay(book, events, lineWaitMs = 20000) {
  const menu = events.findIndex((e) => e.type === "navigate" && e.label === "mainMenu");
  assert.ok(menu >= 0, "the scenario never showed the main menu");
  const cdp = await book.page.context().newCDPSession(book.page);
  const fingers = new Fingers(book.page, cdp);
  const pageNow = () => book.page.evaluate(() => performance.now());
  await book.page.evaluate(watchTurns);
  let bookT = events[menu].t;
  let pageT = await pageNow();
  let lastT = bookT;
  // A line is matched once; lines close in time (a release and a timer) may
  // come in either order where the browser's frames fall otherwise.
  const matched = book.log.map(() => true);
  let lines = 0;
  for (const e of events.slice(menu + 1)) {
    if (e.type === "log") {
      const end = Date.now() + lineWaitMs;
      let at;
      while ((at = book.log.findIndex((line, i) => line === e.text && !matched[i])) < 0 && Date.now() < end)
        await pause(20);
      assert.ok(at >= 0, `the book never wrote "${e.text}", its line ${lines + 1} headless ` +
                         `(it wrote ${JSON.stringify(book.log)})`);
      matched[at] = true;
      ++lines;
      bookT = e.t;
      pageT = await pageNow();
      continue;
    }
    if (e.type !== "input") continue;
    if (e.t > lastT)
      await book.page.waitForFunction((t) => window.lumoTurnBegan >= t, pageT + (e.t - bookT), { polling: "raf" });
    lastT = e.t;
    const [kind, what] = e.event.split(" ");
    if (kind === "touch") {
      if (what === "cancel") await fingers.cancel();
      else await fingers[what](e.id, e.x, e.y);
    } else if (kind === "back") {
      await book.page.keyboard.press("Escape");
    } else {
      assert.fail(`a trace's ${e.event} has no browser event here`);
    }
  }
  await cdp.detach();
}

module.exports = { noRunner, seeded, storyScenario, traceScenario, replay, Fingers };
