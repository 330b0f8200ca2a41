#!/usr/bin/env python3
"""Plays a game's page in headless Chromium until its run ends, and keeps what it reports.

    run-page.py --page DIR/NAME.html --out DIR [--profile DIR] [--serve NAME=FILE]...
                [--seconds N] [--variable TAMO_NAME=VALUE]... [--isolated] [--steps FILE.json]
                [--page-script FILE.js] [--click-to-start] [--expected FILE]

The page's directory is served on a port of the loopback interface, with each --serve file
beside it; the page is opened with the run variables as query parameters, started at once,
and asked to report its end to this server (web/tamo-pre.js). The screenshots it sends are
written to --out, its lines of output and error are printed, and the exit status is the
game's: 0 for a run that ended with status 0, 1 otherwise, also when no report came within
--seconds. --profile keeps the browser's profile (its IndexedDB) for a later run, and with
it the port, since a page's IndexedDB belongs to its origin, port included. --isolated serves
the page cross-origin isolated, as a host may, where the browser's clock counts in steps of
5 microseconds instead of 100, which the benchmarks need.

The browser is driven through its DevTools protocol on a pipe, so that the player's input
reaches the page as trusted events, which alone may ask for the browser's full screen.
--page-script runs in the page before any of its own scripts (to stand in for a device the
browser lacks). --click-to-start leaves the page's start overlay in place and clicks it, as a
player does. --expected fails a run whose lines of output, then of error, are not the file's
lines, and shows how they differ. --steps plays a table of steps once the page runs, each one object with one
action (the keys are those of KEYS below; points are the page's CSS pixels):
    {"wait": LINE}            until the game prints the line, after the line of the last wait
    {"until": EXPRESSION}     until the expression is true in the page
    {"run": EXPRESSION}       the expression evaluated once in the page
    {"key": NAME}             a key pressed and let go at once, for what the page does at
                              the key's event: the game itself may miss it between frames
    {"down": NAME}, {"up": NAME}  a key pressed, let go
    {"type": TEXT}            each character typed on a key of its own
    {"move": [X, Y]}, {"press": [X, Y, BUTTON]}, {"release": [X, Y, BUTTON]}
    {"wheel": [X, Y, NOTCHES]}  away from the player for positive notches
A step that is not done within --seconds of the start fails the run, and so does a run
whose steps end with no report."""

import argparse
import base64
import difflib
import http.server
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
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
    parser.add_argument("--steps")
    parser.add_argument("--page-script")
    parser.add_argument("--click-to-start", action="store_true")
    parser.add_argument("--expected")
    arguments = parser.parse_args()
    for path in [arguments.page, arguments.steps, arguments.page_script, arguments.expected]:
        if path and not os.path.isfile(path):
            parser.error("there is no file " + path)
    return arguments


# Key name: the DOM's key and code, the key code that the page's SDL reads (Chrome's), and the
# key's place where it has a twin (1 left, 2 right).
KEYS = {
    "F11": ("F11", "F11", 122),
    "Escape": ("Escape", "Escape", 27),
    "c": ("c", "KeyC", 67),
    "q": ("q", "KeyQ", 81),
    "Backspace": ("Backspace", "Backspace", 8),
    "Delete": ("Delete", "Delete", 46),
    "Insert": ("Insert", "Insert", 45),
    "Home": ("Home", "Home", 36),
    "End": ("End", "End", 35),
    "PageUp": ("PageUp", "PageUp", 33),
    "PageDown": ("PageDown", "PageDown", 34),
    "CapsLock": ("CapsLock", "CapsLock", 20),
    "NumLock": ("NumLock", "NumLock", 144),
    "ScrollLock": ("ScrollLock", "ScrollLock", 145),
    "PrintScreen": ("PrintScreen", "PrintScreen", 44),
    "Pause": ("Pause", "Pause", 19),
    "MetaLeft": ("Meta", "MetaLeft", 91, 1),
    "MetaRight": ("Meta", "MetaRight", 92, 2),
    "ContextMenu": ("ContextMenu", "ContextMenu", 93),
    "-": ("-", "Minus", 189),
    "=": ("=", "Equal", 187),
    "[": ("[", "BracketLeft", 219),
    "]": ("]", "BracketRight", 221),
    ";": (";", "Semicolon", 186),
    "'": ("'", "Quote", 222),
    ",": (",", "Comma", 188),
    ".": (".", "Period", 190),
    "/": ("/", "Slash", 191),
    "\\": ("\\", "Backslash", 220),
    "`": ("`", "Backquote", 192),
    "IntlBackslash": ("<", "IntlBackslash", 226),
}

MOUSE_BUTTONS = {"left": 1, "middle": 4, "right": 2}

# A wheel notch of the browser's, in CSS pixels.
WHEEL_NOTCH = 100


class StepFailed(Exception):
    pass


class DevTools:
    """Chromium's DevTools protocol over the pipe of --remote-debugging-pipe: the browser reads
    commands on its descriptor 3 and writes answers and events on 4, each message JSON ended by
    a NUL byte. Commands go to the page's session; the page's console lines are kept."""

    def __init__(self, commands, answers, deadline):
        self.commands = commands
        self.answers = answers
        self.deadline = deadline
        self.next_id = 0
        self.replies = {}
        self.console = []
        # The console's lines up to the last one waited for are passed.
        self.passed = 0
        self.loads = 0
        self.session = None
        self.changed = threading.Condition()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        pending = b""
        while True:
            try:
                data = os.read(self.answers, 65536)
            except OSError:
                data = b""
            if not data:
                break
            pending += data
            *messages, pending = pending.split(b"\0")
            with self.changed:
                for message in messages:
                    self.take(json.loads(message))
                self.changed.notify_all()
        with self.changed:
            self.replies[None] = {"error": {"message": "the browser closed its pipe"}}
            self.changed.notify_all()

    def take(self, message):
        if "id" in message:
            self.replies[message["id"]] = message
        elif message.get("method") == "Page.loadEventFired":
            self.loads += 1
        elif message.get("method") == "Runtime.consoleAPICalled":
            values = message["params"]["args"]
            self.console.append(" ".join(str(value.get("value", "")) for value in values))

    def wait_for(self, condition, what):
        with self.changed:
            while not condition():
                if None in self.replies:
                    raise StepFailed(self.replies[None]["error"]["message"] + " while waiting for " + what)
                left = self.deadline - time.monotonic()
                if left <= 0:
                    raise StepFailed("no " + what + " within the time given")
                self.changed.wait(left)

    def call(self, method, session=True, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        identifier = self.next_id
        self.wait_for(lambda: identifier in self.replies, "answer to " + method)
        reply = self.replies.pop(identifier)
        if "error" in reply:
            raise StepFailed(method + ": " + reply["error"]["message"])
        return reply["result"]

    def attach_to_page(self):
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(target for target in targets if target["type"] == "page")
        self.session = self.call("Target.attachToTarget", session=False, targetId=page["targetId"],
                                 flatten=True)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise StepFailed("the page could not evaluate " + expression)
        return result["result"].get("value")

    def poll(self, expression):
        while not self.evaluate(expression):
            if time.monotonic() > self.deadline:
                raise StepFailed("the page never found " + expression)
            time.sleep(0.05)

    def key(self, name, kind, text=None):
        key, code, key_code, *place = KEYS[name] if name in KEYS else (name, "", 0)
        params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": key_code,
                  "nativeVirtualKeyCode": key_code, "location": place[0] if place else 0}
        if text:
            params["text"] = text
        self.call("Input.dispatchKeyEvent", **params)

    def mouse(self, kind, x, y, button="none", **extra):
        buttons = MOUSE_BUTTONS.get(button, 0) if kind == "mousePressed" else 0
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, buttons=buttons,
                  clickCount=1 if kind != "mouseMoved" else 0, **extra)


def play_step(tools, step):
    (action, value), = step.items()
    if action == "wait":
        tools.wait_for(lambda: value in tools.console[tools.passed:], "line \"%s\" from the game" % value)
        tools.passed += tools.console[tools.passed:].index(value) + 1
    elif action == "until":
        tools.poll(value)
    elif action == "run":
        tools.evaluate(value)
    elif action in ("key", "down"):
        tools.key(value, "rawKeyDown")
        if action == "key":
            tools.key(value, "keyUp")
    elif action == "up":
        tools.key(value, "keyUp")
    elif action == "type":
        for character in value:
            tools.key(character, "keyDown", text=character)
            tools.key(character, "keyUp")
    elif action == "move":
        tools.mouse("mouseMoved", *value)
    elif action in ("press", "release"):
        x, y, button = value
        tools.mouse("mousePressed" if action == "press" else "mouseReleased", x, y, button)
    elif action == "wheel":
        x, y, notches = value
        tools.mouse("mouseWheel", x, y, deltaX=0, deltaY=-notches * WHEEL_NOTCH)
    else:
        raise StepFailed("a step of no known action: " + json.dumps(step))


def drive(tools, arguments, url):
    tools.attach_to_page()
    if arguments.page_script:
        with open(arguments.page_script) as file:
            tools.call("Page.addScriptToEvaluateOnNewDocument", source=file.read())
    tools.call("Page.navigate", url=url)
    # Asked before the page's load, the page may never answer.
    tools.wait_for(lambda: tools.loads > 0, "load of the page")
    if arguments.click_to_start:
        tools.poll("document.getElementById('start').textContent === 'Click to start'")
        play_step(tools, {"press": [320, 240, "left"]})
        play_step(tools, {"release": [320, 240, "left"]})
    steps = json.load(open(arguments.steps)) if arguments.steps else []
    for number, step in enumerate(steps, 1):
        try:
            play_step(tools, step)
        except StepFailed as failure:
            raise StepFailed("step %d %s: %s" % (number, json.dumps(step), failure))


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


def browser_command(browser, profile):
    # Software GL through SwiftShader, the same on every machine; root needs --no-sandbox.
    return [browser, "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
            "--disable-gpu-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--autoplay-policy=no-user-gesture-required", "--disable-background-timer-throttling",
            "--disable-renderer-backgrounding", "--enable-logging=stderr", "--window-size=800,600", "--remote-debugging-pipe", "--user-data-dir=" + profile, "about:blank"]


# In the browser's process, before it starts: the pipe's ends become its descriptors 3 and 4,
# moved out of the way first in case one of them already is 3 or 4.
def hand_over_pipe(commands_read, answers_written):
    commands_read, answers_written = os.dup(commands_read), os.dup(answers_written)
    os.dup2(commands_read, 3)
    os.dup2(answers_written, 4)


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
    query = [("report", "/report")] + ([] if arguments.click_to_start else [("autostart", "1")])
    query += [tuple(entry.split("=", 1)) for entry in arguments.variable]
    url = "http://127.0.0.1:%d/%s?%s" % (server.server_address[1], os.path.basename(page),
                                         urllib.parse.urlencode(query))
    profile = arguments.profile or tempfile.mkdtemp(prefix="tamo-web-profile-")
    log_path = os.path.join(arguments.out, "browser.log")
    os.makedirs(arguments.out, exist_ok=True)
    deadline = time.monotonic() + arguments.seconds
    commands_read, commands = os.pipe()
    answers, answers_written = os.pipe()
    with open(log_path, "w") as log:
        process = subprocess.Popen(browser_command(arguments.browser, profile), stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True, pass_fds=(3, 4),
                                   preexec_fn=lambda: hand_over_pipe(commands_read, answers_written))
        os.close(commands_read)
        os.close(answers_written)
        try:
            drive(DevTools(commands, answers, deadline), arguments, url)
            reported = server.reported.wait(max(0, deadline - time.monotonic()))
        except StepFailed as failure:
            print("run-page: %s: %s (browser's log: %s)" % (os.path.basename(page), failure, log_path), file=sys.stderr)
            return 1
        finally:
            stop(process)
            os.close(commands)
            os.close(answers)
            server.shutdown()
            if not arguments.profile:
                shutil.rmtree(profile, ignore_errors=True)
    if not reported:
        print("run-page: %s sent no report within %g seconds (browser's log: %s)"
              % (os.path.basename(page), arguments.seconds, log_path), file=sys.stderr)
        return 1
    return write_report(server.report, arguments.out, arguments.expected)


def is_as_expected(report, expected_path):
    lines = report.get("output", []) + report.get("errors", [])
    with open(expected_path) as file:
        expected = file.read().splitlines()
    if lines == expected:
        return True
    print("run-page: the game's lines are not those of %s:" % expected_path, file=sys.stderr)
    sys.stderr.writelines(line + "\n" for line in difflib.unified_diff(expected, lines, "expected", "printed",
                                                                      lineterm=""))
    return False


def write_report(report, out, expected_path):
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
    if expected_path and not is_as_expected(report, expected_path):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(run(parse_arguments()))
