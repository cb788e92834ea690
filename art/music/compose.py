#!/usr/bin/python3
"""Writes the game's music as General MIDI files, one per piece, into the folder given.

Every piece is composed here: a chord progression per section, a lead line grown from a short
motif that is repeated, answered and varied, a bass line, chords and drums. Loops are written three
times over so that scripts/build-audio can cut the middle pass out: its start then carries the
tails of the notes before it, and its end runs into its own start, which makes the seam silent.

    art/music/compose.py OUT_DIR
"""
import random
import sys

import mido

TICKS = 480  # per beat
DRUMS = 9

# General MIDI programs and drum keys.
PIANO, EPIANO, VIBES, MARIMBA, ORGAN, NYLON, CLEAN_GTR, FINGER_BASS, SLAP_BASS, SYNTH_BASS = 0, 4, 11, 12, 16, 24, 27, 33, 36, 38
STRINGS, BRASS, TRUMPET, FLUTE, WHISTLE, SQUARE, SAW, CALLIOPE, PAD = 48, 61, 56, 73, 78, 80, 81, 82, 89
KICK, SNARE, CLAP, HAT, PEDAL_HAT, OPEN_HAT, CRASH, RIDE, TAMBOURINE, COWBELL, TOM_HI, TOM_LO, SHAKER = \
    36, 38, 39, 42, 44, 46, 49, 51, 54, 56, 50, 45, 70

MAJOR = [0, 2, 4, 5, 7, 9, 11]


class Song:
    def __init__(self, tempo, beats_per_bar=4):
        self.tempo = tempo
        self.bar = beats_per_bar
        self.tracks = {DRUMS: (0, [])}  # channel -> (program, [(tick, kind, note, velocity)])

    def part(self, channel, program):
        self.tracks.setdefault(channel, (program, []))
        return channel

    def voice(self, program):
        """The channel that plays `program`, given the next free one the first time."""
        for channel, (used, _) in self.tracks.items():
            if used == program and channel != DRUMS:
                return channel
        channel = next(c for c in range(16) if c != DRUMS and c not in self.tracks)
        return self.part(channel, program)

    def note(self, channel, beat, length, pitch, velocity):
        events = self.tracks[channel][1]
        start = round(beat * TICKS)
        end = max(start + 1, round((beat + length) * TICKS) - 4)
        events.append((start, 1, pitch, max(1, min(127, int(velocity)))))
        events.append((end, 0, pitch, 0))

    def write(self, path, passes=1, length_beats=None):
        midi = mido.MidiFile(ticks_per_beat=TICKS)
        meta = mido.MidiTrack()
        meta.append(mido.MetaMessage('set_tempo', tempo=mido.bpm2tempo(self.tempo), time=0))
        meta.append(mido.MetaMessage('time_signature', numerator=self.bar, denominator=4, time=0))
        midi.tracks.append(meta)
        period = round(length_beats * TICKS)
        for channel, (program, events) in sorted(self.tracks.items()):
            track = mido.MidiTrack()
            if channel != DRUMS:
                track.append(mido.Message('program_change', channel=channel, program=program, time=0))
            track.append(mido.Message('control_change', channel=channel, control=91, value=40, time=0))
            timed = []
            for p in range(passes):
                timed += [(t + p * period, kind, n, v) for t, kind, n, v in events]
            timed.sort(key=lambda e: (e[0], e[1]))  # note-offs before note-ons at one tick
            now = 0
            for t, kind, n, v in timed:
                kind_name = 'note_on' if kind else 'note_off'
                track.append(mido.Message(kind_name, channel=channel, note=n, velocity=v, time=t - now))
                now = t
            midi.tracks.append(track)
        # A last marker past the end so the renderer keeps the final pass's tails.
        end = mido.MidiTrack()
        end.append(mido.MetaMessage('marker', text='end', time=period * passes + 4 * TICKS))
        midi.tracks.append(end)
        midi.save(path)


def chord_tones(root, degree, seventh=False):
    """Pitches of the triad (or seventh chord) on a scale degree of the major key at `root`."""
    steps = [0, 2, 4, 6] if seventh else [0, 2, 4]
    return [root + MAJOR[(degree + s) % 7] + 12 * ((degree + s) // 7) for s in steps]


def scale_pitch(root, index):
    return root + MAJOR[index % 7] + 12 * (index // 7)


def nearest_index(root, pitch):
    best = 0
    for i in range(-14, 28):
        if abs(scale_pitch(root, i) - pitch) < abs(scale_pitch(root, best) - pitch):
            best = i
    return best


RHYTHMS = [  # (beat, length) within one 4/4 bar, all bouncy
    [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1), (3, 1)],
    [(0, 0.5), (0.5, 0.5), (1, 1), (2.5, 0.5), (3, 1)],
    [(0, 1.5), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)],
    [(0, 0.5), (0.5, 1), (1.5, 0.5), (2, 0.5), (2.5, 1.5)],
    [(0, 0.75), (0.75, 0.75), (1.5, 0.5), (2, 2)],
    [(0.5, 0.5), (1, 0.5), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5)],
]


def motif(rng, low, high):
    """Two bars of a lead line as (beat, length, scale step offset from the chord's root)."""
    line = []
    step = rng.choice([2, 4, 0])
    for bar in range(2):
        for beat, length in rng.choice(RHYTHMS):
            line.append((bar * 4 + beat, length, step))
            move = rng.choice([-2, -1, -1, 1, 1, 2, 3, -3])
            step = max(low, min(high, step + move))
    return line


def lead_line(song, channel, root, progression, start_bar, rng, velocity, octave=12, shape=None):
    """Eight bars: the motif, the motif over the next chords, the motif answered, and a cadence."""
    shape = shape or motif(rng, -2, 9)
    answer = [(b, l, s + rng.choice([0, 0, 1, -1, 2])) for b, l, s in shape]
    for half, line in enumerate([shape, shape, answer, None]):
        bar0 = start_bar + half * 2
        if line is None:  # cadence: a run down to the key's root, held
            degree = progression[(bar0 - start_bar) % len(progression)]
            run = [(0, 0.5, 4), (0.5, 0.5, 3), (1, 0.5, 2), (1.5, 0.5, 1), (2, 2, 2), (4, 0.5, 1), (4.5, 0.5, 2), (5, 3, 0)]
            for beat, length, step in run:
                song.note(channel, bar0 * 4 + beat, length, scale_pitch(root + octave, step), velocity + (8 if beat == 5 else 0))
            continue
        for beat, length, step in line:
            bar = bar0 + int(beat // 4)
            degree = progression[(bar - start_bar) % len(progression)]
            pitch = scale_pitch(root + octave, degree + step)
            # strong beats land on a tone of the chord
            if beat % 2 == 0:
                tones = [t + octave + 12 * k for t in chord_tones(root, degree) for k in (-1, 0, 1)]
                pitch = min(tones, key=lambda t: abs(t - pitch))
            accent = 10 if beat % 4 == 0 else 0
            song.note(channel, bar0 * 4 + beat, length, pitch, velocity + accent)
    return shape


def bass_line(song, channel, root, progression, start_bar, bars, style, velocity):
    for i in range(bars):
        degree = progression[i % len(progression)]
        low = chord_tones(root - 24, degree)
        bar = (start_bar + i) * 4
        if style == 'walk':
            for beat, pitch in enumerate([low[0], low[1], low[2], low[1] + (1 if i % 2 else 0)]):
                song.note(channel, bar + beat, 0.9, pitch, velocity)
        elif style == 'octave':
            for k in range(8):
                song.note(channel, bar + k * 0.5, 0.4, low[0] + (12 if k % 2 else 0), velocity - (10 if k % 2 else 0))
        elif style == 'pump':
            for k in range(8):
                song.note(channel, bar + k * 0.5, 0.35, low[0], velocity if k % 2 else velocity - 20)
        else:  # 'bounce'
            song.note(channel, bar, 1.5, low[0], velocity)
            song.note(channel, bar + 1.5, 0.5, low[0], velocity - 15)
            song.note(channel, bar + 2, 1, low[2], velocity - 5)
            song.note(channel, bar + 3, 0.5, low[0] + 12, velocity - 10)
            song.note(channel, bar + 3.5, 0.5, low[1], velocity - 10)


def chords(song, channel, root, progression, start_bar, bars, style, velocity):
    for i in range(bars):
        degree = progression[i % len(progression)]
        tones = chord_tones(root - 12, degree, seventh=(style == 'pad' and i % 2 == 1))
        bar = (start_bar + i) * 4
        if style == 'pad':
            for t in tones:
                song.note(channel, bar, 4, t, velocity)
        elif style == 'stab':  # off-beat skank
            for beat in (0.5, 1.5, 2.5, 3.5):
                for t in tones:
                    song.note(channel, bar + beat, 0.3, t, velocity)
        elif style == 'arp':
            order = tones + [tones[0] + 12, tones[2], tones[1]]
            for k in range(8):
                song.note(channel, bar + k * 0.5, 0.45, order[k % len(order)] + 12, velocity - (0 if k % 2 == 0 else 12))
        else:  # 'comp': on beats 1, 2-and, 4
            for beat, length in ((0, 1), (1.5, 1), (3, 1)):
                for t in tones:
                    song.note(channel, bar + beat, length * 0.9, t, velocity)


def drums(song, start_bar, bars, style, velocity, fill_last=True):
    for i in range(bars):
        bar = (start_bar + i) * 4
        last = fill_last and i == bars - 1
        if style == 'none':
            continue
        if style == 'light':
            for beat in range(4):
                song.note(DRUMS, bar + beat, 0.2, SHAKER if beat % 2 else PEDAL_HAT, velocity - 20)
            song.note(DRUMS, bar, 0.2, KICK, velocity - 10)
            continue
        if style == 'four':  # four on the floor with open hats between
            for beat in range(4):
                song.note(DRUMS, bar + beat, 0.2, KICK, velocity)
                song.note(DRUMS, bar + beat + 0.5, 0.2, OPEN_HAT, velocity - 25)
                song.note(DRUMS, bar + beat + 0.25, 0.1, HAT, velocity - 45)
                song.note(DRUMS, bar + beat + 0.75, 0.1, HAT, velocity - 45)
            song.note(DRUMS, bar + 1, 0.2, CLAP, velocity - 10)
            song.note(DRUMS, bar + 3, 0.2, CLAP, velocity - 10)
        elif style == 'march':  # sports: snare rolls and toms
            song.note(DRUMS, bar, 0.2, KICK, velocity)
            song.note(DRUMS, bar + 2, 0.2, KICK, velocity)
            song.note(DRUMS, bar + 2.5, 0.2, KICK, velocity - 20)
            for k in range(8):
                song.note(DRUMS, bar + k * 0.5, 0.2, HAT, velocity - 30)
            song.note(DRUMS, bar + 1, 0.2, SNARE, velocity)
            song.note(DRUMS, bar + 3, 0.2, SNARE, velocity)
            song.note(DRUMS, bar + 3.75, 0.1, SNARE, velocity - 35)
            if i % 2:
                song.note(DRUMS, bar + 1.5, 0.2, COWBELL, velocity - 30)
        else:  # 'pop' backbeat
            song.note(DRUMS, bar, 0.2, KICK, velocity)
            song.note(DRUMS, bar + 1.5, 0.2, KICK, velocity - 25)
            song.note(DRUMS, bar + 2.5, 0.2, KICK, velocity - 10)
            song.note(DRUMS, bar + 1, 0.2, SNARE, velocity - 5)
            song.note(DRUMS, bar + 3, 0.2, SNARE, velocity - 5)
            for k in range(8):
                song.note(DRUMS, bar + k * 0.5, 0.2, HAT, velocity - (25 if k % 2 else 15))
            song.note(DRUMS, bar + 2, 0.2, TAMBOURINE, velocity - 35)
        if last:  # a fill into the next section
            for k, tom in enumerate([SNARE, SNARE, TOM_HI, TOM_HI, TOM_LO, TOM_LO, SNARE, SNARE]):
                song.note(DRUMS, bar + 2 + k * 0.25, 0.2, tom, velocity - 15 + k * 3)
        if i == 0:
            song.note(DRUMS, bar, 0.5, CRASH, velocity - 20)


def loop_piece(tempo, root, sections, seed):
    """`sections`: (progression, bass, chords, drums, lead program or None, lead velocity) per eight bars."""
    rng = random.Random(seed)
    song = Song(tempo)
    shape = None
    for n, (progression, bass, comp, beat, lead, extra) in enumerate(sections):
        start = n * 8
        bass_line(song, song.voice(bass[0]), root, progression, start, 8, bass[1], 92)
        chords(song, song.voice(comp[0]), root, progression, start, 8, comp[1], comp[2])
        drums(song, start, 8, beat, 100)
        if lead:
            shape = lead_line(song, song.voice(lead[0]), root, progression, start, rng, lead[1],
                              shape=shape if extra == 'again' else None)
        if extra == 'counter':  # a second voice answering an octave up, on the off-bars
            counter = song.voice(VIBES)
            for bar in range(start + 1, start + 8, 2):
                tones = chord_tones(root + 12, progression[(bar - start) % len(progression)])
                for k, t in enumerate([tones[2], tones[1], tones[0], tones[1]]):
                    song.note(counter, bar * 4 + 2 + k * 0.5, 0.45, t + 12, 70)
    return song, len(sections) * 8 * 4


I, II, III, IV, V, VI = 0, 1, 2, 3, 4, 5


def main_menu():  # bright and bouncy, C major at 116
    verse = [I, VI, IV, V]
    chorus = [IV, V, III, VI]
    sections = [
        (verse, (FINGER_BASS, 'bounce'), (EPIANO, 'comp', 62), 'light', None, None),
        (verse, (FINGER_BASS, 'bounce'), (EPIANO, 'comp', 62), 'pop', (VIBES, 88), None),
        (chorus, (FINGER_BASS, 'walk'), (STRINGS, 'pad', 50), 'pop', (FLUTE, 92), 'counter'),
        (verse, (FINGER_BASS, 'octave'), (EPIANO, 'arp', 66), 'pop', (VIBES, 90), 'again'),
        (chorus, (FINGER_BASS, 'bounce'), (EPIANO, 'comp', 60), 'light', (FLUTE, 84), None),
    ]
    return loop_piece(116, 60, sections, seed=11)


def game_play():  # busy and light, F major at 124, marimba lead
    a = [I, IV, V, IV]
    b = [VI, IV, I, V]
    sections = [
        (a, (SYNTH_BASS, 'octave'), (CLEAN_GTR, 'stab', 58), 'pop', (MARIMBA, 96), None),
        (b, (SYNTH_BASS, 'bounce'), (CLEAN_GTR, 'stab', 58), 'pop', (MARIMBA, 96), 'counter'),
        (a, (SYNTH_BASS, 'walk'), (PAD, 'pad', 46), 'light', (WHISTLE, 80), None),
        (b, (SYNTH_BASS, 'octave'), (CLEAN_GTR, 'arp', 60), 'pop', (MARIMBA, 98), 'again'),
        (a, (SYNTH_BASS, 'bounce'), (CLEAN_GTR, 'stab', 60), 'pop', (SQUARE, 70), 'counter'),
    ]
    return loop_piece(124, 65, sections, seed=23)


def club():  # dance hall: four on the floor, A-flat at 124, saw lead over pumping bass
    a = [VI, IV, I, V]
    b = [IV, V, VI, VI]
    sections = [
        (a, (SYNTH_BASS, 'pump'), (PAD, 'pad', 50), 'four', None, None),
        (a, (SYNTH_BASS, 'pump'), (PAD, 'pad', 50), 'four', (SAW, 78), None),
        (b, (SYNTH_BASS, 'octave'), (SAW, 'stab', 52), 'four', (SQUARE, 74), 'counter'),
        (a, (SYNTH_BASS, 'pump'), (PAD, 'arp', 58), 'light', (SAW, 76), 'again'),
        (b, (SYNTH_BASS, 'pump'), (SAW, 'stab', 54), 'four', (SQUARE, 76), None),
    ]
    return loop_piece(124, 56, sections, seed=37)


def sports():  # shoot-outs: brass over a march beat, D major at 140
    a = [I, V, VI, IV]
    b = [IV, I, V, V]
    sections = [
        (a, (FINGER_BASS, 'octave'), (BRASS, 'stab', 64), 'march', (TRUMPET, 96), None),
        (b, (FINGER_BASS, 'walk'), (BRASS, 'stab', 64), 'march', (TRUMPET, 98), 'counter'),
        (a, (FINGER_BASS, 'octave'), (STRINGS, 'pad', 56), 'pop', (CALLIOPE, 84), None),
        (b, (FINGER_BASS, 'octave'), (BRASS, 'stab', 66), 'march', (TRUMPET, 100), 'again'),
        (a, (FINGER_BASS, 'bounce'), (BRASS, 'comp', 62), 'march', (CALLIOPE, 86), 'counter'),
        (b, (FINGER_BASS, 'octave'), (BRASS, 'stab', 66), 'march', (TRUMPET, 98), None),
    ]
    return loop_piece(140, 62, sections, seed=41)


def ending():  # warm and proud, G major at 100
    a = [I, III, IV, V]
    b = [VI, IV, I, V]
    sections = [
        (a, (FINGER_BASS, 'bounce'), (PIANO, 'arp', 60), 'light', None, None),
        (a, (FINGER_BASS, 'bounce'), (PIANO, 'arp', 60), 'pop', (FLUTE, 88), None),
        (b, (FINGER_BASS, 'walk'), (STRINGS, 'pad', 58), 'pop', (TRUMPET, 84), 'counter'),
        (a, (FINGER_BASS, 'bounce'), (PIANO, 'comp', 62), 'pop', (FLUTE, 90), 'again'),
    ]
    return loop_piece(100, 55, sections, seed=53)


def jingle(win):
    song = Song(132 if win else 96)
    lead, comp, bass = song.voice(TRUMPET if win else CLEAN_GTR), song.voice(BRASS if win else STRINGS), song.voice(FINGER_BASS)
    root = 60
    if win:  # a rising fanfare to a held major chord with a cymbal
        for k, p in enumerate([0, 4, 7, 12, 7, 12]):
            song.note(lead, k * 0.33, 0.3, root + p, 100)
        for t in (0, 4, 7, 12):
            song.note(lead if t == 12 else comp, 2, 2.5, root + t + (12 if t == 12 else 0), 104)
        song.note(bass, 2, 2.5, root - 24, 100)
        song.note(DRUMS, 2, 1, CRASH, 100)
        song.note(DRUMS, 2, 0.2, KICK, 110)
        for k in range(6):
            song.note(DRUMS, k * 0.33, 0.1, SNARE, 60 + k * 8)
        return song, 4.5
    for k, p in enumerate([7, 6, 5]):  # a drooping "oh no"
        song.note(lead, k * 0.75, 0.7, root + p, 96)
        song.note(comp, k * 0.75, 0.7, root + p - 12, 60)
    song.note(lead, 2.25, 1.6, root + 4, 96)
    song.note(comp, 2.25, 1.6, root - 8, 64)
    song.note(bass, 2.25, 1.6, root - 24 - 1, 90)
    song.note(DRUMS, 2.25, 0.2, TOM_LO, 90)
    return song, 3.85


PIECES = {
    'MainMenuTheme': main_menu, 'GamePlayTheme': game_play, 'ClubTrack': club,
    'SportsTheme': sports, 'EndingTheme': ending,
}


def main():
    out = sys.argv[1]
    for name, make in PIECES.items():
        song, beats = make()
        song.write(f'{out}/{name}.mid', passes=3, length_beats=beats)
        print(f'{name} {song.tempo} {beats}')  # tempo and loop length for the renderer
    for name, win in (('LevelComplete', True), ('LevelFailed', False)):
        song, beats = jingle(win)
        song.write(f'{out}/{name}.mid', passes=1, length_beats=beats)
        print(f'{name} {song.tempo} {beats} jingle')


if __name__ == '__main__':
    main()
