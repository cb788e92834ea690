"""The browser version in headless Chromium, played with real touch events: the page boots to the
main menu and fetches the cross-promotion feed and its pictures; a tap on Chapter 1 is saved in the
page's storage; Chapter 1 level 1 is played to its completion with the touch joystick, the camera
pad and taps; a reload finds the save; a damaged store is moved aside with one error. Requests
through the page's fetch keep the desktop client's limits; hiding the page pauses the game and
showing it again brings the app-open advert, as a phone's home button does; sound starts with the
first touch and not before.

The page's `recessCommand('dump')` is read to see the game (as a player sees the screen); every
input is a touch dispatched through the DevTools protocol. Prints the figures it measures."""
import argparse
import json
import math
import os
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402

REFERENCE = (1920.0, 1080.0)
STICK, PAD, TAP = 1, 2, 3  # finger ids


class Page:
    def __init__(self, browser, url):
        self.browser = browser
        self.url = url
        self.fingers = {}

    def dump(self):
        return json.loads(self.browser.evaluate("recessCommand('dump')"))

    def screen(self, x, y):
        return x * self.browser.width / REFERENCE[0], y * self.browser.height / REFERENCE[1]

    def centre(self, rect):
        return self.screen(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)

    def wait(self, predicate, seconds, what):
        deadline = time.time() + seconds
        last = None
        while time.time() < deadline:
            try:
                last = self.dump()
                if predicate(last):
                    return last
            except (RuntimeError, ValueError):
                pass
            time.sleep(0.05)
        raise AssertionError(f"timed out after {seconds} s waiting for {what}; last dump: "
                             f"{json.dumps(last)[:1500] if last else None}")

    def play_for(self, seconds):
        """Lets the game run `seconds` of its own time (a loaded machine draws fewer frames a second)."""
        start = self.dump()["t"]
        return self.wait(lambda d: d["t"] >= start + seconds, 60 + seconds * 20, f"{seconds} s of game time")

    def open(self):
        started = time.time()
        self.browser.navigate(self.url)
        self.browser.wait_for("typeof window.recessCommand === 'function' && window.recessTimes !== undefined",
                              120, "the page to load its content")
        menu = self.wait(lambda d: d["scene"] == "MainMenu" and "MainMenu" in d["menus"]
                         and any(w["name"] == "Chapter 1" and not w["covered"] for w in d["widgets"]),
                         120, "the main menu")
        return menu, time.time() - started

    def points(self):
        return [(x, y, i) for i, (x, y) in self.fingers.items()]

    def down(self, finger, x, y):
        self.fingers[finger] = (x, y)
        self.browser.touch("touchStart", self.points())

    def move(self, finger, x, y):
        self.fingers[finger] = (x, y)
        self.browser.touch("touchMove", [(x, y, finger)])

    def up(self, finger):
        # Chromium's touchEnd lifts the points it lists; the others stay down.
        if finger in self.fingers:
            x, y = self.fingers.pop(finger)
            self.browser.touch("touchEnd", [(x, y, finger)])

    def widget(self, name, dump=None):
        for w in (dump or self.dump())["widgets"]:
            if w["name"] == name and not w["covered"]:
                return w
        return None

    def tap(self, name, dump=None):
        w = self.widget(name, dump)
        if not w:
            raise AssertionError(f"no uncovered widget {name} to tap")
        x, y = self.centre(w["rect"])
        self.down(TAP, x, y)
        time.sleep(0.08)
        self.up(TAP)
        return w

    def saved(self):
        return dict(json.loads(self.browser.evaluate(
            "JSON.stringify(Object.entries(localStorage).filter(([k]) => k.startsWith('recess.prefs/')))")))


def flat(v):
    return (v[0], v[2])


def norm(v):
    length = math.hypot(v[0], v[1])
    return (v[0] / length, v[1] / length) if length > 1e-6 else (0.0, 0.0)


def look(page, point, lift=False):
    """A finger dragged across the camera pad for most of a second of game time."""
    page.down(PAD, *point)
    for step in range(1, 17):
        page.move(PAD, point[0] + (step % 8) * 12, point[1])
        page.play_for(0.05)
    if lift:
        page.up(PAD)


def play_level(page, shots):
    """Plays the level on screen to its completion; returns the figures seen on the way."""
    dump = page.wait(lambda d: "ObjectivesScreen" in d["menus"] and page.widget("OK", d), 180, "the objectives screen")
    page.tap("OK", dump)
    def pad(d, name):
        return next((p for p in d["pads"] if p["name"] == name and not p["covered"]), None)
    dump = page.wait(lambda d: d["player"] and not d["player"]["stopMovement"] and pad(d, "Joystick"), 90,
                     "control of the player")
    stick_rect = pad(dump, "Joystick")["rect"]
    stick = page.centre(stick_rect)
    reach = stick_rect[2] * page.browser.width / REFERENCE[0] * 0.45

    # The tutorial, as a thumb and a finger do it: the stick pushed up, and while it is held, a drag
    # on the camera pad once it shows; then the stick to the right, to learn which way its right turns.
    page.down(STICK, *stick)
    page.move(STICK, stick[0], stick[1] - reach)
    dump = page.wait(lambda d: pad(d, "TouchPad"), 90, "the camera pad")
    page.play_for(0.3)
    pad = page.centre(pad(dump, "TouchPad")["rect"])
    looking = page.dump()["camera"]
    look(page, pad)
    held = page.dump()
    assert held["camera"] and looking and held["camera"]["position"] != looking["position"], \
        "the camera pad did not turn the camera while the stick was held"
    page.browser.screenshot(os.path.join(shots, "level-touch.png"))
    page.up(PAD)
    page.play_for(0.6)
    look(page, pad, lift=True)  # the tutorial's look step may come only after its walk step
    before = held["player"]["position"]
    after = page.play_for(0.3)["player"]["position"]
    forward_seen = norm((after[0] - before[0], after[2] - before[2]))
    assert forward_seen != (0.0, 0.0), "the player did not move with the stick held up while the pad was dragged"
    page.move(STICK, stick[0] + reach, stick[1])
    start = page.dump()
    moved = page.play_for(0.3)
    page.move(STICK, *stick)
    # The tutorial's hints run out before the level's tasks are played, as the walkthrough waits them.
    page.play_for(4.5)
    right_seen = norm((moved["player"]["position"][0] - start["player"]["position"][0],
                       moved["player"]["position"][2] - start["player"]["position"][2]))
    camera = moved["camera"]
    view = norm((camera["target"][0] - camera["position"][0], camera["target"][2] - camera["position"][2])) \
        if camera and camera["target"] else forward_seen
    # The stick's right is the camera's forward turned one way or the other: whichever the player went.
    handed = 1.0 if (view[1] * right_seen[0] - view[0] * right_seen[1]) >= 0 else -1.0

    samples = []
    deadline = time.time() + 400
    last_progress, best = time.time(), None
    task, visited = None, set()
    last_look = time.time()
    while time.time() < deadline:
        d = page.dump()
        if d["levelComplete"] is not None or "LevelComplete" in d["menus"]:
            page.up(STICK)
            return d, samples
        player = d["player"]
        if "ObjectivesScreen" in d["menus"] and page.widget("OK", d):
            page.up(STICK)
            page.tap("OK", d)
        elif player and not player["stopMovement"] and d["radar"]:
            here = flat(player["position"])
            # As a player does: a marker already stood on while the task stays the same is not where to go.
            if d["task"] != task:
                task, visited = d["task"], set()
            ways = list(zip((flat(t) for t in d["radar"]), (flat(r) for r in d["route"])))
            fresh = [w for w in ways if w[0] not in visited] or ways
            target, way = min(fresh, key=lambda w: math.dist(w[0], here))
            distance = math.dist(target, here)
            if distance < 0.3:
                visited.add(target)
            if best is None or distance < best - 0.2:
                best, last_progress = distance, time.time()
            want = norm((way[0] - here[0], way[1] - here[1])) if distance > 0.3 else (0.0, 0.0)
            camera = d["camera"]
            f = norm((camera["target"][0] - camera["position"][0], camera["target"][2] - camera["position"][2])) \
                if camera and camera["target"] else view
            r = (handed * f[1], -handed * f[0])
            h, v = want[0] * r[0] + want[1] * r[1], want[0] * f[0] + want[1] * f[1]
            if STICK not in page.fingers:
                page.down(STICK, *stick)  # a thumb back on the stick after a talk or a screen
            page.move(STICK, stick[0] + h * reach, stick[1] - v * reach)
            if os.environ.get("RECESS_WEB_TEST_TRACE"):
                print(f"trace: at {here} to {target} d={distance:.2f} stick h={h:.2f} v={v:.2f} f={f} hand={handed}")
            if time.time() - last_progress > 4 and page.widget("ActionButton", d):
                page.tap("ActionButton", d)  # something to pick up or use where the arrows point
                last_progress = time.time()
        else:
            # The stick lets go of its drag while the game takes the player away; so does the thumb.
            page.up(STICK)
            best = None
            if player and not player["stopMovement"] and not d["radar"] and time.time() - last_look > 3:
                look(page, pad, lift=True)  # a tutorial waiting for the player to look around
                last_look = time.time()
        if len(samples) < 3 and player and not player["stopMovement"]:
            samples.append(page.browser.evaluate(
                "new Promise(done => { let n = 0; const t0 = performance.now();"
                " const f = () => ++n === 30 ? done((performance.now() - t0) / 30) : requestAnimationFrame(f);"
                " requestAnimationFrame(f); })", wait=True))
        time.sleep(0.05)
    with open(os.path.join(shots, "stuck.json"), "w") as out:
        json.dump(d, out, indent=1)
    page.browser.screenshot(os.path.join(shots, "stuck.png"))
    raise AssertionError(f"the level did not complete within 400 s (task {d['task']!r}); its last dump is in "
                         f"{shots}/stuck.json")


CAP = 262144
# kind, address (on the test server unless it has a scheme), limits, a part of the error (None: a
# success), and what else the result holds.
FETCHES = [
    ("text", "/probe/text", {}, None, {"text": "hello from the test server", "status": 200}),
    ("text", "/probe/silent", {"connect": 0.5, "request": 1}, "connection timed out", {}),
    ("text", "/probe/trickle", {"connect": 10, "request": 1}, "request timed out", {}),
    ("text", "/probe/huge", {"cap": CAP}, f"larger than {CAP} bytes", {}),
    ("text", "/probe/declared", {"cap": CAP}, f"larger than {CAP} bytes", {"bytes": 0}),
    ("text", "/probe/huge", {"cap": 1000, "cut": True}, None, {"text": "a" * 1000, "bytes": 1000}),
    ("text", "/probe/loop", {}, "failed", {}),
    ("text", "/probe/to-file", {}, "failed", {}),
    ("text", "/probe/broken", {}, "returned error: 500", {"status": 500}),
    ("text", "ftp://127.0.0.1/x", {}, "only http and https addresses are fetched", {}),
    ("text", "file:///etc/passwd", {}, "only http and https addresses are fetched", {}),
    ("picture", "/feed/small.png", {}, None, {"width": 64, "height": 64}),
    ("picture", "/feed/small.png", {"fitSide": 16}, None, {"width": 16, "height": 16}),
    ("picture", "/feed/small.png", {"maxSide": 32}, "", {"width": 0}),
    ("picture", "/probe/huge.png", {}, "", {"width": 0}),
    ("picture", "/probe/cut.png", {}, "", {"width": 0}),
    ("picture", "/probe/page.png", {}, "", {"width": 0}),
    ("picture", "/probe/missing.png", {}, "returned error: 404", {"width": 0}),
]


def fetch(browser, kind, url, options):
    return browser.evaluate(f"recessFetch({json.dumps(kind)}, {json.dumps(url)}, {json.dumps(options)})", wait=True)


def check_fetch(browser, site):
    """The page's web client under the desktop client's limits: every fault ends with an error and
    at most the cap read; a file is replaced only by a whole download."""
    for kind, path, options, error, expected in FETCHES:
        url = path if "://" in path else site + path
        result = fetch(browser, kind, url, options)
        where = f"{kind} {path} {options}: {json.dumps(result)[:300]}"
        if error is None:
            assert result["error"] == "", where
        else:
            assert result["error"] and error in result["error"], where
            assert not result["text"], where
        assert result["bytes"] <= options.get("cap", CAP), where
        for key, value in expected.items():
            assert result[key] == value, where
    cache = "/data/probe/picture.png"
    first = fetch(browser, "file", site + "/probe/text", {"file": "/data/probe/cp.json"})
    assert first["error"] == "" and first["file"] == "hello from the test server", first
    for path, options in (("/probe/broken", {}), ("/probe/trickle", {"connect": 10, "request": 1}),
                          ("/probe/huge", {"cap": CAP})):
        failed = fetch(browser, "file", site + path, dict(options, file="/data/probe/cp.json"))
        assert failed["error"] and failed["file"] == "hello from the test server", \
            f"{path}: a failed download touched the earlier file: {failed}"
    assert fetch(browser, "picture", site + "/probe/cut.png", {"file": cache})["file"] == "", \
        "a picture that does not decode is not cached"
    assert fetch(browser, "picture", site + "/feed/small.png", {"file": cache})["width"] == 64
    cached = fetch(browser, "cached", "", {"file": cache})
    assert cached["error"] == "" and cached["width"] == 64, cached
    over = fetch(browser, "cached", "", {"file": cache, "cap": 100})
    assert "is larger than 100 bytes" in over["error"] and over["width"] == 0, over


def close_advert(page):
    """Taps the full-screen advert's X (top right, 140 reference pixels wide, 40 from the edges)."""
    x, y = page.screen(1920 - 110, 110)
    page.down(TAP, x, y)
    time.sleep(0.08)
    page.up(TAP)
    page.wait(lambda d: d["ads"]["showing"] is None, 30, "the advert to close")


def audio_state(browser):
    return browser.evaluate("Module.recessAudio ? (Module.recessAudio.state || 'none') : null")


def check_pause_and_resume(browser, url):
    """With the bundled adverts: the start's app-open advert, closed with a tap, is the first touch
    and starts the sound; hiding the page (another tab in front) pauses the game and its sound;
    showing it again resumes both and brings an app-open advert."""
    page = Page(browser, url + "?seed=1")
    page.open()
    advert = page.wait(lambda d: d["ads"]["showing"], 60, "the app-open advert of the start")
    assert advert["ads"]["showing"]["format"] == "appOpen", advert["ads"]
    assert audio_state(browser) is None, "the sound started before the first touch"
    assert browser.evaluate("Module.recessAudioBlocks") is None
    close_advert(page)
    browser.wait_for("Module.recessAudio && Module.recessAudio.state === 'running'", 30,
                     f"the sound to start on the first touch (it is {audio_state(browser)})")
    blocks = browser.evaluate("Module.recessAudioBlocks || 0")
    browser.wait_for(f"Module.recessAudioBlocks > {blocks}", 30, "the mixer to be pulled for sound")
    page.play_for(2)  # the next app-open advert loads
    assert page.dump()["ads"]["showing"] is None, "an advert came back before the page was hidden"

    seen = len(browser.console)
    other = browser.send("Target.createTarget", url="about:blank")["targetId"]
    try:
        browser.wait_for("document.visibilityState === 'hidden'", 30, "the page to be hidden")
        browser.wait_for("Module.recessAudio.state === 'suspended'", 30, "the sound to stop while hidden")
        hidden_at = page.dump()["t"]
        time.sleep(0.5)
        assert page.dump()["t"] == hidden_at, "the game's clock ran while the page was hidden"
        assert "paused:True" in browser.console[seen:], browser.console[seen:]
    finally:
        browser.send("Target.closeTarget", targetId=other)
    browser.wait_for("document.visibilityState === 'visible'", 30, "the page to be shown again")
    back = page.wait(lambda d: d["ads"]["showing"], 30, "the app-open advert on return")
    assert back["ads"]["showing"]["format"] == "appOpen", back["ads"]
    lines = browser.console[seen:]
    assert "paused:False" in lines and "AppOpenAd show on pause:" in lines, lines
    browser.wait_for("Module.recessAudio.state === 'running'", 30, "the sound to resume")
    page.play_for(0.5)
    close_advert(page)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--url", required=True, help="the page, e.g. http://127.0.0.1:8765/index.html")
    parser.add_argument("--feed", required=True, help="where the cross-promotion feed is served (its folder's address)")
    parser.add_argument("--shots", required=True, help="folder for the page's screenshots")
    args = parser.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    settings = [f"links.connectionCheck={args.feed}/online", f"links.crossPromotionFeed={args.feed}/cp.json"]
    url = args.url + "?ads=none&seed=1&" + "&".join("setting=" + urllib.parse.quote(s, safe="") for s in settings)
    browser = Browser()
    try:
        page = Page(browser, url)
        menu, load_seconds = page.open()
        assert page.saved().get("recess.prefs/currentMode") is None
        browser.screenshot(os.path.join(args.shots, "main-menu.png"))
        promo = page.wait(lambda d: d["crossPromo"]["state"] in ("done", "failed", "offline") and
                          (d["crossPromo"]["state"] != "done" or d["crossPromo"]["entries"]), 60,
                          "the cross-promotion feed")["crossPromo"]
        assert promo["state"] == "done" and promo["entries"] == [
            {"gameName": "Quiz Quest", "bundleID": "org.quizquest.game", "large": True, "small": True, "priority": 0}], \
            f"the feed and its pictures did not arrive through fetch: {promo}"
        check_fetch(browser, args.feed.rsplit("/", 1)[0])
        menu = page.dump()

        page.tap("Chapter 1", menu)
        wardrobe = page.wait(lambda d: "CharacterSelection" in d["menus"], 60, "the character screen")
        saved = page.saved()
        assert saved.get("recess.prefs/currentMode") == "i:0", f"the chapter tap was not saved: {saved}"
        assert wardrobe["prefs"]["currentMode"] == 0
        time.sleep(0.5)
        browser.screenshot(os.path.join(args.shots, "wardrobe.png"))

        page.tap("Play")
        levels = page.wait(lambda d: "LevelSelection" in d["menus"] and page.widget("Render", d), 60, "the level list")
        page.tap("Render", levels)
        complete, samples = play_level(page, args.shots)
        time.sleep(1.0)
        browser.screenshot(os.path.join(args.shots, "level-complete.png"))
        unlocked = complete["prefs"].get("mode0_UnlockLevel")
        assert unlocked == 2, f"level 2 is not unlocked: {complete['prefs']}"
        assert page.saved().get("recess.prefs/mode0_UnlockLevel") == "i:2"
        frame_ms = browser.evaluate("recessFrameMilliseconds()")

        # A reload: the page starts over from its storage.
        menu, reload_seconds = page.open()
        assert menu["prefs"].get("mode0_UnlockLevel") == 2, f"the reload lost the save: {menu['prefs']}"
        assert menu["prefs"].get("currentMode") == 0
        errors = [line for line in browser.console if line.startswith("error:") or line.startswith("exception")]
        assert not errors, "the page logged errors:\n" + "\n".join(errors[:20])

        # One entry that holds no value: the whole store goes aside with one error, and the game starts afresh.
        browser.evaluate("localStorage.setItem('recess.prefs/broken', 'zz')")
        seen = len(browser.console)
        menu, _ = page.open()
        errors = [line for line in browser.console[seen:] if line.startswith("error:")]
        assert len(errors) == 1 and "PrefsStore:" in errors[0] and "moved it aside" in errors[0], errors
        aside = dict(json.loads(browser.evaluate(
            "JSON.stringify(Object.entries(localStorage).filter(([k]) => k.startsWith('recess.prefs.corrupt-')))")))
        assert any(k.endswith("/mode0_UnlockLevel") and v == "i:2" for k, v in aside.items()), aside
        assert "mode0_UnlockLevel" not in menu["prefs"] and "recess.prefs/broken" not in page.saved()
        # The runner in the page: the address's script runs in the page's frames, its dump lines in the panel.
        script = "wait 4\nclick Chapter 1\nframes 2\ndump\nnot-a-command\n"
        browser.navigate(args.url + "?ads=none&script=" + urllib.parse.quote(script, safe=""))
        browser.wait_for("document.getElementById('recess-dump').dataset.finished === '1'", 120, "the page's script")
        lines = browser.evaluate("document.getElementById('recess-dump').textContent").splitlines()
        assert len(lines) == 1, lines
        assert json.loads(lines[0])["menus"] == ["CharacterSelection"], lines[0][:300]
        assert any("not-a-command" in line for line in browser.console), "the unknown command was not reported"

        check_pause_and_resume(browser, args.url)

        print(f"web-test: page load to the main menu {load_seconds:.1f} s (reload {reload_seconds:.1f} s)")
        print(f"web-test: level frame interval {sum(samples) / max(len(samples), 1):.1f} ms "
              f"(animation frames), game and drawing {frame_ms:.1f} ms a frame")
        print("web-test: passed")
    finally:
        browser.close()


if __name__ == "__main__":
    main()
