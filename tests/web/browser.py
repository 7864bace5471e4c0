"""Headless Chromium driven over its DevTools protocol, for the web page's tests and benchmark.

The page is served from 127.0.0.1 on a fixed port (IndexedDB, where the game keeps its progress,
belongs to the origin, port included). One Browser keeps one profile for its whole life, so a
reload finds what the game saved before it.
"""
import asyncio
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

import websockets

PORT = int(os.environ.get("FLATLIFE_WEB_PORT", "8765"))


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def serve(folder, port=PORT):
    """Serves folder on 127.0.0.1 in a thread; returns the server (shutdown() ends it) and its
    address. The port is the given one, or the next free one after it when another run of the
    tests holds it; it stays the page's port for the whole run."""
    handler = functools.partial(_QuietHandler, directory=folder)
    for candidate in range(port, port + 20):
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", candidate), handler)
            break
        except OSError:
            continue
    else:
        raise RuntimeError(f"no free port from {port} to {port + 19}")
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{candidate}/"


def chromium_binary():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("no Chromium found (Debian package chromium)")


class Browser:
    """One headless Chromium with one page; events of the page are kept for the test to read."""

    def __init__(self, width=1280, height=720, touch=False):
        self.width, self.height, self.touch = width, height, touch
        self.profile = tempfile.mkdtemp(prefix="flatlife-chromium-")
        self.console = []  # (type, text) of every console message
        self.exceptions = []  # texts of uncaught exceptions
        self._next_id = 0
        self._pending = {}
        self._events = asyncio.Queue()

    async def __aenter__(self):
        args = [chromium_binary(), "--headless=new", "--no-sandbox", "--no-first-run",
                "--no-default-browser-check", "--disable-extensions", "--mute-audio",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                f"--window-size={self.width},{self.height}", "--remote-debugging-port=0",
                f"--user-data-dir={self.profile}", "about:blank"]
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not start")
            await asyncio.sleep(0.05)
        with open(port_file) as f:
            port = int(f.readline())
        targets = await asyncio.to_thread(self._targets, port)
        page = next(t for t in targets if t["type"] == "page")
        self.socket = await websockets.connect(page["webSocketDebuggerUrl"], max_size=None)
        self._reader = asyncio.create_task(self._read())
        await self.send("Runtime.enable")
        await self.send("Page.enable")
        await self.set_screen(self.width, self.height, 1)
        if self.touch:
            await self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        return self

    async def __aexit__(self, *exc):
        self._reader.cancel()
        await self.socket.close()
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    async def set_screen(self, width, height, pixel_ratio):
        """The page's size in CSS pixels and its device pixel ratio, as a turned phone or a zoom sets them."""
        self.width, self.height = width, height
        await self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                        deviceScaleFactor=pixel_ratio, mobile=self.touch)

    @staticmethod
    def _targets(port):
        import urllib.request
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as r:
            return json.load(r)

    async def _read(self):
        async for message in self.socket:
            data = json.loads(message)
            if "id" in data:
                future = self._pending.pop(data["id"], None)
                if future and not future.done():
                    future.set_result(data)
                continue
            method, params = data.get("method"), data.get("params", {})
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
                self.console.append((params.get("type"), text))
            elif method == "Runtime.exceptionThrown":
                details = params.get("exceptionDetails", {})
                self.exceptions.append(details.get("exception", {}).get("description") or details.get("text"))
            self._events.put_nowait((method, params))

    async def send(self, method, **params):
        self._next_id += 1
        future = asyncio.get_running_loop().create_future()
        self._pending[self._next_id] = future
        await self.socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        reply = await asyncio.wait_for(future, 120)
        if "error" in reply:
            raise RuntimeError(f"{method}: {reply['error']}")
        return reply.get("result", {})

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    async def open(self, url):
        await self.send("Page.navigate", url=url)

    async def reload(self):
        await self.send("Page.reload", ignoreCache=False)

    async def command(self, line):
        """One driver line in the page; its reply line."""
        return await self.evaluate(f"window.flatlife.command({json.dumps(line)})")

    async def wait_for(self, expression, timeout=60, interval=0.1):
        """Waits until expression is truthy in the page; returns its value."""
        deadline = time.time() + timeout
        while True:
            try:
                value = await self.evaluate(expression)
            except RuntimeError:
                value = None
            if value:
                return value
            if time.time() > deadline:
                raise TimeoutError(f"waited {timeout} s for {expression}")
            await asyncio.sleep(interval)

    async def wait_for_game(self, timeout=60):
        await self.wait_for("window.flatlife && window.flatlife.command && window.flatlife.command('scene') !== ''",
                            timeout)

    async def wait_for_reply(self, line, wanted, timeout=60):
        """Sends line until its reply is wanted; returns the last reply."""
        deadline = time.time() + timeout
        while True:
            reply = await self.command(line)
            if reply == wanted:
                return reply
            if time.time() > deadline:
                raise TimeoutError(f"{line} replied {reply}, not {wanted}")
            await asyncio.sleep(0.1)

    async def tap(self, x, y):
        """A real touch (or, without touch, a mouse click) at page pixel (x, y)."""
        if self.touch:
            point = [{"x": x, "y": y, "id": 1}]
            await self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
            await asyncio.sleep(0.05)
            await self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        else:
            await self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
            await self.send("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", clickCount=1)
            await asyncio.sleep(0.05)
            await self.send("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left", clickCount=1)

    async def screenshot(self, path):
        shot = await self.send("Page.captureScreenshot", format="png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))

    def errors(self):
        """Console errors and uncaught exceptions so far."""
        return [text for kind, text in self.console if kind == "error"] + list(self.exceptions)
