#!/usr/bin/python3
"""Synthesises the game's sound effects into mono 44.1 kHz WAV files in the folder given.

Each effect is built from a few pieces: oscillators with pitch sweeps, noise through simple
filters, and envelopes. Random draws are seeded, so a rebuild writes the same sounds.

    art/sfx/synth.py OUT_DIR
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(seconds, start_hz, end_hz=None, shape='sine', curve=1.0):
    """An oscillator gliding from start_hz to end_hz (exponentially when curve is 1)."""
    end_hz = start_hz if end_hz is None else end_hz
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = (i / n) ** curve
        hz = start_hz * (end_hz / start_hz) ** t
        phase += hz / RATE
        p = phase % 1.0
        if shape == 'sine':
            out.append(math.sin(TAU * p))
        elif shape == 'triangle':
            out.append(4 * abs(p - 0.5) - 1)
        elif shape == 'square':
            out.append(0.6 if p < 0.5 else -0.6)
        else:  # soft saw
            out.append(0.8 * (2 * p - 1))
    return out


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(x, hz):
    a = 1 - math.exp(-TAU * hz / RATE)
    y, out = 0.0, []
    for s in x:
        y += a * (s - y)
        out.append(y)
    return out


def highpass(x, hz):
    low = lowpass(x, hz)
    return [s - l for s, l in zip(x, low)]


def bandpass(x, hz, q):
    """A resonant band-pass (biquad)."""
    w = TAU * hz / RATE
    alpha = math.sin(w) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for s in x:
        y = (b0 * s + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, s, y1, y
        out.append(y)
    return out


def envelope(x, attack, decay, sustain=0.0, release=None):
    """Linear attack, exponential decay toward `sustain`; `release` fades the last seconds."""
    n, out = len(x), []
    for i, s in enumerate(x):
        t = i / RATE
        if t < attack:
            g = t / attack
        else:
            g = sustain + (1 - sustain) * math.exp(-(t - attack) / decay)
        if release and n - i < release * RATE:
            g *= (n - i) / (release * RATE)
        out.append(s * g)
    return out


def mix(*layers):
    """Sums (samples, gain, start in seconds) layers."""
    n = max(int(at * RATE) + len(x) for x, _, at in layers)
    out = [0.0] * n
    for x, gain, at in layers:
        start = int(at * RATE)
        for i, s in enumerate(x):
            out[start + i] += s * gain
    return out


def layer(x, gain=1.0, at=0.0):
    return (x, gain, at)


def normalise(x, peak=0.85):
    top = max(1e-9, max(abs(s) for s in x))
    # fade the last 5 ms so no effect ends on a step
    fade = min(len(x), int(0.005 * RATE))
    x = [s * peak / top for s in x]
    for i in range(fade):
        x[len(x) - 1 - i] *= i / fade
    return x


def bell(hz, seconds, partials=((1, 1), (2.76, 0.4), (5.4, 0.2))):
    out = [0.0] * int(seconds * RATE)
    for ratio, gain in partials:
        part = envelope(tone(seconds, hz * ratio), 0.002, seconds / (3 * ratio))
        out = [a + gain * b for a, b in zip(out, part)]
    return out


# The effects ------------------------------------------------------------------------------------

def btn_click(rng):
    tick = envelope(tone(0.06, 2200, 1400, 'triangle'), 0.001, 0.012)
    body = envelope(bandpass(noise(0.06, rng), 3000, 2), 0.0005, 0.006)
    return mix(layer(tick, 0.7), layer(body, 0.6))


def coin(rng):
    return mix(layer(bell(1568, 0.35), 0.6), layer(bell(2093, 0.45), 0.8, 0.07))


def coins_pour(rng):
    out = silence(1.2)
    t = 0.0
    while t < 0.95:
        hz = rng.choice([1760, 1976, 2093, 2349, 2637, 2794])
        chime = bell(hz, 0.25)
        out = mix(layer(out), layer(chime, rng.uniform(0.25, 0.5), t))
        t += rng.uniform(0.03, 0.08)
    return out


def pick_up(rng):
    return mix(layer(envelope(tone(0.18, 520, 1400, 'triangle'), 0.005, 0.08), 0.8),
               layer(envelope(tone(0.12, 1040, 2100), 0.004, 0.05), 0.4, 0.06))


def buy(rng):  # a register "ka-ching": a thunk and two bright bells
    thunk = envelope(lowpass(noise(0.08, rng), 900), 0.001, 0.02)
    return mix(layer(thunk, 0.7), layer(bell(2637, 0.5), 0.6, 0.05), layer(bell(3136, 0.6), 0.6, 0.12))


def give(rng):  # a soft rising pair of notes
    return mix(layer(envelope(tone(0.25, 660), 0.01, 0.1), 0.6),
               layer(envelope(tone(0.35, 990), 0.01, 0.15), 0.6, 0.1),
               layer(envelope(bandpass(noise(0.3, rng), 2500, 1.5), 0.08, 0.08), 0.2))


def whoosh(rng):
    n = noise(0.35, rng)
    out, lo, hi = [], 0.0, 0.0
    for i, s in enumerate(n):  # a band that sweeps up and back down
        t = i / len(n)
        hz = 400 + 3000 * math.sin(math.pi * t)
        a = 1 - math.exp(-TAU * hz / RATE)
        lo += a * (s - lo)
        hi += 0.3 * (lo - hi)
        out.append((lo - hi) * math.sin(math.pi * t) ** 2)
    return out


def correct(rng):
    return mix(layer(envelope(tone(0.2, 784, shape='triangle'), 0.005, 0.1), 0.7),
               layer(envelope(tone(0.4, 1175, shape='triangle'), 0.005, 0.18), 0.7, 0.12),
               layer(bell(2349, 0.4), 0.2, 0.12))


def wrong(rng):
    buzz = lowpass(tone(0.22, 180, 150, 'saw'), 1400)
    return mix(layer(envelope(buzz, 0.005, 0.2, 0.6, 0.04), 0.7),
               layer(envelope(lowpass(tone(0.3, 140, 110, 'saw'), 1000), 0.005, 0.3, 0.6, 0.06), 0.7, 0.2))


def chalk(rng):  # scratchy strokes: noise bursts through a squeaky band
    out = silence(0.9)
    t = 0.0
    while t < 0.75:
        length = rng.uniform(0.08, 0.18)
        stroke = bandpass(noise(length, rng), rng.uniform(2500, 4200), 4)
        grain = [s * (0.5 + 0.5 * math.sin(TAU * 60 * i / RATE)) for i, s in enumerate(stroke)]
        out = mix(layer(out), layer(envelope(grain, 0.01, length / 2, 0.4, 0.02), 1.0, t))
        t += length + rng.uniform(0.02, 0.08)
    return out


def ball_kick(rng):
    thump = envelope(tone(0.15, 160, 60), 0.001, 0.05)
    slap = envelope(lowpass(noise(0.05, rng), 2500), 0.0005, 0.01)
    return mix(layer(thump, 0.9), layer(slap, 0.6))


def basket_bounce(rng):
    out = silence(0.9)
    for k, (at, gain) in enumerate([(0.0, 1.0), (0.32, 0.6), (0.55, 0.35), (0.7, 0.2)]):
        boing = envelope(tone(0.18, 140, 95), 0.001, 0.06)
        ring = envelope(bandpass(noise(0.15, rng), 900, 6), 0.001, 0.04)
        out = mix(layer(out), layer(boing, gain, at), layer(ring, gain * 0.5, at))
    return out


def goal_net(rng):  # a thud into a rustling swish
    swish = envelope(highpass(noise(0.6, rng), 1500), 0.02, 0.15)
    return mix(layer(envelope(tone(0.15, 110, 55), 0.001, 0.05), 0.8), layer(swish, 0.5, 0.02))


def whistle(rng):
    n = int(0.7 * RATE)
    trill = [math.sin(TAU * 2900 * i / RATE + 6 * math.sin(TAU * 28 * i / RATE)) for i in range(n)]
    breath = bandpass(noise(0.7, rng), 2900, 3)
    return envelope(mix(layer(trill, 0.8), layer(breath, 0.3)), 0.02, 1.0, 1.0, 0.08)


def clap_cloud(seconds, rate_per_s, rng):
    """Many hands: short band-passed noise bursts at random times, swelling then fading."""
    out = [0.0] * int(seconds * RATE)
    clap = int(0.012 * RATE)
    count = int(seconds * rate_per_s)
    for _ in range(count):
        start = rng.randrange(0, len(out) - clap)
        t = start / len(out)
        gain = min(1.0, t * 6) * (1 - t) ** 0.7 * rng.uniform(0.4, 1.0)
        for i in range(clap):
            out[start + i] += rng.uniform(-1, 1) * gain * math.exp(-i / (0.003 * RATE))
    return highpass(bandpass(out, 1800, 0.8), 400)


def applause(rng):
    return clap_cloud(3.0, 900, rng)


def cheer(rng):  # a crowd's roar of voices over claps
    voices = [0.0] * int(2.5 * RATE)
    for _ in range(24):
        hz = rng.uniform(250, 650)
        v = envelope(tone(2.3, hz, hz * rng.uniform(1.05, 1.3), 'saw', curve=0.5), 0.3, 1.2, 0.3, 0.6)
        off = int(rng.uniform(0, 0.2) * RATE)
        for i, s in enumerate(v):
            voices[off + i] += s / 12
    roar = envelope(bandpass(noise(2.5, rng), 900, 0.7), 0.25, 1.0, 0.4, 0.8)
    return mix(layer(lowpass(voices, 2200), 0.8), layer(roar, 0.9), layer(clap_cloud(2.5, 500, rng), 0.5))


def karate_hit(rng):
    punch = envelope(lowpass(noise(0.12, rng), 1800), 0.0005, 0.025)
    thud = envelope(tone(0.14, 120, 50), 0.001, 0.04)
    return mix(layer(punch, 0.9), layer(thud, 0.9), layer(envelope(highpass(noise(0.05, rng), 4000), 0.0005, 0.006), 0.4))


def shutter(rng):
    def clack(seconds):
        return envelope(bandpass(noise(seconds, rng), 2200, 3), 0.0005, 0.008)
    return mix(layer(clack(0.04), 0.9), layer(envelope(bandpass(noise(0.09, rng), 5000, 1), 0.002, 0.03), 0.3, 0.01),
               layer(clack(0.05), 0.7, 0.09))


def footstep(rng, low, high, body_hz, decay):
    """A heel and a toe: low thump plus a filtered scuff, shaped by the floor."""
    scuff = envelope(bandpass(noise(0.16, rng), rng.uniform(low, high), 1.2), 0.002, decay)
    thump = envelope(tone(0.1, body_hz * rng.uniform(0.95, 1.05), body_hz * 0.6), 0.001, 0.025)
    return mix(layer(thump, 0.6), layer(scuff, 0.8), layer(envelope(bandpass(noise(0.1, rng), high, 1.5), 0.002, decay * 0.6), 0.3, 0.045))


FLOORS = {  # scuff band (Hz), body (Hz), decay (s)
    'Wood': (700, 1500, 140, 0.03),
    'Tile': (2200, 4000, 220, 0.018),
    'Carpet': (300, 700, 90, 0.02),
    'Grass': (2500, 6000, 80, 0.05),
}


def door(rng):
    creak_n = int(0.5 * RATE)
    creak = []
    phase = 0.0
    for i in range(creak_n):
        t = i / creak_n
        hz = 90 + 60 * t + 15 * math.sin(TAU * 7 * t)
        phase += hz / RATE
        creak.append(1.0 if (phase % 1.0) < 0.08 else 0.0)  # stick-slip pulses
    creak = envelope(bandpass(creak, 1100, 5), 0.05, 0.5, 0.5, 0.05)
    slam = envelope(lowpass(noise(0.3, rng), 500), 0.001, 0.06)
    latch = envelope(bandpass(noise(0.03, rng), 3000, 4), 0.0005, 0.005)
    return mix(layer(creak, 0.8), layer(slam, 1.0, 0.5), layer(latch, 0.6, 0.52))


def tick(rng, hz):
    return mix(layer(envelope(tone(0.04, hz, hz * 0.8, 'triangle'), 0.0005, 0.008), 0.8),
               layer(envelope(bandpass(noise(0.03, rng), hz * 2, 3), 0.0005, 0.004), 0.4))


EFFECTS = {
    'BtnClick': btn_click, 'Coin': coin, 'CoinsPour': coins_pour, 'PickUp': pick_up, 'Buy': buy, 'Give': give,
    'Whoosh': whoosh, 'Correct': correct, 'Wrong': wrong, 'Chalk': chalk, 'BallKick': ball_kick,
    'BasketBounce': basket_bounce, 'GoalNet': goal_net, 'Whistle': whistle, 'Cheer': cheer, 'Applause': applause,
    'KarateHit': karate_hit, 'Shutter': shutter, 'Door': door,
    'GiftTick': lambda rng: tick(rng, 2400), 'WheelTick': lambda rng: tick(rng, 1500),
}
for _floor, (_low, _high, _body, _decay) in FLOORS.items():
    for _side in 'LR':
        EFFECTS[f'Step{_floor}{_side}'] = (
            lambda rng, a=_low, b=_high, c=_body, d=_decay: footstep(rng, a, b, c, d))


def write(path, samples):
    with wave.open(path, 'wb') as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b''.join(struct.pack('<h', int(max(-1, min(1, s)) * 32767)) for s in samples))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for index, (name, make) in enumerate(sorted(EFFECTS.items())):
        rng = random.Random(1000 + index)
        write(f'{out}/{name}.wav', normalise(make(rng)))


if __name__ == '__main__':
    main()
