// The servers the page's tests run on 127.0.0.1, each on a port the system picks.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { spawn } from "node:child_process";
import readline from "node:readline";

const here = path.dirname(new URL(import.meta.url).pathname);

function listen(server) {
    return new Promise((ready) => server.listen(0, "127.0.0.1", () => ready(server.address().port)));
}

async function until(holds, milliseconds, what) {
    const give_up = Date.now() + milliseconds;
    while (!holds()) {
        if (Date.now() > give_up) throw new Error(`${what} within ${milliseconds} ms`);
        await new Promise((wake) => setTimeout(wake, 100));
    }
}

// The page itself, as make web-serve serves it.
export async function servePage(buildWeb) {
    const server = spawn("python3", [path.join(here, "serve.py"), "--root", buildWeb, "--port", "0"],
                         { stdio: ["ignore", "pipe", "inherit"] });
    const first = await new Promise((done, fail) => {
        readline.createInterface({ input: server.stdout }).once("line", done);
        server.once("exit", (code) => fail(new Error(`serve.py ended with ${code}`)));
    });
    return { url: first.split(" ").pop(), close: () => server.kill() };
}

// A house-ad web space from a folder, with an analytics collector at /collect. The page is of
// another origin, so every answer allows it.
export async function serveWebSpace(root) {
    const batches = [];
    const server = http.createServer((request, answer) => {
        answer.setHeader("Access-Control-Allow-Origin", "*");
        answer.setHeader("Access-Control-Allow-Headers", "Content-Type");
        if (request.method === "OPTIONS") return answer.writeHead(204).end();
        if (request.method === "POST" && request.url === "/collect") {
            let body = "";
            request.on("data", (part) => { body += part; });
            request.on("end", () => {
                const events = JSON.parse(body).events;
                batches.push(events);
                answer.writeHead(200, { "Content-Type": "application/json" });
                answer.end(JSON.stringify({ received: events.length }));
            });
            return;
        }
        const file = path.join(root, decodeURIComponent(request.url.split("?")[0]));
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            return answer.writeHead(404).end();
        }
        answer.writeHead(200);
        fs.createReadStream(file).pipe(answer);
    });
    const port = await listen(server);
    return {
        url: `http://127.0.0.1:${port}/`,
        batches,
        waitForEvents: (count, milliseconds) =>
            until(() => batches.flat().length >= count, milliseconds, `${count} analytics events`),
        close: () => server.close(),
    };
}

// A server that takes every request and never answers it.
export async function serveNothing() {
    const waiting = new Set();
    const server = http.createServer((request, answer) => {
        waiting.add(answer);
        answer.on("close", () => waiting.delete(answer));
    });
    const port = await listen(server);
    let seen = 0;
    server.on("request", () => { seen += 1; });
    return {
        url: `http://127.0.0.1:${port}/`,
        open: () => waiting.size,
        waitForRequest: (milliseconds) => until(() => seen > 0, milliseconds, "a request"),
        close: () => {
            for (const answer of waiting) answer.destroy();
            server.close();
        },
    };
}

// A server whose every reply is 32 MB of text, with its length said first or sent in chunks.
export async function serveHugeReplies(announced) {
    const size = 32 << 20;
    const chunk = Buffer.alloc(1 << 20, "x");
    const server = http.createServer((request, answer) => {
        answer.setHeader("Access-Control-Allow-Origin", "*");
        if (announced) answer.setHeader("Content-Length", String(size));
        answer.writeHead(200, { "Content-Type": "text/html" });
        let sent = 0;
        const more = () => {
            while (sent < size) {
                sent += chunk.length;
                if (!answer.write(chunk)) return answer.once("drain", more);
            }
            answer.end();
        };
        answer.on("error", () => {});
        more();
    });
    const port = await listen(server);
    return {
        url: `http://127.0.0.1:${port}/`,
        close: () => {
            server.closeAllConnections();
            server.close();
        },
    };
}
