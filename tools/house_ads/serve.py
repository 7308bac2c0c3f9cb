#!/usr/bin/env python3
"""Serves a house-ad web space on 127.0.0.1 for as long as a command runs, and collects the
analytics events posted to /collect.

    tools/house_ads/serve.py --root FOLDER [--port N] [--events FILE] -- COMMAND [ARG...]

Every "{url}" in the command's arguments becomes the server's address ("http://127.0.0.1:N/").
The port asked for is used when it is free, any free port otherwise. Each batch posted to
/collect is answered 200 and its events are appended to FILE, one JSON object a line; an event
whose id is already there (a batch sent again because its answer was lost) is kept once. A
client that hangs up early is normal: the script says in one line at the end how many did. It
exits with the command's exit code and stops the server whatever happens.
"""

import argparse
import functools
import http.server
import json
import subprocess
import sys
import threading

LARGEST_BATCH = 1 << 20
CLOSED_EARLY = (BrokenPipeError, ConnectionResetError, ConnectionAbortedError)


class Collection:
    """The events kept so far, each id once, read back from the file when there is one."""

    def __init__(self, events_file):
        self.events_file = events_file
        self.lock = threading.Lock()
        self.ids = set()
        if events_file:
            self._read_back()

    def _read_back(self):
        try:
            with open(self.events_file, encoding="utf-8") as kept:
                for line in kept:
                    try:
                        self.ids.add(json.loads(line).get("id"))
                    except (ValueError, AttributeError):
                        continue
        except FileNotFoundError:
            pass

    def keep(self, events):
        """Keeps the events whose id is new; answers how many were."""
        with self.lock:
            fresh = []
            for event in events:
                event_id = event.get("id") if isinstance(event, dict) else None
                if event_id is not None:
                    if event_id in self.ids:
                        continue
                    self.ids.add(event_id)
                fresh.append(event)
            if self.events_file and fresh:
                with open(self.events_file, "a", encoding="utf-8") as out:
                    for event in fresh:
                        out.write(json.dumps(event) + "\n")
            return len(fresh)


class Handler(http.server.SimpleHTTPRequestHandler):
    collection = Collection(None)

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
        fresh = self.collection.keep(events)
        body = json.dumps({"received": len(events), "new": fresh}).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    closed_early = 0

    def handle_error(self, request, client_address):
        failure = sys.exc_info()[1]
        if isinstance(failure, CLOSED_EARLY):
            self.closed_early += 1
            return
        print("serve.py: a request from %s:%d failed: %s: %s"
              % (client_address[0], client_address[1], type(failure).__name__, failure),
              file=sys.stderr)


def open_server(root, port):
    handler = functools.partial(Handler, directory=root)
    for candidate in (port, 0):
        try:
            return Server(("127.0.0.1", candidate), handler)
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
    Handler.collection = Collection(options.events)
    server = open_server(options.root, options.port)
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
        if server.closed_early:
            print("serve.py: %d connections closed early by the client" % server.closed_early,
                  file=sys.stderr)


if __name__ == "__main__":
    sys.exit(main())
