#!/usr/bin/env python3
"""Serves a house-ad web space on 127.0.0.1 for as long as a command runs, and collects the
analytics events posted to /collect.

    tools/house_ads/serve.py --root FOLDER [--port N] [--events FILE] -- COMMAND [ARG...]

Every "{url}" in the command's arguments becomes the server's address ("http://127.0.0.1:N/").
The port asked for is used when it is free, any free port otherwise. Each batch posted to
/collect is answered 200 and its events are appended to FILE, one JSON object a line. The
script exits with the command's exit code and stops the server whatever happens.
"""

import argparse
import functools
import http.server
import json
import subprocess
import sys
import threading

LARGEST_BATCH = 1 << 20


class Handler(http.server.SimpleHTTPRequestHandler):
    events_file = None
    lock = threading.Lock()

    def do_POST(self):
        if self.path != "/collect":
            self.send_error(404)
            return
        length = int(self.headers.get("Content-Length") or 0)
        if length <= 0 or length > LARGEST_BATCH:
            self.send_error(413 if length > LARGEST_BATCH else 400)
            return
        try:
            events = json.loads(self.rfile.read(length))["events"]
            if not isinstance(events, list):
                raise ValueError("events is not a list")
        except (ValueError, KeyError, TypeError):
            self.send_error(400)
            return
        if self.events_file:
            with self.lock, open(self.events_file, "a", encoding="utf-8") as out:
                for event in events:
                    out.write(json.dumps(event) + "\n")
        body = json.dumps({"received": len(events)}).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


def open_server(root, port):
    handler = functools.partial(Handler, directory=root)
    for candidate in (port, 0):
        try:
            return http.server.ThreadingHTTPServer(("127.0.0.1", candidate), handler)
        except OSError:
            if candidate == 0:
                raise
    raise OSError("no port")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the web space's folder")
    parser.add_argument("--port", type=int, default=0, help="the port to try first")
    parser.add_argument("--events", help="where the posted analytics events are appended")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command to run")
    Handler.events_file = options.events
    server = open_server(options.root, options.port)
    server.daemon_threads = True
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        result = subprocess.run([word.replace("{url}", url) for word in command])
        return result.returncode
    except KeyboardInterrupt:
        return 130
    finally:
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    sys.exit(main())
