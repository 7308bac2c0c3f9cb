#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 and prints the page's address on its first line.

The page's files go out compressed (gzip) to a browser that accepts it, as a web host would
send them; nothing else is needed, since the game runs without threads and so without
cross-origin isolation. --port 0 lets the system pick a free port.
"""
import argparse
import gzip
import http.server
import os
import sys
from functools import lru_cache

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".png": "image/png"}


@lru_cache(maxsize=16)
def compressed(path, modified):
    with open(path, "rb") as file:
        return gzip.compress(file.read(), compresslevel=9)


def handler_for(root):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            name = self.path.split("?", 1)[0].lstrip("/") or "tamberlo.html"
            path = os.path.realpath(os.path.join(root, name))
            if not path.startswith(root + os.sep) or not os.path.isfile(path):
                self.send_error(404)
                return
            kind = TYPES.get(os.path.splitext(path)[1], "application/octet-stream")
            if "gzip" in self.headers.get("Accept-Encoding", ""):
                body = compressed(path, os.path.getmtime(path))
                encoding = "gzip"
            else:
                with open(path, "rb") as file:
                    body = file.read()
                encoding = None
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True, help="the build folder holding tamberlo.html")
    parser.add_argument("--port", type=int, default=0)
    options = parser.parse_args()
    root = os.path.realpath(options.root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler_for(root))
    print(f"Tamberlo is served at http://127.0.0.1:{server.server_port}/tamberlo.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
