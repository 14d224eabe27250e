// The promotion feed in the web book, over the browser's fetch. The page as
// built names no store and asks for nothing; a page that names one (here
// the built page with one line more, as a store's host would put it) asks
// the test's own feed server on loopback, another origin that allows the
// book's, for the feed and then for each picture it names.
const test = require("node:test");
const assert = require("node:assert");
const http = require("node:http");
const zlib = require("node:zlib");
const { serve } = require("./serve.cjs");
const { site, launch, openBook, eventually, waitForScreen } = require("./browser.cjs");

// A PNG of one colour, made here: chunks of length, type, data and CRC.
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const length = Buffer.alloc(4), sum = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type), data]);
  sum.writeUInt32BE(crc(body));
  return Buffer.concat([length, body, sum]);
}
function header(width, height) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8;  // bits a channel
  ihdr[9] = 2;  // RGB
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", ihdr)]);
}
function png(width, height, [r, g, b]) {
  const row = Buffer.concat([Buffer.from([0]), Buffer.from(Array(width).fill([r, g, b]).flat())]);
  const pixels = zlib.deflateSync(Buffer.concat(Array(height).fill(row)));
  return Buffer.concat([header(width, height), chunk("IDAT", pixels), chunk("IEND", Buffer.alloc(0))]);
}

// Answers by path (`routes` is given the server's own address), lets any
// origin read them, and notes every path asked.
async function feedServer(routes) {
  const asked = [];
  let answers = {};
  const server = http.createServer((req, res) => {
    const path = new URL(req.url, "http://127.0.0.1").pathname;
    asked.push(path);
    const answer = answers[path];
    res.writeHead(answer ? answer.status || 200 : 404, { "Access-Control-Allow-Origin": "*" });
    res.end(answer ? answer.body : "");
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const host = `http://127.0.0.1:${server.address().port}/`;
  answers = routes(host);
  return { server, asked, host };
}

let site_, browser, url;

test.before(async () => {
  site_ = await serve(site);
  url = `http://127.0.0.1:${site_.address().port}/`;
  browser = await launch();
});

test.after(async () => {
  await browser?.close();
  site_?.close();
});

// The built page served with its Module naming a store and its promotion
// server; resolves to the page's address and a close.
async function withPromotion(promotion) {
  const host = await serve(site, 0, (html) => {
    const named = html.replace("var Module = {", `var Module = {\n    promotion: ${JSON.stringify(promotion)},`);
    assert.notStrictEqual(named, html, "the page has no Module to name a promotion in");
    return named;
  });
  return { url: `http://127.0.0.1:${host.address().port}/`, close: () => host.close() };
}

test("the page as built asks for no feed: every request stays with the site", async () => {
  const requests = [];
  const book = await openBook(browser, url, "en-US", async (context) => context.on("request", (r) => requests.push(r.url())));
  await waitForScreen(book.page, "menu");
  await book.page.waitForTimeout(2000);
  assert.deepStrictEqual(requests.filter((r) => !r.startsWith(url)), []);
  assert.deepStrictEqual(book.errors, []);
  await book.close();
});

test("a page that names a store gets its feed and each picture, and refuses those it cannot place", async () => {
  const feed = await feedServer((host) => ({
    "/pagePubPHP/pubGOOGLE.php": {
      body: `bannerImg=${host}banner.png&bannerLink=https%3A%2F%2Fstore.example%2Fbanner` +
            `&icon03Img=${host}icon03.png&icon03Link=https://store.example/3` +
            `&icon04Img=${host}huge.png&icon05Img=${host}broken.png&icon06Img=${host}missing.png`,
    },
    "/banner.png": { body: png(600, 200, [255, 204, 0]) },
    "/icon03.png": { body: png(120, 120, [51, 102, 255]) },
    // Claims far more pixels than an icon's place: refused unread.
    "/huge.png": { body: Buffer.concat([header(4000, 4000), Buffer.alloc(64)]) },
    // A whole header, then no picture.
    "/broken.png": { body: Buffer.concat([header(100, 100), Buffer.from("not a picture")]) },
  }));
  const host = feed.host;
  const store = await withPromotion({ store: "android", host });
  const book = await openBook(browser, store.url, "en-US");
  await waitForScreen(book.page, "menu");
  await eventually("every picture the feed names asked for", () => feed.asked.length >= 6);
  assert.deepStrictEqual(feed.asked.slice().sort(),
                         ["/banner.png", "/broken.png", "/huge.png", "/icon03.png", "/missing.png", "/pagePubPHP/pubGOOGLE.php"]);
  assert.strictEqual(feed.asked[0], "/pagePubPHP/pubGOOGLE.php");
  const said = (line) => book.log.some((l) => l.includes(line));
  await eventually("the undecodable picture named", () => said(`picture ${host}broken.png could not be decoded`));
  assert.ok(said(`picture ${host}huge.png refused: it claims 4000x4000 pixels, more than 262144`), book.log.join("\n"));
  for (const good of ["banner.png", "icon03.png"])
    assert.ok(!book.log.some((l) => l.includes(`${host}${good}`)), `${good}: ${book.log.join("\n")}`);
  assert.deepStrictEqual(book.errors, []);
  await book.close();
  store.close();
  feed.server.close();
});

test("a feed that fails is one debug line, and the book goes on", async () => {
  const feed = await feedServer(() => ({ "/pagePubPHP/pubAMAZON.php": { status: 500, body: "down" } }));
  const store = await withPromotion({ store: "amazon", host: feed.host });
  const book = await openBook(browser, store.url, "en-US");
  await waitForScreen(book.page, "menu");
  await eventually("the failure said", () => book.log.includes("erreur de chargement"));
  assert.deepStrictEqual(feed.asked, ["/pagePubPHP/pubAMAZON.php"]);
  assert.deepStrictEqual(book.errors, []);
  await book.close();
  store.close();
  feed.server.close();
});
