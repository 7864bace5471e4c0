"""The web page in headless Chromium, played as a player plays it: real touches, clicks and keys
through the browser's input, the game's state read back through the driver in the page.

Run by ./test after ./web: python3 tests/web/test_page.py build/web/page
"""
import asyncio
import base64
import json
import logging
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import png  # noqa: E402

PAGE = os.environ.get("FLATLIFE_PAGE", "build/web/page")


async def where(b, target):
    reply = await b.command("where " + target)
    if not reply.startswith("{"):
        raise AssertionError(f"where {target}: {reply}")
    x, y = json.loads(reply)["at"]
    return x * b.width, y * b.height


async def tap(b, target):
    """A real tap on target, once the game shows it where a player could tap it."""
    await b.wait_for_reply(f"active {target}", "true", timeout=20)
    await asyncio.sleep(0.3)  # as a player's finger comes a moment after the button shows
    x, y = await where(b, target)
    await b.tap(x, y)


async def tap_and_see(b, target, line, wanted, timeout=20):
    """A real tap on target, then the driver line's reply becomes wanted."""
    await tap(b, target)
    await b.wait_for_reply(line, wanted, timeout=timeout)


async def hold(b, target, seconds):
    """A finger held on target for that long, then lifted."""
    x, y = await where(b, target)
    await b.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 1}])
    await asyncio.sleep(seconds)
    await b.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


async def key(b, name, code, key_code):
    for kind in ("keyDown", "keyUp"):
        await b.send("Input.dispatchKeyEvent", type=kind, key=name, code=code, windowsVirtualKeyCode=key_code)
        await asyncio.sleep(0.05)


async def load(b, reload=False):
    if reload:
        # The old page's driver answers until the new page replaces it, and the new one may bring
        # its own driver up before a look finds none: the old page is told by a mark of its own.
        await b.evaluate("window.oldPage = true")
        await b.reload()
        await b.wait_for("!window.oldPage", timeout=30)
    else:
        await b.open(WebPageTest.url)
    await b.wait_for_game()
    await b.wait_for("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))")


async def into_the_flat(b, language="EnglishButton"):
    """From the title into the game scene by taps: the language on a first game, then Continue."""
    if await b.command("active LanguageScreen") == "true":
        await tap_and_see(b, language, "active LanguageScreen", "false")
    await tap_and_see(b, "ContinueButton", "scene", '"Game"', timeout=60)


# A game controller as the browser's Gamepad API shows one with the standard layout; the test
# presses its buttons by changing them and moving its time stamp on, as a real pad's report does.
FAKE_PAD = """
window.testPad = {id: 'Test pad', index: 0, mapping: 'standard', connected: true, timestamp: 1,
                  axes: [0, 0, 0, 0],
                  buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}))};
navigator.getGamepads = () => [window.testPad, null, null, null];
window.connectTestPad = () => {
  const e = new Event('gamepadconnected');
  e.gamepad = window.testPad;
  window.dispatchEvent(e);
};
window.setTestPadButton = (i, down) => {
  window.testPad.buttons[i] = {pressed: down, touched: down, value: down ? 1 : 0};
  window.testPad.timestamp += 1;
};
"""

AUDIO_STATES = "Object.values(AL.contexts).map(c => c.audioCtx.state)"


async def screen_colours(b):
    shot = await b.send("Page.captureScreenshot", format="png",
                        clip={"x": 0, "y": 0, "width": b.width, "height": b.height, "scale": 0.25})
    return png.colours(base64.b64decode(shot["data"]), step=2)


SIGN_IN = "DarEzidoWindow/Content/RegisterScreen/LoginField"
PHONE_KEYS = "document.activeElement === document.getElementById('screen-keyboard')"


async def at_the_sign_in(b):
    """From the title to the streaming app's sign-in at the computer, its app downloaded before."""
    await load(b)
    await b.command("setpref 2Watch_Downloaded string true")
    await into_the_flat(b)
    if await b.command("use Computer") != "ok":
        raise AssertionError("the computer could not be used")
    await b.wait_for_reply("active DesktopScreen", "true", timeout=20)
    # An opening may roll a crash or a hacker instead of the window: put it away and try again.
    for _ in range(10):
        await tap(b, "DarEzidoLauncherIcon")
        try:
            await b.wait_for_reply(f"active {SIGN_IN}", "true", timeout=5)
            await b.wait_for_reply("active DarEzidoWindow/Loader", "false", timeout=10)
            return
        except TimeoutError:
            for screen in ("HackScreen", "BlueScreen"):
                await b.command(f"set {screen}:SceneObject.activeSelf false")
    raise AssertionError("the streaming app's sign-in did not open")


async def field_text(b, field=SIGN_IN):
    return json.loads(await b.command(f"get {field}:InputField.text"))


async def wait_for_text(b, wanted, field=SIGN_IN, timeout=10):
    deadline = asyncio.get_running_loop().time() + timeout
    while (text := await field_text(b, field)) != wanted:
        if asyncio.get_running_loop().time() > deadline:
            raise AssertionError(f"{field} holds {text!r}, not {wanted!r}")
        await asyncio.sleep(0.05)


async def typed_key(b, name, code, key_code, text=""):
    """A key of a keyboard that types: down (with its text), up."""
    await b.send("Input.dispatchKeyEvent", type="keyDown", key=name, code=code, windowsVirtualKeyCode=key_code,
                 text=text, unmodifiedText=text)
    await b.send("Input.dispatchKeyEvent", type="keyUp", key=name, code=code, windowsVirtualKeyCode=key_code)
    await asyncio.sleep(0.05)


class WebPageTest(unittest.IsolatedAsyncioTestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(os.path.join(PAGE, "flatlife.wasm")):
            raise unittest.SkipTest(f"no page in {PAGE}: run ./web")
        cls.server, cls.url = browser.serve(PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def assertNoPageErrors(self, b):
        self.assertEqual(b.errors(), [], "console errors or uncaught exceptions in the page")

    async def test_touch_plays_from_the_title_into_the_flat_and_opens_the_phone(self):
        async with browser.Browser(touch=True) as b:
            await load(b)
            self.assertEqual(await b.command("scene"), '"Launch"')
            self.assertEqual(await b.command("active LanguageScreen"), "true", "a first game asks for the language")
            title = await screen_colours(b)
            # Headless Chromium lets sound start at once; a phone's browser holds it until a gesture.
            await b.evaluate("Promise.all(Object.values(AL.contexts).map(c => c.audioCtx.suspend()))")
            self.assertEqual(await b.evaluate(AUDIO_STATES), ["suspended"])
            await tap_and_see(b, "RussianButton", "pref Lang", "1")
            await b.wait_for(f"{AUDIO_STATES}.every(state => state === 'running')", timeout=10)
            await into_the_flat(b)
            await b.command("step 1")
            flat = await screen_colours(b)
            self.assertGreater(len(flat), 200, "the flat is drawn in many colours")
            self.assertLess(len(flat & title) / len(flat), 0.5, "the page shows the flat, not the title")
            await tap_and_see(b, "PhoneButton", "active Phone", "true")
            self.assertNoPageErrors(b)

    async def test_the_canvas_fills_the_page_at_every_shape_and_pixel_ratio(self):
        async with browser.Browser(touch=True) as b:
            await load(b)
            # A wide screen, a phone held upright at three device pixels a pixel, a tablet turned.
            for width, height, ratio in ((1280, 720, 1), (390, 844, 3), (1024, 768, 2), (844, 390, 3)):
                await b.set_screen(width, height, ratio)
                wanted = [round(width * ratio), round(height * ratio)]
                await b.wait_for(f"Module.canvas.width === {wanted[0]} && Module.canvas.height === {wanted[1]}",
                                 timeout=10)
                shown = await b.evaluate("[Module.canvas.clientWidth, Module.canvas.clientHeight]")
                self.assertEqual(shown, [width, height], f"{width} x {height} at {ratio}")
            # The game follows the last shape: a tap lands on the button drawn there.
            await tap_and_see(b, "EnglishButton", "pref Lang", "0")
            self.assertNoPageErrors(b)

    async def test_progress_survives_reloading_the_page_twice(self):
        async with browser.Browser(touch=True) as b:
            await load(b)
            await into_the_flat(b)
            stored = await b.command("pref BankBalance")
            balance = 10.0 if stored == "null" else float(stored)  # a first game starts with ten dollars
            # A burger from the phone's market, by touch: the phone, a held unlock, the app, the order.
            await tap_and_see(b, "PhoneButton", "active Phone", "true")
            await asyncio.sleep(0.8)
            await hold(b, "LockScreen", 0.8)
            await b.wait_for_reply("active LockScreen", "false", timeout=10)
            if await b.command("active MarketApp") != "true":
                await tap_and_see(b, "MarketIcon", "active MarketApp", "true")
            await tap_and_see(b, "MarketItems/Burger/Buy", "pref FoodCell0", '"Burger"')
            spent = float(await b.command("pref BankBalance"))
            self.assertLess(spent, balance)
            # The position, kept from the pause screen.
            await key(b, "Escape", "Escape", 27)
            await b.wait_for_reply("active Phone", "false", timeout=10)
            self.assertEqual(await b.command("set Player:Transform.position [3,0.92,2]"), "ok")
            saved = json.loads(await b.command("get Player:Transform.position"))
            await key(b, "Escape", "Escape", 27)
            await tap_and_see(b, "SaveButton", "text SaveNote", '"Position saved"')
            await asyncio.sleep(1.5)  # the data folder goes to storage at most once a second
            for load_number in (2, 3):
                await load(b, reload=True)
                self.assertEqual(await b.command("active LanguageScreen"), "false",
                                 f"load {load_number}: the language was kept")
                self.assertEqual(await b.command("pref Lang"), "0")
                self.assertEqual(float(await b.command("pref BankBalance")), spent, f"load {load_number}")
                self.assertEqual(await b.command("pref FoodCell0"), '"Burger"', f"load {load_number}")
                await into_the_flat(b)
            spawned = json.loads(await b.command("get Player:Transform.position"))
            self.assertGreater(max(abs(spawned[i] - saved[i]) for i in range(3)), 0.5, "a new visit starts elsewhere")
            await key(b, "Escape", "Escape", 27)
            await tap_and_see(b, "LoadButton", "text SaveNote", '"Position loaded"')
            kept = json.loads(await b.command("get Player:Transform.position"))
            for axis in range(3):
                self.assertAlmostEqual(kept[axis], saved[axis], delta=0.05, msg="the saved position")
            self.assertNoPageErrors(b)

    async def test_mouse_and_keyboard_on_a_desktop_browser(self):
        async with browser.Browser(touch=False) as b:
            await load(b)
            await into_the_flat(b)
            # The click that entered the flat asked for the pointer; the next click gets it.
            await b.tap(b.width / 2, b.height / 2)
            await b.wait_for("document.pointerLockElement === Module.canvas", timeout=10)
            await key(b, "Escape", "Escape", 27)
            await b.wait_for_reply("active PauseScreen", "true", timeout=10)
            self.assertNoPageErrors(b)

    async def test_a_game_controller_pauses_the_game(self):
        async with browser.Browser(touch=False) as b:
            await b.send("Page.addScriptToEvaluateOnNewDocument", source=FAKE_PAD)
            await load(b)
            await into_the_flat(b)
            await b.evaluate("connectTestPad()")
            await asyncio.sleep(0.5)
            await b.evaluate("setTestPadButton(9, true)")  # Start
            await asyncio.sleep(0.3)
            await b.evaluate("setTestPadButton(9, false)")
            await b.wait_for_reply("active PauseScreen", "true", timeout=10)
            self.assertNoPageErrors(b)

    async def test_quitting_returns_to_the_title_and_the_driver_answers(self):
        async with browser.Browser(touch=True) as b:
            await load(b)
            await into_the_flat(b)
            self.assertEqual(await b.command("# a comment"), "")
            self.assertTrue((await b.command("nonsense")).startswith("error: "))
            help_text = json.loads(await b.command("help"))
            self.assertIn("where", help_text)
            self.assertEqual(await b.command("call Pause.Quit"), "ok")
            await b.wait_for_reply("scene", '"Launch"', timeout=20)
            await into_the_flat(b)
            self.assertNoPageErrors(b)

    async def test_a_field_tapped_on_a_touch_screen_brings_up_the_phones_own_keyboard(self):
        async with browser.Browser(touch=True) as b:
            await at_the_sign_in(b)
            await tap(b, SIGN_IN)
            await b.wait_for(PHONE_KEYS, timeout=10)
            self.assertEqual(await b.command("active ScreenKeyboard.Keys"), "false", "the game's own keys stay away")
            # A word as a phone's keyboard commits it, Cyrillic included; then keys that send key
            # events as well (backspace, a letter), each of which must reach the field once.
            await b.send("Input.insertText", text="Иван")
            await wait_for_text(b, "Иван")
            await typed_key(b, "Backspace", "Backspace", 8)
            await wait_for_text(b, "Ива")
            await typed_key(b, "н", "KeyY", 89, text="н")
            await wait_for_text(b, "Иван")
            await b.send("Input.insertText", text=" 2")
            await wait_for_text(b, "Иван 2")
            self.assertEqual(await b.evaluate("document.getElementById('screen-keyboard').value"), "Иван 2")
            # Enter ends the edit once: the field lets go of the focus, which puts the phone's keyboard
            # away.
            await typed_key(b, "Enter", "Enter", 13)
            await b.wait_for(f"!({PHONE_KEYS})", timeout=10)
            self.assertEqual(await field_text(b), "Иван 2")
            # Tapped again, the field asks for the keyboard again, holding the text it has.
            await tap(b, SIGN_IN)
            await b.wait_for(PHONE_KEYS, timeout=10)
            self.assertEqual(await b.evaluate("document.getElementById('screen-keyboard').value"), "Иван 2")
            self.assertEqual(await b.command("active PauseScreen"), "false", "the page's input does not pause the game")
            self.assertNoPageErrors(b)

    async def test_an_amount_on_the_phones_keyboard_keeps_to_what_the_field_takes(self):
        deposit = "DepositField"
        async with browser.Browser(touch=True) as b:
            await load(b)
            await into_the_flat(b)
            await tap_and_see(b, "PhoneButton", "active Phone", "true")
            await asyncio.sleep(0.8)
            await hold(b, "LockScreen", 0.8)
            await b.wait_for_reply("active LockScreen", "false", timeout=10)
            if await b.command("active DepositScreen") != "true":
                if await b.command("active DepositButton") != "true":
                    await tap_and_see(b, "BankIcon", "active DepositButton", "true")
                await tap_and_see(b, "DepositButton", "active DepositScreen", "true")
            await tap(b, deposit)
            await b.wait_for(PHONE_KEYS, timeout=10)
            self.assertEqual(await b.evaluate("document.getElementById('screen-keyboard').inputMode"), "decimal",
                             "the phone offers its digits for an amount")
            # What the field refuses (here past its length) leaves the page's input too, so the
            # next key lands where the field's text ends.
            self.assertEqual(await b.command(f"set {deposit}:InputField.characterLimit 3"), "ok")
            await b.send("Input.insertText", text="1250")
            await wait_for_text(b, "125", deposit)
            await b.wait_for("document.getElementById('screen-keyboard').value === '125'", timeout=5)
            await typed_key(b, "Backspace", "Backspace", 8)
            await wait_for_text(b, "12", deposit)
            await b.send("Input.insertText", text=".5")
            await wait_for_text(b, "12.", deposit)
            self.assertNoPageErrors(b)

    async def test_a_field_clicked_on_a_desktop_browser_takes_the_keys_at_hand(self):
        async with browser.Browser(touch=False) as b:
            await at_the_sign_in(b)
            await tap(b, SIGN_IN)
            await asyncio.sleep(0.3)
            self.assertFalse(await b.evaluate(PHONE_KEYS), "no phone's keyboard on a desktop")
            self.assertEqual(await b.command("active ScreenKeyboard.Keys"), "false", "nor the game's own keys")
            for letter in "Ann":
                await typed_key(b, letter, "Key" + letter.upper(), ord(letter.upper()), text=letter)
            await typed_key(b, "Backspace", "Backspace", 8)
            await wait_for_text(b, "An")
            self.assertNoPageErrors(b)

    async def test_full_screen_from_the_settings_by_a_tap_or_a_click(self):
        panel = "SettingsScreen/SettingsPanel/"
        in_full_screen = "document.fullscreenElement === document.documentElement"
        for touch in (True, False):
            with self.subTest(touch=touch):
                async with browser.Browser(touch=touch) as b:
                    await load(b)
                    if await b.command("active LanguageScreen") == "true":
                        await tap_and_see(b, "EnglishButton", "active LanguageScreen", "false")
                    await tap_and_see(b, "SettingsButton", "active SettingsScreen", "true")
                    # The choice, then one tap on Apply: the browser grants it for that tap.
                    await tap_and_see(b, panel + "FullScreenRow/On", f"text {panel}FullScreenRow/Value", '"On"')
                    await tap(b, panel + "ApplyButton")
                    await b.wait_for(in_full_screen, timeout=5)
                    # The canvas fills the page, which fills the screen.
                    await b.wait_for("Module.canvas.clientWidth === innerWidth && Module.canvas.clientHeight === innerHeight"
                                     " && Module.canvas.width === Math.round(innerWidth * devicePixelRatio)", timeout=5)
                    self.assertEqual(await b.command("get Settings.isFullScreen"), "true")
                    # And back out the same way.
                    await tap_and_see(b, panel + "FullScreenRow/On", f"text {panel}FullScreenRow/Value", '"Off"')
                    await tap(b, panel + "ApplyButton")
                    await b.wait_for("document.fullscreenElement === null", timeout=5)
                    # Left by the browser's own means (its escape), the game knows it is in a window.
                    await tap(b, panel + "FullScreenRow/On")
                    await tap(b, panel + "ApplyButton")
                    await b.wait_for(in_full_screen, timeout=5)
                    await b.evaluate("document.exitFullscreen().then(() => true)")
                    await tap_and_see(b, panel + "BackButton", "active SettingsScreen", "false")
                    await tap_and_see(b, "SettingsButton", "active SettingsScreen", "true")
                    self.assertEqual(await b.command(f"text {panel}FullScreenRow/Value"), '"Off"')
                    self.assertNoPageErrors(b)

    async def test_a_screenshot_is_offered_as_a_download(self):
        folder = tempfile.mkdtemp(prefix="flatlife-downloads-")
        async with browser.Browser(touch=False) as b:
            await b.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
            await load(b)
            await b.command("frames 2")
            await key(b, "F12", "F12", 123)
            for _ in range(100):
                names = [n for n in os.listdir(folder) if n.endswith(".png")]
                if names:
                    break
                await asyncio.sleep(0.1)
            self.assertEqual(len(names), 1, "one picture downloaded")
            with open(os.path.join(folder, names[0]), "rb") as f:
                self.assertGreater(len(png.colours(f.read(), step=8)), 20)
            self.assertEqual(await b.evaluate("FS.readdir('/data').filter(n => n.endsWith('.png')).length"), 0,
                             "the picture leaves the page's storage")
            self.assertNoPageErrors(b)


if __name__ == "__main__":
    # The test runner's loop is in debug mode, which reports every slow step of a browser.
    logging.getLogger("asyncio").setLevel(logging.ERROR)
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        PAGE = sys.argv.pop(1)
    unittest.main(verbosity=2)
