#pragma once
// Plays the engine's mix through Web Audio: the page's audio graph pulls 44.1 kHz stereo from the
// mixer in blocks. Browsers start sound only from a touch, click or key, so the page opens its
// audio context on the first one (shell/bridge.js); until then the game plays silently.
class Engine;

class WebAudio {
public:
    explicit WebAudio(Engine& engine) : _engine(engine) {}
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // Hands the page its source of samples.
    void Open();
    // Called from the page for each block: `frames` stereo frames, interleaved, into `out`.
    void Render(float* out, int frames);

private:
    Engine& _engine;
    bool _open = false;
};
