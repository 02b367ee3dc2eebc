#!/usr/bin/env python3
"""Writes the asthma level's mock-up frames, asthma_<view>_<moment>_<width>.svg beside this file:
each lays the level's pictures at their scene positions (world units, y up, 72 px a unit, camera
centred on 0) so that the layout can be judged by eye. render.sh OUTDIR renders them with the rest."""

A = '../../../assets/art/'
P = A + 'patients/boy_curly_brown/'
C = P + 'closeup/'
T = A + 'levels/tray/asthma/'
W_ = A + 'shared/ward/'
UI = A + 'shared/ui/'

SIZES = {}  # picture sizes in SVG units, read from the files' width and height


def size(path):
    if path not in SIZES:
        import os, re
        head = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), path)).read(400)
        w = float(re.search(r'width="([\d.]+)"', head).group(1))
        h = float(re.search(r'height="([\d.]+)"', head).group(1))
        SIZES[path] = (w, h)
    return SIZES[path]


class Frame:
    def __init__(self, width):
        self.width = width
        self.parts = []

    def px(self, x, y):
        return self.width / 2 + 72 * x, 360 - 72 * y

    def sprite(self, path, x, y, alpha=1.0, scale=1.0):
        w, h = size(path)
        cx, cy = self.px(x, y)
        op = '' if alpha == 1 else f' opacity="{alpha}"'
        self.parts.append(
            f'  <g transform="translate({cx:.1f} {cy:.1f}) scale({scale}) translate({-w/2:.1f} {-h/2:.1f})"{op}>'
            f'<xi:include href="{path}"/></g>')

    def raw(self, s):
        self.parts.append(s)

    def marker(self, x, y, scale=1.0):
        self.sprite(UI + 'target_marker.svg', x, y, scale=scale)

    def tray(self, slide=0.0, tool=None):
        # pinned 2.0 units left of the view's right edge, 2.6 above its bottom
        x, y = self.width / 144 - 2.0 + slide, -2.4
        self.sprite(UI + 'tray_sprite.svg', x, y)
        if tool:
            self.sprite(tool, x - 0.06, y + 0.06)

    def hand(self, x, y, scale=0.5):
        # the finger pad, (145, 32) of the 288 x 288 picture, presses (x, y)
        cx, cy = self.px(x, y)
        self.raw(f'  <g transform="translate({cx:.1f} {cy:.1f}) scale({scale}) translate(-145 -32)">'
                 f'<xi:include href="{UI}hand_hint.svg"/></g>')

    def pause(self):
        self.raw(f'  <g transform="translate({self.width - 72 - 52} 16)">'
                 f'<xi:include href="{UI}button_pause.svg"/></g>')

    def write(self, name):
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" '
               f'viewBox="0 0 {self.width} 720" width="{self.width}" height="720">\n'
               + '\n'.join(self.parts) + '\n</svg>\n')
        self_dir = __import__('os').path.dirname(__import__('os').path.abspath(__file__))
        open(__import__('os').path.join(self_dir, f'asthma_{name}_{self.width}.svg'), 'w').write(svg)


def ward(f, width):
    f.sprite(W_ + 'ward_room.svg', 0, 0)


PATIENT_CHAR = (-0.5, 0.278)
PATIENT_CLOSE = (-0.5, 0.861)
WINDOW = (-0.5, -1.556)


def character(width, face='face_worried', lids=None, before_blanket=()):
    f = Frame(width)
    f.raw(f'  <g transform="translate({(width - 1600) / 2} 0)"><xi:include href="{W_}ward_room.svg"/></g>')
    x, y = PATIENT_CHAR
    for layer in ('body', 'gown', 'head', face):
        f.sprite(P + layer + '.svg', x, y)
    if face == 'face_worried':
        f.sprite(T + 'wheeze_puffs.svg', x + 0.75, y + 0.0)
    if lids:
        f.sprite(P + lids + '.svg', x, y)
    f.sprite(P + 'hair.svg', x, y)
    f.sprite(W_ + 'ward_blanket.svg', -0.5, -3.75)
    f.sprite(P + 'hands.svg', x, y)
    return f


def closeup(width, dressed=True, stage=('lungs_clogged', 1.0), stage2=None, frame=None):
    f = Frame(width)
    f.raw(f'  <g transform="translate({(width - 1600) / 2} 0)"><xi:include href="{W_}closeup_room.svg"/></g>')
    x, y = PATIENT_CLOSE
    f.sprite(C + 'body.svg', x, y)
    f.sprite(C + 'gown.svg', x, y)
    f.sprite(T + 'lungs_window.svg', *WINDOW)
    f.sprite(T + stage[0] + '.svg', *WINDOW, alpha=stage[1])
    if stage2:
        f.sprite(T + stage2[0] + '.svg', *WINDOW, alpha=stage2[1])
    if dressed:
        f.sprite(C + 'jacket.svg', x, y)
    if frame:
        f.sprite(T + frame + '.svg', x, y)
    for layer in ('head', 'face_worried', 'hair'):
        f.sprite(C + layer + '.svg', x, y)
    f.sprite(T + 'wheeze_puffs.svg', x + 0.95, y - 0.05, scale=1.3)
    f.sprite(W_ + 'closeup_blanket.svg', -0.5, -4.01)
    f.sprite(C + 'hands.svg', x, y)
    return f


def closeup_suction(width):
    # Close-up: the suction tube landed under "SuckerCollider" (-0.3, -1.906), pose (-0.18, -1.4),
    # half way through: the first and second airway pictures cross-fading, a lump on the tube.
    f = closeup(width, dressed=False, stage=('lungs_clogged', 0.5), stage2=('lungs_half_clear', 0.5))
    sx, sy = -0.3 - 0.18, -1.906 - 1.4
    f.sprite(T + 'suction_tube.svg', sx, sy)
    f.sprite(T + 'mucus_bulge.svg', sx - 0.2, sy + 1.3)
    f.tray()
    f.pause()
    f.write('closeup_suction')


def character_inhaler(width):
    # Character view: the inhaler landed under "AsthmaCollider" (-0.5, 0.194), pose (-0.09, 0.21),
    # its canister pushed down (local (1.611, 0.68)).
    f = character(width)
    ix, iy = -0.5 - 0.09, 0.194 + 0.21
    f.sprite(T + 'inhaler_canister.svg', ix + 1.611, iy + 0.68)
    f.sprite(T + 'inhaler.svg', ix, iy)
    f.tray()
    f.pause()
    f.write('character_inhaler')


if __name__ == '__main__':
    # Close-up, start: the jacket, a hand on it, the tray out of view.
    f = closeup(1280)
    f.hand(0.1, -1.3, scale=0.5)
    f.tray(slide=8)
    f.pause()
    f.write('closeup_jacket')

    # Close-up: the dryer landed under "DryerCollider" (-0.5, -1.2), pose (0, -2.34).
    f = closeup(1280, dressed=False)
    f.sprite(T + 'dryer.svg', -0.5, -1.2 - 2.34)
    for i, (dx, dy) in enumerate(((-0.45, -1.25), (-0.3, -0.9), (-0.55, -0.6), (-0.2, -1.05))):
        f.sprite(T + 'warm_air_puff.svg', dx, dy, alpha=0.9 - 0.15 * i)
    f.tray()
    f.pause()
    f.write('closeup_dryer')

    for width in (1280, 960):
        closeup_suction(width)

    # Close-up, wide: the spray laid under "SprayCollider" (-0.5, 0.753), pose (0.8, -1.6).
    f = closeup(1600, dressed=False, stage=('lungs_clear', 1.0))
    f.sprite(T + 'spray_pressed.svg', -0.5 + 0.8, 0.753 - 1.6)
    for i, (dx, dy) in enumerate(((-0.5, 0.8), (-0.6, 0.95), (-0.4, 0.9))):
        f.sprite(T + 'spray_mist.svg', dx, dy, alpha=0.8)
    f.hand(0.3, -0.6, scale=0.5)
    f.tray()
    f.pause()
    f.write('closeup_spray')

    for width in (1280, 960):
        character_inhaler(width)

    # Character view: the oxygen mask landed under "OxygenCollider" (-0.44, 0.561), pose (-0.06, -0.2).
    f = character(1280)
    f.sprite(T + 'oxygen_mask.svg', -0.44 - 0.06, 0.561 - 0.2)
    for i, (dx, dy) in enumerate(((-0.2, 1.0), (-0.9, 1.2), (0.2, 1.5))):
        f.sprite(T + 'oxygen_bubble.svg', dx, dy, alpha=0.85)
    f.tray()
    f.pause()
    f.write('character_mask')

    # Character view, wide: the mask held on its way to the face, its marker showing.
    f = character(1600)
    f.marker(-0.5, 0.361, scale=1.3)
    f.tray()
    f.sprite(T + 'oxygen_mask.svg', 3.2, 0.9)
    f.hand(3.2, 0.9, scale=0.4)
    f.pause()
    f.write('character_mask_held')

    f = character(1280, face='face_happy', lids='eyelids_1')
    f.tray(slide=8)
    f.pause()
    f.write('character_end')
