// Serves a folder on loopback, as any static host would serve the web book.
const http = require("node:http");
const fs = require("node:fs");
const path = require("node:path");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".mp3": "audio/mpeg", ".png": "image/png",
};

// Resolves to the listening server; port 0 takes any free port. `page`
// may change the text of index.html, as a host puts its own lines in.
function serve(root, port = 0, page = (html) => html) {
  const base = path.resolve(root);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://127.0.0.1");
    let file = path.join(base, decodeURIComponent(url.pathname));
    if (file !== base && !file.startsWith(base + path.sep)) file = null;
    else if (file === base || url.pathname.endsWith("/")) file = path.join(file, "index.html");
    fs.readFile(file || "", (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      if (path.basename(file) === "index.html") body = page(body.toString());
      res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" }).end(body);
    });
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

module.exports = { serve };

if (require.main === module) {
  const [root, port] = process.argv.slice(2);
  serve(root, Number(port || 8080)).then((s) => console.log(`The book is at http://127.0.0.1:${s.address().port}/`));
}
