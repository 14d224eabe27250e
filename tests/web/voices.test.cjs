// Family voices in the web book, through Chromium's fake microphone playing
// a known recording (tests/voices/lecture.raw, made a WAV file): a reading
// recorded in the parents' place is kept in the browser's storage, is still
// there after a reload, and plays, softening the other sounds, when its page
// shows.
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { serve } = require("./serve.cjs");
const { site, out, launch, openBook, patchColour, near, eventually, screens, waitForScreen } = require("./browser.cjs");

const root = path.resolve(__dirname, "../..");

// Where a finger touches (stage units).
const at = {
  optionsGear: [1200, 71], parentsDoor: [940, 707], firstAnswer: [450, 450],
  record: [1100, 152], stop: [1100, 262], close: [1212, 63], optionsClose: [1033, 311], story1: [140, 640],
};
// The heart bubble of a page with a reading, in the parents' place.
const readMark = { at: [640, 640], size: [24, 16], colour: [210, 126, 139] };
const dataFolder = "/home/web_user/.local/share/lumobook";

// The raw samples (22050 Hz, mono, 16-bit) behind a WAV header.
function wavOf(raw) {
  const header = Buffer.alloc(44);
  header.write("RIFF", 0);
  header.writeUInt32LE(36 + raw.length, 4);
  header.write("WAVEfmt ", 8);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);
  header.writeUInt16LE(1, 22);
  header.writeUInt32LE(22050, 24);
  header.writeUInt32LE(22050 * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write("data", 36);
  header.writeUInt32LE(raw.length, 40);
  return Buffer.concat([header, raw]);
}

let server, browser, url;

test.before(async () => {
  fs.mkdirSync(out, { recursive: true });
  const recording = path.join(out, "lecture.wav");
  fs.writeFileSync(recording, wavOf(fs.readFileSync(path.join(root, "tests/voices/lecture.raw"))));
  server = await serve(site);
  url = `http://127.0.0.1:${server.address().port}/`;
  // The microphone is the reader's to allow: each test's page says.
  browser = await launch(["--use-fake-device-for-media-stream", `--use-file-for-fake-audio-capture=${recording}%noloop`]);
});

test.after(async () => {
  await browser?.close();
  server?.close();
});

const marked = async (page) => near(await patchColour(page, readMark.at, readMark.size), readMark.colour);

// Through the options' door and its sum. A wrong answer closes the gate and
// the grown-up tries again; the sum is drawn anew each time.
async function enterParentsPlace(page) {
  await page.touchscreen.tap(...at.optionsGear);
  await page.waitForTimeout(1200);
  for (let tries = 0; tries < 40; ++tries) {
    await page.touchscreen.tap(...at.parentsDoor);
    await page.waitForTimeout(1200);
    await page.touchscreen.tap(...at.firstAnswer);
    await page.waitForTimeout(500);
    if (near(await patchColour(page, screens.parentsPlace.at), screens.parentsPlace.colour)) return;
  }
  assert.fail("the first answer was never the right one");
}

// The files the browser keeps in its storage for the book's data folder.
function storedFiles(page) {
  return page.evaluate((folder) => new Promise((resolve, reject) => {
    const opening = indexedDB.open(folder);
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) return resolve([]);
      const keys = db.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
      keys.onsuccess = () => { db.close(); resolve(keys.result); };
      keys.onerror = () => reject(keys.error);
    };
  }), dataFolder);
}

// The voice playing now, if one is: its length and loudness, and the gain
// of every other sound meanwhile.
function voiceHeard(page) {
  return page.evaluate(() => {
    const sound = Module.lumoSound;
    const voice = Object.values(sound.sources).find((source) => source.lumoVoice);
    if (!voice) return null;
    const samples = voice.buffer.getChannelData(0);
    let energy = 0;
    for (const v of samples) energy += v * v;
    return { seconds: voice.buffer.duration, rms: Math.sqrt(energy / samples.length), others: sound.others.gain.value };
  });
}

test("a reading recorded in the parents' place is kept across visits and read on its page", async () => {
  const book = await openBook(browser, url, "fr-FR", (context) => context.grantPermissions(["microphone"]));
  const { page } = book;
  await waitForScreen(page, "menu");
  await enterParentsPlace(page);
  assert.strictEqual(await marked(page), false, "story 1's first page has a reading before any was recorded");
  await page.touchscreen.tap(...at.record);
  await page.waitForTimeout(3500);
  await page.touchscreen.tap(...at.stop);
  await eventually("the mark of a kept reading", () => marked(page));
  await eventually("the reading in the browser's storage", async () =>
    (await storedFiles(page)).includes(`${dataFolder}/readings/fr/page01.ogg`));
  await page.screenshot({ path: path.join(out, "voices-recorded.png") });

  // Another visit: the reading is still there, and the page reads itself.
  await page.reload();
  await waitForScreen(page, "menu");
  await enterParentsPlace(page);
  assert.ok(await marked(page), "the reading is gone after a reload");
  await page.touchscreen.tap(...at.close);
  await page.waitForTimeout(1200);
  await page.touchscreen.tap(...at.optionsClose);
  await page.waitForTimeout(1200);
  await page.touchscreen.tap(...at.story1);
  await waitForScreen(page, "story1page1");
  const heard = await eventually("the reading of the first page", () => voiceHeard(page));
  // The take is the recording from just before its first word to the stop.
  assert.ok(heard.seconds > 2 && heard.seconds < 3.5, `the reading lasts ${heard.seconds} s`);
  assert.ok(heard.rms > 0.01, `the reading is silent (rms ${heard.rms})`);
  const softened = await eventually("the other sounds softened", async () => {
    const now = await voiceHeard(page);
    return now && Math.abs(now.others - 0.6) < 0.02 && now;
  });
  assert.ok(softened);
  // With nothing playing through it, the browser does not move the gain's
  // value until a sound does: then it is back at full volume.
  await eventually("the other sounds back at full volume after the reading", () =>
    page.evaluate(() => {
      const sound = Module.lumoSound, sources = Object.values(sound.sources);
      return sound.voices == 0 && !sources.some((s) => s.lumoVoice) &&
             (sources.length == 0 || Math.abs(sound.others.gain.value - 1) < 0.02);
    }));
  assert.deepStrictEqual(book.errors, []);
  await book.close();
});

test("a microphone the reader refuses ends the take, and the next finds none; nothing is kept", async () => {
  const book = await openBook(browser, url, "en-US");
  const { page } = book;
  await waitForScreen(page, "menu");
  await enterParentsPlace(page);
  await page.touchscreen.tap(...at.record);
  await eventually("the take ended", () => book.log.includes("the microphone went away in the middle of a take"));
  await page.touchscreen.tap(...at.record);
  await eventually("no microphone said", () => book.log.some((l) => l.startsWith("no take: no microphone: NotAllowedError")));
  await page.screenshot({ path: path.join(out, "voices-refused.png") });
  assert.strictEqual(await marked(page), false);
  assert.deepStrictEqual((await storedFiles(page)).filter((f) => f.endsWith(".ogg")), []);
  assert.deepStrictEqual(book.errors, []);
  await book.close();
});
