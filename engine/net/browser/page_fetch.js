// The page's side of the browser's web worker (FetchWorker.cpp): one fetch() per request, with
// the desktop's limits and its texts for the same faults. Its end calls tamberlo_fetch_done
// once, unless it was cancelled first.
mergeInto(LibraryManager.library, {
    tamberlo_start_fetch: function (id, address, body, connectSeconds, totalSeconds, largestBytes) {
        const url = UTF8ToString(address);
        const json = body ? UTF8ToString(body) : null;
        const controller = new AbortController();
        let connectTimer = 0;
        let totalTimer = 0;
        let settled = false;
        const stop = function () {
            settled = true;
            clearTimeout(connectTimer);
            clearTimeout(totalTimer);
            controller.abort();
            delete Module.tamberloFetches[id];
        };
        const finish = function (status, bytes, error) {
            if (settled) return;
            stop();
            const length = bytes ? bytes.length : 0;
            const data = _malloc(Math.max(length, 1));
            if (length) HEAPU8.set(bytes, data);
            const why = allocateUTF8(error || "");
            _tamberlo_fetch_done(id, status, data, length, why);
            _free(data);
            _free(why);
        };
        Module.tamberloFetches = Module.tamberloFetches || {};
        Module.tamberloFetches[id] = stop;
        const timeout = function (seconds, text) {
            return seconds > 0 ? setTimeout(function () { finish(0, null, text); }, seconds * 1000) : 0;
        };
        connectTimer = timeout(connectSeconds, "timed out: no answer within " + connectSeconds + " s");
        totalTimer = timeout(totalSeconds, "timed out: not done within " + totalSeconds + " s");
        const tooLarge = "the reply is larger than " + largestBytes + " bytes";
        const options = { signal: controller.signal, redirect: "follow", cache: "no-store" };
        if (json !== null) {
            options.method = "POST";
            options.headers = { "Content-Type": "application/json" };
            options.body = json;
        }
        const read = async function () {
            const answer = await fetch(url, options);
            // The answer has come: only the total timeout holds from here on.
            clearTimeout(connectTimer);
            if (Number(answer.headers.get("Content-Length") || 0) > largestBytes) {
                return finish(answer.status, null, tooLarge);
            }
            const reader = answer.body.getReader();
            const parts = [];
            let length = 0;
            for (;;) {
                const chunk = await reader.read();
                if (chunk.done) break;
                length += chunk.value.length;
                if (length > largestBytes) return finish(answer.status, null, tooLarge);
                parts.push(chunk.value);
            }
            const bytes = new Uint8Array(length);
            let at = 0;
            parts.forEach(function (part) {
                bytes.set(part, at);
                at += part.length;
            });
            finish(answer.status, bytes, "");
        };
        read().catch(function (error) {
            finish(0, null, String((error && error.message) || error));
        });
    },

    tamberlo_cancel_fetch: function (id) {
        const stop = Module.tamberloFetches && Module.tamberloFetches[id];
        if (stop) stop();
    },
});
