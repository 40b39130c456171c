#!/usr/bin/env python3
"""Builds the game's models as OBJ files in content/models/ from shapes described here (no other tool needed):

    python3 content/tools/make_models.py

character.obj: the small figure that walks on the cube, in parts that its rig swings: a bean-shaped body
and a big head with eyes, two arms and two legs whose points of rotation follow "#pivot NAME X Y Z" lines,
and one accessory a character collectible (hat, headband, helmet, antenna, ghost's tail). Vertex colours
follow each "v" line; white parts take the character's colour. The figure faces +Z and stands on y = 0.

Adding a model: write a function that returns its parts and add it to MODELS, then rerun this script; the
game loads it by name (Engine::ModelLibrary::Get("NAME")) and the content check reads it.
"""
import math
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "models"))

WHITE = (1.0, 1.0, 1.0)
INK = (0.10, 0.11, 0.16)
CHEEK = (1.0, 0.62, 0.62)


class Part:
    def __init__(self, name, pivot=(0.0, 0.0, 0.0)):
        self.name = name
        self.pivot = pivot
        self.vertices = []  # (position, normal, colour)
        self.faces = []

    def add_grid(self, rows, columns, point):
        """A (rows + 1) x (columns + 1) grid of point(u, v) -> (position, normal), closed around u."""
        base = len(self.vertices)
        for i in range(rows + 1):
            for j in range(columns + 1):
                self.vertices.append(point(i / rows, j / columns))
        stride = columns + 1
        for i in range(rows):
            for j in range(columns):
                a = base + i * stride + j
                b = a + stride
                self.faces.append((a, b, a + 1))
                self.faces.append((a + 1, b, b + 1))


def ellipsoid(part, centre, radii, colour, rings=10, sectors=16):
    cx, cy, cz = centre
    rx, ry, rz = radii

    def point(u, v):
        polar = math.pi * u
        azimuth = -2.0 * math.pi * v
        sx, sy, sz = math.sin(polar) * math.cos(azimuth), math.cos(polar), math.sin(polar) * math.sin(azimuth)
        normal = (sx / rx, sy / ry, sz / rz)
        length = math.sqrt(sum(c * c for c in normal)) or 1.0
        return ((cx + rx * sx, cy + ry * sy, cz + rz * sz), tuple(c / length for c in normal), colour)

    part.add_grid(rings, sectors, point)


def capsule(part, top, length, radius, colour, sectors=12):
    """A capsule hanging down from top by length (between the centres of its round ends)."""
    tx, ty, tz = top
    rings = 12

    def point(u, v):
        # u runs from the top pole to the bottom pole over two half spheres and the side between them.
        azimuth = -2.0 * math.pi * v
        if u < 0.5:
            polar = math.pi * u
            y = ty + radius * math.cos(polar)
        else:
            polar = math.pi * u
            y = ty - length + radius * math.cos(polar)
        ring = math.sin(polar)
        normal = (ring * math.cos(azimuth), math.cos(polar), ring * math.sin(azimuth))
        return ((tx + radius * normal[0], y, tz + radius * normal[2]), normal, colour)

    part.add_grid(rings, sectors, point)


def cylinder(part, centre, radius, height, colour, sectors=18, flare=0.0):
    """A capped cylinder standing on centre, its top widened by flare."""
    cx, cy, cz = centre

    def side(u, v):
        azimuth = -2.0 * math.pi * v
        # From the top down, like the spheres, so that the sides face outwards.
        r = radius + flare * (1.0 - u)
        return ((cx + r * math.cos(azimuth), cy + height * (1.0 - u), cz + r * math.sin(azimuth)),
                (math.cos(azimuth), 0.0, math.sin(azimuth)), colour)

    part.add_grid(1, sectors, side)
    for y, up, r in ((cy + height, 1.0, radius + flare), (cy, -1.0, radius)):
        base = len(part.vertices)
        part.vertices.append(((cx, y, cz), (0.0, up, 0.0), colour))
        for j in range(sectors + 1):
            azimuth = -2.0 * math.pi * j / sectors
            part.vertices.append(((cx + r * math.cos(azimuth), y, cz + r * math.sin(azimuth)), (0.0, up, 0.0), colour))
        for j in range(sectors):
            if up > 0:
                part.faces.append((base, base + j + 1, base + j + 2))
            else:
                part.faces.append((base, base + j + 2, base + j + 1))


def box(part, centre, half, colour):
    cx, cy, cz = centre
    hx, hy, hz = half
    faces = [((1, 0, 0), (0, 1, 0), (0, 0, 1)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)), ((0, 1, 0), (0, 0, 1), (1, 0, 0)),
             ((0, -1, 0), (1, 0, 0), (0, 0, 1)), ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (0, 1, 0), (1, 0, 0))]
    for n, a, b in faces:
        base = len(part.vertices)
        for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            position = tuple(c + (n[k] + a[k] * su + b[k] * sv) * h
                             for k, (c, h) in enumerate(zip((cx, cy, cz), (hx, hy, hz))))
            part.vertices.append((position, n, colour))
        part.faces.append((base, base + 1, base + 2))
        part.faces.append((base, base + 2, base + 3))


def character():
    body = Part("body")
    ellipsoid(body, (0.0, 0.25, 0.0), (0.115, 0.125, 0.095), WHITE)
    head = Part("head")
    ellipsoid(head, (0.0, 0.455, 0.0), (0.118, 0.108, 0.108), WHITE, rings=12, sectors=20)
    for side in (-1, 1):
        ellipsoid(head, (side * 0.042, 0.468, 0.094), (0.018, 0.026, 0.014), INK, rings=6, sectors=10)
        ellipsoid(head, (side * 0.074, 0.428, 0.084), (0.018, 0.011, 0.008), CHEEK, rings=4, sectors=8)
    parts = [body, head]
    for side, name in ((1, "l"), (-1, "r")):
        leg = Part("leg_" + name, (side * 0.048, 0.15, 0.0))
        capsule(leg, (side * 0.048, 0.15, 0.0), 0.105, 0.036, WHITE)
        ellipsoid(leg, (side * 0.048, 0.022, 0.018), (0.038, 0.024, 0.05), INK, rings=6, sectors=10)
        arm = Part("arm_" + name, (side * 0.11, 0.31, 0.0))
        capsule(arm, (side * 0.118, 0.31, 0.0), 0.1, 0.028, WHITE)
        parts += [leg, arm]

    hat = Part("hat_explorer")
    cylinder(hat, (0.0, 0.53, 0.0), 0.17, 0.012, (0.78, 0.56, 0.30), sectors=20)
    cylinder(hat, (0.0, 0.54, 0.0), 0.085, 0.07, (0.86, 0.64, 0.36), sectors=18, flare=-0.012)
    cylinder(hat, (0.0, 0.542, 0.0), 0.088, 0.02, (0.45, 0.28, 0.16), sectors=18)
    band = Part("band_runner")
    cylinder(band, (0.0, 0.49, 0.0), 0.114, 0.03, (0.93, 0.26, 0.30), sectors=20)
    box(band, (-0.02, 0.5, -0.125), (0.012, 0.012, 0.03), (0.93, 0.26, 0.30))
    helmet = Part("helmet_knight")
    ellipsoid(helmet, (0.0, 0.475, 0.0), (0.128, 0.115, 0.118), (0.70, 0.74, 0.82), rings=12, sectors=20)
    box(helmet, (0.0, 0.455, 0.112), (0.08, 0.012, 0.012), INK)
    ellipsoid(helmet, (0.0, 0.6, -0.02), (0.02, 0.05, 0.06), (0.90, 0.22, 0.26), rings=6, sectors=10)
    antenna = Part("antenna_robot")
    cylinder(antenna, (0.0, 0.55, 0.0), 0.008, 0.07, (0.55, 0.58, 0.66), sectors=8)
    ellipsoid(antenna, (0.0, 0.63, 0.0), (0.022, 0.022, 0.022), (0.30, 0.95, 0.70), rings=6, sectors=10)
    box(antenna, (0.118, 0.455, 0.0), (0.012, 0.03, 0.03), (0.55, 0.58, 0.66))
    box(antenna, (-0.118, 0.455, 0.0), (0.012, 0.03, 0.03), (0.55, 0.58, 0.66))
    tail = Part("tail_ghost")
    ellipsoid(tail, (0.0, 0.12, 0.0), (0.11, 0.11, 0.09), WHITE)
    for k in range(5):
        angle = 2.0 * math.pi * k / 5
        ellipsoid(tail, (0.075 * math.cos(angle), 0.035, 0.06 * math.sin(angle)), (0.035, 0.04, 0.035), WHITE,
                  rings=6, sectors=8)
    return parts + [hat, band, helmet, antenna, tail]


MODELS = {"character": character}


def write(name, parts):
    lines = ["# " + name + ": made by content/tools/make_models.py; do not edit by hand."]
    for part in parts:
        lines.append("#pivot %s %.4f %.4f %.4f" % ((part.name,) + tuple(part.pivot)))
    offset = 1
    for part in parts:
        lines.append("o " + part.name)
        for position, normal, colour in part.vertices:
            lines.append("v %.4f %.4f %.4f %.3f %.3f %.3f" % (position + colour))
        for position, normal, colour in part.vertices:
            lines.append("vn %.4f %.4f %.4f" % normal)
        for a, b, c in part.faces:
            lines.append("f %d//%d %d//%d %d//%d" % (a + offset, a + offset, b + offset, b + offset, c + offset,
                                                     c + offset))
        offset += len(part.vertices)
    with open(os.path.join(OUT, name + ".obj"), "w", encoding="utf-8") as handle:
        handle.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, build in MODELS.items():
        write(name, build())
    print("make_models: %d models in %s" % (len(MODELS), OUT))


if __name__ == "__main__":
    main()
