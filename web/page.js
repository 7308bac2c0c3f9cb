// The page around the game: its canvas fitted to the window, its options read from the page's
// address, its save folder loaded from the browser's storage before the game starts and stored
// back whenever the game changed it, and one tab at a time on the save.

Module.noInitialRun = true;
Module.canvas = document.getElementById("canvas");

// Options an address may give, as ?autopilot&missions=1&house-ads=URL; any other is ignored,
// so an address cannot make the game read a script or wait for a console.
const pageOptions = ["autopilot", "autopilot-mode", "missions", "seed", "house-ads",
                     "analytics", "development", "verbose"];

function commandLine() {
    const args = ["--save-dir", "/save"];
    // (No destructuring here: this emscripten's script optimiser mangles it.)
    new URLSearchParams(location.search).forEach((value, name) => {
        if (!pageOptions.includes(name)) return;
        args.push("--" + name);
        if (value !== "") args.push(value);
    });
    return args;
}

// The largest rectangle of the game's proportions the window holds.
function fitCanvas() {
    const scale = Math.min(window.innerWidth / 16, window.innerHeight / 9);
    Module.canvas.style.width = Math.floor(16 * scale) + "px";
    Module.canvas.style.height = Math.floor(9 * scale) + "px";
}
fitCanvas();
window.addEventListener("resize", fitCanvas);

function showStatus(text) {
    const status = document.getElementById("status");
    status.textContent = text;
    status.style.display = text ? "block" : "none";
}

// The save folder goes back to IndexedDB one write at a time; a change made while one is under
// way is written by another right after it.
Module.tamberloSave = { loaded: false, owned: false, stored: 0, storing: false, again: false,
                        error: "" };
Module.tamberloStoreSave = function () {
    const save = Module.tamberloSave;
    if (!save.loaded || !save.owned) return;
    if (save.storing) {
        save.again = true;
        return;
    }
    save.storing = true;
    FS.syncfs(false, (error) => {
        save.storing = false;
        if (error) {
            save.error = String(error);
            console.error("tamberlo: the save could not be stored in the browser: " + save.error);
        } else {
            save.stored += 1;
        }
        if (save.again) {
            save.again = false;
            Module.tamberloStoreSave();
        }
    });
};
// A tab that is hidden or closed may never run another frame.
document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") Module.tamberloStoreSave();
});
window.addEventListener("pagehide", () => Module.tamberloStoreSave());

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
    ENV.TAMBERLO_DATA_DIR = "/share/tamberlo";
    FS.mkdir("/save");
    FS.mount(IDBFS, {}, "/save");
    addRunDependency("tamberlo-save");
    FS.syncfs(true, (error) => {
        if (error) {
            Module.tamberloSave.error = String(error);
            console.error("tamberlo: the save could not be read from the browser: " + error);
        }
        Module.tamberloSave.loaded = true;
        removeRunDependency("tamberlo-save");
    });
});

// The first frame drawn, for the page's own notice and for its tests.
Module.tamberloTimes = { opened: performance.now() };

function startGame(ownsSave) {
    const args = commandLine();
    Module.tamberloSave.owned = ownsSave;
    if (!ownsSave) {
        args.push("--without-saving");
        document.getElementById("second-tab").style.display = "block";
    }
    showStatus("");
    Module.tamberloTimes.started = performance.now();
    callMain(args);
    requestAnimationFrame(() => { Module.tamberloTimes.firstFrame = performance.now(); });
}

// One tab plays on the save; another that opens meanwhile plays without saving and says so.
Module.onRuntimeInitialized = () => {
    if (!navigator.locks) return startGame(true);
    navigator.locks.request("tamberlo-save", { ifAvailable: true }, (lock) => {
        startGame(lock !== null);
        // Held for as long as this tab lives.
        return lock ? new Promise(() => {}) : undefined;
    });
};
