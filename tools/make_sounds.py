#!/usr/bin/env python3
"""Synthesises the game's music loops and sound effects into assets/sounds/.

Every sound is mono 16-bit PCM at 22050 Hz, made from tones, noise and envelopes. The output is the
same on every run (noise is seeded from the sound's name), so regenerating changes no committed file
unless a recipe changes. The build never runs this; the files it writes are kept in the repository.

    python3 tools/make_sounds.py [--out DIR] [--only NAME ...]
"""

import argparse
import math
import os
import random
import struct
import sys
import wave
import zlib

RATE = 22050
PEAK = 0.8  # loudest sample after normalising, of full scale
LOUDNESS = 0.3  # root-mean-square level that no sound goes above, so square waves do not shout

# ---------------------------------------------------------------------------------------------------
# Building blocks. A sound is a list of floats in [-1, 1]; voices are added into it.


def seconds(count):
    return int(round(count * RATE))


def note(name):
    """Frequency of a note such as "A4", "C#5" or "Bb3"."""
    letters = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = letters[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + (octave - 4) * 12) / 12.0)


def wave_value(shape, phase, duty=0.5):
    """One sample of a periodic shape at phase in [0, 1)."""
    if shape == "sine":
        return math.sin(2.0 * math.pi * phase)
    if shape == "square":
        return 1.0 if phase < duty else -1.0
    if shape == "triangle":
        return 4.0 * phase - 1.0 if phase < 0.5 else 3.0 - 4.0 * phase
    if shape == "saw":
        return 2.0 * phase - 1.0
    raise ValueError(shape)


def envelope(i, length, attack, release, curve=1.0):
    """Linear attack, then a hold, then a release to silence at the end; curve > 1 makes the fall
    steeper (a pluck), 1 keeps it straight."""
    t = i / RATE
    total = length / RATE
    level = 1.0
    if attack > 0 and t < attack:
        level = t / attack
    tail = total - t
    if release > 0 and tail < release:
        level *= max(0.0, tail / release)
    if curve != 1.0:
        level *= (1.0 - t / total) ** (curve - 1.0)
    return level


def tone(buf, start, length, freq, shape="sine", volume=0.5, attack=0.005, release=0.05, curve=1.0,
         end_freq=None, vibrato=0.0, vibrato_rate=6.0, duty=0.5, wrap=False):
    """Adds a tone to buf from sample `start` for `length` samples. The pitch glides exponentially to
    end_freq when given. With wrap, what runs past the end continues at the start (seamless loops)."""
    phase = 0.0
    n = len(buf)
    for i in range(length):
        frac = i / length
        f = freq if end_freq is None else freq * (end_freq / freq) ** frac
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2.0 * math.pi * vibrato_rate * i / RATE)
        phase = (phase + f / RATE) % 1.0
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += volume * envelope(i, length, attack, release, curve) * wave_value(shape, phase, duty)


def noise(buf, start, length, rng, volume=0.5, attack=0.002, release=0.05, curve=1.0, smooth=0.0,
          end_smooth=None, wrap=False):
    """Adds white noise through a one-pole low-pass; smooth in [0, 1) darkens it (0 keeps it bright),
    gliding to end_smooth when given."""
    held = 0.0
    n = len(buf)
    for i in range(length):
        frac = i / length
        s = smooth if end_smooth is None else smooth + (end_smooth - smooth) * frac
        held = s * held + (1.0 - s) * rng.uniform(-1.0, 1.0)
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        # A darker noise is quieter; lift it back so that smooth changes colour more than loudness.
        buf[j] += volume * envelope(i, length, attack, release, curve) * held * (1.0 + 2.0 * s)


def blank(duration):
    return [0.0] * seconds(duration)


# ---------------------------------------------------------------------------------------------------
# Music: loops built on a beat grid. Every note wraps around the end so that the loop joins cleanly.


class Loop:
    def __init__(self, bpm, beats):
        self.beat = 60.0 / bpm
        self.buf = blank(self.beat * beats)

    def at(self, beat):
        return seconds(beat * self.beat)

    def play(self, beat, beats, freq, **kw):
        kw.setdefault("wrap", True)
        tone(self.buf, self.at(beat), seconds(beats * self.beat), freq, **kw)

    def melody(self, line, start=0.0, **kw):
        """line: (note name or None for a rest, length in beats) pairs."""
        beat = start
        for name, beats in line:
            if name:
                self.play(beat, beats, note(name), **kw)
            beat += beats

    def chords(self, progression, beats_each, **kw):
        for k, names in enumerate(progression):
            for name in names.split():
                self.play(k * beats_each, beats_each, note(name), **kw)

    def drums(self, pattern, rng, step=0.5):
        """pattern: one letter a step; k kick, s snare, h hat, . rest."""
        for k, hit in enumerate(pattern):
            at = self.at(k * step)
            if hit == "k":
                tone(self.buf, at, seconds(0.18), 120.0, end_freq=45.0, volume=0.7, release=0.1, curve=2.0,
                     wrap=True)
            elif hit == "s":
                noise(self.buf, at, seconds(0.16), rng, volume=0.35, release=0.12, curve=2.0, smooth=0.2, wrap=True)
            elif hit == "h":
                noise(self.buf, at, seconds(0.05), rng, volume=0.15, release=0.04, curve=2.0, wrap=True)


def bgm_title1(rng):
    # Cheerful and bright: C major, quick, a square-wave tune over a bouncing bass.
    m = Loop(bpm=132, beats=8)
    m.melody([("C5", 0.5), ("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("A5", 0.5), ("G5", 0.5), ("E5", 1.0),
              ("F5", 0.5), ("A5", 0.5), ("G5", 0.5), ("E5", 0.5), ("D5", 0.5), ("E5", 0.5), ("C5", 1.0)],
             shape="square", duty=0.25, volume=0.22, release=0.06)
    m.melody([("C3", 1), ("G3", 1), ("A2", 1), ("E3", 1), ("F2", 1), ("C3", 1), ("G2", 1), ("G3", 1)],
             shape="triangle", volume=0.45, release=0.1)
    m.drums("khshkhsh" * 2, rng)
    return m.buf


def bgm_map1(rng):
    # Easy-going walk over the world map: G major, a soft lead and plucked chords.
    m = Loop(bpm=104, beats=8)
    m.melody([("B4", 1.0), ("D5", 0.5), ("B4", 0.5), ("A4", 1.0), ("G4", 1.0),
              ("A4", 0.5), ("B4", 0.5), ("D5", 1.0), ("E5", 0.5), ("D5", 0.5), ("B4", 1.0)],
             shape="triangle", volume=0.35, release=0.12)
    m.chords(["G3 B3 D4", "E3 G3 B3", "C3 E3 G3", "D3 F#3 A3"], 2, shape="sine", volume=0.12, curve=2.5,
             release=0.2)
    m.drums("k.h.k.h.k.h.k.hh", rng)
    return m.buf


def bgm_map2(rng):
    # The item pop-up: quiet and slow, a music-box tune over a held pad.
    m = Loop(bpm=84, beats=8)
    m.melody([("E5", 1), ("G5", 1), ("B5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("F#5", 1), ("D5", 1)],
             shape="sine", volume=0.3, curve=3.0, release=0.3)
    m.chords(["E3 B3 G4", "C3 G3 E4", "A2 E3 C4", "D3 A3 F#4"], 2, shape="sine", volume=0.07, attack=0.3,
             release=0.4)
    return m.buf


def bgm_stage1(rng):
    # Running through a stage: A minor, driving bass and a bold lead.
    m = Loop(bpm=150, beats=16)
    m.melody([("A4", 0.5), ("C5", 0.5), ("E5", 1.0), ("D5", 0.5), ("C5", 0.5), ("D5", 1.0),
              ("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("D5", 0.5), ("C5", 1.0), ("B4", 1.0),
              ("A4", 0.5), ("C5", 0.5), ("E5", 1.0), ("F5", 0.5), ("E5", 0.5), ("D5", 1.0),
              ("C5", 0.5), ("B4", 0.5), ("G4", 0.5), ("B4", 0.5), ("A4", 2.0)],
             shape="square", duty=0.5, volume=0.16, release=0.05)
    bass = []
    for root in ["A2", "F2", "G2", "E2"]:
        bass += [(root, 0.5)] * 8
    m.melody(bass, shape="saw", volume=0.2, release=0.05, curve=1.5)
    m.drums("khskkhsh" * 4, rng)
    return m.buf


def bgm_cave1(rng):
    # Underground: slow D minor, a low drone, sparse echoing drops.
    m = Loop(bpm=80, beats=8)
    m.play(0, 8, note("D2"), shape="triangle", volume=0.35, attack=0.5, release=0.5, vibrato=0.004,
           vibrato_rate=0.5)
    m.play(0, 8, note("A2"), shape="sine", volume=0.2, attack=0.5, release=0.5)
    for beat, name in [(0, "D5"), (1.5, "F5"), (3, "A4"), (4, "E5"), (5.5, "C5"), (7, "A4")]:
        for echo in range(3):
            m.play(beat + echo * 0.75, 1.0, note(name), shape="sine", volume=0.22 * 0.45 ** echo, curve=4.0,
                   release=0.2)
    noise(m.buf, 0, len(m.buf), rng, volume=0.03, attack=0.5, release=0.5, smooth=0.97, wrap=True)
    return m.buf


def bgm_result1(rng):
    # Stage results: a bright fanfare in F major.
    m = Loop(bpm=120, beats=8)
    m.melody([("C5", 0.5), ("F5", 0.5), ("A5", 0.5), ("C6", 1.5), ("A5", 0.5), ("C6", 0.5),
              ("Bb5", 0.5), ("G5", 0.5), ("A5", 1.0), ("F5", 2.0)],
             shape="square", duty=0.25, volume=0.2, release=0.1)
    m.chords(["F3 A3 C4", "Bb2 D3 F3", "C3 E3 G3", "F3 A3 C4"], 2, shape="triangle", volume=0.12, release=0.2)
    m.drums("k.s.k.s.kks.k.ss", rng)
    return m.buf


# ---------------------------------------------------------------------------------------------------
# Effects: each under a second.


def arpeggio(names, step, length, shape="square", volume=0.35, **kw):
    buf = blank(length)
    for k, name in enumerate(names):
        start = seconds(k * step)
        tone(buf, start, len(buf) - start, note(name), shape=shape, volume=volume, **kw)
    return buf


def fx_alarm1(rng):
    buf = blank(0.5)
    for k in range(4):
        tone(buf, seconds(k * 0.12), seconds(0.1), 880.0 if k % 2 == 0 else 660.0, shape="square", volume=0.3,
             release=0.02)
    return buf


def whoosh(length, smooth, end_smooth, volume):
    def make(rng):
        buf = blank(length)
        noise(buf, 0, len(buf), rng, volume=volume, attack=length * 0.4, release=length * 0.6, smooth=smooth,
              end_smooth=end_smooth)
        return buf
    return make


def crash(length, thump, volume):
    def make(rng):
        buf = blank(length)
        noise(buf, 0, len(buf), rng, volume=volume, release=length * 0.8, curve=3.0, smooth=0.3, end_smooth=0.8)
        tone(buf, 0, seconds(min(length, 0.25)), thump, end_freq=thump * 0.4, volume=0.6, release=0.1, curve=2.0)
        return buf
    return make


def fx_damaged1(rng):
    buf = blank(0.35)
    tone(buf, 0, len(buf), 420.0, end_freq=140.0, shape="square", volume=0.3, release=0.1, vibrato=0.05,
         vibrato_rate=30.0)
    return buf


def fx_dead1(rng):
    buf = blank(0.9)
    for k, name in enumerate(["E5", "C5", "A4", "F4"]):
        start = seconds(k * 0.18)
        length = seconds(0.3 if k < 3 else 0.36)
        tone(buf, start, length, note(name), end_freq=note(name) * 0.94, shape="triangle", volume=0.45,
             release=0.12)
    return buf


def sweep(length, start_freq, end_freq, shape, volume, **kw):
    def make(rng):
        buf = blank(length)
        tone(buf, 0, len(buf), start_freq, end_freq=end_freq, shape=shape, volume=volume, **kw)
        return buf
    return make


def fx_gain_coin1(rng):
    buf = blank(0.35)
    tone(buf, 0, seconds(0.07), note("B5"), shape="square", volume=0.3, release=0.0)
    tone(buf, seconds(0.07), seconds(0.28), note("E6"), shape="square", volume=0.3, release=0.2, curve=2.0)
    return buf


def fx_gain_collection1(rng):
    buf = arpeggio(["C6", "E6", "G6", "C7", "E7"], 0.07, 0.6, shape="triangle", volume=0.25, release=0.25,
                   curve=2.0)
    noise(buf, 0, seconds(0.4), rng, volume=0.04, release=0.3, curve=2.0)
    return buf


def fx_quake1(rng):
    buf = blank(0.9)
    tone(buf, 0, len(buf), 55.0, end_freq=40.0, shape="sine", volume=0.6, attack=0.05, release=0.4,
         vibrato=0.2, vibrato_rate=9.0)
    noise(buf, 0, len(buf), rng, volume=0.35, attack=0.05, release=0.5, smooth=0.95)
    return buf


def fx_eat1(rng):
    buf = blank(0.3)
    for start in (0.0, 0.14):
        noise(buf, seconds(start), seconds(0.09), rng, volume=0.4, release=0.06, curve=2.0, smooth=0.6)
        tone(buf, seconds(start), seconds(0.09), 220.0, end_freq=150.0, shape="triangle", volume=0.3,
             release=0.06)
    return buf


def chime(names, length, volume):
    def make(rng):
        buf = blank(length)
        for name in names:
            f = note(name)
            tone(buf, 0, len(buf), f, volume=volume, curve=3.0, release=0.1)
            tone(buf, 0, len(buf), f * 2.0, volume=volume * 0.3, curve=5.0, release=0.1)
        return buf
    return make


def fx_button_click1(rng):
    buf = blank(0.06)
    tone(buf, 0, len(buf), 1400.0, end_freq=900.0, shape="square", volume=0.25, release=0.03, curve=3.0)
    return buf


def fx_buy_item1(rng):
    buf = blank(0.45)
    tone(buf, 0, seconds(0.2), note("E6"), volume=0.35, curve=3.0, release=0.05)
    tone(buf, seconds(0.1), seconds(0.35), note("A6"), volume=0.35, curve=3.0, release=0.1)
    noise(buf, 0, seconds(0.05), rng, volume=0.2, release=0.04)
    return buf


def fx_congratulation1(rng):
    return arpeggio(["C5", "E5", "G5", "C6"], 0.13, 0.95, shape="square", duty=0.25, volume=0.22, release=0.3,
                    curve=1.5)


def fx_game_start(rng):
    buf = blank(0.6)
    tone(buf, 0, seconds(0.25), 300.0, end_freq=900.0, shape="square", duty=0.25, volume=0.25, release=0.02)
    for name in ("C5", "E5", "G5"):
        tone(buf, seconds(0.25), seconds(0.35), note(name), shape="triangle", volume=0.25, release=0.2)
    return buf


def fx_score_count1(rng):
    buf = blank(0.06)
    tone(buf, 0, len(buf), 1760.0, shape="square", duty=0.25, volume=0.2, release=0.04, curve=2.0)
    return buf


def fx_doong1(rng):
    buf = blank(0.4)
    tone(buf, 0, len(buf), 180.0, end_freq=130.0, volume=0.6, release=0.15, curve=2.5)
    tone(buf, 0, len(buf), 360.0, end_freq=260.0, volume=0.15, release=0.1, curve=4.0)
    return buf


def fx_spring_jump1(rng):
    buf = blank(0.4)
    tone(buf, 0, len(buf), 200.0, end_freq=700.0, volume=0.45, release=0.1, vibrato=0.12, vibrato_rate=18.0)
    return buf


def fx_bubble_clash1(rng):
    buf = blank(0.15)
    tone(buf, 0, len(buf), 400.0, end_freq=1400.0, volume=0.45, release=0.05, curve=1.5)
    return buf


def fx_save1(rng):
    buf = blank(0.5)
    tone(buf, 0, seconds(0.2), note("G5"), shape="triangle", volume=0.35, release=0.05)
    tone(buf, seconds(0.15), seconds(0.35), note("D6"), shape="triangle", volume=0.35, release=0.2, curve=2.0)
    return buf


# The two lists, in the order of the game's sound enumerations.
MUSIC = [
    ("BGM_Title1", bgm_title1),
    ("BGM_Map1", bgm_map1),
    ("BGM_Map2", bgm_map2),
    ("BGM_Stage1", bgm_stage1),
    ("BGM_Cave1", bgm_cave1),
    ("BGM_Result1", bgm_result1),
]

EFFECTS = [
    ("FX_Alarm1", fx_alarm1),
    ("FX_BoneSwing1", whoosh(0.25, 0.5, 0.1, 0.6)),
    ("FX_Bullet1Swing", whoosh(0.18, 0.3, 0.0, 0.5)),
    ("FX_Crush1", crash(0.3, 160.0, 0.5)),
    ("FX_Damaged1", fx_damaged1),
    ("FX_Dead1", fx_dead1),
    ("FX_GainBullet1", lambda rng: arpeggio(["A5", "E6"], 0.06, 0.18, volume=0.3, release=0.06)),
    ("FX_GainCoin1", fx_gain_coin1),
    ("FX_GainCollection1", fx_gain_collection1),
    ("FX_GainItem1", lambda rng: arpeggio(["G5", "B5", "D6", "G6"], 0.06, 0.4, shape="triangle", volume=0.3,
                                          release=0.15)),
    ("FX_Jump1", sweep(0.25, 220.0, 660.0, "square", 0.25, duty=0.25, release=0.08)),
    ("FX_Quake1", fx_quake1),
    ("FX_PopDown1", sweep(0.15, 800.0, 300.0, "sine", 0.45, release=0.05)),
    ("FX_PopUp1", sweep(0.15, 300.0, 800.0, "sine", 0.45, release=0.05)),
    ("FX_Cliff1", sweep(0.8, 1200.0, 120.0, "triangle", 0.4, release=0.2, vibrato=0.02, vibrato_rate=12.0)),
    ("FX_Eat1", fx_eat1),
    ("FX_Bless1", chime(["C6", "E6", "G6"], 0.7, 0.2)),
    ("FX_ButtonClick1", fx_button_click1),
    ("FX_BuyItem1", fx_buy_item1),
    ("FX_Congratulation1", fx_congratulation1),
    ("FX_GameStart", fx_game_start),
    ("FX_ScoreCount1", fx_score_count1),
    ("FX_Doong1", fx_doong1),
    ("FX_Change1", whoosh(0.6, 0.9, 0.2, 0.5)),
    ("FX_Change2", whoosh(0.3, 0.2, 0.6, 0.4)),
    ("FX_SpringJump1", fx_spring_jump1),
    ("FX_BubbleClash1", fx_bubble_clash1),
    ("FX_Save1", fx_save1),
    ("FX_Crush2", crash(0.55, 90.0, 0.7)),
]


def to_pcm(buf):
    peak = max((abs(s) for s in buf), default=0.0)
    rms = math.sqrt(sum(s * s for s in buf) / len(buf)) if buf else 0.0
    gain = min(PEAK / peak, LOUDNESS / rms) if peak > 0 else 0.0
    return b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * gain)) * 32767))) for s in buf)


def write_wav(path, buf):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(to_pcm(buf))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "assets", "sounds"))
    parser.add_argument("--only", nargs="*", help="names of the sounds to make (default: all)")
    args = parser.parse_args(argv)

    os.makedirs(args.out, exist_ok=True)
    wanted = set(args.only) if args.only else None
    for name, make in MUSIC + EFFECTS:
        if wanted is not None and name not in wanted:
            continue
        buf = make(random.Random(zlib.crc32(name.encode("ascii"))))
        if name.startswith("FX_") and len(buf) >= RATE:
            raise SystemExit(f"{name} is {len(buf) / RATE:.2f} s; effects stay under a second")
        write_wav(os.path.join(args.out, name + ".wav"), buf)
        print(f"{name}.wav  {len(buf) / RATE:.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
