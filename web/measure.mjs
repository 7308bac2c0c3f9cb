// Measures the page in headless Chromium on this machine:
//   node measure.mjs BUILD_WEB
// what a first visit transfers (compressed, as web-serve sends it), the time from opening the
// page to its first drawn frame and to the main menu (the autopilot answering the consent
// question at once), and a mission frame with 10 and 50 enemies (tamberlo_page_frames).
import path from "node:path";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";
import { servePage } from "./servers.mjs";

const buildWeb = path.resolve(process.argv[2]);
const server = await servePage(buildWeb);
const browser = await chromium.launch({
    executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
    args: [...(process.getuid() === 0 ? ["--no-sandbox"] : []), "--use-gl=swiftshader",
           "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});

async function firstVisit() {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    const transfers = [];
    page.on("requestfinished", (request) => transfers.push(request.sizes()));
    let menu_at = 0;
    const opened = Date.now();
    page.on("console", (message) => {
        if (!menu_at && message.text().includes("main_menu reached")) menu_at = Date.now() - opened;
    });
    await page.goto(server.url + "?autopilot&missions=0&seed=1");
    await page.waitForFunction(() => Module.tamberloTimes && Module.tamberloTimes.firstFrame,
                               null, { timeout: 60000 });
    const first_frame = await page.evaluate(() => Module.tamberloTimes.firstFrame);
    while (!menu_at) await page.waitForTimeout(100);
    const sizes = await Promise.all(transfers);
    const bytes = sizes.reduce((sum, size) => sum + size.responseBodySize + size.responseHeadersSize, 0);
    console.log(`page: ${(bytes / 1e6).toFixed(2)} MB transferred in ${sizes.length} files, ` +
                `first frame ${(first_frame / 1000).toFixed(2)} s, main menu ${(menu_at / 1000).toFixed(2)} s`);
    await context.close();
}

async function missionFrames(enemies) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    const line = new Promise((done) => page.on("console", (message) => {
        if (message.text().startsWith("page frames:")) done(message.text());
    }));
    await page.goto(server.url.replace("tamberlo.html", "tamberlo_page_frames.html") +
                    `?enemies=${enemies}&frames=300`);
    console.log(await line);
    await context.close();
}

try {
    await firstVisit();
    await missionFrames(10);
    await missionFrames(50);
} finally {
    await browser.close();
    server.close();
}
