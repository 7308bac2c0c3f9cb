// The browser build's tests, in Debian's headless Chromium through Playwright:
//   node run-tests.mjs BUILD_WEB DESKTOP_BUILD
// DESKTOP_BUILD holds tamberlo_screen_check, which judges the page's screenshots as it judges
// the window's. Each test serves what it needs on 127.0.0.1, on ports the system picks.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import fs from "node:fs";
import os from "node:os";
import { chromium } from "playwright-core";
import { servePage, serveWebSpace, serveNothing, serveHugeReplies } from "./servers.mjs";
import { openGame, tap, waitFor, widgetText } from "./game-page.mjs";

const [buildWeb, desktopBuild] = process.argv.slice(2).map((folder) => path.resolve(folder));
const here = path.dirname(new URL(import.meta.url).pathname);
const screens = path.join(here, "..", "tests", "screens");
const shots = fs.mkdtempSync(path.join(os.tmpdir(), "tamberlo-web-"));

let browser;
let screens_failed = false;
let page_server;
let web_space;

before(async () => {
    page_server = await servePage(buildWeb);
    web_space = await serveWebSpace(path.join(here, "..", "data", "house_ads", "web"));
    const chromiumPath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
    browser = await chromium.launch({
        executablePath: chromiumPath,
        // Chromium's sandbox refuses to start as root.
        args: [...(process.getuid() === 0 ? ["--no-sandbox"] : []), "--use-gl=swiftshader",
               "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
               "--autoplay-policy=no-user-gesture-required"],
    });
});

after(async () => {
    await browser?.close();
    page_server?.close();
    web_space?.close();
    // Pictures are kept only for a check that failed.
    if (!screens_failed) fs.rmSync(shots, { recursive: true, force: true });
});

// The canvas as a picture, judged by a list of checks of tests/screens, less the lines that
// match `skipped`.
async function checkScreen(page, name, skipped = null) {
    const picture = path.join(shots, name + ".png");
    await page.locator("#canvas").screenshot({ path: picture });
    const checks = path.join(shots, name + ".checks");
    const lines = fs.readFileSync(path.join(screens, name + ".checks"), "utf8").split("\n");
    fs.writeFileSync(checks, lines.filter((line) => !skipped || !skipped.test(line)).join("\n"));
    try {
        execFileSync(path.join(desktopBuild, "tamberlo_screen_check"), [picture, checks],
                     { stdio: "pipe" });
    } catch (failure) {
        screens_failed = true;
        assert.fail(`${name}: ${failure.stdout}\n(picture kept in ${picture})`);
    }
}

test("the first screens are drawn: the consent question, the languages panel, the main menu", async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const game = await openGame(context, page_server.url + "?verbose&seed=1");
    await waitFor(game.page, () => document.querySelector("#canvas") && Module.tamberloTimes.firstFrame);
    await waitFor(game.page, () => Module.ccall("tamberlo_widget_place", "string", ["string"],
                                                ["agree_button"]) !== "");
    await game.page.waitForTimeout(300);
    await checkScreen(game.page, "consent");
    await tap(game.page, "agree_button");
    await waitFor(game.page, () => Module.ccall("tamberlo_widget_place", "string", ["string"],
                                                ["language_1"]) !== "", 30000);
    await game.page.waitForTimeout(500);
    await checkScreen(game.page, "languages");
    await tap(game.page, "language_1");
    await waitFor(game.page, () => Module.ccall("tamberlo_widget_place", "string", ["string"],
                                                ["play_button"]) !== "");
    await game.page.waitForTimeout(500);
    // The icon ad turns to the next game after a few seconds of real time, which the page
    // spends in the panels before; its first game is the window's check.
    await checkScreen(game.page, "main_menu", /^area 110 440 /);
    assert.notEqual(await widgetText(game.page, "icon_ad_name"), "");
    // The icon ad's store page opens in a tab of its own; the game's page stays.
    const [tab] = await Promise.all([context.waitForEvent("page", { timeout: 10000 }),
                                     tap(game.page, "icon_ad")]);
    assert.ok(tab !== game.page);
    await game.waitForLine(/open address https:\/\/\S+ in a new tab/, 5000);
    await context.close();
});

test("the autopilot wins the first mission in the page, with the house ads and analytics " +
     "of a web space of the test's own, and the save survives a reload", async () => {
    const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
    const address = page_server.url + "?verbose&autopilot&missions=1&autopilot-mode=precise&seed=1" +
                    `&house-ads=${web_space.url}tmb/&analytics=${web_space.url}collect`;
    const game = await openGame(context, address);
    await game.waitForLine(/the autopilot's run ended with code/, 300000);
    assert.ok(game.lines.some((line) => /mission 1: level 1 won/.test(line)), game.lines.join("\n"));
    assert.ok(game.lines.some((line) => line.includes(`house ads: downloaded from ${web_space.url}tmb/: catalogue of 16 games`)),
              game.lines.filter((line) => line.includes("house ads")).join("\n"));
    await web_space.waitForEvents(1, 20000);
    await waitFor(game.page, () => Module.tamberloSave.stored > 0 && !Module.tamberloSave.storing &&
                                   !Module.tamberloSave.again);

    // The same page again: the save is the one stored, so the next mission is the second level.
    const again = await game.reload();
    await again.waitForLine(/mission 1: level \d+/, 300000);
    assert.ok(again.lines.some((line) => /mission 1: level 2 /.test(line)), again.lines.join("\n"));
    await context.close();
});

test("on a phone's touch screen, taps start a mission and the fire button fires", async () => {
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true,
                                               isMobile: true });
    const game = await openGame(context, page_server.url + "?verbose&seed=1");
    const touch = { touch: true };
    await tap(game.page, "agree_button", touch);
    await tap(game.page, "language_1", touch, 30000);
    await tap(game.page, "play_button", touch);
    await tap(game.page, "level_1", touch);
    await tap(game.page, "start_button", touch, 60000);
    await waitFor(game.page, () => Module.ccall("tamberlo_widget_text", "string", ["string"],
                                                ["ammo_count"]) !== "", 30000);
    const before_shot = await widgetText(game.page, "ammo_count");
    // Held over several frames, however slowly the software renderer draws them.
    await tap(game.page, "FirePanel", { touch: true, hold: 1500 });
    await waitFor(game.page, (before) => Module.ccall("tamberlo_widget_text", "string", ["string"],
                                                      ["ammo_count"]) !== before, 20000, before_shot);
    await context.close();
});

test("a web space that never answers holds up no frame, and its request times out", async () => {
    const silent = await serveNothing();
    const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
    const game = await openGame(context, page_server.url + `?verbose&seed=1&house-ads=${silent.url}tmb/` +
                                         `&analytics=${silent.url}collect`);
    await waitFor(game.page, () => Module.tamberloTimes.firstFrame);
    await silent.waitForRequest(20000);
    const longest = await game.page.evaluate(() => new Promise((done) => {
        let last = performance.now();
        let most = 0;
        const until = last + 3000;
        const frame = (now) => {
            most = Math.max(most, now - last);
            last = now;
            if (now < until) requestAnimationFrame(frame); else done(most);
        };
        requestAnimationFrame(frame);
    }));
    assert.ok(silent.open() > 0, "the request is still waiting for its answer");
    assert.ok(longest < 1000, `a frame waited ${longest} ms`);
    // data/web.json gives a connection 10 s to answer.
    await game.waitForLine(/house ads: no catalogue from .*: timed out: no answer within 10 s/, 20000);
    await context.close();
    silent.close();
});

test("a catalogue larger than the limit is refused, whether it says its size or not", async () => {
    for (const announced of [true, false]) {
        const huge = await serveHugeReplies(announced);
        const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
        const game = await openGame(context, page_server.url + `?verbose&seed=1&house-ads=${huge.url}tmb/`);
        await game.waitForLine(/house ads: the catalogue from .* is refused for its size: the reply is larger than 65536 bytes/,
                               30000);
        await context.close();
        huge.close();
    }
});

test("a second tab on the same save plays without saving and says so", async () => {
    const context = await browser.newContext({ viewport: { width: 640, height: 360 } });
    const first = await openGame(context, page_server.url + "?verbose&seed=1");
    await waitFor(first.page, () => Module.tamberloTimes.firstFrame);
    const second = await openGame(context, page_server.url + "?verbose&seed=2");
    await waitFor(second.page, () => Module.tamberloTimes.firstFrame);
    assert.equal(await first.page.isVisible("#second-tab"), false);
    assert.equal(await second.page.isVisible("#second-tab"), true);
    assert.equal(await second.page.evaluate(() => Module.tamberloSave.owned), false);
    await context.close();
});

test("a phone held upright is asked to turn; held sideways it shows the game", async () => {
    for (const [width, height, asked] of [[390, 844, true], [844, 390, false]]) {
        const context = await browser.newContext({ viewport: { width, height }, hasTouch: true,
                                                   isMobile: true });
        const game = await openGame(context, page_server.url + "?verbose&seed=1");
        await waitFor(game.page, () => Module.tamberloTimes.firstFrame);
        assert.equal(await game.page.isVisible("#turn-phone"), asked, `${width}x${height}`);
        const canvas = await game.page.locator("#canvas").boundingBox();
        assert.ok(Math.abs(canvas.width / canvas.height - 16 / 9) < 0.01, JSON.stringify(canvas));
        await context.close();
    }
});
