#!/usr/bin/env python3
"""Draws the program's 16-colour icons: two hex panes side by side, differing rows on green.

Run from the repository root to rewrite resources/pelmora.ico (32x32 and 16x16) and
resources/small.ico (16x16)."""
import struct

# The standard 16-colour palette (B, G, R, 0 in the file).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREY, DARK_GREY, GREEN, BLUE, WHITE = 0, 7, 8, 10, 12, 15
TRANSPARENT = None


def draw(size):
    """Rows of palette indices (None = transparent), top row first."""
    img = [[TRANSPARENT] * size for _ in range(size)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                img[y][x] = colour

    half = size // 2
    margin = 1 if size == 16 else 2
    for left in (margin - 1, half):
        right = left + half - margin + 1
        rect(left, margin, right, size - margin, BLACK)            # frame
        rect(left + 1, margin + 1, right - 1, size - margin - 1, WHITE)
        band = 2 if size == 16 else 4
        rect(left + 1, margin + 1, right - 1, margin + 1 + band, BLUE)  # header band
        step = 3 if size == 16 else 4
        row = 0
        for y in range(margin + 2 + band, size - margin - 2, step):
            colour = GREEN if row % 3 == 1 else GREY
            rect(left + 2, y, right - 2, y + step - 1, colour)
            row += 1
    return img


def dib(img):
    size = len(img)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in PALETTE)
    xor_rows, and_rows = [], []
    for row in reversed(img):  # bottom-up
        nibbles = [0 if c is None else c for c in row]
        xor = bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2))
        xor_rows.append(xor + b'\0' * (-len(xor) % 4))
        bits = 0
        mask = bytearray()
        for i, c in enumerate(row):
            bits = (bits << 1) | (1 if c is None else 0)
            if i % 8 == 7:
                mask.append(bits)
                bits = 0
        and_rows.append(bytes(mask) + b'\0' * (-len(mask) % 4))
    return header + palette + b''.join(xor_rows) + b''.join(and_rows)


def ico(sizes):
    images = [dib(draw(s)) for s in sizes]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for s, data in zip(sizes, images):
        out += struct.pack('<BBBBHHII', s, s, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return out + b''.join(images)


if __name__ == '__main__':
    with open('resources/pelmora.ico', 'wb') as f:
        f.write(ico([32, 16]))
    with open('resources/small.ico', 'wb') as f:
        f.write(ico([16]))
