// The game's page as its tests drive it: the console's lines, taps on the game's own widgets
// where the game says they are, and waits on what the page's script reports.
import assert from "node:assert/strict";

export async function waitFor(page, holds, milliseconds = 20000, argument = undefined) {
    await page.waitForFunction(holds, argument, { timeout: milliseconds, polling: 100 });
}

function gameOf(page) {
    const lines = [];
    page.on("console", (message) => lines.push(message.text()));
    page.on("pageerror", (error) => lines.push("page error: " + error.message));
    const game = {
        page,
        lines,
        waitForLine: async (pattern, milliseconds) => {
            const give_up = Date.now() + milliseconds;
            while (!lines.some((line) => pattern.test(line))) {
                assert.ok(Date.now() < give_up, `no line like ${pattern}:\n${lines.slice(-30).join("\n")}`);
                await page.waitForTimeout(200);
            }
        },
        reload: async () => {
            page.removeAllListeners("console");
            page.removeAllListeners("pageerror");
            await page.reload();
            return gameOf(page);
        },
    };
    return game;
}

export async function openGame(context, address) {
    const page = await context.newPage();
    const game = gameOf(page);
    await page.goto(address);
    return game;
}

export async function widgetText(page, name) {
    return page.evaluate((widget) => Module.ccall("tamberlo_widget_text", "string", ["string"], [widget]),
                        name);
}

// Taps the middle of the widget once it shows: with the mouse, or a finger on a touch screen
// (held down for `hold` milliseconds).
export async function tap(page, name, how = {}, milliseconds = 20000) {
    const place = () => page.evaluate((widget) => {
        const rect = Module.ccall("tamberlo_widget_place", "string", ["string"], [widget]);
        if (!rect) return null;
        const [x, y, width, height] = rect.split(" ").map(Number);
        const box = Module.canvas.getBoundingClientRect();
        return { x: box.left + (x + width / 2) / 1280 * box.width,
                 y: box.top + (720 - (y + height / 2)) / 720 * box.height };
    }, name);
    await waitFor(page, (widget) => Module.ccall && Module.calledRun &&
                  Module.ccall("tamberlo_widget_place", "string", ["string"], [widget]) !== "",
                  milliseconds, name);
    // Buttons that slide in take a moment to settle where they stay.
    await page.waitForTimeout(600);
    const point = await place();
    if (!how.touch) return page.mouse.click(point.x, point.y);
    const client = await page.context().newCDPSession(page);
    const finger = [{ x: point.x, y: point.y, id: 1 }];
    await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: finger });
    await page.waitForTimeout(how.hold || 80);
    await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await client.detach();
}
