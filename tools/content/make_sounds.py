#!/usr/bin/env python3
"""Synthesizes the seven sounds of the game into content/sounds as 16-bit PCM, 44.1 kHz mono.

    tools/content/make_sounds.py

Soft sine tones with short attacks and exponential fades, normalized to -6 dBFS.
Deterministic: the clicks use a fixed-seed noise generator.
"""
import math
import os
import struct
import wave

RATE = 44100
PEAK = 10 ** (-6 / 20)  # -6 dBFS
OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content", "sounds")


def tone(freq, length, start=0.0, decay=8.0, attack=0.005, harmonics=(1.0, 0.25, 0.08)):
    """(start, samples) of a bell-like tone that fades out."""
    samples = []
    for i in range(int(length * RATE)):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        value = sum(a * math.sin(2 * math.pi * freq * (n + 1) * t) for n, a in enumerate(harmonics))
        samples.append(envelope * value)
    return start, samples


def click(length, freq, decay, start=0.0, noise=0.4, smoothing=0.85):
    """A muted click: a short tone burst with a little filtered noise (the more smoothing, the
    duller the noise)."""
    state = 12345
    smoothed = 0.0
    samples = []
    for i in range(int(length * RATE)):
        t = i / RATE
        state = (1103515245 * state + 12345) % 2 ** 31
        smoothed = smoothing * smoothed + (1 - smoothing) * (state / 2 ** 30 - 1.0)
        envelope = min(1.0, t / 0.001) * math.exp(-decay * t)
        samples.append(envelope * (math.sin(2 * math.pi * freq * t) + noise * smoothed))
    return start, samples


def mix(parts, length):
    out = [0.0] * int(length * RATE)
    for start, samples in parts:
        offset = int(start * RATE)
        for i, s in enumerate(samples[:len(out) - offset]):
            out[offset + i] += s
    # Fade the last 10 ms so no sound ends in a click.
    fade = int(0.01 * RATE)
    for i in range(fade):
        out[-1 - i] *= i / fade
    top = max(abs(s) for s in out) or 1.0
    return [s / top * PEAK for s in out]


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


SOUNDS = {
    "button_tap": lambda: mix([click(0.08, 520, 60)], 0.08),
    "key_click": lambda: mix([click(0.05, 900, 110)], 0.05),
    "board_ready": lambda: mix([tone(660, 0.25, 0.0, 12), tone(990, 0.3, 0.09, 10)], 0.39),
    "win": lambda: mix([tone(f, 0.6, 0.11 * i, 5) for i, f in enumerate((523.25, 659.25, 783.99, 1046.5))], 1.1),
    "lose": lambda: mix([tone(392.0, 0.5, 0.0, 5, 0.02), tone(311.13, 0.7, 0.35, 4, 0.02)], 1.1),
    # A refused word: two low, dull knocks, the second lower, like a "nuh-uh".
    "word_refused": lambda: mix([tone(196.0, 0.1, 0.0, 30, 0.004, (1.0, 0.5, 0.2)),
                                 tone(164.81, 0.14, 0.09, 26, 0.004, (1.0, 0.5, 0.2))], 0.24),
    # A tile turning over: a soft, dull tick with more air than tone, quiet beside the keys.
    "tile_flip": lambda: mix([click(0.06, 340, 90, noise=1.2, smoothing=0.93)], 0.06),
}


def main():
    for name, make in SOUNDS.items():
        write(name, make())
    print(f"wrote {len(SOUNDS)} sounds to {OUT}")


if __name__ == "__main__":
    main()
