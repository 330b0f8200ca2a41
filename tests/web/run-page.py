#!/usr/bin/env python3
"""Plays a game's page in headless Chromium until its run ends, and keeps what it reports.

    run-page.py --page DIR/NAME.html --out DIR [--profile DIR] [--serve NAME=FILE]...
                [--seconds N] [--variable TAMO_NAME=VALUE]... [--isolated]

The page's directory is served on a port of the loopback interface, with each --serve file
beside it; the page is opened with the run variables as query parameters, started at once,
and asked to report its end to this server (web/tamo-pre.js). The screenshots it sends are
written to --out, its lines of output and error are printed, and the exit status is the
game's: 0 for a run that ended with status 0, 1 otherwise, also when no report came within
--seconds. --profile keeps the browser's profile (its IndexedDB) for a later run, and with
it the port, since a page's IndexedDB belongs to its origin, port included. --isolated serves
the page cross-origin isolated, as a host may, where the browser's clock counts in steps of
5 microseconds instead of 100, which the benchmarks need."""

import argparse
import base64
import http.server
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import urllib.parse


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--profile")
    parser.add_argument("--serve", action="append", default=[])
    parser.add_argument("--variable", action="append", default=[])
    parser.add_argument("--seconds", type=float, default=120)
    parser.add_argument("--isolated", action="store_true")
    parser.add_argument("--browser", default=os.environ.get("TAMO_CHROMIUM", "chromium"))
    return parser.parse_args()


class PageServer(http.server.ThreadingHTTPServer):
    def __init__(self, directory, extra_files, port, isolated=False):
        super().__init__(("127.0.0.1", port), PageHandler)
        self.directory = directory
        self.extra_files = extra_files
        self.isolated = isolated
        self.report = None
        self.reported = threading.Event()


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=args[2].directory, **kwargs)

    def translate_path(self, path):
        name = urllib.parse.urlparse(path).path.lstrip("/")
        return self.server.extra_files.get(name) or super().translate_path(path)

    def end_headers(self):
        if self.server.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        self.send_response(204)
        self.end_headers()
        if self.path == "/report" and not self.server.reported.is_set():
            self.server.report = json.loads(body)
            self.server.reported.set()

    def log_message(self, *args):
        pass


def browser_command(browser, profile, url):
    # Software GL through SwiftShader, the same on every machine; root needs --no-sandbox.
    return [browser, "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
            "--disable-gpu-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--autoplay-policy=no-user-gesture-required", "--disable-background-timer-throttling",
            "--disable-renderer-backgrounding", "--enable-logging=stderr", "--window-size=800,600", "--user-data-dir=" + profile, url]


def stop(process):
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait(timeout=10)


def run(arguments):
    page = os.path.abspath(arguments.page)
    extra = {}
    for entry in arguments.serve:
        name, _, path = entry.partition("=")
        extra[name] = os.path.abspath(path)
    port_file = os.path.join(arguments.profile, "tamo-port") if arguments.profile else None
    port = int(open(port_file).read()) if port_file and os.path.exists(port_file) else 0
    server = PageServer(os.path.dirname(page), extra, port, arguments.isolated)
    if port_file:
        os.makedirs(arguments.profile, exist_ok=True)
        with open(port_file, "w") as file:
            file.write(str(server.server_address[1]))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    query = [("autostart", "1"), ("report", "/report")]
    query += [tuple(entry.split("=", 1)) for entry in arguments.variable]
    url = "http://127.0.0.1:%d/%s?%s" % (server.server_address[1], os.path.basename(page),
                                         urllib.parse.urlencode(query))
    profile = arguments.profile or tempfile.mkdtemp(prefix="tamo-web-profile-")
    log_path = os.path.join(arguments.out, "browser.log")
    os.makedirs(arguments.out, exist_ok=True)
    with open(log_path, "w") as log:
        process = subprocess.Popen(browser_command(arguments.browser, profile, url), stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        try:
            reported = server.reported.wait(arguments.seconds)
        finally:
            stop(process)
            server.shutdown()
            if not arguments.profile:
                shutil.rmtree(profile, ignore_errors=True)
    if not reported:
        print("run-page: %s sent no report within %g seconds (browser's log: %s)"
              % (os.path.basename(page), arguments.seconds, log_path), file=sys.stderr)
        return 1
    return write_report(server.report, arguments.out)


def write_report(report, out):
    for line in report.get("output", []):
        print(line)
    for line in report.get("errors", []):
        print(line, file=sys.stderr)
    for name, data in report.get("files", {}).items():
        with open(os.path.join(out, os.path.basename(name)), "wb") as file:
            file.write(base64.b64decode(data))
    if "abort" in report:
        print("run-page: the game aborted: " + report["abort"], file=sys.stderr)
        return 1
    if report.get("status") != 0:
        print("run-page: the game ended with status %s" % report.get("status"), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(run(parse_arguments()))
