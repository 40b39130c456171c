#!/usr/bin/env python3
"""Draws the game's sprites: every row of SPRITES below and every SVG file in content/tools/sprites/ becomes
content/sprites/NAME.png (1x) and NAME@2x.png, rendered with rsvg-convert; content/sprites/sprites.json lists
each sprite's 1x size and, for sliced panels, its border.

    python3 content/tools/make_sprites.py            # every sprite
    python3 content/tools/make_sprites.py star twist  # only these

Adding a sprite: drop NAME.svg into content/tools/sprites/ (its width and height are the 1x size), or add a
row to SPRITES, then rerun this script. The game finds it by name (Engine::UI::SpriteLibrary::Get("NAME")).

The style: flat shapes with rounded ends, a darker lip under badges, white glyphs that tint well.
"""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "sprites")
OUT = os.path.normpath(os.path.join(HERE, "..", "sprites"))

WHITE = "#FFFFFF"
INK = "#1B2030"


def svg(width, height, body, defs="", extra=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>'
            '<defs>%s</defs>%s</svg>' % (width, height, width, height, extra, defs, body))


def shade(color, factor):
    """The colour darkened (factor < 1) or lightened (factor > 1)."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (round(c * factor) for c in (r, g, b))
    else:
        r, g, b = (round(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return "#%02X%02X%02X" % (min(r, 255), min(g, 255), min(b, 255))


def vertical_gradient(gradient_id, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gradient_id, top, bottom))


def star_points(cx, cy, outer, inner, count=5, rotation=-90.0):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180.0 / count)
        points.append("%.2f,%.2f" % (cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return " ".join(points)


def star(cx, cy, outer, fill, stroke=None, width=0.0, inner_ratio=0.5):
    """A five-pointed star with softly rounded points."""
    stroke = stroke or fill
    round_width = max(width, outer * 0.18)
    return ('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%.2f" stroke-linejoin="round"/>'
            % (star_points(cx, cy, outer - round_width / 2, (outer - round_width / 2) * inner_ratio), fill, stroke,
               round_width))


# ---- glyphs: white drawings in a 100 x 100 box, placed into badges and icons -----------------------------

def stroke(path, width=9, color=WHITE, fill="none"):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (path, fill, color, width))


def filled(path, color=WHITE):
    return '<path d="%s" fill="%s"/>' % (path, color)


def arrow_head(x, y, angle_degrees, size=13, color=WHITE):
    a = math.radians(angle_degrees)
    tip = (x + math.cos(a) * size, y + math.sin(a) * size)
    left = (x + math.cos(a + 2.4) * size, y + math.sin(a + 2.4) * size)
    right = (x + math.cos(a - 2.4) * size, y + math.sin(a - 2.4) * size)
    return ('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s" stroke="%s" stroke-width="4" '
            'stroke-linejoin="round"/>' % (tip + left + right + (color, color)))


def glyph_twist(color=WHITE):
    # Two arrows chasing each other round a circle: the level turns its rules.
    return (stroke("M 24 42 A 28 28 0 0 1 72 30", color=color) + arrow_head(72, 30, 40, color=color) +
            stroke("M 76 58 A 28 28 0 0 1 28 70", color=color) + arrow_head(28, 70, 220, color=color))


def glyph_infinity(color=WHITE, width=10):
    return stroke("M 50 50 C 38 34 14 34 14 50 C 14 66 38 66 50 50 C 62 34 86 34 86 50 C 86 66 62 66 50 50 Z",
                  width, color)


def glyph_gauge():
    return (stroke("M 18 66 A 34 34 0 1 1 82 66") + stroke("M 50 62 L 70 38", 8) +
            '<circle cx="50" cy="62" r="8" fill="%s"/>' % WHITE +
            stroke("M 30 40 L 34 44", 6) + stroke("M 50 30 L 50 35", 6))


def glyph_flag():
    return (stroke("M 30 86 L 30 14") +
            filled("M 33 16 C 48 10 58 24 76 16 L 76 48 C 58 56 48 42 33 48 Z"))


def iso_cube(cx, cy, r):
    """A small cube seen from above a corner: a light top, a white left side and a shaded right side."""
    h = r * 0.5
    top = "%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx, cy - r, cx + r, cy - h, cx, cy, cx - r, cy - h)
    left = "%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx - r, cy - h, cx, cy, cx, cy + r, cx - r, cy + h)
    right = "%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" % (cx + r, cy - h, cx, cy, cx, cy + r, cx + r, cy + h)
    style = 'stroke-width="4" stroke-linejoin="round"'
    return ('<polygon points="%s" fill="#FFFFFF" stroke="#FFFFFF" %s/>' % (top, style) +
            '<polygon points="%s" fill="#FFFFFF" fill-opacity="0.85" stroke="#FFFFFF" stroke-opacity="0.85" %s/>'
            % (left, style) +
            '<polygon points="%s" fill="#FFFFFF" fill-opacity="0.6" stroke="#FFFFFF" stroke-opacity="0.6" %s/>'
            % (right, style))


def glyph_cubes(count):
    """Two or three cubes in a row: a level that is twice or three times as long."""
    if count == 2:
        return iso_cube(30, 52, 21) + iso_cube(70, 52, 21)
    return iso_cube(50, 30, 19) + iso_cube(28, 68, 19) + iso_cube(72, 68, 19)


def glyph_eye(closed=False):
    eye = stroke("M 10 50 C 30 22 70 22 90 50 C 70 78 30 78 10 50 Z", 8)
    if closed:
        return eye + '<circle cx="50" cy="50" r="11" fill="%s"/>' % WHITE + stroke("M 18 84 L 82 16", 9)
    return eye + '<circle cx="50" cy="50" r="13" fill="%s"/>' % WHITE


def glyph_colorblind():
    # An eye whose iris is four door colours.
    quarters = ["#E8433A", "#2F7DE1", "#F5C518", "#3DBB5A"]
    iris = ""
    for i, color in enumerate(quarters):
        a0 = math.radians(i * 90 - 90)
        a1 = math.radians(i * 90)
        iris += ('<path d="M 50 50 L %.2f %.2f A 15 15 0 0 1 %.2f %.2f Z" fill="%s"/>'
                 % (50 + 15 * math.cos(a0), 50 + 15 * math.sin(a0), 50 + 15 * math.cos(a1), 50 + 15 * math.sin(a1),
                    color))
    return (filled("M 8 50 C 30 18 70 18 92 50 C 70 82 30 82 8 50 Z") + iris +
            '<circle cx="50" cy="50" r="15" fill="none" stroke="%s" stroke-width="3"/>' % WHITE)


def glyph_swap():
    return (stroke("M 18 36 L 80 36") + arrow_head(80, 36, 0) + stroke("M 82 64 L 20 64") + arrow_head(20, 64, 180))


def glyph_chain():
    # One rule holding several rooms together.
    return (stroke("M 40 60 L 60 40", 9) +
            stroke("M 44 30 L 52 22 A 14 14 0 0 1 78 48 L 70 56", 9) +
            stroke("M 56 70 L 48 78 A 14 14 0 0 1 22 52 L 30 44", 9))


def glyph_stopwatch():
    return ('<circle cx="50" cy="56" r="30" fill="none" stroke="%s" stroke-width="9"/>' % WHITE +
            stroke("M 42 14 L 58 14", 9) + stroke("M 50 16 L 50 26", 8) + stroke("M 50 56 L 50 38", 8) +
            stroke("M 50 56 L 62 62", 8) + stroke("M 76 26 L 82 20", 8))


def glyph_bars():
    return (stroke("M 22 82 L 22 62", 12) + stroke("M 42 82 L 42 48", 12) + stroke("M 62 82 L 62 34", 12) +
            stroke("M 82 82 L 82 18", 12))


def glyph_heartbeat():
    return (filled("M 50 86 C 20 64 8 50 8 34 C 8 20 20 12 31 12 C 40 12 46 17 50 24 C 54 17 60 12 69 12 "
                   "C 80 12 92 20 92 34 C 92 50 80 64 50 86 Z") +
            stroke("M 14 48 L 34 48 L 42 34 L 54 62 L 62 48 L 86 48", 6, "#C22A4B"))


def glyph_gift():
    return ('<rect x="16" y="42" width="68" height="44" rx="6" fill="%s"/>' % WHITE +
            '<rect x="10" y="30" width="80" height="16" rx="5" fill="%s"/>' % WHITE +
            '<rect x="45" y="30" width="10" height="56" fill="#000000" fill-opacity="0.22"/>' +
            stroke("M 50 30 C 40 12 22 16 30 28 C 34 32 44 30 50 30 C 56 30 66 32 70 28 C 78 16 60 12 50 30", 7))


def glyph_bolt():
    return filled("M 58 8 L 22 56 L 46 56 L 38 92 L 78 40 L 54 40 Z")


def glyph_padlock(open_shackle=False, color=WHITE, keyhole="#000000"):
    shackle = ("M 34 46 L 34 32 A 16 16 0 0 1 66 32 L 66 36" if open_shackle else
               "M 32 46 L 32 32 A 18 18 0 0 1 68 32 L 68 46")
    return (stroke(shackle, 10, color) +
            '<rect x="20" y="44" width="60" height="46" rx="10" fill="%s"/>' % color +
            '<circle cx="50" cy="62" r="7" fill="%s" fill-opacity="0.35"/>' % keyhole +
            '<rect x="46.5" y="64" width="7" height="14" rx="3" fill="%s" fill-opacity="0.35"/>' % keyhole)


def glyph_warning():
    return (filled("M 50 10 L 92 84 L 8 84 Z") +
            '<path d="M 50 10 L 92 84 L 8 84 Z" fill="none" stroke="%s" stroke-width="10" stroke-linejoin="round"/>'
            % WHITE + stroke("M 50 36 L 50 60", 10, "#E08A00") + '<circle cx="50" cy="73" r="6" fill="#E08A00"/>')


def glyph_no_connection():
    return (stroke("M 14 42 A 52 52 0 0 1 86 42", 9) + stroke("M 28 56 A 32 32 0 0 1 72 56", 9) +
            '<circle cx="50" cy="74" r="8" fill="%s"/>' % WHITE + stroke("M 20 16 L 82 86", 9))


def glyph_key():
    return ('<circle cx="32" cy="50" r="18" fill="none" stroke="%s" stroke-width="10"/>' % WHITE +
            stroke("M 50 50 L 88 50", 10) + stroke("M 76 50 L 76 64", 9) + stroke("M 88 50 L 88 62", 9))


# ---- badges and icons ----------------------------------------------------------------------------------

def badge(size, color, glyph, glyph_scale=0.56, shape="circle"):
    """A round badge: a bright face over a darker lip, with a white glyph in the middle."""
    s = size / 100.0
    defs = vertical_gradient("face", shade(color, 1.18), color)
    if shape == "circle":
        lip = '<circle cx="50" cy="53" r="44" fill="%s"/>' % shade(color, 0.68)
        face = '<circle cx="50" cy="48" r="44" fill="url(#face)"/>'
        shine = '<path d="M 18 36 A 36 36 0 0 1 78 26" fill="none" stroke="#FFFFFF" stroke-opacity="0.28" ' \
                'stroke-width="5" stroke-linecap="round"/>'
    else:
        lip = '<rect x="6" y="9" width="88" height="88" rx="24" fill="%s"/>' % shade(color, 0.68)
        face = '<rect x="6" y="4" width="88" height="88" rx="24" fill="url(#face)"/>'
        shine = ""
    offset = 50 - 50 * glyph_scale
    body = ('<g transform="scale(%.4f)">%s%s%s<g transform="translate(%.2f %.2f) scale(%.3f)">%s</g></g>'
            % (s, lip, face, shine, offset, offset - 2, glyph_scale, glyph))
    return svg(size, size, body, defs)


def icon(size, glyph):
    """A white glyph alone: tinted by whatever shows it."""
    return svg(size, size, '<g transform="scale(%.4f)">%s</g>' % (size / 100.0, glyph))


def colored_star(size, fill="#FFC83D"):
    s = size / 100.0
    body = ('<g transform="scale(%.4f)">%s%s</g>' %
            (s, star(50, 55, 46, shade(fill, 0.72)), star(50, 51, 46, fill)))
    return svg(size, size, body)


def diamond(size):
    s = size / 100.0
    body = ('<g transform="scale(%.4f)">' % s +
            '<polygon points="50,92 6,38 24,14 76,14 94,38" fill="#1FB6E8" stroke="#1FB6E8" stroke-width="6" '
            'stroke-linejoin="round"/>' +
            '<polygon points="50,92 6,38 94,38" fill="#1596C4"/>' +
            '<polygon points="50,92 30,38 70,38" fill="#42CCF5"/>' +
            '<polygon points="24,14 30,38 50,14" fill="#7FE0FF"/>' +
            '<polygon points="50,14 70,38 76,14" fill="#55D3FA"/>' +
            '<polygon points="30,38 50,14 70,38" fill="#9BE9FF"/></g>')
    return svg(size, size, body)


def stars_row(filled_count, width=192, height=64, shown=3):
    """Three stars side by side, the first ones gold: the stars a level has earned."""
    s = height / 64.0
    body = ""
    for i in range(shown):
        cx = 32 + i * 64
        lift = -6 if i == 1 else 0
        if i < filled_count:
            body += star(cx, 36 + lift, 28, "#C98A12") + star(cx, 33 + lift, 28, "#FFC83D")
        else:
            body += star(cx, 35 + lift, 27, "#000000", inner_ratio=0.5).replace('fill="#000000"',
                                                                                'fill="#000000" fill-opacity="0.28"')
            body += star(cx, 33 + lift, 22, "#FFFFFF").replace('fill="#FFFFFF"', 'fill="#FFFFFF" fill-opacity="0.35"')
    return svg(width, height, '<g transform="scale(%.4f)">%s</g>' % (s, body))


def rank_badge(size, color, chevrons, crowned=False):
    """A shield with one chevron a rank, the last rank crowned with a star."""
    s = size / 100.0
    shield = "M 50 6 L 88 20 L 88 50 C 88 72 72 86 50 96 C 28 86 12 72 12 50 L 12 20 Z"
    defs = vertical_gradient("face", shade(color, 1.2), color)
    body = ('<path d="%s" fill="%s" transform="translate(0 4)"/>' % (shield, shade(color, 0.62)) +
            '<path d="%s" fill="url(#face)"/>' % shield +
            '<path d="M 50 14 L 80 25 L 80 50 C 80 67 68 79 50 87 C 32 79 20 67 20 50 L 20 25 Z" fill="none" '
            'stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3"/>')
    top = 64 - (chevrons - 1) * 7
    for i in range(chevrons):
        y = top + i * 12 - (8 if crowned else 0)
        body += stroke("M 32 %d L 50 %d L 68 %d" % (y, y - 11, y), 7)
    if crowned:
        body += star(50, 30, 15, "#FFFFFF")
    return svg(size, size, '<g transform="scale(%.4f)">%s</g>' % (s, body), defs)


def rounded_panel(size, radius, color=WHITE):
    return svg(size, size, '<rect x="0" y="0" width="%d" height="%d" rx="%d" fill="%s"/>' % (size, size, radius, color),
               extra=' data-slice="%d %d %d %d"' % ((radius + 2,) * 4))


def bar(width, height, segments):
    """A white bar with round ends, cut in equal segments by small notches."""
    r = height / 2.0
    body = '<rect x="0" y="0" width="%d" height="%d" rx="%.1f" fill="%s"/>' % (width, height, r, WHITE)
    mask = ""
    for i in range(1, segments):
        x = width * i / segments
        mask += '<rect x="%.1f" y="0" width="4" height="%d" fill="#000000"/>' % (x - 2, height)
    if mask:
        defs = ('<mask id="notches"><rect x="0" y="0" width="%d" height="%d" fill="#FFFFFF"/>%s</mask>'
                % (width, height, mask))
        body = '<g mask="url(#notches)">%s</g>' % body
        return svg(width, height, body, defs)
    return svg(width, height, body)


def soft_disc(size, ring=False):
    defs = ('<radialGradient id="glow"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
            '<stop offset="0.45" stop-color="#FFFFFF" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
    body = '<circle cx="%d" cy="%d" r="%d" fill="url(#glow)"/>' % (size / 2, size / 2, size / 2)
    if ring:
        body = ('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="#FFFFFF" stroke-width="%.1f"/>'
                % (size / 2, size / 2, size * 0.36, size * 0.09) +
                '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" fill-opacity="0.18"/>' % (size / 2, size / 2, size * 0.33) +
                '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" fill-opacity="0.9"/>' % (size * 0.38, size * 0.36, size * 0.07))
    return svg(size, size, body, defs)


def leaf(size):
    s = size / 100.0
    return svg(size, size, '<g transform="scale(%.4f) rotate(-35 50 50)">' % s +
               filled("M 50 8 C 80 28 80 72 50 92 C 20 72 20 28 50 8 Z") +
               stroke("M 50 20 L 50 88", 4, "#000000").replace('stroke="#000000"', 'stroke="#000000" stroke-opacity="0.2"') +
               '</g>')


def sparkle(size):
    s = size / 100.0
    defs = ('<radialGradient id="core"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
    return svg(size, size, '<g transform="scale(%.4f)">' % s + '<circle cx="50" cy="50" r="30" fill="url(#core)"/>' +
               filled("M 50 4 C 53 40 60 47 96 50 C 60 53 53 60 50 96 C 47 60 40 53 4 50 C 40 47 47 40 50 4 Z") +
               '</g>', defs)


def halo(width, height):
    """A door's glow: a soft rounded band, white so that the door colour tints it."""
    defs = ('<filter id="blur" x="-50%%" y="-50%%" width="200%%" height="200%%">'
            '<feGaussianBlur stdDeviation="%.1f"/></filter>' % (height * 0.14))
    inset_x, inset_y = width * 0.16, height * 0.3
    body = ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="#FFFFFF" filter="url(#blur)"/>'
            % (inset_x, inset_y, width - 2 * inset_x, height - 2 * inset_y, (height - 2 * inset_y) / 2))
    return svg(width, height, body, defs)


def liar_mark(width, height):
    """A torn, slanted stamp behind a sentence that lies."""
    points = []
    steps = 28
    for i in range(steps + 1):
        x = width * i / steps
        points.append("%.1f,%.1f" % (x, height * (0.16 + 0.07 * ((i * 7) % 3))))
    for i in range(steps, -1, -1):
        x = width * i / steps
        points.append("%.1f,%.1f" % (x, height * (0.84 - 0.07 * ((i * 5) % 3))))
    body = ('<polygon points="%s" fill="#FFFFFF"/>' % " ".join(points) +
            '<path d="M %.1f %.1f L %.1f %.1f" stroke="#000000" stroke-opacity="0.16" stroke-width="%.1f" '
            'stroke-linecap="round"/>' % (width * 0.04, height * 0.5, width * 0.96, height * 0.5, height * 0.08))
    return svg(width, height, body)


def corner(size, which):
    """One corner of the selection frame: an L with round ends."""
    t = size * 0.2
    path = "M %.1f %.1f L %.1f %.1f L %.1f %.1f" % (t, size - t / 2, t, t, size - t / 2, t)
    transforms = {"tl": "", "tr": "scale(-1 1) translate(-%d 0)" % size,
                  "bl": "scale(1 -1) translate(0 -%d)" % size, "br": "scale(-1 -1) translate(-%d -%d)" % (size, size)}
    return svg(size, size, '<g transform="%s">%s</g>' % (transforms[which], stroke(path, t)))


def gold_cube(size):
    s = size / 100.0
    return svg(size, size, '<g transform="scale(%.4f)">' % s +
               '<polygon points="50,8 90,28 50,48 10,28" fill="#FFE08A" stroke="#FFE08A" stroke-width="6" stroke-linejoin="round"/>' +
               '<polygon points="10,28 50,48 50,92 10,72" fill="#F2B52A" stroke="#F2B52A" stroke-width="6" stroke-linejoin="round"/>' +
               '<polygon points="90,28 50,48 50,92 90,72" fill="#D18F0E" stroke="#D18F0E" stroke-width="6" stroke-linejoin="round"/>' +
               '</g>')


def rays(size, count=12):
    s = size / 100.0
    body = ""
    for i in range(count):
        a0 = math.radians(i * 360.0 / count - 6)
        a1 = math.radians(i * 360.0 / count + 6)
        body += ('<polygon points="50,50 %.2f,%.2f %.2f,%.2f" fill="#FFFFFF"/>'
                 % (50 + 50 * math.cos(a0), 50 + 50 * math.sin(a0), 50 + 50 * math.cos(a1), 50 + 50 * math.sin(a1)))
    defs = ('<radialGradient id="fade"><stop offset="0.2" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>'
            '<mask id="soft"><circle cx="50" cy="50" r="50" fill="url(#fade)"/></mask>')
    return svg(size, size, '<g transform="scale(%.4f)"><g mask="url(#soft)">%s</g></g>' % (s, body), defs)


def hand(size):
    s = size / 100.0
    finger = "M 40 60 L 40 18 A 8 8 0 0 1 56 18 L 56 50"
    body = (filled("M 30 56 C 24 50 18 56 22 64 L 38 90 C 42 96 48 98 56 98 L 70 98 C 80 98 88 90 88 78 L 88 56 "
                   "C 88 50 80 48 76 54 C 76 46 68 44 64 50 C 64 42 56 40 54 48 L 54 56 L 40 56 Z") +
            stroke(finger, 16) +
            stroke("M 30 56 C 24 50 18 56 22 64 L 38 90 C 42 96 48 98 56 98 L 70 98 C 80 98 88 90 88 78 L 88 56 "
                   "C 88 50 80 48 76 54 C 76 46 68 44 64 50 C 64 42 56 40 54 48 L 56 18 A 8 8 0 0 0 40 18 L 40 60 Z",
                   4, INK))
    return svg(size, size, '<g transform="scale(%.4f)">%s</g>' % (s, body))


def glyph_calendar():
    return ('<rect x="12" y="20" width="76" height="68" rx="12" fill="none" stroke="#FFFFFF" stroke-width="9"/>' +
            '<rect x="12" y="20" width="76" height="22" rx="10" fill="#FFFFFF"/>' + stroke("M 32 10 L 32 26 M 68 10 L 68 26", 9) +
            '<rect x="30" y="54" width="14" height="12" rx="3" fill="#FFFFFF"/>' +
            '<rect x="56" y="54" width="14" height="12" rx="3" fill="#FFFFFF"/>')


def clock_face(size, rim="#3A4158"):
    """A clock's dial: white, with a mark for each hour (longer at the quarters) inside a dark rim. The hands
    are pictures of their own, turned about the dial's centre."""
    c = size / 2.0
    marks = ""
    for hour in range(12):
        angle = math.radians(hour * 30.0)
        inner = c * (0.56 if hour % 3 == 0 else 0.66)
        outer = c * 0.76
        marks += ('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="%s" stroke-width="%.2f" '
                  'stroke-linecap="round"/>' % (c + inner * math.sin(angle), c - inner * math.cos(angle),
                                                c + outer * math.sin(angle), c - outer * math.cos(angle), INK,
                                                size * (0.05 if hour % 3 == 0 else 0.03)))
    body = ('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (c, c, c, rim) +
            '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#FFFFFF"/>' % (c, c, c * 0.86) + marks)
    return svg(size, size, body)


def clock_hand(size, length, width, color):
    """One hand, pointing to twelve from the centre of a square the dial's size, so that a picture turned
    about its own centre turns the hand about the dial's; a hub covers the hands' meeting point."""
    c = size / 2.0
    body = ('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="%s" stroke-width="%.2f" stroke-linecap="round"/>'
            % (c, c + width, c, c - length * c, color, width) +
            '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (c, c, width * 0.9, INK))
    return svg(size, size, body)


def calendar_page(width, height, band="#E5484D"):
    """A page of a tear-off calendar: a white sheet with a coloured band across its top for the month, and two
    rings that hold it; the day and the month are written over it."""
    radius = width * 0.12
    band_height = height * 0.32
    body = ('<rect x="2" y="6" width="%.2f" height="%.2f" rx="%.2f" fill="#FFFFFF"/>' % (width - 4, height - 8, radius) +
            '<path d="M 2 %.2f A %.2f %.2f 0 0 1 %.2f 6 L %.2f 6 A %.2f %.2f 0 0 1 %.2f %.2f L %.2f %.2f L 2 %.2f Z" '
            'fill="%s"/>' % (6 + radius, radius, radius, 2 + radius, width - 2 - radius, radius, radius, width - 2,
                             6 + radius, width - 2, 6 + band_height, 6 + band_height, band) +
            "".join('<rect x="%.2f" y="0" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>'
                    % (x - width * 0.04, width * 0.08, height * 0.16, width * 0.04, INK)
                    for x in (width * 0.3, width * 0.7)))
    return svg(width, height, body)


def glyph_figure():
    return ('<circle cx="50" cy="26" r="16" fill="#FFFFFF"/>' +
            filled("M 22 90 C 22 62 34 50 50 50 C 66 50 78 62 78 90 Z"))


def glyph_landscape():
    return ('<circle cx="70" cy="28" r="10" fill="#FFFFFF"/>' +
            filled("M 6 84 L 36 40 L 54 64 L 66 50 L 94 84 Z").replace("/>", ' stroke="#FFFFFF" stroke-width="6" '
                                                                         'stroke-linejoin="round"/>'))


def glyph_single_cube():
    return iso_cube(50, 50, 38)


# UI glyphs in the 100 box.
UI_GLYPHS = {
    "icon_back": stroke("M 62 18 L 30 50 L 62 82", 12),
    "icon_next": stroke("M 38 18 L 70 50 L 38 82", 12),
    "icon_close": stroke("M 24 24 L 76 76 M 76 24 L 24 76", 12),
    "icon_play": filled("M 30 14 L 84 50 L 30 86 Z").replace("/>", ' stroke="#FFFFFF" stroke-width="10" '
                                                                     'stroke-linejoin="round"/>'),
    "icon_pause": stroke("M 34 20 L 34 80 M 66 20 L 66 80", 16),
    "icon_retry": stroke("M 78 46 A 29 29 0 1 1 66 24", 11) + arrow_head(66, 24, -30, 16),
    "icon_home": (filled("M 50 12 L 90 48 L 80 48 L 80 86 L 60 86 L 60 62 L 40 62 L 40 86 L 20 86 L 20 48 L 10 48 Z")
                  .replace("/>", ' stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>')),
    "icon_settings": ('<mask id="hole"><rect x="0" y="0" width="100" height="100" fill="#FFFFFF"/>'
                      '<circle cx="50" cy="50" r="13" fill="#000000"/></mask><g mask="url(#hole)">' +
                      '<circle cx="50" cy="50" r="30" fill="#FFFFFF"/>' +
                      "".join('<rect x="42" y="6" width="16" height="22" rx="4" fill="#FFFFFF" '
                              'transform="rotate(%d 50 50)"/>' % a for a in range(0, 360, 45)) + '</g>'),
    "icon_sound_on": (filled("M 12 38 L 30 38 L 52 18 L 52 82 L 30 62 L 12 62 Z") +
                      stroke("M 64 36 A 18 18 0 0 1 64 64", 8) + stroke("M 74 24 A 34 34 0 0 1 74 76", 8)),
    "icon_sound_off": (filled("M 12 38 L 30 38 L 52 18 L 52 82 L 30 62 L 12 62 Z") +
                       stroke("M 64 36 L 88 64 M 88 36 L 64 64", 8)),
    "icon_music_on": (stroke("M 38 74 L 38 22 L 82 14 L 82 64", 8) +
                      '<ellipse cx="28" cy="76" rx="14" ry="11" fill="#FFFFFF"/>' +
                      '<ellipse cx="72" cy="66" rx="14" ry="11" fill="#FFFFFF"/>'),
    "icon_music_off": (stroke("M 38 74 L 38 22 L 82 14 L 82 64", 8) +
                       '<ellipse cx="28" cy="76" rx="14" ry="11" fill="#FFFFFF"/>' +
                       '<ellipse cx="72" cy="66" rx="14" ry="11" fill="#FFFFFF"/>' + stroke("M 14 14 L 88 88", 9)),
    "icon_colorblind": glyph_colorblind(),
    "icon_doubletap": ('<circle cx="50" cy="36" r="14" fill="none" stroke="#FFFFFF" stroke-width="7"/>' +
                       '<circle cx="50" cy="36" r="28" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.6"/>' +
                       stroke("M 50 40 L 50 88", 12)),
    "icon_stats": glyph_bars(),
    "icon_trophy": (filled("M 28 14 L 72 14 L 72 40 C 72 54 62 62 50 62 C 38 62 28 54 28 40 Z") +
                    stroke("M 28 22 L 16 22 C 16 36 20 42 30 44 M 72 22 L 84 22 C 84 36 80 42 70 44", 7) +
                    stroke("M 50 62 L 50 76", 10) + stroke("M 34 84 L 66 84", 10)),
    "icon_leaderboard": ('<rect x="10" y="48" width="24" height="38" rx="4" fill="#FFFFFF"/>' +
                         '<rect x="38" y="26" width="24" height="60" rx="4" fill="#FFFFFF"/>' +
                         '<rect x="66" y="60" width="24" height="26" rx="4" fill="#FFFFFF"/>'),
    "icon_gift": glyph_gift(),
    "icon_lock": glyph_padlock(),
    "track_classic": glyph_single_cube(),
    "track_challenge": glyph_bolt(),
    "track_extra": star(50, 52, 44, "#FFFFFF"),
    "track_daily": glyph_calendar(),
    "collection_characters": glyph_figure(),
    "collection_backgrounds": glyph_landscape(),
    "collection_cubes": glyph_cubes(3),
    "icon_info": ('<circle cx="50" cy="26" r="8" fill="#FFFFFF"/>' + stroke("M 50 46 L 50 84", 13)),
}

# Twist icons: one a modifier, its colour and its glyph.
TWISTS = [
    ("accelerating", "#FF7A2F", glyph_gauge()),
    ("asFarAsPossible", "#3DBB5A", glyph_flag()),
    ("marathon", "#2F7DE1", glyph_cubes(2)),
    ("superMarathon", "#5A4BE0", glyph_cubes(3)),
    ("memory", "#8E5CF2", glyph_eye(closed=True)),
    ("reverseControl", "#E8433A", glyph_swap()),
    ("colorblind", "#1DA8B5", glyph_colorblind()),
    ("endless", "#2BB5E8", glyph_infinity()),
    ("omniRule", "#D9468F", glyph_chain()),
    ("timeAttack", "#F2A516", glyph_stopwatch()),
    ("hardening", "#6B7690", glyph_bars()),
    ("survival", "#E0355A", glyph_heartbeat()),
]

RANKS = [("apprentice", "#C98B5A", 1, False), ("pathfinder", "#8FA3B8", 2, False), ("navigator", "#3DBB5A", 3, False),
         ("master", "#7A5CFA", 4, False), ("legend", "#F2B52A", 3, True)]

# Name -> SVG text. Sizes are the 1x pixel size, drawn for a 1280 x 720 window.
SPRITES = {
    # The settings' sprite table: popup pictures.
    "twist": badge(128, "#E0467A", glyph_twist()),
    "extraUnlock": badge(128, "#9C5CF2", glyph_gift()),
    "challengeUnlock": badge(128, "#F0642B", glyph_bolt()),
    "locked": badge(128, "#5C6785", glyph_padlock(), 0.6),
    "warning": badge(128, "#F5A623", glyph_warning(), 0.6),
    "noConnection": badge(128, "#7D8AA6", glyph_no_connection(), 0.6),
    # Rich-text glyphs.
    "TwistIcon": icon(64, glyph_twist()),
    "InfiniteIcon": svg(96, 64, '<g transform="translate(0 -2) scale(0.96 0.68) translate(0 16)">%s</g>'
                        % glyph_infinity(WHITE, 12)),
    "star": colored_star(64),
    "diamond": diamond(64),
    # Level cubes.
    "level_star_1": stars_row(1), "level_star_2": stars_row(2), "level_star_3": stars_row(3),
    "level_lock": badge(96, "#3A4158", glyph_padlock(), 0.62),
    "level_unlocking": badge(96, "#F2B52A", glyph_key(), 0.6),
    "touch_flash": soft_disc(128),
    # The star bar: its fillers, its star marks and the gold-cube mark.
    "bar_filler_single": bar(480, 24, 1),
    "bar_filler_steps": bar(480, 24, 3),
    "bar_stars_0": stars_row(0, 144, 48), "bar_stars_1": stars_row(1, 144, 48),
    "bar_stars_2": stars_row(2, 144, 48), "bar_stars_3": stars_row(3, 144, 48),
    "gold_cube": gold_cube(64),
    "gold_rays": rays(128),
    # The selection frame's pieces.
    "frame_corner_tl": corner(48, "tl"), "frame_corner_tr": corner(48, "tr"),
    "frame_corner_bl": corner(48, "bl"), "frame_corner_br": corner(48, "br"),
    "frame_center": rounded_panel(64, 14),
    # The playfield.
    "liar_mark": liar_mark(512, 128),
    "door_halo": halo(256, 96),
    "label_background": rounded_panel(64, 22),
    # Backdrop particles: one a background collectible, and spares.
    "particle_dawn": soft_disc(64),
    "particle_ocean": soft_disc(64, ring=True),
    "particle_forest": leaf(64),
    "particle_night": sparkle(64),
    # Shared interface pieces.
    "panel": rounded_panel(96, 32),
    "button": rounded_panel(96, 40),
    "circle": svg(128, 128, '<circle cx="64" cy="64" r="64" fill="#FFFFFF"/>'),
    "hand": hand(128),
    # The daily countdown: a clock whose hands show when the next level comes, and its calendar page.
    "daily_clock": clock_face(96),
    "daily_clock_hour": clock_hand(96, 0.42, 7.0, INK),
    "daily_clock_minute": clock_hand(96, 0.62, 4.5, "#E5484D"),
    "daily_calendar": calendar_page(84, 96),
}
SPRITES.update({"twist_" + name: badge(96, color, glyph) for name, color, glyph in TWISTS})
SPRITES.update({"rank_" + name: rank_badge(128, color, chevrons, crowned)
                for name, color, chevrons, crowned in RANKS})
SPRITES.update({name: icon(64, glyph) for name, glyph in UI_GLYPHS.items()})


def collectible_card(width, height, radius):
    """The card a background collectible's particles are shown on: a night-blue gradient with a faint rim,
    dark enough for the white particles to read."""
    defs = vertical_gradient("card", "#56639F", "#1D2347")
    body = ('<rect x="2" y="2" width="%d" height="%d" rx="%d" fill="url(#card)" stroke="#FFFFFF" '
            'stroke-opacity="0.35" stroke-width="3"/>' % (width - 4, height - 4, radius))
    return svg(width, height, body, defs)


SPRITES["collection_card"] = collectible_card(128, 148, 18)


def svg_size(text):
    import re
    width = int(float(re.search(r'width="([0-9.]+)"', text).group(1)))
    height = int(float(re.search(r'height="([0-9.]+)"', text).group(1)))
    found = re.search(r'data-slice="([0-9. ]+)"', text)
    border = [int(float(v)) for v in found.group(1).split()] if found else None
    return width, height, border


def render(name, text, workdir):
    width, height, border = svg_size(text)
    source = os.path.join(workdir, name + ".svg")
    with open(source, "w", encoding="utf-8") as handle:
        handle.write(text)
    for scale, suffix in ((1, ""), (2, "@2x")):
        subprocess.run(["rsvg-convert", "-w", str(width * scale), "-h", str(height * scale), "-o",
                        os.path.join(OUT, name + suffix + ".png"), source], check=True)
    entry = {"size": [width, height]}
    if border:
        entry["border"] = border
    return entry


def main(names):
    if shutil.which("rsvg-convert") is None:
        sys.exit("make_sprites: rsvg-convert is needed (Debian package librsvg2-bin)")
    sprites = dict(SPRITES)
    for file_name in sorted(os.listdir(SOURCES)):
        if file_name.endswith(".svg"):
            with open(os.path.join(SOURCES, file_name), encoding="utf-8") as handle:
                sprites[file_name[:-4]] = handle.read()
    unknown = [n for n in names if n not in sprites]
    if unknown:
        sys.exit("make_sprites: no sprite named " + ", ".join(unknown))
    os.makedirs(OUT, exist_ok=True)
    manifest_path = os.path.join(OUT, "sprites.json")
    manifest = {}
    if names and os.path.exists(manifest_path):
        with open(manifest_path, encoding="utf-8") as handle:
            manifest = json.load(handle)
    with tempfile.TemporaryDirectory() as workdir:
        for name in names or sorted(sprites):
            manifest[name] = render(name, sprites[name], workdir)
    manifest = {name: manifest[name] for name in sorted(manifest) if name in sprites}
    with open(manifest_path, "w", encoding="utf-8") as handle:
        json.dump(manifest, handle, indent=1, sort_keys=True)
        handle.write("\n")
    print("make_sprites: %d sprites in %s" % (len(names or sprites), OUT))


if __name__ == "__main__":
    main(sys.argv[1:])
