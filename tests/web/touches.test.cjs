// Scenarios played in the browser by touch events as the desktop's
// scenario runner (LUMO_PLAY) plays them headless: a language chosen in the
// options panel, and two fingers at once.
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { out, browserFor, openBook, waitForScreen, banner } = require("./browser.cjs");
const { noRunner: skip, seeded, traceScenario, replay } = require("./walkthrough.cjs");

const session = browserFor(test);

const differing = (a, b) => a.filter((v, i) => i % 4 === 0 && v !== b[i]).length;

test("a language chosen by touches in the options shows its text", { skip }, async () => {
  const events = traceScenario(["start", "until root label == mainMenu within 300 frames", "wait 1s",
                                "tap on option", "wait 1s", "tap on optionClip/languageDE_MainOnglets",
                                "expect global Languages.langueCourante == \"de\"", "wait 1s",
                                "tap on mainMenuClip/Histoire001_MainDebutChapitre", "wait 1s"].join("\n") + "\n",
                               "options-de", out);
  const pages = {};
  for (const locale of ["en-US", "de-DE"]) {
    const book = await openBook(session.browser, session.url, locale);
    await waitForScreen(book.page, "menu");
    await book.page.touchscreen.tap(140, 640);
    await waitForScreen(book.page, "story1page1");
    await book.page.waitForTimeout(1000);
    pages[locale] = await banner(book.page);
    await book.close();
  }
  assert.ok(differing(pages["en-US"], pages["de-DE"]) > 1000, "the English and German texts look alike");

  // An English reader turns the book to German.
  const book = await openBook(session.browser, seeded(session.url), "en-US");
  await waitForScreen(book.page, "menu");
  await replay(book, events);
  await waitForScreen(book.page, "story1page1");
  await book.page.screenshot({ path: path.join(out, "options-de-page1.png") });
  const chosen = await banner(book.page);
  assert.ok(differing(chosen, pages["de-DE"]) < 50, "the page does not show the German text");
  assert.deepStrictEqual(book.errors, []);
  await book.close();
});

// Two sweets brought to Lumo at once by two fingers: he takes one, the
// rabbit gets the rest and the page ends.
const twoFingers = path.resolve(__dirname, "../scenarios/story2/page06_two_fingers.scn");

test("two fingers bring two things at once", { skip }, async () => {
  const events = traceScenario(fs.readFileSync(twoFingers, "utf8"), "two-fingers", out);
  const book = await openBook(session.browser, seeded(session.url), "en-US");
  await waitForScreen(book.page, "menu");
  await replay(book, events);
  assert.ok(book.log.includes("fleche blanche"), "the page was not solved");
  assert.deepStrictEqual(book.errors, []);
  await book.close();
});
