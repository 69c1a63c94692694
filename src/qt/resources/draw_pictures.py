#!/usr/bin/env python3
"""Draws the program's built-in pictures: the logo the main window shows when no logo file is set
(logo.rgba, for its 124 x 96 place, drawn at twice that size) and the window icon
(icon-N.rgba).

A picture file holds its pixels as they are shown, so that showing it needs no image decoder: its
width and height (32-bit big-endian numbers) and then the rows of premultiplied red, green, blue
and alpha bytes. The resource compiler compresses them in the program, and git in the repository.
The files are committed beside this script; run it again after changing it, with --png DIR to look
at PNG copies of them:
    python3 src/qt/resources/draw_pictures.py [--png DIR]
Only the standard library: shapes are measured by their distance from each pixel's sample points.
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Colours (red, green, blue) of the badge: a deep blue running into teal, white rings and a warm
# wave, so that it reads on the light and the dark window colours of every edition.
TOP = (14, 58, 110)
BOTTOM = (25, 128, 150)
RING = (255, 255, 255)
WAVE = (255, 205, 96)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def coverage(distance, half_width):
    """1 inside a stroke of the given half width, 0 outside, with a one-sample soft edge."""
    return max(0.0, min(1.0, half_width - distance + 0.5))


def rounded_box_distance(x, y, w, h, r):
    """Signed distance from the edge of a w x h box with corner radius r (negative inside)."""
    qx = abs(x - w / 2) - (w / 2 - r)
    qy = abs(y - h / 2) - (h / 2 - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def draw(width, height, scale, samples):
    """The badge at width x height pixels; scale sets the strokes (1 at a 128-pixel height)."""
    r = 0.16 * min(width, height)
    cx, cy = width / 2, height / 2
    reach = 0.47 * min(width, height)
    rings = [(0.36 * reach, 0.55), (0.66 * reach, 0.38), (0.96 * reach, 0.22)]
    if height < 40:
        # Thin rings only blur a small icon; one is kept as a hint of the motif.
        rings = [(0.66 * reach, 0.3)]
    ring_half = max(0.6, 1.6 * scale)
    wave_half = max(0.9, 3.2 * scale)
    amplitude = 0.30 * height
    wavelength = 0.42 * width
    spread = 0.28 * width
    dot = max(1.2, 5.5 * scale)

    def wave(x):
        envelope = math.exp(-((x - cx) / spread) ** 2)
        k = 2 * math.pi / wavelength
        y = cy - amplitude * envelope * math.sin(k * (x - cx))
        slope = -amplitude * envelope * (
            k * math.cos(k * (x - cx)) - 2 * (x - cx) / spread**2 * math.sin(k * (x - cx)))
        return y, slope

    rows = []
    step = 1.0 / samples
    for py in range(height):
        row = bytearray()
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied colour and alpha
            for sy in range(samples):
                y = py + (sy + 0.5) * step
                for sx in range(samples):
                    x = px + (sx + 0.5) * step
                    inside = coverage(rounded_box_distance(x, y, width, height, r) * samples, 0.0)
                    if inside <= 0:
                        continue
                    colour = mix(TOP, BOTTOM, y / height)
                    d = math.hypot(x - cx, y - cy)
                    for radius, strength in rings:
                        a = coverage(abs(d - radius) * samples, ring_half * samples) * strength
                        if a > 0:
                            colour = mix(colour, RING, a)
                    wy, slope = wave(x)
                    a = coverage(abs(y - wy) / math.sqrt(1 + slope * slope) * samples, wave_half * samples)
                    if a > 0:
                        colour = mix(colour, WAVE, a)
                    a = coverage(d * samples, dot * samples)
                    if a > 0:
                        colour = mix(colour, RING, a)
                    for i in range(3):
                        acc[i] += colour[i] * inside
                    acc[3] += inside
            n = samples * samples
            alpha = acc[3] / n
            if alpha > 0:
                pixel = [round(acc[i] / acc[3]) for i in range(3)]
            else:
                pixel = [0, 0, 0]
            row.extend(bytes(pixel + [round(alpha * 255)]))
        rows.append(bytes(row))
    return rows


def write_picture(path, width, height, rows):
    pixels = bytearray()
    for row in rows:
        for i in range(0, len(row), 4):
            r, g, b, a = row[i:i + 4]
            pixels += bytes((round(r * a / 255), round(g * a / 255), round(b * a / 255), a))
    with open(path, "wb") as f:
        f.write(struct.pack(">II", width, height) + bytes(pixels))


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    previews = sys.argv[2] if len(sys.argv) == 3 and sys.argv[1] == "--png" else None
    pictures = [("logo", 248, 192, 1.5, 3)]
    pictures += [("icon-%d" % n, n, n, n / 128, 4) for n in (16, 32, 48, 64, 128, 256)]
    for name, width, height, scale, samples in pictures:
        rows = draw(width, height, scale, samples)
        write_picture(os.path.join(HERE, name + ".rgba"), width, height, rows)
        if previews:
            write_png(os.path.join(previews, name + ".png"), width, height, rows)


if __name__ == "__main__":
    main()
