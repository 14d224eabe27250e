// Every story played through to its end in the browser by touch events,
// its pages solved by their walkthroughs (tools/play/solutions), as the
// desktop's scenario runner plays them headless (LUMO_PLAY names it). The
// canvas stands letterboxed in a viewport of another shape than the stage,
// so every touch goes through the page's fitting.
const { describe, test } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const { out, browserFor, openBook, waitForScreen } = require("./browser.cjs");
const { noRunner: skip, seeded, storyScenario, traceScenario, replay } = require("./walkthrough.cjs");

const viewport = { width: 1000, height: 700 };

const session = browserFor(test);

// The stories play side by side, each in its own page: the pace of each
// follows its book's debug lines.
describe("the stories", { concurrency: true }, () => {
  for (const story of [1, 2, 3, 4, 5]) {
    test(`story ${story} is played to its end by touches`, { skip }, async () => {
      const { pages, text } = storyScenario(story);
      const events = traceScenario(text, `story${story}`, out);
      const book = await openBook(session.browser, seeded(session.url), "en-US", undefined, viewport);
      await waitForScreen(book.page, "menu");
      await replay(book, events);
      // Each page was solved, and the last Next took the book home.
      assert.strictEqual(book.log.filter((line) => line === "fleche blanche").length, pages);
      await waitForScreen(book.page, "menu");
      await book.page.screenshot({ path: path.join(out, `story${story}-end.png`) });
      assert.deepStrictEqual(book.errors, []);
      await book.close();
    });
  }
});
