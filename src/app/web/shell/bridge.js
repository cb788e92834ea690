// The page's side of the game (added before recess.js's own code): the font and SVG art loaded
// before the game starts, canvas text, the dump panel, sound, full screen and the page's visibility.
Module.recessFontFamily = '"RecessSans", "DejaVu Sans", sans-serif';
Module.recessFontReady = false;
Module.recessArt = {};

Module.recessTextContext = function () {
  if (!Module.recessText) {
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = 128;
    Module.recessText = canvas.getContext("2d", {willReadFrequently: true});
  }
  return Module.recessText;
};

// An SVG's own size: its width and height, else its viewBox.
function recessArtSize(text) {
  const root = new DOMParser().parseFromString(text, "image/svg+xml").documentElement;
  const number = (name) => parseFloat(root.getAttribute(name) || "");
  let width = number("width"), height = number("height");
  if (!(width > 0 && height > 0)) {
    const box = (root.getAttribute("viewBox") || "").split(/[\s,]+/).map(parseFloat);
    if (box.length === 4) { width = box[2]; height = box[3]; }
  }
  return {width, height};
}

function recessFiles(folder, suffix, out) {
  for (const name of FS.readdir(folder)) {
    if (name === "." || name === "..") continue;
    const path = folder + "/" + name;
    if (FS.isDir(FS.stat(path).mode)) recessFiles(path, suffix, out);
    else if (name.endsWith(suffix)) out.push(path);
  }
  return out;
}

Module.recessPrepare = async function (fontFile) {
  const started = performance.now();
  try {
    const face = new FontFace("RecessSans", FS.readFile(fontFile));
    await face.load();
    document.fonts.add(face);
    Module.recessFontReady = true;
  } catch (e) {
    console.error("web: cannot load the font " + fontFile + ": " + e);
  }
  await Promise.all(recessFiles("/content", ".svg", []).map(async (path) => {
    try {
      const text = FS.readFile(path, {encoding: "utf8"});
      const image = new Image();
      image.src = URL.createObjectURL(new Blob([text], {type: "image/svg+xml"}));
      await image.decode();
      Module.recessArt[path] = Object.assign({image}, recessArtSize(text));
    } catch (e) {
      console.error("web: cannot decode the art " + path + ": " + e);
    }
  }));
  window.recessTimes = {prepared: performance.now(), prepareMs: performance.now() - started};
  _recess_begin();
};

Module.recessDump = function (text, finished) {
  const dump = document.getElementById("recess-dump");
  if (!dump) return;
  dump.textContent += text;
  if (finished) dump.dataset.finished = "1";
};

Module.recessFailed = function (text) {
  console.error(text);
  const note = document.getElementById("recess-note");
  if (note) { note.textContent = text; note.hidden = false; }
};

// Sound starts with the first touch, click or key, as browsers require. A finger going down does not
// yet let a page start sound (its lifting does), so a context made then stays suspended until the
// next of these events resumes it.
Module.recessAudioOffer = function (sampleRate) {
  const start = () => {
    const made = Module.recessAudio;
    if (made) {
      if (made.state === "suspended" && !document.hidden) made.resume();
      return;
    }
    try {
      const context = new (window.AudioContext || window.webkitAudioContext)({sampleRate});
      const frames = 2048;
      const node = context.createScriptProcessor(frames, 0, 2);
      const block = _malloc(frames * 2 * 4);
      node.onaudioprocess = (event) => {
        const left = event.outputBuffer.getChannelData(0), right = event.outputBuffer.getChannelData(1);
        const count = left.length;
        _recess_audio_render(block, count);
        Module.recessAudioBlocks = (Module.recessAudioBlocks || 0) + 1;
        const mix = HEAPF32.subarray(block >> 2, (block >> 2) + count * 2);
        for (let i = 0; i < count; ++i) { left[i] = mix[2 * i]; right[i] = mix[2 * i + 1]; }
      };
      node.connect(context.destination);
      context.resume();
      Module.recessAudio = context;
    } catch (e) {
      console.warn("web: no sound: " + e);
      Module.recessAudio = {};
    }
  };
  for (const kind of ["pointerdown", "touchstart", "pointerup", "touchend", "click", "keydown"])
    window.addEventListener(kind, start, {capture: true});
};

// The first tap on a phone takes the page to full screen, in landscape where the browser allows it.
window.addEventListener("touchend", function fullScreen() {
  window.removeEventListener("touchend", fullScreen, true);
  const page = document.documentElement;
  if (!page.requestFullscreen || document.fullscreenElement) return;
  page.requestFullscreen({navigationUI: "hide"})
    .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock("landscape") : null)
    .catch(() => {});
}, true);

document.addEventListener("visibilitychange", () => {
  if (typeof _recess_page_hidden === "function") _recess_page_hidden(document.hidden ? 1 : 0);
  const audio = Module.recessAudio;
  if (audio && audio.suspend) document.hidden ? audio.suspend() : audio.resume();
});

// From the console or a test: one headless command now (e.g. "dump"), and what it wrote.
window.recessCommand = (line) => Module.ccall("recess_command", "string", ["string"], [line]);
window.recessFrameMilliseconds = () => Module.ccall("recess_frame_milliseconds", "number", [], []);
// From the console or a test: one request through the game's web client, e.g.
// recessFetch("text", "http://127.0.0.1:8765/feed/cp.json", {cap: 1024}); resolves to its result.
window.recessFetch = (kind, url, options) => new Promise((done) => {
  const id = Module.ccall("recess_fetch_probe", "number", ["string", "string", "string"],
                          [kind, url, JSON.stringify(options || {})]);
  const poll = () => {
    const text = Module.ccall("recess_fetch_probe_result", "string", ["number"], [id]);
    if (text) done(JSON.parse(text)); else setTimeout(poll, 20);
  };
  poll();
});
