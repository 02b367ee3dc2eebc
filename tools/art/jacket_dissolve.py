#!/usr/bin/env python3
"""Writes the five pictures of the asthma boy's jacket dissolving: the jacket breaks into round
bubbles that shrink from its edges inward, with sparkles, then only a puff and a few sparkles are
left. Each picture holds what lies under the jacket, so that it covers the jacket layer.

    tools/art/jacket_dissolve.py     (rewrites assets/art/levels/tray/asthma/jacket_dissolve_N.svg)
"""
import math
import pathlib
import random

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets/art/levels/tray/asthma"
PATIENT = "../../../patients/boy_curly_brown/closeup"
# The jacket's extent in the close-up box (520 x 676), and the tile grid over it.
LEFT, TOP, RIGHT, BOTTOM = 88, 368, 432, 676
CELL = 24
CENTRE = (260, 530)
PROGRESS = [0.2, 0.4, 0.58, 0.78, 1.0]  # how far each picture is into the dissolve
STAR = "M0 -12Q1 -1 12 0 1 1 0 12 -1 1 -12 0 -1 -1 0 -12Z"


def tiles(progress, rng_seed=7):
    """Bubbles of the jacket still there at `progress`: outer ones go first."""
    rng = random.Random(rng_seed)
    reach = math.hypot(RIGHT - CENTRE[0], BOTTOM - TOP)
    out = []
    for y in range(TOP, BOTTOM + CELL, CELL):
        for x in range(LEFT, RIGHT + CELL, CELL):
            cx, cy = x + CELL / 2, y + CELL / 2
            d = min(1, math.hypot(cx - CENTRE[0], cy - CENTRE[1]) / reach)
            gone_at = 0.3 + 0.7 * (1 - d) + rng.uniform(-0.08, 0.08)
            scale = max(0.0, (gone_at - progress) / 0.3)
            if scale >= 1:  # not yet breaking up: the whole cell, overlapping its neighbours
                side = CELL + 1
                out.append(f'<rect x="{x - 0.5}" y="{y - 0.5}" width="{side}" height="{side}"/>')
                continue
            radius = CELL * 0.62 * scale
            if radius < 2:
                continue
            out.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{radius:.1f}"/>')
    return out


def sparkles(count, seed):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rng.uniform(LEFT + 10, RIGHT - 10), rng.uniform(TOP + 10, BOTTOM - 40)
        colour = rng.choice(["sun", "white", "sun"])
        out.append(f'<path class="{colour} ink" style="stroke-width:3" '
                   f'transform="translate({x:.0f} {y:.0f}) scale({rng.uniform(0.7, 1.3):.2f})" d="{STAR}"/>')
    return out


def puff(opacity):
    blobs = [(200, 470, 46), (252, 446, 54), (310, 474, 44), (230, 520, 50), (292, 522, 48),
             (170, 540, 36), (346, 540, 36)]
    circles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in blobs)
    return (f'<g opacity="{opacity}"><g class="line" style="stroke-width:9;opacity:.25">{circles}</g>'
            f'<g class="white">{circles}</g></g>')


def picture(n):
    progress = PROGRESS[n - 1]
    kept = tiles(progress)
    parts = [
        f'<xi:include href="{PATIENT}/body.svg"/>',
        f'<xi:include href="{PATIENT}/gown.svg"/>',
        '<g transform="translate(155 412)"><xi:include href="lungs_window.svg"/></g>',
        '<g transform="translate(155 412)"><xi:include href="lungs_clogged.svg"/></g>',
        '<g transform="translate(155 412)"><xi:include href="lungs_chilly.svg"/></g>',
    ]
    if kept:
        parts.append(f'<defs><clipPath id="dissolve{n}-kept">{"".join(kept)}</clipPath></defs>')
        parts.append(f'<g clip-path="url(#dissolve{n}-kept)"><xi:include href="{PATIENT}/jacket.svg"/></g>')
    if n >= 4:
        parts.append(puff({4: 0.85, 5: 0.7}[n]))
    parts += sparkles([3, 6, 9, 8, 5][n - 1], seed=n)
    what = ("the jacket starts to break into bubbles" if n == 1 else
            "the bubbles shrink from the edges inward, with sparkles" if n < 4 else
            "a few last bubbles in a white puff" if n == 4 else
            "only the puff and sparkles are left; this one fades")
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" '
            f'viewBox="0 0 520 676" width="520" height="676">\n'
            f'  <!-- The jacket dissolving, picture {n} of 5: {what}. Made by '
            f'tools/art/jacket_dissolve.py.\n'
            f'       Same box and place as the close-up patient layers. -->\n  ' + "\n  ".join(parts) + "\n</svg>\n")


for n in range(1, 6):
    (OUT / f"jacket_dissolve_{n}.svg").write_text(picture(n))
