"""The pictures that only the end-of-level screens, the diamonds reward and the daily gift use, written as SVG
sources into content/tools/sprites/results_NAME.svg and rendered by make_sprites.py with the game's other
sprites. Run from the repository root: python3 content/tools/sprites_results.py

White pictures are tinted by the screens; the others carry their own colours. Every picture is ours,
drawn here from plain shapes; the shared ones (star, diamond, gold cube, rays, icons, twists) are
make_sprites.py's."""
import math
import os
import subprocess
import sys

SOURCES = os.path.join("content", "tools", "sprites")


def star_points(cx, cy, outer, inner, points=5, turn=90.0):
    result = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        result.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return result


def path(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


# The size each picture is drawn at in 1x pixels (a 1280 x 720 window); its SVG keeps its own units.
SHOWN = 1.0


def svg(size, body, height=None):
    height = height or size
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(size * SHOWN)}" height="{round(height * SHOWN)}" '
            f'viewBox="0 0 {size} {height}">{body}</svg>')


def star():
    # Five points, each split in a lit and a shaded half so that a tint reads as a bevel.
    c, outer, inner = 128, 122, 52
    pts = star_points(c, c + 6, outer, inner)
    body = ""
    for i in range(10):
        a, b = pts[i], pts[(i + 1) % 10]
        shade = "#FFFFFF" if i % 2 == 0 else "#D9D9D9"
        body += f'<path d="{path([(c, c + 6), a, b])}" fill="{shade}"/>'
    return svg(256, body)


def star_outline():
    pts = star_points(128, 134, 118, 50)
    return svg(256, f'<path d="{path(pts)}" fill="none" stroke="#FFFFFF" stroke-width="10" '
                    f'stroke-linejoin="round"/>')


def disc():
    return svg(128, '<circle cx="64" cy="64" r="64" fill="#FFFFFF"/>')


def glow():
    return svg(256, '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
                    '<stop offset="0.35" stop-color="#FFFFFF" stop-opacity="0.55"/>'
                    '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>'
                    '<circle cx="128" cy="128" r="128" fill="url(#g)"/>')


def ring():
    return svg(512, '<circle cx="256" cy="256" r="236" fill="none" stroke="#FFFFFF" stroke-width="36"/>')


def thin_ring():
    return svg(512, '<circle cx="256" cy="256" r="250" fill="none" stroke="#FFFFFF" stroke-width="8"/>')


def rays():
    # Sixteen rays fading outward: the turning light behind a prize.
    body = ('<defs><radialGradient id="f"><stop offset="0.1" stop-color="#FFFFFF" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>')
    c, r = 256, 256
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5.5)
        a1 = math.radians(i * 22.5 + 5.5)
        pts = [(c, c), (c + r * math.cos(a0), c + r * math.sin(a0)), (c + r * math.cos(a1), c + r * math.sin(a1))]
        body += f'<path d="{path(pts)}" fill="url(#f)"/>'
    return svg(512, body)


def sparkle():
    pts = []
    for i in range(8):
        r = 62 if i % 2 == 0 else 14
        a = math.radians(90 + i * 45)
        pts.append((64 + r * math.cos(a), 64 - r * math.sin(a)))
    return svg(128, f'<path d="{path(pts)}" fill="#FFFFFF"/>')


def diamond():
    # A cut gem seen from the front: a crown of three facets over a pavilion of three.
    L, R, T, G, B = 16, 240, 52, 112, 236
    tl, tr, cl, cr = 68, 188, 90, 166
    facets = [
        ([(L, G), (tl, T), (cl, G)], "#9BEFFF"),
        ([(tl, T), (tr, T), (cr, G), (cl, G)], "#D8FAFF"),
        ([(tr, T), (R, G), (cr, G)], "#5FD3F5"),
        ([(L, G), (cl, G), (128, B)], "#3FB8E8"),
        ([(cl, G), (cr, G), (128, B)], "#8BE6FF"),
        ([(cr, G), (R, G), (128, B)], "#1F8CC8"),
    ]
    body = "".join(f'<path d="{path(p)}" fill="{c}"/>' for p, c in facets)
    body += (f'<path d="{path([(L, G), (tl, T), (tr, T), (R, G), (128, B)])}" fill="none" stroke="#0E5E92" '
             f'stroke-width="5" stroke-linejoin="round"/>')
    body += '<path d="M86,66 L104,66 L94,84 Z" fill="#FFFFFF" opacity="0.9"/>'
    return svg(256, body)


def gift():
    body = (
        '<rect x="34" y="112" width="188" height="128" rx="10" fill="#E8454F"/>'
        '<rect x="128" y="112" width="94" height="128" rx="10" fill="#C9313C"/>'
        '<rect x="22" y="84" width="212" height="40" rx="10" fill="#F4636C"/>'
        '<rect x="112" y="84" width="32" height="156" fill="#FFD54F"/>'
        '<rect x="128" y="84" width="16" height="156" fill="#F2B82E"/>'
        '<path d="M128,84 C96,30 52,44 68,70 C78,86 110,86 128,84 Z" fill="#FFD54F" stroke="#E0A21A" '
        'stroke-width="6"/>'
        '<path d="M128,84 C160,30 204,44 188,70 C178,86 146,86 128,84 Z" fill="#FFD54F" stroke="#E0A21A" '
        'stroke-width="6"/>'
        '<circle cx="128" cy="84" r="13" fill="#F2B82E"/>')
    return svg(256, body)


def gold_cube():
    c = 128
    top = [(c, 14), (236, 74), (c, 134), (20, 74)]
    left = [(20, 74), (c, 134), (c, 246), (20, 186)]
    right = [(c, 134), (236, 74), (236, 186), (c, 246)]
    body = (f'<path d="{path(top)}" fill="#FFE58A"/><path d="{path(left)}" fill="#F6BB2F"/>'
            f'<path d="{path(right)}" fill="#D98E14"/>'
            f'<path d="{path([(c, 14), (236, 74), (236, 186), (c, 246), (20, 186), (20, 74)])}" fill="none" '
            f'stroke="#FFF3C4" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M{c},134 L{c},246 M{c},134 L20,74 M{c},134 L236,74" stroke="#FFF3C4" stroke-width="4"/>')
    return svg(256, body)


def cube():
    # A plain cube to tint: its three faces in three greys.
    c = 128
    top = [(c, 14), (236, 74), (c, 134), (20, 74)]
    left = [(20, 74), (c, 134), (c, 246), (20, 186)]
    right = [(c, 134), (236, 74), (236, 186), (c, 246)]
    return svg(256, f'<path d="{path(top)}" fill="#FFFFFF"/><path d="{path(left)}" fill="#C9C9C9"/>'
                    f'<path d="{path(right)}" fill="#9A9A9A"/>')


def cube_outline():
    c = 128
    outline = [(c, 14), (236, 74), (236, 186), (c, 246), (20, 186), (20, 74)]
    body = (f'<path d="{path(outline)}" fill="#FFFFFF" fill-opacity="0.08" stroke="#FFFFFF" stroke-width="8" '
            f'stroke-linejoin="round"/><path d="M{c},134 L{c},246 M{c},134 L20,74 M{c},134 L236,74" '
            f'stroke="#FFFFFF" stroke-width="6"/>')
    return svg(256, body)


def padlock(opened):
    lift = 46 if opened else 0
    shackle = (f'<path d="M78,{132 - lift} L78,{92 - lift} A50,50 0 0 1 178,{92 - lift} L178,{132 - lift if opened else 132}" '
               f'fill="none" stroke="#D8DCE6" stroke-width="26" stroke-linecap="round"/>')
    if opened:
        shackle = (f'<path d="M178,118 L178,{92 - lift} A50,50 0 0 0 78,{92 - lift} L78,{104 - lift}" fill="none" '
                   f'stroke="#D8DCE6" stroke-width="26" stroke-linecap="round"/>')
    body = (shackle + '<rect x="40" y="118" width="176" height="128" rx="26" fill="#FFC93C"/>'
            '<rect x="128" y="118" width="88" height="128" rx="26" fill="#F0A91E"/>'
            '<rect x="128" y="118" width="40" height="128" fill="#F0A91E"/>'
            '<circle cx="128" cy="170" r="18" fill="#6B4A10"/><path d="M120,176 L136,176 L132,210 L124,210 Z" '
            'fill="#6B4A10"/>')
    return svg(256, body)


def panel(width, height, radius, fill="#FFFFFF"):
    return svg(width, f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="{radius}" fill="{fill}"/>',
               height)


def panel_outline(width, height, radius):
    return svg(width, f'<rect x="5" y="5" width="{width - 10}" height="{height - 10}" rx="{radius}" fill="none" '
                      f'stroke="#FFFFFF" stroke-width="6"/>', height)


def square_frame():
    return svg(256, '<rect x="10" y="10" width="236" height="236" rx="34" fill="none" stroke="#FFFFFF" '
                    'stroke-width="10"/>')


def arrow(kind):
    # Button icons: next (a chevron), back (a chevron the other way), retry (an open circle with its head).
    if kind == "next":
        body = '<path d="M92,48 L172,128 L92,208" fill="none" stroke="#FFFFFF" stroke-width="30" ' \
               'stroke-linecap="round" stroke-linejoin="round"/>'
    elif kind == "back":
        body = '<path d="M164,48 L84,128 L164,208" fill="none" stroke="#FFFFFF" stroke-width="30" ' \
               'stroke-linecap="round" stroke-linejoin="round"/>'
    else:
        body = ('<path d="M196,103 A72,72 0 1 1 140,57" fill="none" stroke="#FFFFFF" stroke-width="28" '
                'stroke-linecap="round"/><path d="M178,64 L131,86 L140,28 Z" fill="#FFFFFF" '
                'stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>')
    return svg(256, body)


def play_icon():
    return svg(256, '<path d="M84,50 L206,128 L84,206 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="18" '
                    'stroke-linejoin="round"/>')


def twist_icon(kind):
    # One picture per twist, white on clear, drawn inside a 256 square.
    s = 'fill="none" stroke="#FFFFFF" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"'
    if kind == "accelerating":
        body = f'<path d="M56,64 L120,128 L56,192 M128,64 L192,128 L128,192" {s}/>'
    elif kind == "hardening":
        body = '<path d="M40,216 L40,168 L96,168 L96,116 L152,116 L152,64 L216,64 L216,216 Z" fill="#FFFFFF"/>'
    elif kind == "timeAttack":
        body = (f'<circle cx="128" cy="140" r="84" {s}/><path d="M128,140 L128,90 M128,140 L164,164" {s}/>'
                f'<path d="M104,30 L152,30" {s}/>')
    elif kind == "asFarAsPossible":
        body = (f'<path d="M40,128 C40,70 110,70 128,128 C146,186 216,186 216,128 C216,70 146,70 128,128 '
                f'C110,186 40,186 40,128 Z" {s}/>')
    elif kind in ("marathon", "superMarathon"):
        count = 2 if kind == "marathon" else 3
        body = ""
        for i in range(count):
            x = 128 + (i - (count - 1) / 2) * 46
            body += f'<path d="M{x - 16},56 L{x + 30},128 L{x - 16},200" {s}/>'
    elif kind == "survival":
        body = (f'<path d="M128,214 C40,150 30,96 62,66 C90,40 120,56 128,82 C136,56 166,40 194,66 '
                f'C226,96 216,150 128,214 Z" fill="#FFFFFF"/>')
    elif kind == "omniRule":
        body = (f'<rect x="44" y="44" width="168" height="168" rx="26" {s}/>'
                f'<path d="M86,108 L170,108 M86,150 L150,150" {s}/>')
    elif kind == "memory":
        body = (f'<path d="M30,128 C70,60 186,60 226,128 C186,196 70,196 30,128 Z" {s}/>'
                f'<circle cx="128" cy="128" r="30" fill="#FFFFFF"/>')
    elif kind == "reverseControl":
        body = (f'<path d="M60,92 L196,92 M160,56 L196,92 L160,128" {s}/>'
                f'<path d="M196,164 L60,164 M96,128 L60,164 L96,200" {s}/>')
    elif kind == "colorblind":
        body = (f'<circle cx="128" cy="128" r="88" {s}/><path d="M128,40 A88,88 0 0 0 128,216 Z" fill="#FFFFFF"/>')
    elif kind == "endless":
        body = (f'<path d="M40,128 C40,76 96,76 128,128 C160,180 216,180 216,128 C216,76 160,76 128,128 '
                f'C96,180 40,180 40,128 Z" {s}/><circle cx="128" cy="128" r="14" fill="#FFFFFF"/>')
    else:  # the twisted-level notice: a twisted ribbon
        body = (f'<path d="M52,80 C100,80 156,176 204,176 M52,176 C100,176 156,80 204,80" {s}/>')
    return svg(256, body)


# name: (drawing, 1x size as a share of the drawing's own size)
SPRITES = {
    "glow": (glow, 1.0), "ring": (ring, 0.5), "thin_ring": (thin_ring, 0.5), "sparkle": (sparkle, 0.375),
    "gift": (gift, 0.75), "cube": (cube, 0.625), "padlock_closed": (lambda: padlock(False), 0.375),
    "padlock_open": (lambda: padlock(True), 0.375), "square_frame": (square_frame, 0.75),
    "star_outline": (star_outline, 0.25),
}


def main():
    global SHOWN
    os.makedirs(SOURCES, exist_ok=True)
    for name, (draw, shown) in sorted(SPRITES.items()):
        SHOWN = shown
        with open(os.path.join(SOURCES, "results_" + name + ".svg"), "w", encoding="utf-8") as out:
            out.write(draw() + "\n")
    names = ["results_" + name for name in sorted(SPRITES)]
    subprocess.run([sys.executable, os.path.join("content", "tools", "make_sprites.py")] + names, check=True)


if __name__ == "__main__":
    main()
