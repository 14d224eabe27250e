// The web book's key screens against the desktop's headless tours, in
// every language: LUMO_DESKTOP_TOUR holds one tour a language
// (lumobook-play --tour DIR/<code> --language <code>, as ./run-tests.sh
// makes them), and LUMO_PLAY, the scenario runner, says where a finger
// finds each button. The art must match but for antialiasing and what
// moves; the text, which the web build lays out with harfbuzz rather than
// pango, must show in each of its places with about as much ink.
const { describe, test } = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { out, browserFor, openBook, waitForScreen } = require("./browser.cjs");
const { noRunner, traceScenario } = require("./walkthrough.cjs");

const tours = process.env.LUMO_DESKTOP_TOUR;
const skip = (!tours && "LUMO_DESKTOP_TOUR names no desktop tours") || noRunner;
const languages = { fr: "fr-FR", en: "en-US", de: "de-DE", es: "es-ES", it: "it-IT", ja: "ja-JP", ko: "ko-KR",
                    "zh-CN": "zh-CN" };
const stories = [1, 2, 3, 4, 5];
const firstPages = ["page01", "hist02Page01", "hist03Page01", "hist04Page01", "hist05Page01"];

// The share of the art's pixels that may differ: the menu's characters and
// sun move, and the quit question stands over the menu.
const artSlack = { mainMenu: 0.05, quit: 0.05 };

// Where a finger touches each button, as the runner finds it.
function places() {
  const taps = [...stories.flatMap((n) => [`mainMenuClip/Histoire00${n}_MainDebutChapitre`, "homeBtn"]),
                "mainMenuClip/Bonus_MainDebutBonus", "bonusClip/iconeHome", "option"];
  const steps = ["start", "until root label == mainMenu within 300 frames", ...taps.map((t) => `tap on ${t}`),
                 "back", "frames 2", "tap on stage/quitRoot/quit/ACTnon"];
  const touches = traceScenario(steps.join("\n") + "\n", "places", out)
    .filter((e) => e.type === "input" && e.event === "touch begin");
  const found = {};
  [...taps, "quitNo"].forEach((name, i) => (found[name] = [touches[i].x, touches[i].y]));
  return found;
}

function tourPicture(language, screen) {
  const folder = path.join(tours, language);
  const name = fs.readdirSync(folder).find((file) => file.replace(/^\d+-/, "") === `${screen}.png`);
  assert.ok(name, `no ${screen}.png in ${folder}`);
  return fs.readFileSync(path.join(folder, name)).toString("base64");
}

// Runs in a page: pictures compared there, where PNGs decode. The text's
// places are the 16-pixel blocks where the desktop's languages differ (and
// their neighbours); the rest is art.
function lab() {
  const block = 16;
  const [W, H] = [1280, 800];
  const pixels = async (data) => {
    const picture = new Image();
    picture.src = "data:image/png;base64," + data;
    await picture.decode();
    const canvas = new OffscreenCanvas(W, H);
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0, W, H);
    return context.getImageData(0, 0, W, H).data;
  };
  const off = (a, b, i) =>
    Math.abs(a[i] - b[i]) > 20 || Math.abs(a[i + 1] - b[i + 1]) > 20 || Math.abs(a[i + 2] - b[i + 2]) > 20;
  const bw = W / block, bh = H / block;
  window.textPlaces = async (desktops) => {
    const all = await Promise.all(desktops.map(pixels));
    const differs = new Uint8Array(bw * bh);
    for (let y = 0; y < H; ++y)
      for (let x = 0; x < W; ++x) {
        const i = 4 * (y * W + x);
        if (all.some((p) => off(p, all[0], i))) differs[Math.floor(y / block) * bw + Math.floor(x / block)] = 1;
      }
    const text = new Uint8Array(bw * bh);
    for (let by = 0; by < bh; ++by)
      for (let bx = 0; bx < bw; ++bx)
        for (let dy = -1; dy <= 1; ++dy)
          for (let dx = -1; dx <= 1; ++dx)
            if (differs[Math.min(bh - 1, Math.max(0, by + dy)) * bw + Math.min(bw - 1, Math.max(0, bx + dx))])
              text[by * bw + bx] = 1;
    // Each place of text apart: its blocks numbered from 1, the art 0.
    const place = new Int32Array(bw * bh);
    let places = 0;
    for (let start = 0; start < bw * bh; ++start) {
      if (!text[start] || place[start]) continue;
      place[start] = ++places;
      for (const todo = [start]; todo.length;) {
        const b = todo.pop();
        const [bx, by] = [b % bw, Math.floor(b / bw)];
        for (const [nx, ny] of [[bx - 1, by], [bx + 1, by], [bx, by - 1], [bx, by + 1]]) {
          const n = ny * bw + nx;
          if (nx < 0 || ny < 0 || nx >= bw || ny >= bh || !text[n] || place[n]) continue;
          place[n] = places;
          todo.push(n);
        }
      }
    }
    return Array.from(place);
  };
  // Ink: a sharp step in brightness from one pixel to the next.
  const ink = (p, i) => {
    const lum = (j) => 0.3 * p[j] + 0.59 * p[j + 1] + 0.11 * p[j + 2];
    return Math.abs(lum(i) - lum(i + 4)) > 48;
  };
  // The share of the art that differs, and each place's ink on both.
  window.compare = async (desktop, web, place) => {
    const [a, b] = [await pixels(desktop), await pixels(web)];
    let art = 0, artOff = 0;
    const inks = {};
    for (let y = 0; y < H; ++y)
      for (let x = 0; x < W - 1; ++x) {
        const i = 4 * (y * W + x);
        const at = place[Math.floor(y / block) * bw + Math.floor(x / block)];
        if (at) {
          inks[at] ??= { desktop: 0, web: 0, box: [x, y] };
          inks[at].desktop += ink(a, i);
          inks[at].web += ink(b, i);
        } else {
          ++art;
          artOff += off(a, b, i);
        }
      }
    return { art: artOff / art, inks: Object.values(inks) };
  };
}

let lab_, where;
const textPlaces = {};
const session = browserFor(test, async ({ browser }) => {
  if (skip) return;
  lab_ = await browser.newPage();
  await lab_.evaluate(lab);
  where = places();
});

async function shoot(book, screen, language, shots) {
  await book.page.waitForTimeout(1000);  // its entrance settles
  const shot = await book.page.screenshot();
  fs.writeFileSync(path.join(out, `web-${language}-${screen}.png`), shot);
  shots[screen] = shot.toString("base64");
}

// Each screen reached by touches, as a child would.
async function visit(language) {
  const book = await openBook(session.browser, session.url, languages[language]);
  const tap = (name) => book.page.touchscreen.tap(...where[name]);
  const shots = {};
  await waitForScreen(book.page, "menu");
  await shoot(book, "mainMenu", language, shots);
  for (const n of stories) {
    await tap(`mainMenuClip/Histoire00${n}_MainDebutChapitre`);
    await shoot(book, `histoire00${n}-p01-${firstPages[n - 1]}`, language, shots);
    await tap("homeBtn");
    await waitForScreen(book.page, "menu");
  }
  await tap("mainMenuClip/Bonus_MainDebutBonus");
  await waitForScreen(book.page, "bonus");
  await shoot(book, "bonus", language, shots);
  await tap("bonusClip/iconeHome");
  await waitForScreen(book.page, "menu");
  await book.page.keyboard.press("Escape");
  await waitForScreen(book.page, "quitQuestion");
  await shoot(book, "quit", language, shots);
  await tap("quitNo");
  await waitForScreen(book.page, "menu");
  await tap("option");
  await shoot(book, "option", language, shots);
  assert.deepStrictEqual(book.errors, []);
  await book.close();
  return shots;
}

describe("the key screens look as on the desktop", { concurrency: 4, skip }, () => {
  for (const language of Object.keys(languages)) {
    test(`in ${language}`, async (t) => {
      const shots = await visit(language);
      const faults = [];
      for (const [screen, shot] of Object.entries(shots)) {
        textPlaces[screen] ??= lab_.evaluate((pictures) => window.textPlaces(pictures),
                                             Object.keys(languages).map((l) => tourPicture(l, screen)));
        const text = await textPlaces[screen];
        const seen = await lab_.evaluate(([d, w, m]) => window.compare(d, w, m), [tourPicture(language, screen), shot, text]);
        t.diagnostic(`${screen}: art ${(seen.art * 100).toFixed(2)}% off; ink of each text, web/desktop: ` +
                     seen.inks.map((i) => `${i.web}/${i.desktop}`).join(" "));
        if (seen.art > (artSlack[screen] ?? 0.02)) faults.push(`${screen}: ${(seen.art * 100).toFixed(2)}% of its art differs`);
        // Lines broken elsewhere move ink about within a place, not away.
        for (const { desktop, web, box } of seen.inks)
          if (Math.abs(web - desktop) > 20 && (web < 0.75 * desktop || web > 1.33 * desktop))
            faults.push(`${screen}: the text from ${box} has ${web} pixels of ink, on the desktop ${desktop}`);
      }
      assert.deepStrictEqual(faults, []);
    });
  }
});
