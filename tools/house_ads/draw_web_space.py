#!/usr/bin/env python3
"""Draws the sample house-ad web space: the catalogue of our publisher's other games, the
512x512 atlas of their sixteen icons and the five full-screen interstitial pictures.

Everything is drawn here from simple shapes and a small pixel font; the pictures are written as
PPM and turned into JPEG by cjpeg (libjpeg-turbo-progs). Run it from anywhere:

    tools/house_ads/draw_web_space.py [OUTPUT_FOLDER]

The default output is the repository's data/house_ads/web/ folder.
"""

import math
import os
import subprocess
import sys
import tempfile

ACCOUNT_FOLDER = "tmb"
PACKAGE_ID = "com.tamberlo.game"

# (package identifier, display name, background colour, emblem colour, emblem)
GAMES = [
    ("com.tamberlo.desertstrike", "Desert Strike", (214, 160, 76), (92, 52, 20), "star"),
    ("com.tamberlo.skyraid", "Sky Raid", (70, 140, 210), (240, 240, 250), "triangle"),
    ("com.tamberlo.sniperridge", "Sniper Ridge", (60, 92, 60), (230, 60, 50), "crosshair"),
    ("com.tamberlo.tankcommand", "Tank Command", (104, 110, 70), (232, 220, 150), "tank"),
    ("com.tamberlo.frontline", "Frontline Heroes", (150, 40, 40), (250, 210, 60), "shield"),
    ("com.tamberlo.nightops", "Night Ops", (24, 30, 60), (120, 240, 140), "circle"),
    ("com.tamberlo.harborassault", "Harbor Assault", (30, 90, 120), (250, 250, 250), "anchor"),
    ("com.tamberlo.arcticsiege", "Arctic Siege", (200, 225, 240), (40, 80, 140), "diamond"),
    ("com.tamberlo.junglepatrol", "Jungle Patrol", (40, 120, 50), (250, 200, 60), "stripes"),
    ("com.tamberlo.citysquad", "City Squad", (90, 90, 100), (250, 140, 40), "squares"),
    ("com.tamberlo.airbase", "Air Base Defense", (120, 170, 220), (200, 40, 40), "cross"),
    ("com.tamberlo.bunkerbreak", "Bunker Break", (80, 64, 50), (200, 200, 190), "ring"),
    ("com.tamberlo.convoyrun", "Convoy Run", (180, 120, 60), (40, 40, 40), "chevrons"),
    ("com.tamberlo.mountainwar", "Mountain War", (110, 120, 140), (250, 250, 250), "mountain"),
    ("com.tamberlo.outpost", "Last Outpost", (60, 50, 80), (240, 180, 60), "star"),
    ("com.tamberlo.commandozero", "Commando Zero", (20, 20, 20), (230, 40, 40), "crosshair"),
]

# The last five catalogue entries name the games of interstitial pictures 1 to 5.
INTERSTITIAL_GAMES = [12, 13, 14, 15, 2]

FONT = {
    "A": "01110 10001 10001 11111 10001 10001 10001",
    "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01111 10000 10000 10000 10000 10000 01111",
    "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111",
    "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01111 10000 10000 10011 10001 10001 01111",
    "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "11111 00100 00100 00100 00100 00100 11111",
    "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001",
    "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001",
    "N": "10001 11001 10101 10011 10001 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110",
    "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101",
    "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110",
    "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110",
    "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010",
    "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100",
    "Z": "11111 00001 00010 00100 01000 10000 11111",
    "!": "00100 00100 00100 00100 00100 00000 00100",
    " ": "00000 00000 00000 00000 00000 00000 00000",
}


class Canvas:
    """RGB pixels in rows from the top, drawn with spans so that Python stays quick."""

    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = bytearray(bytes(colour) * (width * height))

    def span(self, y, x0, x1, colour):
        if not 0 <= y < self.height:
            return
        x0, x1 = max(0, int(x0)), min(self.width, int(x1))
        if x1 > x0:
            start = (y * self.width + x0) * 3
            self.pixels[start:start + (x1 - x0) * 3] = bytes(colour) * (x1 - x0)

    def rect(self, x, y, w, h, colour):
        for row in range(int(y), int(y + h)):
            self.span(row, x, x + w, colour)

    def disc(self, cx, cy, r, colour):
        for row in range(int(cy - r), int(cy + r) + 1):
            dy = row + 0.5 - cy
            if abs(dy) <= r:
                half = math.sqrt(r * r - dy * dy)
                self.span(row, cx - half, cx + half, colour)

    def polygon(self, points, colour):
        top = int(min(p[1] for p in points))
        bottom = int(max(p[1] for p in points)) + 1
        for row in range(top, bottom):
            y = row + 0.5
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y < y1) or (y1 <= y < y0):
                    crossings.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[::2], crossings[1::2]):
                self.span(row, a, b, colour)

    def vertical_gradient(self, top, bottom):
        for row in range(self.height):
            t = row / max(1, self.height - 1)
            colour = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
            self.span(row, 0, self.width, colour)

    def text(self, x, y, words, scale, colour):
        for letter in words.upper():
            glyph = FONT.get(letter, FONT[" "]).split()
            for gy, line in enumerate(glyph):
                for gx, bit in enumerate(line):
                    if bit == "1":
                        self.rect(x + gx * scale, y + gy * scale, scale, scale, colour)
            x += 6 * scale

    def blit(self, other, x, y):
        for row in range(other.height):
            start = row * other.width * 3
            target = ((y + row) * self.width + x) * 3
            self.pixels[target:target + other.width * 3] = other.pixels[start:start + other.width * 3]


def text_width(words, scale):
    return len(words) * 6 * scale - scale


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        angle = -math.pi / 2 + i * math.pi / points
        r = outer if i % 2 == 0 else inner
        corners.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return corners


def draw_emblem(canvas, kind, cx, cy, size, colour, background):
    """One emblem, `size` across, centred on (cx, cy)."""
    s = size / 2
    if kind == "star":
        canvas.polygon(star(cx, cy, s, s * 0.42), colour)
    elif kind == "triangle":
        canvas.polygon([(cx, cy - s), (cx + s, cy + s * 0.8), (cx, cy + s * 0.35),
                        (cx - s, cy + s * 0.8)], colour)
    elif kind == "crosshair":
        canvas.disc(cx, cy, s, colour)
        canvas.disc(cx, cy, s * 0.8, background)
        canvas.rect(cx - s, cy - s * 0.06, 2 * s, s * 0.12, colour)
        canvas.rect(cx - s * 0.06, cy - s, s * 0.12, 2 * s, colour)
    elif kind == "tank":
        canvas.rect(cx - s, cy, 2 * s, s * 0.5, colour)
        canvas.rect(cx - s * 0.5, cy - s * 0.4, s, s * 0.45, colour)
        canvas.rect(cx + s * 0.4, cy - s * 0.28, s * 0.7, s * 0.14, colour)
        for i in range(4):
            canvas.disc(cx - s * 0.75 + i * s * 0.5, cy + s * 0.5, s * 0.18, background)
    elif kind == "shield":
        canvas.polygon([(cx - s * 0.8, cy - s), (cx + s * 0.8, cy - s), (cx + s * 0.8, cy),
                        (cx, cy + s), (cx - s * 0.8, cy)], colour)
        canvas.polygon(star(cx, cy - s * 0.15, s * 0.45, s * 0.2), background)
    elif kind == "circle":
        canvas.disc(cx, cy, s, colour)
        canvas.disc(cx + s * 0.35, cy - s * 0.2, s * 0.75, background)
    elif kind == "anchor":
        canvas.rect(cx - s * 0.1, cy - s * 0.8, s * 0.2, s * 1.6, colour)
        canvas.rect(cx - s * 0.5, cy - s * 0.5, s, s * 0.16, colour)
        canvas.disc(cx, cy - s * 0.85, s * 0.18, colour)
        canvas.polygon([(cx - s, cy + s * 0.2), (cx, cy + s), (cx + s, cy + s * 0.2),
                        (cx, cy + s * 0.65)], colour)
    elif kind == "diamond":
        canvas.polygon([(cx, cy - s), (cx + s * 0.7, cy), (cx, cy + s), (cx - s * 0.7, cy)], colour)
    elif kind == "stripes":
        for i in range(4):
            canvas.polygon([(cx - s + i * s * 0.55, cy + s), (cx - s * 0.7 + i * s * 0.55, cy + s),
                            (cx - s * 0.1 + i * s * 0.55, cy - s),
                            (cx - s * 0.4 + i * s * 0.55, cy - s)], colour)
    elif kind == "squares":
        for i in range(3):
            for j in range(3):
                if (i + j) % 2 == 0:
                    canvas.rect(cx - s + i * s * 0.7, cy - s + j * s * 0.7, s * 0.6, s * 0.6, colour)
    elif kind == "cross":
        canvas.rect(cx - s, cy - s * 0.25, 2 * s, s * 0.5, colour)
        canvas.rect(cx - s * 0.25, cy - s, s * 0.5, 2 * s, colour)
    elif kind == "ring":
        canvas.disc(cx, cy, s, colour)
        canvas.disc(cx, cy, s * 0.6, background)
        canvas.disc(cx, cy, s * 0.3, colour)
    elif kind == "chevrons":
        for i in range(3):
            top = cy - s + i * s * 0.6
            canvas.polygon([(cx - s, top), (cx, top + s * 0.5), (cx + s, top),
                            (cx + s, top + s * 0.3), (cx, top + s * 0.8), (cx - s, top + s * 0.3)],
                           colour)
    elif kind == "mountain":
        canvas.polygon([(cx - s, cy + s * 0.7), (cx - s * 0.2, cy - s * 0.8), (cx + s * 0.2,
                        cy - s * 0.1), (cx + s * 0.5, cy - s * 0.5), (cx + s, cy + s * 0.7)], colour)


def initials(name):
    return "".join(word[0] for word in name.split())[:3]


def icon(game):
    _, name, background, colour, emblem = game
    picture = Canvas(128, 128, background)
    picture.rect(0, 0, 128, 6, colour)
    picture.rect(0, 122, 128, 6, colour)
    draw_emblem(picture, emblem, 64, 52, 70, colour, background)
    letters = initials(name)
    picture.text(64 - text_width(letters, 4) // 2, 94, letters, 4, colour)
    return picture


def atlas():
    """Icon k (1-16) sits in row (k-1) div 4 from the top and column (k-1) mod 4."""
    picture = Canvas(512, 512, (0, 0, 0))
    for k, game in enumerate(GAMES):
        picture.blit(icon(game), 128 * (k % 4), 128 * (k // 4))
    return picture


def interstitial(game):
    _, name, background, colour, emblem = game
    picture = Canvas(1280, 720, background)
    darker = tuple(c // 3 for c in background)
    picture.vertical_gradient(background, darker)
    draw_emblem(picture, emblem, 330, 330, 380, colour, background)
    words = name.upper().split()
    # The longest word sets one size for every line, so the name stays whole on the picture.
    scale = min(14, 600 // (6 * max(len(word) for word in words)))
    for line, word in enumerate(words):
        picture.text(640, 160 + line * 110, word, scale, colour)
    picture.rect(640, 520, 440, 110, colour)
    picture.text(640 + (440 - text_width("PLAY NOW", 8)) // 2, 547, "PLAY NOW", 8, background)
    return picture


def write_jpeg(canvas, path):
    with tempfile.NamedTemporaryFile(suffix=".ppm", delete=False) as ppm:
        ppm.write(b"P6\n%d %d\n255\n" % (canvas.width, canvas.height))
        ppm.write(canvas.pixels)
    try:
        subprocess.run(["cjpeg", "-quality", "88", "-optimize", "-outfile", path, ppm.name],
                       check=True)
    finally:
        os.unlink(ppm.name)


def catalogue():
    """Pairs of identifier and name, a line each, then the five interstitial identifiers."""
    lines = [f"{identifier},{name}," for identifier, name, *_ in GAMES]
    lines.append(",".join(GAMES[i][0] for i in INTERSTITIAL_GAMES))
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "data", "house_ads", "web")
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else default)
    account = os.path.join(root, ACCOUNT_FOLDER)
    game_folder = os.path.join(account, PACKAGE_ID)
    pictures = os.path.join(account, "inst")
    os.makedirs(game_folder, exist_ok=True)
    os.makedirs(pictures, exist_ok=True)
    with open(os.path.join(game_folder, "compaign.html"), "w", encoding="utf-8") as out:
        out.write(catalogue())
    write_jpeg(atlas(), os.path.join(game_folder, "ads.jpg"))
    for n, game in enumerate(INTERSTITIAL_GAMES, start=1):
        write_jpeg(interstitial(GAMES[game]), os.path.join(pictures, f"{n}.jpg"))
    print("house-ad web space drawn in", root)


if __name__ == "__main__":
    main()
