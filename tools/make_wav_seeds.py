#!/usr/bin/env python3
"""Writes the seed corpus of the wave fuzz target: small RIFF WAVE files.

Usage: tools/make_wav_seeds.py [OUTPUT_FOLDER]   (default: tests/fuzz/corpus/wav)

Valid 8- and 16-bit mono and stereo files, an 18-byte PCM format chunk, a
non-PCM format with extra bytes, skipped and odd-sized chunks, and the damaged
cases the reader must refuse (short format, other form type, data chunk longer
than the file). The output is the same on every run.
"""
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def chunk(ident, body, claim=None):
    size = len(body) if claim is None else claim
    return ident + struct.pack("<I", size) + body + (b"\0" if len(body) % 2 else b"")


def fmt_body(tag=1, channels=1, rate=22050, bits=16, tail=b""):
    align = channels * bits // 8
    return struct.pack("<HHIIHH", tag, channels, rate, rate * align, align, bits) + tail


def wave(chunks, form=b"WAVE", riff=b"RIFF"):
    body = form + b"".join(chunks)
    return riff + struct.pack("<I", len(body)) + body


def ramp(count, bits):
    if bits == 8:
        return bytes((i * 37) & 0xFF for i in range(count))
    return b"".join(struct.pack("<h", (i * 2000) % 65536 - 32768) for i in range(count))


SEEDS = {
    "mono16.wav": wave([chunk(b"fmt ", fmt_body()), chunk(b"data", ramp(16, 16))]),
    "stereo8.wav": wave([chunk(b"fmt ", fmt_body(channels=2, rate=11025, bits=8)),
                         chunk(b"data", ramp(16, 8))]),
    "fmt18.wav": wave([chunk(b"fmt ", fmt_body(tail=b"\0\0")), chunk(b"data", ramp(8, 16))]),
    "adpcm.wav": wave([chunk(b"fmt ", fmt_body(tag=2, bits=4, tail=struct.pack("<H", 4) + b"abcd")),
                       chunk(b"fact", struct.pack("<I", 8)), chunk(b"data", b"\x11\x22\x33")]),
    "skipped.wav": wave([chunk(b"LIST", b"INFOabc"), chunk(b"junk", b"x"),
                         chunk(b"fmt ", fmt_body()), chunk(b"data", ramp(4, 16))]),
    "fmt14.wav": wave([chunk(b"fmt ", fmt_body()[:14]), chunk(b"data", ramp(4, 16))]),
    "avi.wav": wave([chunk(b"fmt ", fmt_body())], form=b"AVI "),
    "long_data.wav": wave([chunk(b"fmt ", fmt_body()), chunk(b"data", ramp(4, 16), claim=4096)]),
    "no_data.wav": wave([chunk(b"fmt ", fmt_body())]),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "tests", "fuzz", "corpus", "wav")
    os.makedirs(out, exist_ok=True)
    for name, data in sorted(SEEDS.items()):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
