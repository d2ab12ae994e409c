#!/usr/bin/python3
"""Draws Glimwick's pictures and icon into this directory; the same bytes on every run."""

import math
import random
import struct
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter

HERE = Path(__file__).resolve().parent
SS = 4  # supersampling factor: shapes are drawn large, then averaged down

BACKGROUND_SIZE = (486, 265)
TIBBUN_SIZE = (79, 81)
PLAYER_SIZE = (75, 75)
ICON_SIZE = 32

# Where each portrait's picture lies on the background (inside its 2 px frame),
# so that its anti-aliased rim is blended with the paper it will sit on.
TIBBUN_PLACE = (242, 26)
PLAYER_PLACE = (10, 26)

# The middle of the windows holds the board, the title and the credits text: kept plain.
QUIET_AREA = (70, 20, 260, 175)
# Texts that lie over the paper (the wins labels, the credits text): no loose marks behind them.
TEXT_AREAS = [(8, 112, 89, 137), (232, 112, 329, 153), (32, 56, 297, 161)]

PAPER_TOP = (253, 248, 234)
PAPER_BOTTOM = (247, 237, 214)
PAPER_EDGE = (232, 214, 178)
GRID_INK = (150, 185, 215)
CROSS_INK = (200, 90, 80)
NOUGHT_INK = (80, 120, 185)
PENCIL_INK = (120, 110, 100)


def box_down(image, size):
    return image.resize(size, Image.BOX)


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


# ---------------------------------------------------------------- background

def paper_base(width, height):
    """Warm paper: a soft top-to-bottom gradient with a gentle darkening towards the edges."""
    column = Image.new("RGB", (1, height))
    for y in range(height):
        column.putpixel((0, y), lerp(PAPER_TOP, PAPER_BOTTOM, y / (height - 1)))
    paper = column.resize((width, height), Image.NEAREST)

    # Vignette: distance from a centre a little up and left of the middle, where the board is.
    vignette = Image.new("L", (width, height))
    cx, cy = 165, 95
    reach = math.hypot(max(cx, width - cx), max(cy, height - cy))
    vignette.putdata([
        round(255 * min(1.0, max(0.0, (math.hypot(x - cx, (y - cy) * 1.35) / reach - 0.45) / 0.55)) ** 1.6)
        for y in range(height) for x in range(width)
    ])
    return Image.composite(Image.new("RGB", (width, height), PAPER_EDGE), paper, vignette)


def paper_grain(width, height, rng):
    """Faint fibres: seeded noise, blurred a little so it reads as paper, not static."""
    noise = Image.frombytes("L", (width, height), bytes(rng.randrange(118, 139) for _ in range(width * height)))
    return noise.filter(ImageFilter.GaussianBlur(0.7))


def wobbly_line(draw, start, end, rng, width, fill, wobble=0.9):
    """A pencil stroke: a straight line with a slight hand tremor."""
    (x0, y0), (x1, y1) = start, end
    steps = 8
    points = []
    for i in range(steps + 1):
        t = i / steps
        jitter = 0 if i in (0, steps) else rng.uniform(-wobble, wobble)
        nx, ny = -(y1 - y0), (x1 - x0)
        length = math.hypot(nx, ny) or 1
        points.append(((x0 + (x1 - x0) * t + nx / length * jitter) * SS,
                       (y0 + (y1 - y0) * t + ny / length * jitter) * SS))
    draw.line(points, fill=fill, width=round(width * SS), joint="curve")


def doodle_cross(draw, cx, cy, size, rng, fill, width=1.6):
    half = size / 2
    tilt = rng.uniform(-0.15, 0.15)
    for sign in (1, -1):
        dx, dy = half * math.cos(tilt), half * math.sin(tilt)
        wobbly_line(draw, (cx - dx, cy - sign * half + dy * sign), (cx + dx, cy + sign * half - dy * sign),
                    rng, width, fill)


def doodle_nought(draw, cx, cy, size, rng, fill, width=1.6):
    """A hand-drawn O: a slightly uneven loop whose end overshoots its start."""
    radius = size / 2
    start = rng.uniform(0, 2 * math.pi)
    squash = rng.uniform(0.85, 1.0)
    points = []
    for i in range(41):
        angle = start + i / 40 * 2.15 * math.pi
        r = radius * (1 + 0.06 * math.sin(angle * 3 + start))
        points.append(((cx + r * math.cos(angle)) * SS, (cy + r * squash * math.sin(angle)) * SS))
    draw.line(points, fill=fill, width=round(width * SS), joint="curve")


def doodle_game(draw, left, top, cell, marks, strike, rng, alpha):
    """A little finished game in pencil: a # grid, its marks and the winning stroke."""
    pencil = PENCIL_INK + (alpha,)
    size = cell * 3
    for i in (1, 2):
        wobbly_line(draw, (left + cell * i, top), (left + cell * i, top + size), rng, 1.3, pencil)
        wobbly_line(draw, (left, top + cell * i), (left + size, top + cell * i), rng, 1.3, pencil)
    for square, mark in enumerate(marks):
        cx = left + cell * (square % 3) + cell / 2
        cy = top + cell * (square // 3) + cell / 2
        if mark == "X":
            doodle_cross(draw, cx, cy, cell * 0.55, rng, CROSS_INK + (alpha,), 1.4)
        elif mark == "O":
            doodle_nought(draw, cx, cy, cell * 0.6, rng, NOUGHT_INK + (alpha,), 1.4)
    a, b = strike
    centre = lambda s: (left + cell * (s % 3) + cell / 2, top + cell * (s // 3) + cell / 2)
    (ax, ay), (bx, by) = centre(a), centre(b)
    ex, ey = (bx - ax) * 0.18, (by - ay) * 0.18
    wobbly_line(draw, (ax - ex, ay - ey), (bx + ex, by + ey), rng, 1.6, PENCIL_INK + (alpha,), 0.6)


def quietness(x, y):
    """0 inside the middle of the windows, rising to 1 a little way outside it."""
    left, top, right, bottom = QUIET_AREA
    dx = max(left - x, 0, x - right)
    dy = max(top - y, 0, y - bottom)
    return min(1.0, math.hypot(dx, dy) / 45)


# Small finished games: (left, top, cell, marks, winning squares). Most lie beyond
# the design size of the windows, where only an enlarged window shows them.
DOODLE_GAMES = [
    (352, 22, 17, "XOX.XO..X", (0, 8)),
    (420, 150, 15, "OXX.O.X.O", (0, 8)),
    (18, 204, 14, "XXXOO....", (0, 2)),
    (268, 206, 15, ".O.XOXXO.", (1, 7)),
    (120, 214, 13, "X.O.XO..X", (0, 8)),
]


# Two marks placed by hand above the player's portrait, balancing the loose ones on the right.
PLACED_MARKS = [(34, 12, 8, False), (66, 13, 9, True)]


def scattered_marks(rng):
    """Loose noughts and crosses drifting across the paper, thinning out towards the middle."""
    marks = list(PLACED_MARKS)
    busy = [(g[0], g[1], g[0] + g[2] * 3, g[1] + g[2] * 3) for g in DOODLE_GAMES]
    attempts = 0
    while len(marks) < 38 and attempts < 4000:
        attempts += 1
        x, y = rng.uniform(6, 480), rng.uniform(6, 259)
        size = rng.uniform(7, 12)
        if any(l - 10 < x < r + 10 and t - 10 < y < b + 10 for l, t, r, b in busy):
            continue
        if any(math.hypot(x - mx, y - my) < 24 for mx, my, _, _ in marks):
            continue
        if any(l - 8 < x < r + 8 and t - 8 < y < b + 8 for l, t, r, b in TEXT_AREAS):
            continue
        if quietness(x, y) < 0.35:
            continue
        marks.append((x, y, size, rng.random() < 0.5))
    return marks


def make_background():
    width, height = BACKGROUND_SIZE
    rng = random.Random(20240611)
    paper = paper_base(width, height)

    grain = Image.merge("RGB", [paper_grain(width, height, rng)] * 3)
    paper = ImageChops.add(paper, grain, 1.0, -128)

    ink = Image.new("RGBA", (width * SS, height * SS), (0, 0, 0, 0))
    draw = ImageDraw.Draw(ink)

    # Squared paper, very faint, as in a school exercise book.
    for x in range(0, width, 16):
        draw.line([(x * SS + SS // 2, 0), (x * SS + SS // 2, height * SS)], fill=GRID_INK + (34,), width=SS // 2)
    for y in range(0, height, 16):
        draw.line([(0, y * SS + SS // 2), (width * SS, y * SS + SS // 2)], fill=GRID_INK + (34,), width=SS // 2)

    doodles = Image.new("RGBA", ink.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(doodles)
    for x, y, size, is_cross in scattered_marks(rng):
        alpha = round(40 + 60 * quietness(x, y))
        if is_cross:
            doodle_cross(draw, x, y, size, rng, CROSS_INK + (alpha,))
        else:
            doodle_nought(draw, x, y, size, rng, NOUGHT_INK + (alpha,))
    for left, top, cell, marks, strike in DOODLE_GAMES:
        doodle_game(draw, left, top, cell, marks, strike, rng, 110)

    ink = Image.alpha_composite(ink, doodles)
    ink = box_down(ink, (width, height))
    return Image.alpha_composite(paper.convert("RGBA"), ink).convert("RGB")


# ---------------------------------------------------------------- portraits

def ellipse(draw, cx, cy, rx, ry, **style):
    draw.ellipse([(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS], **style)


def polygon(draw, points, **style):
    draw.polygon([(x * SS, y * SS) for x, y in points], **style)


def arc(draw, cx, cy, rx, ry, start, end, fill, width):
    draw.arc([(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS], start, end,
             fill=fill, width=round(width * SS))


def draw_tibbun(size):
    """Tibbun: a round little owl-robot head with lamp eyes and a red antenna bulb."""
    w, h = size
    layer = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    outline = (38, 72, 86, 255)
    body = (86, 166, 170, 255)
    body_light = (128, 196, 196, 255)
    face = (232, 244, 236, 255)
    cx, cy = 39.5, 47

    # Antenna, drawn first so the head covers its foot.
    d.line([(cx * SS, 9 * SS), (cx * SS, 24 * SS)], fill=outline, width=round(2.2 * SS))
    ellipse(d, cx, 8.5, 5, 5, fill=outline)
    ellipse(d, cx, 8.5, 3.6, 3.6, fill=(226, 52, 44, 255))
    ellipse(d, cx - 1.2, 7.3, 1.2, 1.2, fill=(255, 190, 180, 255))

    # Ear tufts.
    polygon(d, [(13, 34), (14, 14), (29, 26)], fill=outline)
    polygon(d, [(66, 34), (65, 14), (50, 26)], fill=outline)
    polygon(d, [(15.5, 31), (16.3, 18.5), (26, 27)], fill=body)
    polygon(d, [(63.5, 31), (62.7, 18.5), (53, 27)], fill=body)

    # Bolt ears on the sides.
    for side in (-1, 1):
        ellipse(d, cx + side * 29.5, cy + 2, 4.5, 6.5, fill=outline)
        ellipse(d, cx + side * 29.5, cy + 2, 3, 5, fill=(190, 200, 205, 255))

    # Head.
    ellipse(d, cx, cy, 28, 26, fill=outline)
    ellipse(d, cx, cy, 26, 24, fill=body)
    ellipse(d, cx - 6, cy - 10, 16, 10, fill=body_light)
    ellipse(d, cx, cy, 26, 24, outline=body, width=round(3 * SS))

    # Facial disc: two overlapping circles make the owl's heart-shaped face.
    for side in (-1, 1):
        ellipse(d, cx + side * 10, cy + 1, 14, 14.5, fill=face)
    polygon(d, [(cx - 19, cy + 8), (cx + 19, cy + 8), (cx, cy + 22)], fill=face)

    # Lamp eyes: amber rings, dark pupils, a bright catch-light each.
    for side in (-1, 1):
        ex = cx + side * 10
        ellipse(d, ex, cy, 10, 10, fill=outline)
        ellipse(d, ex, cy, 8.4, 8.4, fill=(247, 190, 64, 255))
        ellipse(d, ex, cy, 5.6, 5.6, fill=(255, 226, 140, 255))
        ellipse(d, ex + side * 0.8, cy + 0.8, 4, 4, fill=(30, 36, 48, 255))
        ellipse(d, ex - 1.6, cy - 1.8, 1.6, 1.6, fill=(255, 255, 255, 255))

    # Beak.
    polygon(d, [(cx - 4.5, cy + 9), (cx + 4.5, cy + 9), (cx, cy + 16)], fill=(214, 112, 36, 255))
    polygon(d, [(cx - 3, cy + 9.6), (cx + 3, cy + 9.6), (cx, cy + 13.4)], fill=(245, 152, 60, 255))

    # Rosy cheeks.
    for side in (-1, 1):
        ellipse(d, cx + side * 19, cy + 11, 3.4, 2.2, fill=(240, 150, 150, 255))

    # A row of rivets along the chin plate.
    for i in range(-2, 3):
        ellipse(d, cx + i * 6, cy + 21.5 - abs(i) * 1.2, 1.1, 1.1, fill=outline)
    return box_down(layer, size)


def draw_player(size, radius):
    """The player: a cheerful child in a red cap with an X on it, inside a round sky-blue badge."""
    w, h = size
    layer = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    cx, cy = w / 2, h / 2
    outline = (44, 62, 96, 255)
    skin = (250, 212, 176, 255)
    skin_shade = (236, 186, 148, 255)
    hair = (120, 72, 40, 255)
    cap = (222, 46, 40, 255)
    cap_dark = (160, 28, 26, 255)

    # Badge.
    ellipse(d, cx, cy, radius, radius, fill=outline)
    ellipse(d, cx, cy, radius - 1.8, radius - 1.8, fill=(150, 208, 240, 255))
    ellipse(d, cx, cy - 6, radius - 8, radius - 14, fill=(178, 222, 246, 255))

    # Everything inside the badge is clipped to it.
    inner = Image.new("RGBA", layer.size, (0, 0, 0, 0))
    di = ImageDraw.Draw(inner)
    # Shoulders and shirt.
    ellipse(di, cx, cy + 36, 25, 16, fill=outline)
    ellipse(di, cx, cy + 36, 23.4, 14.5, fill=(255, 196, 60, 255))
    polygon(di, [(cx - 5, cy + 21), (cx + 5, cy + 21), (cx, cy + 27)], fill=skin_shade)
    # Neck, ears, face.
    di.rectangle([(cx - 5) * SS, (cy + 12) * SS, (cx + 5) * SS, (cy + 23) * SS], fill=skin_shade)
    for side in (-1, 1):
        ellipse(di, cx + side * 16.5, cy + 3, 4, 5, fill=skin_shade)
    ellipse(di, cx, cy + 2, 17, 18, fill=skin)
    # Hair peeking out under the cap.
    polygon(di, [(cx - 16, cy - 5), (cx - 13, cy + 1), (cx - 9, cy - 6)], fill=hair)
    polygon(di, [(cx + 16, cy - 5), (cx + 13, cy + 1), (cx + 9, cy - 6)], fill=hair)
    # Cap: dome, peak and the X badge on its front.
    di.chord([(cx - 18) * SS, (cy - 22) * SS, (cx + 18) * SS, (cy + 8) * SS], 180, 360, fill=cap)
    di.rounded_rectangle([(cx - 21) * SS, (cy - 9) * SS, (cx + 21) * SS, (cy - 4) * SS],
                         radius=round(2.5 * SS), fill=cap_dark)
    ellipse(di, cx, cy - 20, 2.4, 2.4, fill=cap_dark)
    ellipse(di, cx, cy - 14.5, 5.2, 5.2, fill=(255, 255, 255, 255))
    for sign in (1, -1):
        di.line([((cx - 2.6) * SS, (cy - 14.5 - 2.6 * sign) * SS), ((cx + 2.6) * SS, (cy - 14.5 + 2.6 * sign) * SS)],
                fill=cap_dark, width=round(1.6 * SS))
    # Eyes: happy, with a sparkle.
    for side in (-1, 1):
        ellipse(di, cx + side * 6.5, cy + 1, 2.6, 3.2, fill=(40, 44, 60, 255))
        ellipse(di, cx + side * 6.5 - 0.8, cy - 0.2, 0.9, 0.9, fill=(255, 255, 255, 255))
        arc(di, cx + side * 6.5, cy - 4, 3.2, 1.8, 200, 340, (120, 72, 40, 255), 1.0)
    # Cheeks and a wide smile.
    for side in (-1, 1):
        ellipse(di, cx + side * 11, cy + 8, 3.2, 2.2, fill=(246, 156, 146, 255))
    di.chord([(cx - 7.5) * SS, (cy + 2) * SS, (cx + 7.5) * SS, (cy + 14) * SS], 0, 180, fill=(150, 40, 48, 255))
    di.chord([(cx - 4.5) * SS, (cy + 9.5) * SS, (cx + 4.5) * SS, (cy + 14) * SS], 0, 180, fill=(240, 120, 120, 255))
    di.rectangle([(cx - 6) * SS, (cy + 8) * SS, (cx + 6) * SS, (cy + 9.6) * SS], fill=(255, 255, 255, 255))
    di.rectangle([(cx - 8) * SS, (cy + 6.6) * SS, (cx + 8) * SS, (cy + 8) * SS], fill=skin)

    clip = Image.new("L", layer.size, 0)
    ellipse(ImageDraw.Draw(clip), cx, cy, radius - 1.8, radius - 1.8, fill=255)
    inner.putalpha(ImageChops.multiply(inner.getchannel("A"), clip))
    layer = Image.alpha_composite(layer, inner)
    return box_down(layer, size)


def flatten_on(portrait, backdrop):
    """Opaque where the shape covers at least half a pixel, its rim blended with the paper beneath."""
    mixed = Image.alpha_composite(backdrop.convert("RGBA"), portrait).convert("RGB")
    opaque = portrait.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    return mixed, opaque


def indexed_with_transparent_zero(colours, opaque, transparent_rgb):
    """An indexed picture whose entry 0 is the transparent colour and which no opaque pixel uses."""
    opaque_pixels = [c for c, o in zip(colours.getdata(), opaque.getdata()) if o]
    filler = opaque_pixels[0]
    solid = Image.new("RGB", colours.size, filler)
    solid.paste(colours, mask=opaque)
    quantized = solid.quantize(colors=255, method=Image.MEDIANCUT, dither=Image.NONE)
    used = quantized.getpalette()[:255 * 3]
    palette = list(transparent_rgb) + used + [0] * (768 - 3 - len(used))
    indices = bytes(q + 1 if o else 0 for q, o in zip(quantized.getdata(), opaque.getdata()))
    picture = Image.frombytes("P", colours.size, indices)
    picture.putpalette(palette[:768])
    return picture


def transparent_share(picture):
    data = picture.getdata()
    return sum(1 for i in data if i == 0) / len(data)


def save_gif(picture, path):
    picture.save(path, format="GIF", transparency=0, optimize=False, interlace=False)


def make_portrait(drawing, place, background):
    w, h = drawing.size
    backdrop = background.crop((place[0], place[1], place[0] + w, place[1] + h))
    colours, opaque = flatten_on(drawing, backdrop)
    paper = background.getpixel((place[0] + w // 2, place[1] + h // 2))
    return indexed_with_transparent_zero(colours, opaque, paper)


# ---------------------------------------------------------------- icon

def draw_icon():
    """A red rounded board with a white X and a gold O in its squares."""
    s = ICON_SIZE
    layer = Image.new("RGBA", (s * SS, s * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    left, top, side = 4.75, 4.75, 22.5
    d.rounded_rectangle([left * SS, top * SS, (left + side) * SS, (top + side) * SS],
                        radius=round(5 * SS), fill=(140, 20, 18, 255))
    d.rounded_rectangle([(left + 1) * SS, (top + 1) * SS, (left + side - 1) * SS, (top + side - 1) * SS],
                        radius=round(4 * SS), fill=(226, 38, 32, 255))
    cell = side / 3
    for i in (1, 2):
        x = left + cell * i
        d.line([(x * SS, (top + 2.5) * SS), (x * SS, (top + side - 2.5) * SS)], fill=(150, 20, 18, 255),
               width=round(1.0 * SS))
        y = top + cell * i
        d.line([((left + 2.5) * SS, y * SS), ((left + side - 2.5) * SS, y * SS)], fill=(150, 20, 18, 255),
               width=round(1.0 * SS))
    # X in the top-left square and the centre, O in the other corner: a game about to be won.
    for col, row in ((0, 0), (1, 1)):
        mx, my, r = left + cell * (col + 0.5), top + cell * (row + 0.5), 2.5
        for sign in (1, -1):
            d.line([((mx - r) * SS, (my - r * sign) * SS), ((mx + r) * SS, (my + r * sign) * SS)],
                   fill=(255, 255, 255, 255), width=round(1.5 * SS))
    for col, row in ((2, 0), (0, 2)):
        mx, my = left + cell * (col + 0.5), top + cell * (row + 0.5)
        d.ellipse([(mx - 2.6) * SS, (my - 2.6) * SS, (mx + 2.6) * SS, (my + 2.6) * SS],
                  outline=(255, 214, 80, 255), width=round(1.5 * SS))
    return box_down(layer, (s, s))


def icon_pixels(drawing):
    """The icon as palette indices, 0 (black, as icons have it) where the mask will be clear."""
    opaque = drawing.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    colours = drawing.convert("RGB")
    return indexed_with_transparent_zero(colours, opaque, (0, 0, 0))


def ico_bytes(picture):
    """One BMP-encoded 8-bit image: header, 256-colour palette, pixels and AND mask, rows bottom-up."""
    s = ICON_SIZE
    indices = picture.tobytes()
    palette = picture.getpalette()[:768]
    xor_rows = b"".join(indices[y * s:(y + 1) * s] for y in reversed(range(s)))
    and_rows = b""
    for y in reversed(range(s)):
        bits = 0
        for x in range(s):
            bits = (bits << 1) | (indices[y * s + x] == 0)
        and_rows += struct.pack(">I", bits)  # one 32-pixel row is already 4-byte aligned
    colour_table = b"".join(struct.pack("<BBBB", palette[i + 2], palette[i + 1], palette[i], 0)
                            for i in range(0, 768, 3))
    info = struct.pack("<IiiHHIIiiII", 40, s, s * 2, 1, 8, 0, len(xor_rows) + len(and_rows), 0, 0, 256, 0)
    image = info + colour_table + xor_rows + and_rows
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", s, s, 0, 0, 1, 8, len(image), 6 + 16)
    return directory + entry + image


def icon_png(picture):
    rgba = picture.convert("RGBA")
    rgba.putalpha(Image.frombytes("L", picture.size, bytes(0 if i == 0 else 255 for i in picture.tobytes())))
    return rgba


# ---------------------------------------------------------------- main

def main():
    background = make_background()
    background.save(HERE / "background.bmp", format="BMP")

    tibbun = make_portrait(draw_tibbun(TIBBUN_SIZE), TIBBUN_PLACE, background)
    save_gif(tibbun, HERE / "tibbun.gif")

    player = make_portrait(draw_player(PLAYER_SIZE, 35.4), PLAYER_PLACE, background)
    save_gif(player, HERE / "player.gif")

    icon = icon_pixels(draw_icon())
    (HERE / "glimwick.ico").write_bytes(ico_bytes(icon))
    icon_png(icon).save(HERE / "glimwick.png", format="PNG")

    print(f"transparent: tibbun {transparent_share(tibbun):.3f}, player {transparent_share(player):.3f}, "
          f"icon {transparent_share(icon):.3f}")


if __name__ == "__main__":
    main()
