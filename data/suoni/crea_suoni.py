#!/usr/bin/env python3
"""Writes the feedback sounds: si1.wav .. si4.wav (short, cheerful, each different) and no.wav
(short, gentle, clearly different); and the clicks of the highlight's steps, passo.wav (onto a
choice: short and high) and passogruppo.wav (onto a group: lower, and double). 16-bit PCM mono
at 22050 Hz. Run it from this folder."""
import math
import struct
import wave

RATE = 22050


def tone(freqs, dur, vol=0.5, slide=1.0):
    """A note made of a few harmonics, with a soft attack and decay so that nothing clicks."""
    n = int(RATE * dur)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.01) * math.exp(-3.0 * t / dur)
        f0 = 1.0 + (slide - 1.0) * (i / n)
        s = sum(a * math.sin(2 * math.pi * f * f0 * t) for f, a in freqs)
        out.append(vol * env * s)
    return out


def note(f, dur, vol=0.5, slide=1.0):
    return tone([(f, 0.7), (2 * f, 0.2), (3 * f, 0.1)], dur, vol, slide)


def write(name, samples):
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


C5, E5, G5, A5, C6, D6, E6 = 523.25, 659.25, 783.99, 880.0, 1046.5, 1174.66, 1318.5
write("si1.wav", note(C5, 0.12) + note(E5, 0.12) + note(G5, 0.25))
write("si2.wav", note(G5, 0.10) + note(C6, 0.30))
write("si3.wav", note(E5, 0.09) + note(G5, 0.09) + note(C6, 0.09) + note(E6, 0.25))
write("si4.wav", note(A5, 0.12) + note(D6, 0.12) + note(A5, 0.10) + note(D6, 0.28))
# Low, soft and falling: clearly not a success, never harsh.
write("no.wav", tone([(311.13, 0.8), (622.25, 0.2)], 0.45, 0.35, slide=0.8))


def click(f, dur, vol):
    """A tick: a few milliseconds of a tone that dies away at once, with no attack to pop."""
    n = int(RATE * dur)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / 0.001) * math.exp(-t / (dur / 5))
        out.append(vol * env * math.sin(2 * math.pi * f * t))
    return out


def silence(dur):
    return [0.0] * int(RATE * dur)


# Short enough to end before the next step at the fastest pace (half a second).
write("passo.wav", click(2000.0, 0.025, 0.6))
write("passogruppo.wav", click(700.0, 0.03, 0.7) + silence(0.03) + click(700.0, 0.03, 0.7))
