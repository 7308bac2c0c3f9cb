#!/usr/bin/env python3
"""The sample web server of `make play`: its collector keeps each event id once, in one run and
across runs, and clients that hang up early cost one short line at the end, never a traceback.

    serve_test.py            runs the tests
    serve_test.py --client URL
                             what the tests run under the server: posts and hang-ups
"""

import json
import os
import socket
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.request

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                     "house_ads", "serve.py")
BIG_FILE = "big.jpg"


def post(url, ids):
    events = [{"id": i, "name": "tmb_Level_Start", "parameters": {"level_number": 1}, "time": 1}
              for i in ids]
    request = urllib.request.Request(url + "collect", json.dumps({"events": events}).encode(),
                                     {"Content-Type": "application/json"})
    with urllib.request.urlopen(request) as reply:
        return json.loads(reply.read())


def hang_up(url, request):
    """Sends the start of a request and resets the connection, as a game that quits does."""
    host, port = url[len("http://"):].rstrip("/").split(":")
    connection = socket.create_connection((host, int(port)))
    connection.sendall(request)
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    connection.close()


def run_client(url):
    answers = [post(url, ["r1-1", "r1-2"]), post(url, ["r1-1", "r1-2", "r1-3"])]
    answers.append(post(url, [None, None]))
    for _ in range(3):
        hang_up(url, b"GET /" + BIG_FILE.encode() + b" HTTP/1.1\r\nHost: x\r\n\r\n")
    hang_up(url, b"GET /half")
    # The server is still whole: it answers the next request.
    answers.append(post(url, ["r1-4"]))
    print(json.dumps(answers))


def serve(root, events, url_command):
    return subprocess.run([sys.executable, SERVE, "--root", root, "--events", events, "--",
                           sys.executable, os.path.abspath(__file__), "--client", url_command],
                          capture_output=True, text=True, timeout=120)


class SampleServer(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.folder.name, "web")
        os.mkdir(self.root)
        with open(os.path.join(self.root, BIG_FILE), "wb") as big:
            big.write(os.urandom(8 << 20))
        self.events = os.path.join(self.folder.name, "collected.jsonl")

    def tearDown(self):
        self.folder.cleanup()

    def collected_ids(self):
        with open(self.events, encoding="utf-8") as kept:
            return [json.loads(line)["id"] for line in kept]

    def test_keeps_each_event_once_and_hang_ups_in_one_line(self):
        run = serve(self.root, self.events, "{url}")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(self.collected_ids(), ["r1-1", "r1-2", "r1-3", None, None, "r1-4"])
        self.assertNotIn("Traceback", run.stderr)
        lines = run.stderr.splitlines()
        self.assertLessEqual(len(lines), 1, run.stderr)
        for line in lines:
            self.assertRegex(line, r"^serve\.py: \d+ connections closed early by the client$")
        answers = json.loads(run.stdout)
        self.assertEqual([a.get("new") for a in answers], [2, 1, 2, 1])

    def test_an_event_kept_by_an_earlier_run_is_not_kept_again(self):
        self.assertEqual(serve(self.root, self.events, "{url}").returncode, 0)
        again = serve(self.root, self.events, "{url}")
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertEqual(self.collected_ids().count("r1-1"), 1)
        self.assertEqual([a.get("new") for a in json.loads(again.stdout)], [0, 0, 2, 0])


if __name__ == "__main__":
    if sys.argv[1:2] == ["--client"]:
        run_client(sys.argv[2])
    else:
        unittest.main()
