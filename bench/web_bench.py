#!/usr/bin/env python3
"""The web page's figures, in this machine's headless Chromium (software WebGL):

- the download: wasm, js and data, raw and gzip-compressed (targets: 8 MB and 3 MB);
- the first frame of the title after the page starts loading, in a fresh profile (target: 3 s);
- the frame rate in the flat at 1280 x 720 while the player walks (target: 60);
- the work of a frame in the page, and its logic next to the native game-logic frame (target: 2x),
  both the logic of a drawn native frame (the like for like) and the headless one.

Medians of RUNS runs. Needs ./web first (and build/release/flat_bench for the native figure).
Usage: /usr/bin/python3 bench/web_bench.py [build/web/page] [RUNS]
"""
import asyncio
import gzip
import json
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402

PAGE = sys.argv[1] if len(sys.argv) > 1 else "build/web/page"
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
URL = None  # where the page is served, once the benchmark starts


def sizes():
    total_raw = total_gzip = 0
    for name in ("flatlife.wasm", "flatlife.js", "flatlife.data", "index.html"):
        with open(os.path.join(PAGE, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9))
        total_raw += len(data)
        total_gzip += packed
        print(f"  {name:15} {len(data) / 1e6:6.2f} MB raw {packed / 1e6:6.2f} MB gzip")
    print(f"  {'download':15} {total_raw / 1e6:6.2f} MB raw {total_gzip / 1e6:6.2f} MB gzip (targets 8 and 3)")


async def first_frame():
    async with browser.Browser() as b:
        await b.open(URL)
        return await b.wait_for("Module.firstFrameAt", timeout=60, interval=0.02)


async def in_the_flat(quality):
    async with browser.Browser() as b:
        await b.open(URL)
        await b.wait_for_game()
        await b.command("setpref Lang int 0")
        await b.command("call LaunchControl.LoadMenu")
        await b.wait_for_reply("scene", '"Game"', timeout=60)
        await b.command(f"set Settings.qualityIndex {quality}")
        await b.command("call Settings.ApplySettings")
        await b.command("stick 0.35 1")
        await asyncio.sleep(2)  # the scene settles, the first pictures are made
        fps = await b.evaluate("""new Promise(done => {
            let frames = 0; const start = performance.now();
            function tick(now) { if (now - start < 5000) { ++frames; requestAnimationFrame(tick); }
                                 else done(frames * 1000 / (now - start)); }
            requestAnimationFrame(tick); })""")
        work = await b.evaluate("Module._flatlife_frame_work_ms(0)")
        logic = await b.evaluate("Module._flatlife_frame_work_ms(1)")
        return fps, work, logic


def native_logic_frame_ms(benchmark):
    program = os.path.join("build", "release", "bench", "flat_bench")
    if not os.path.exists(program):
        return None
    out = subprocess.run([program, f"--benchmark_filter=^{benchmark}/", "--benchmark_format=json"],
                         capture_output=True, text=True, check=False).stdout
    if not out.strip():
        return None
    runs = [b["real_time"] for b in json.loads(out)["benchmarks"] if b.get("aggregate_name") == "median"]
    return runs[0] / 1000 if runs else None


async def main():
    print(f"web page on {os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")
    sizes()
    global URL
    server, URL = browser.serve(PAGE)
    frames = [await first_frame() for _ in range(RUNS)]
    print(f"  first frame     {statistics.median(frames) / 1000:6.2f} s after loading starts (target 3)")
    for quality, name in ((1, "medium"), (0, "low")):
        flat = [await in_the_flat(quality) for _ in range(RUNS)]
        print(f"  flat 1280x720   {statistics.median(f for f, _, _ in flat):6.1f} frames a second at {name} quality"
              " (target 60)")
        work = statistics.median(w for _, w, _ in flat)
        logic = statistics.median(g for _, _, g in flat)
        print(f"  frame work      {work:6.3f} ms in the page (events, logic, drawing calls; a mean of 256 frames),"
              f" {logic:.3f} ms of it logic")
    # The page's logic runs once a frame with the drawing in between, as the drawn native frame's
    # does; the headless native frame runs back to back with nothing between, its work in the
    # processor's caches, which makes it several times quicker than the same logic in a drawn frame.
    for benchmark, how in (("BM_DrawnWalkingLogic", "a drawn frame's"), ("BM_WalkingFrame", "the headless")):
        native = native_logic_frame_ms(benchmark)
        if native:
            print(f"  logic frame     {logic / native:6.1f}x {how} native logic ({native:.3f} ms, {benchmark}; target 2x)")
    print(f"  machine load    {os.getloadavg()[0]:.1f} at the end")
    server.shutdown()


asyncio.run(main())
