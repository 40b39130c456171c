#!/usr/bin/python3
"""Makes every sound of the game: the 17 effects, synthesised here with numpy, and the 5 music clips,
written here as MIDI and played by fluidsynth through Debian's FluidR3 General MIDI soundfont.

    /usr/bin/python3 content/tools/make_audio.py            # writes content/resources/Audio/
    /usr/bin/python3 content/tools/make_audio.py --out DIR  # somewhere else

Needs python3-numpy, fluidsynth, fluid-soundfont-gm and vorbis-tools (see README.md). The same tools give the
same files: the noise is seeded, and the music's Ogg stream numbers are fixed.
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 48000
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "resources", "Audio")

# Loudness targets (RMS over the sounding part, in dBFS) and the peak no file may pass.
EFFECT_RMS_DB = -18.0
MUSIC_RMS_DB = -19.0
PEAK_DB = -1.0


# ---------------------------------------------------------------- shared signal helpers

def seconds(duration):
    return np.arange(int(round(duration * RATE))) / RATE


def envelope(duration, attack=0.004, decay=0.2, curve=1.0):
    """A percussive envelope: a short linear attack, then an exponential fall with time constant `decay`."""
    t = seconds(duration)
    env = np.exp(-np.maximum(t - attack, 0.0) / decay) ** curve
    rise = np.clip(t / max(attack, 1e-6), 0.0, 1.0)
    return env * rise


def tone(freq, duration, partials=((1, 1.0),), phase_mod=None):
    """A sum of sine partials; `freq` may be a number or an array (a glide)."""
    t = seconds(duration)
    f = np.broadcast_to(np.asarray(freq, dtype=float), t.shape)
    phase = 2 * np.pi * np.cumsum(f) / RATE
    if phase_mod is not None:
        phase = phase + phase_mod
    out = np.zeros_like(t)
    for ratio, gain in partials:
        out += gain * np.sin(ratio * phase)
    return out


def bell(freq, duration, decay=0.35):
    """A soft bell: inharmonic partials that fade faster the higher they are."""
    t = seconds(duration)
    out = np.zeros_like(t)
    for ratio, gain, speed in ((1.0, 1.0, 1.0), (2.0, 0.45, 1.6), (3.01, 0.2, 2.4), (4.2, 0.12, 3.5)):
        out += gain * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t * speed / decay)
    return out * np.clip(t / 0.002, 0, 1)


def noise(duration, seed):
    return np.random.default_rng(seed).standard_normal(len(seconds(duration)))


def one_pole_lowpass(signal, cutoff):
    """A one-pole low-pass; `cutoff` in Hz, a number or an array the length of the signal."""
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), signal.shape)
    alpha = 1.0 - np.exp(-2 * np.pi * cutoff / RATE)
    out = np.empty_like(signal)
    state = 0.0
    for i, (x, a) in enumerate(zip(signal, alpha)):
        state += a * (x - state)
        out[i] = state
    return out


def bandpass(signal, low, high):
    return one_pole_lowpass(signal, high) - one_pole_lowpass(signal, low)


def place(length, *parts):
    """Mixes (start seconds, signal) parts into a buffer of `length` seconds."""
    out = np.zeros(int(round(length * RATE)))
    for start, signal in parts:
        begin = int(round(start * RATE))
        end = min(len(out), begin + len(signal))
        out[begin:end] += signal[: end - begin]
    return out


def fade_edges(signal, fade_in=0.002, fade_out=0.012):
    """Opens and closes on silence, so that nothing clicks where a clip starts, ends or is looped."""
    signal = signal.copy()
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    if n_in:
        signal[:n_in] *= np.linspace(0.0, 1.0, n_in)
    if n_out:
        signal[-n_out:] *= np.linspace(1.0, 0.0, n_out)
    return signal


def normalise(signal, rms_db, peak_db=PEAK_DB):
    """Brings the sounding part to the loudness target, then lowers it if its peak would pass the limit."""
    if signal.ndim == 1:
        level = np.abs(signal)
    else:
        level = np.max(np.abs(signal), axis=1)
    sounding = signal[level > 10 ** (-50 / 20) * max(level.max(), 1e-12)]
    rms = np.sqrt(np.mean(np.square(sounding))) if len(sounding) else 1.0
    gain = 10 ** (rms_db / 20) / max(rms, 1e-12)
    peak_limit = 10 ** (peak_db / 20)
    gain = min(gain, peak_limit / max(level.max(), 1e-12))
    return signal * gain


def write_wav(path, signal):
    data = np.clip(signal, -1.0, 1.0)
    frames = np.round(data * 32767).astype("<i2")
    with wave.open(path, "wb") as out:
        out.setnchannels(1 if data.ndim == 1 else data.shape[1])
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as source:
        channels, rate = source.getnchannels(), source.getframerate()
        frames = np.frombuffer(source.readframes(source.getnframes()), dtype="<i2").astype(float) / 32768
    if rate != RATE:
        sys.exit("%s: fluidsynth wrote %d Hz, not %d" % (path, rate, RATE))
    return frames.reshape(-1, channels)


# ---------------------------------------------------------------- the effects

def block_explosion():
    # The character bursts into blocks: a low thump, a crunch of falling noise, small clatters after.
    thump = tone(np.linspace(110, 38, len(seconds(0.5))), 0.5) * envelope(0.5, 0.002, 0.12)
    sweep = np.linspace(3500, 200, len(seconds(0.7)))
    crunch = one_pole_lowpass(one_pole_lowpass(noise(0.7, 1), sweep), sweep) * envelope(0.7, 0.002, 0.16)
    clatters = [(0.08 + 0.07 * i, bandpass(noise(0.05, 10 + i), 1500, 5000) * envelope(0.05, 0.001, 0.012) * (0.5 - 0.07 * i))
                for i in range(6)]
    return place(0.75, (0, 1.1 * thump), (0, 0.9 * crunch), *clatters)


def click_default_button():
    # A soft, short wooden tick.
    body = tone(1250, 0.06, ((1, 1.0), (2.3, 0.25))) * envelope(0.06, 0.001, 0.012)
    grit = bandpass(noise(0.01, 2), 2000, 8000) * envelope(0.01, 0.0005, 0.002) * 0.3
    return place(0.07, (0, body), (0, grit))


def click_main_button():
    # A rounder, two-step pop for the big button.
    first = tone(660, 0.07, ((1, 1.0), (2, 0.2))) * envelope(0.07, 0.002, 0.025)
    second = tone(990, 0.12, ((1, 1.0), (2, 0.15))) * envelope(0.12, 0.002, 0.04)
    return place(0.17, (0, 0.8 * first), (0.045, second))


def cube_unlock():
    # A latch clicks open, then a rising major arpeggio of bells.
    latch = bandpass(noise(0.03, 3), 800, 6000) * envelope(0.03, 0.0005, 0.006)
    notes = [523.25, 659.25, 783.99, 1046.5]
    bells = [(0.06 + 0.085 * i, bell(f, 0.9 - 0.06 * i, 0.45) * (0.7 + 0.1 * i)) for i, f in enumerate(notes)]
    return place(1.05, (0, 0.6 * latch), *bells)


def diamonds_appear():
    # A shimmer: high bell sparkles that fall in at seeded random moments, rising as they come.
    rng = np.random.default_rng(4)
    scale = [1567.98, 1760.0, 1975.53, 2349.32, 2637.02, 3135.96]
    parts = []
    for i in range(11):
        start = 0.04 * i + rng.uniform(0, 0.02)
        freq = scale[min(len(scale) - 1, int(i / 2))] * (1 + rng.uniform(-0.002, 0.002))
        parts.append((start, bell(freq, 0.35, 0.12) * (0.35 + 0.04 * i)))
    swell = bandpass(noise(0.5, 5), 4000, 12000) * np.sin(np.pi * seconds(0.5) / 0.5) * 0.06
    return place(0.85, (0, swell), *parts)


def diamonds_collect():
    # The classic bright two-note ding of something earned.
    return place(0.4, (0, bell(1975.53, 0.12, 0.08) * 0.8), (0.06, bell(2637.02, 0.34, 0.15)))


def diamonds_explosion():
    # A bright burst: a soft boom, a splash of high noise and a cluster of sparkles.
    boom = tone(np.linspace(180, 60, len(seconds(0.35))), 0.35) * envelope(0.35, 0.002, 0.09)
    splash = bandpass(noise(0.6, 6), 3000, 14000) * envelope(0.6, 0.002, 0.12) * 0.5
    rng = np.random.default_rng(7)
    sparkles = [(0.03 + rng.uniform(0, 0.35), bell(rng.choice([2093.0, 2637.02, 3135.96, 3951.07]), 0.3, 0.1) * 0.3)
                for _ in range(9)]
    return place(0.9, (0, boom), (0, splash), *sparkles)


def item_select():
    # A quick upward blip: this one is chosen.
    glide = np.linspace(700, 1050, len(seconds(0.12)))
    return tone(glide, 0.12, ((1, 1.0), (2, 0.12))) * envelope(0.12, 0.003, 0.045)


def footsteps(duration, seed):
    # Light, quick steps: muffled taps with a little grit, alternating feet slightly.
    steps = []
    count = int(duration / 0.105)
    for i in range(count):
        tap = one_pole_lowpass(noise(0.05, seed + i), 1800) * envelope(0.05, 0.001, 0.012)
        knock = tone(180 if i % 2 else 150, 0.05) * envelope(0.05, 0.001, 0.015)
        steps.append((0.02 + 0.105 * i, (0.9 if i % 2 else 0.75) * (tap * 1.5 + knock * 0.6)))
    air = bandpass(noise(duration, seed + 99), 500, 3000) * np.sin(np.pi * seconds(duration) / duration) * 0.05
    return place(duration, (0, air), *steps)


def run():
    return footsteps(0.75, 20)


def score_progress():
    # The gauge counting up: ticks that come faster and climb in pitch for a few seconds.
    parts = []
    time, interval, step = 0.0, 0.11, 0
    scale = [0, 2, 4, 7, 9]
    while time < 3.2:
        semitones = scale[step % 5] + 12 * (step // 5)
        freq = 523.25 * 2 ** (min(semitones, 31) / 12)
        parts.append((time, tone(freq, 0.09, ((1, 1.0), (2, 0.2), (3, 0.05))) * envelope(0.09, 0.001, 0.025) * 0.6))
        time += interval
        interval = max(0.055, interval * 0.965)
        step += 1
    return place(3.4, *parts)


def star_explosion():
    # A star bursts: a whoosh into a bright major chord of bells and a sparkle tail.
    rise = bandpass(noise(0.25, 8), 2000, 9000) * np.linspace(0, 1, len(seconds(0.25))) ** 2 * 0.35
    chord = [(0.22, bell(f, 1.0, 0.4) * g) for f, g in ((1046.5, 0.8), (1318.51, 0.6), (1567.98, 0.6), (2093.0, 0.4))]
    rng = np.random.default_rng(9)
    sparkle = [(0.25 + 0.05 * i + rng.uniform(0, 0.02), bell(3000 + 300 * rng.uniform(), 0.2, 0.06) * 0.2)
               for i in range(8)]
    return place(1.3, (0, rise), *chord, *sparkle)


def tick_scroll_cube():
    # The lightest tick, for each cube that passes.
    return tone(2100, 0.03, ((1, 1.0), (1.5, 0.3))) * envelope(0.03, 0.0005, 0.006)


def whoosh_camera():
    # The camera travels: air that swells and sweeps up then down.
    duration = 0.7
    t = seconds(duration)
    sweep = 400 + 2600 * np.sin(np.pi * t / duration) ** 2
    air = one_pole_lowpass(noise(duration, 11), sweep) - one_pole_lowpass(noise(duration, 11), sweep * 0.25)
    return air * np.sin(np.pi * t / duration) ** 1.5


def teleport():
    # A warbling rise with a shimmer on top.
    duration = 0.55
    t = seconds(duration)
    glide = 300 * 2 ** (2.5 * t / duration)
    wobble = 2.5 * np.sin(2 * np.pi * 18 * t)
    body = tone(glide, duration, ((1, 1.0), (2, 0.3)), phase_mod=wobble)
    shimmer = tone(glide * 4, duration) * 0.15
    return (body + shimmer) * np.sin(np.pi * t / duration) ** 0.7


def gift_open():
    # A ribbon snaps, a paper rustle, then a happy three-note twinkle.
    snap = bandpass(noise(0.04, 12), 1500, 9000) * envelope(0.04, 0.0005, 0.008)
    rustle = bandpass(noise(0.25, 13), 2000, 7000) * envelope(0.25, 0.01, 0.07) * 0.35
    notes = [(0.12, bell(1567.98, 0.5, 0.2) * 0.6), (0.2, bell(1975.53, 0.5, 0.2) * 0.6),
             (0.28, bell(2349.32, 0.7, 0.3) * 0.7)]
    return place(1.0, (0, snap), (0.02, rustle), *notes)


# In the game's order; the reversed sounds play a death and a run backwards when the cube rewinds.
EFFECTS = [
    ("BlockExplosion", block_explosion),
    ("ClickDefaultButton", click_default_button),
    ("ClickMainButton", click_main_button),
    ("CubeUnlock", cube_unlock),
    ("DiamondsAppear", diamonds_appear),
    ("DiamondsCollect", diamonds_collect),
    ("DiamondsExplosion", diamonds_explosion),
    ("ItemSelect", item_select),
    ("Run", run),
    ("ScoreProgress", score_progress),
    ("StarExplosion", star_explosion),
    ("TickScrollCube", tick_scroll_cube),
    ("WhooshCamera", whoosh_camera),
    ("BlockExplosionInverse", lambda: block_explosion()[::-1]),
    ("RunInverse", lambda: run()[::-1]),
    ("Teleport", teleport),
    ("GiftOpen", gift_open),
]

# Quiet, frequent sounds sit below the loudness target so that they never tire the ear.
EFFECT_TRIM_DB = {"TickScrollCube": -8.0, "ClickDefaultButton": -5.0, "Run": -6.0, "RunInverse": -6.0,
                  "ItemSelect": -4.0, "ScoreProgress": -5.0, "WhooshCamera": -5.0}


# ---------------------------------------------------------------- the music

TEMPO_BPM = 100
BEAT = 60.0 / TEMPO_BPM
TICKS = 480  # per beat

# General MIDI programs (0-based) on their channels.
MARIMBA, EPIANO, BASS, PAD, CELESTA, VIBES = 12, 4, 33, 89, 8, 11
CHANNEL_PROGRAMS = {0: MARIMBA, 1: EPIANO, 2: BASS, 3: PAD, 4: VIBES, 5: CELESTA}
DRUMS = 9
KICK, STICK, HAT, SHAKER, OPEN_HAT, CRASH = 36, 37, 42, 70, 46, 49

# Chords as MIDI notes, low to high, around middle C (G major).
CHORDS = {
    "G": (55, 59, 62), "D": (54, 57, 62), "Em": (52, 55, 59), "C": (52, 55, 60),
    "Am": (52, 57, 60), "Cmaj7": (52, 55, 59, 60), "Am7": (52, 55, 57, 60), "Dsus": (55, 57, 62),
}
ROOTS = {"G": 43, "D": 38, "Em": 40, "C": 36, "Am": 45, "Cmaj7": 36, "Am7": 45, "Dsus": 38}


class Song:
    """Notes in beats, written out as a one-track MIDI file."""

    def __init__(self, bars):
        self.bars = bars
        self.notes = []  # (start beat, length in beats, channel, note, velocity)

    def note(self, start, length, channel, pitch, velocity):
        self.notes.append((start, length, channel, pitch, velocity))

    def write(self, path, tail_beats=0.0):
        events = []
        for channel, program in CHANNEL_PROGRAMS.items():
            events.append((0, 0, bytes([0xC0 | channel, program])))
            events.append((0, 0, bytes([0xB0 | channel, 91, 40])))  # a little reverb
        events.append((0, 0, bytes([0xB0 | 3, 7, 70])))  # the pad sits back
        for start, length, channel, pitch, velocity in self.notes:
            on = int(round(start * TICKS))
            off = int(round((start + length) * TICKS)) - 1
            events.append((on, 2, bytes([0x90 | channel, pitch, velocity])))
            events.append((off, 1, bytes([0x80 | channel, pitch, 0])))
        end = int(round((self.bars * 4 + tail_beats) * TICKS))
        events.sort(key=lambda e: (e[0], e[1]))
        track = bytearray()
        track += b"\x00\xff\x51\x03" + int(60_000_000 / TEMPO_BPM).to_bytes(3, "big")
        now = 0
        for tick, _, data in events:
            track += variable_length(max(0, tick - now)) + data
            now = max(now, tick)
        track += variable_length(max(0, end - now)) + b"\xff\x2f\x00"
        with open(path, "wb") as out:
            out.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS))
            out.write(b"MTrk" + struct.pack(">I", len(track)) + track)


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def comp(song, bar, chord, velocity=52, rhythm=((0, 1.5), (1.5, 1.5), (3, 1))):
    for start, length in rhythm:
        for pitch in CHORDS[chord]:
            song.note(bar * 4 + start, length * 0.95, 1, pitch, velocity)


def bassline(song, bar, chord, velocity=78, busy=True):
    root = ROOTS[chord]
    fifth = root + 7
    pattern = ((0, 1.4, root), (1.5, 0.45, fifth), (2, 0.9, root + 12), (3, 0.45, fifth), (3.5, 0.45, root)) \
        if busy else ((0, 3.9, root),)
    for start, length, pitch in pattern:
        song.note(bar * 4 + start, length, 2, pitch, velocity)


def arpeggio(song, bar, chord, velocity=58, offbeats=False):
    tones = [p + 12 for p in CHORDS[chord]]
    order = [0, 1, 2, 1] if len(tones) == 3 else [0, 1, 2, 3]
    for i in range(8):
        if offbeats and i % 2 == 0:
            continue
        accent = 8 if i % 4 == 0 else 0
        song.note(bar * 4 + i * 0.5, 0.45, 0, tones[order[i % 4]] + (12 if i >= 4 and not offbeats else 0),
                  velocity + accent)


def drums(song, bar, fill=False, shaker=False, velocity=1.0):
    base = bar * 4
    for beat in (0, 2):
        song.note(base + beat, 0.25, DRUMS, KICK, int(84 * velocity))
    song.note(base + 2.5, 0.25, DRUMS, KICK, int(50 * velocity))
    for beat in (1, 3):
        song.note(base + beat, 0.25, DRUMS, STICK, int(58 * velocity))
    for i in range(8):
        song.note(base + i * 0.5, 0.2, DRUMS, HAT, int((42 if i % 2 else 30) * velocity))
    if shaker:
        for i in range(16):
            song.note(base + i * 0.25, 0.1, DRUMS, SHAKER, int((34 if i % 2 else 22) * velocity))
    if fill:
        for i, step in enumerate((3.0, 3.25, 3.5, 3.75)):
            song.note(base + step, 0.2, DRUMS, STICK, int((40 + 10 * i) * velocity))


def melody(song, bar, notes, channel=4, velocity=72):
    for start, pitch, length in notes:
        song.note(bar * 4 + start, length * 0.92, channel, pitch, velocity)


LOOP1_MELODY = [
    [(0, 71, 1), (1, 74, 0.5), (1.5, 79, 1.5), (3, 78, 0.5), (3.5, 76, 0.5)],
    [(0, 74, 1.5), (1.5, 69, 0.5), (2, 74, 1), (3, 78, 1)],
    [(0, 79, 1), (1, 78, 0.5), (1.5, 76, 1.5), (3, 71, 1)],
    [(0, 72, 0.5), (0.5, 74, 0.5), (1, 76, 2), (3, 67, 1)],
    [(0, 71, 1), (1, 74, 0.5), (1.5, 79, 1), (2.5, 81, 0.5), (3, 83, 1)],
    [(0, 81, 1.5), (1.5, 78, 0.5), (2, 74, 1), (3, 76, 1)],
    [(0, 79, 1), (1, 76, 1), (2, 71, 1), (3, 74, 1)],
    [(0, 76, 1.5), (1.5, 74, 0.5), (2, 72, 1), (3, 74, 1)],
]

LOOP2_MELODY = [
    [(0, 76, 0.5), (0.5, 79, 0.5), (1, 83, 1), (2, 81, 0.5), (2.5, 79, 1.5)],
    [(0, 76, 1), (1, 79, 1), (2, 84, 1.5), (3.5, 83, 0.5)],
    [(0, 83, 0.5), (0.5, 81, 0.5), (1, 79, 1), (2, 74, 2)],
    [(0, 78, 1), (1, 81, 1), (2, 86, 1), (3, 81, 1)],
    [(0, 79, 1), (1, 83, 0.5), (1.5, 88, 1.5), (3, 86, 1)],
    [(0, 84, 1), (1, 83, 0.5), (1.5, 79, 1.5), (3, 76, 1)],
    [(0, 74, 1), (1, 79, 1), (2, 83, 1), (3, 81, 1)],
    [(0, 78, 2), (2, 81, 1.5)],
]


def intro():
    song = Song(2)
    for bar, chord in enumerate(("G", "D")):
        comp(song, bar, chord, 44, ((0, 4),))
        arpeggio(song, bar, chord, 46 + 10 * bar)
        bassline(song, bar, chord, 60, busy=False)
    for i in range(8):
        song.note(4 + i * 0.25, 0.2, DRUMS, SHAKER, 18 + 3 * i)
    melody(song, 1, [(2, 74, 0.5), (2.5, 78, 0.5), (3, 81, 0.5), (3.5, 83, 0.5)], channel=5, velocity=60)
    return song


def loop1():
    song = Song(8)
    for bar, chord in enumerate(("G", "D", "Em", "C") * 2):
        comp(song, bar, chord)
        bassline(song, bar, chord)
        arpeggio(song, bar, chord, 50)
        drums(song, bar, fill=bar == 7)
        melody(song, bar, LOOP1_MELODY[bar])
    return song


def loop2():
    song = Song(8)
    for bar, chord in enumerate(("Em", "C", "G", "D") * 2):
        comp(song, bar, chord, 48, ((0, 0.5), (0.75, 0.75), (2, 0.5), (2.75, 1.25)))
        bassline(song, bar, chord, 80)
        arpeggio(song, bar, chord, 54, offbeats=True)
        drums(song, bar, fill=bar == 7, shaker=True)
        melody(song, bar, LOOP2_MELODY[bar], channel=5, velocity=78)
    return song


def break_clip():
    song = Song(4)
    for bar, chord in enumerate(("Cmaj7", "Am7", "Em", "Dsus")):
        for pitch in CHORDS[chord]:
            song.note(bar * 4, 3.95, 3, pitch, 64)
        bassline(song, bar, chord, 58, busy=False)
        for i, step in enumerate((0, 1.5, 3)):
            song.note(bar * 4 + step, 1.2, 5, CHORDS[chord][-1 - i % 2] + 24, 52)
    for i in range(8):
        song.note(12 + i * 0.5, 0.2, DRUMS, SHAKER, 16 + 4 * i)
    return song


def outro():
    song = Song(2)
    comp(song, 0, "C", 50, ((0, 2), (2, 2)))
    arpeggio(song, 0, "C", 50)
    bassline(song, 0, "C", 66, busy=False)
    for pitch in CHORDS["G"]:
        song.note(4, 4, 1, pitch, 58)
    song.note(4, 4, 2, ROOTS["G"], 70)
    song.note(4, 0.25, DRUMS, KICK, 70)
    song.note(4, 2, DRUMS, CRASH, 40)
    melody(song, 1, [(0, 79, 1), (1, 83, 1), (2, 86, 2)], channel=5, velocity=66)
    return song


# name, the composition, extra beats rendered after the last bar (only the end rings out).
MUSIC = [("Intro", intro, 0.0), ("Loop1", loop1, 0.0), ("Loop2", loop2, 0.0), ("Break", break_clip, 0.0),
         ("Outro", outro, 3.0)]


def render_music(name, song, tail_beats, out_dir, work):
    midi = os.path.join(work, name + ".mid")
    raw = os.path.join(work, name + ".raw.wav")
    song.write(midi, tail_beats)
    subprocess.run(["fluidsynth", "-ni", "-q", "-F", raw, "-r", str(RATE), "-g", "0.7", "-o", "synth.chorus.active=0",
                    SOUNDFONT, midi], check=True, stdout=subprocess.DEVNULL)
    audio = read_wav(raw)
    length = int(round((song.bars * 4 + tail_beats) * BEAT * RATE))
    audio = np.vstack([audio, np.zeros((max(0, length - len(audio)), audio.shape[1]))])[:length]
    fade_out = 0.012 if tail_beats == 0 else tail_beats * BEAT * 0.6
    audio = np.column_stack([fade_edges(audio[:, c], 0.002, fade_out) for c in range(audio.shape[1])])
    audio = normalise(audio, MUSIC_RMS_DB)
    clean = os.path.join(work, name + ".wav")
    write_wav(clean, audio)
    target = os.path.join(out_dir, name + ".ogg")
    # A fixed stream serial and no date comment keep the file the same from run to run.
    subprocess.run(["oggenc", "-Q", "-q", "4", "-s", str(1000 + [m[0] for m in MUSIC].index(name)),
                    "-o", target, clean], check=True)
    return len(audio) / RATE


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=DEFAULT_OUT, help="the folder that receives Sounds/ and Music/")
    parser.add_argument("--only", choices=["sounds", "music"], help="make one half only")
    args = parser.parse_args()
    sounds_dir, music_dir = os.path.join(args.out, "Sounds"), os.path.join(args.out, "Music")
    os.makedirs(sounds_dir, exist_ok=True)
    os.makedirs(music_dir, exist_ok=True)
    if args.only != "music":
        for name, make in EFFECTS:
            signal = fade_edges(np.asarray(make(), dtype=float))
            signal = normalise(signal, EFFECT_RMS_DB + EFFECT_TRIM_DB.get(name, 0.0))
            write_wav(os.path.join(sounds_dir, name + ".wav"), signal)
            print("sound %-22s %.2f s" % (name, len(signal) / RATE))
    if args.only != "sounds":
        if not os.path.exists(SOUNDFONT):
            sys.exit("no soundfont at %s: apt-get install fluid-soundfont-gm" % SOUNDFONT)
        with tempfile.TemporaryDirectory() as work:
            for name, compose, tail in MUSIC:
                length = render_music(name, compose(), tail, music_dir, work)
                print("music %-22s %.2f s" % (name, length))


if __name__ == "__main__":
    main()
