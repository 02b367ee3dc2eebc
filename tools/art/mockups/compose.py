#!/usr/bin/env python3
"""Writes the mock-up screens: each one an SVG that includes the real pictures at their layout places.

    compose.py            writes <screen>_1280.svg and <screen>_1600.svg beside this file
    render.sh OUTDIR      also turns them into PNGs

Places are given on the 1280 x 720 reference canvas with an anchor: "l" keeps the distance to the left
edge, "r" to the right edge and "c" to the centre, so the same table shows a wider screen."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "..", "..", "assets", "art")
FONT = 'font-family="Quicksand" font-weight="bold" text-anchor="middle"'
DIM = '<rect x="0" y="0" width="{w}" height="720" fill="#2e2240" opacity=".6"/>'


def size(path):
    head = open(os.path.join(ART, path)).read(400)
    return (float(re.search(r'width="([\d.]+)"', head).group(1)),
            float(re.search(r'height="([\d.]+)"', head).group(1)))


class Screen:
    def __init__(self, width):
        self.width = width
        self.parts = []

    def dx(self, anchor):
        return {"l": 0, "c": (self.width - 1280) / 2, "r": self.width - 1280}[anchor]

    def include(self, path):
        return f'<xi:include href="../../../assets/art/{path}"/>'

    def pic(self, path, anchor, x, y, scale=1.0, extra=""):
        """Puts the picture's centre at (x, y)."""
        w, h = size(path)
        left = x + self.dx(anchor) - w * scale / 2
        top = y - h * scale / 2
        self.parts.append(f'<g transform="translate({left:g} {top:g}) scale({scale:g})"{extra}>{self.include(path)}</g>')

    def at(self, path, anchor, x, y, scale=1.0, extra=""):
        """Puts the picture's top left corner at (x, y)."""
        self.parts.append(f'<g transform="translate({x + self.dx(anchor):g} {y:g}) scale({scale:g})"{extra}>'
                          f'{self.include(path)}</g>')

    def nine(self, path, anchor, x, y, w, h, margins, scale=1.0):
        """Nine-slices the picture to w x h (before scale) with its centre at (x, y).
        The margins (left, top, right, bottom) are in the picture's units."""
        pw, ph = size(path)
        l, t, r, b = margins
        # the middle cells overlap their neighbours by a hair so that no seam shows between them
        cols = ((0, l, 0, l), (l, pw - l - r, l - 1, w - l - r + 2), (pw - r, r, w - r, r))
        rows = ((0, t, 0, t), (t, ph - t - b, t - 1, h - t - b + 2), (ph - b, b, h - b, b))
        left, top = x + self.dx(anchor) - w * scale / 2, y - h * scale / 2
        cells = []
        for sx, sw, dx, dw in cols:
            for sy, sh, dy, dh in rows:
                cells.append(f'<svg x="{dx:g}" y="{dy:g}" width="{dw:g}" height="{dh:g}" viewBox="{sx:g} {sy:g} {sw:g} {sh:g}" '
                             f'preserveAspectRatio="none">{self.include(path)}</svg>')
        self.parts.append(f'<g transform="translate({left:g} {top:g}) scale({scale:g})">{"".join(cells)}</g>')

    def text(self, words, anchor, x, y, px, fill="#47345c", outline=None, width=0):
        stroke = f' stroke="{outline}" stroke-width="{width}" stroke-linejoin="round" paint-order="stroke"' if outline else ""
        # y is the middle of the line; Quicksand's capitals are about 0.7 em high
        self.parts.append(f'<text x="{x + self.dx(anchor):g}" y="{y + px * 0.35:g}" {FONT} font-size="{px:g}" '
                          f'fill="{fill}"{stroke}>{words}</text>')

    def raw(self, svg):
        self.parts.append(svg.format(w=self.width))

    def svg(self):
        body = "\n  ".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" '
                f'viewBox="0 0 {self.width} 720" width="{self.width}" height="720">\n  {body}\n</svg>\n')


def backdrop(s, path):
    s.pic(path, "c", 640, 360)


def logo(s):
    s.raw('<rect width="{w}" height="720" fill="#fffdfa"/>')
    s.pic("shell/studio_logo.svg", "c", 640, 350)


def menu(s):
    backdrop(s, "shell/menu_backdrop.svg")
    # the opening show at rest: ambulance parked at the door, helicopter down on the roof pad
    s.pic("shell/show_helicopter_shadow.svg", "c", 300, 276, 0.7)
    s.pic("shell/show_helicopter.svg", "c", 300, 208)
    s.pic("shell/show_helicopter_rotor.svg", "c", 256, 150)
    s.at("shell/show_ambulance_back.svg", "c", 938, 356)
    s.pic("shell/show_ambulance_door_left.svg", "c", 1002, 469)
    s.pic("shell/show_ambulance_door_right.svg", "c", 1074, 469)
    s.pic("shell/loading_siren_blue.svg", "c", 1043, 380, 0.6)
    s.pic("shell/title_wordmark.svg", "c", 640, 128, 0.78)
    s.pic("shared/ui/button_play.svg", "c", 640, 410)
    s.pic("shared/ui/button_exit.svg", "l", 72, 68)
    s.pic("shared/ui/button_settings.svg", "r", 1208, 68)
    s.pic("shared/ui/button_privacy.svg", "l", 72, 652, 0.85)
    s.pic("shared/ui/button_more.svg", "r", 1092, 652, 0.85)
    s.pic("shared/ui/button_rate.svg", "r", 1208, 652, 0.85)


LEVELS = ["asthma", "ribcage", "eye", "throat", "knee", "blood_count", "head", "stomach",
          "angina_char1", "kanch_gameplay", "surgery_preperation_5", "foot_bone_break", "surgery_preperation_4"]
CARD_X = [280, 520, 760, 1000]
CARD_Y = [262, 542]


def card_picture(s, name, x, y, scale=1.0):
    """The level's picture in the window of a card centred at (x, y), masked by the window's shape."""
    left = x + s.dx("c") - 92 * scale
    top = y - 112 * scale
    key = f"mock-win-{len(s.parts)}"
    # the clip is read in the picture's own units
    s.raw(f'<clipPath id="{key}"><rect width="184" height="156" rx="20"/></clipPath>')
    s.at(f"shell/entry_{name}.svg", "l", left, top, scale, f' clip-path="url(#{key})"')


def card(s, i, x, y, done, scale=1.0):
    if i == done:
        s.pic("shell/level_card_new_glow.svg", "c", x, y, scale)
    s.pic("shell/level_card.svg", "c", x, y, scale)
    card_picture(s, LEVELS[i], x, y, scale)
    s.text(str(i + 1), "c", x, y + 86 * scale, 32 * scale)
    if i < done:
        s.pic("shell/level_card_done.svg", "c", x + 82 * scale, y - 102 * scale, scale)
    if i > done:
        s.pic("shell/level_card_lock.svg", "c", x, y, scale)


def level_list(s, done=1):
    backdrop(s, "shell/level_list_backdrop.svg")
    s.pic("shared/ui/button_back.svg", "l", 72, 68)
    s.text("Pick a patient", "c", 640, 68, 44, "#fffdfa", "#47345c", 10)
    for i in range(8):
        card(s, i, CARD_X[i % 4], CARD_Y[i // 4], done)
    tip_x, tip_y = CARD_X[done % 4] + 24, CARD_Y[done // 4] + 10
    s.pic("shared/ui/hint_ring.svg", "c", tip_x, tip_y, 1.3, ' opacity=".8"')
    s.at("shared/ui/hand_hint.svg", "c", tip_x - 145 * 0.4, tip_y - 32 * 0.4, 0.4)


def level_popup(s):
    """The popup of one level. The code scales it up to 0.6, so it is laid out at 1 / 0.6 of its shown
    size: a 900 x 680 popup shows as 540 x 408. Local places below are in the popup's own units."""
    level_list(s)
    s.raw(DIM)
    scale, cx, cy = 0.6, 640, 372

    def local(x, y):
        return cx + (x - 450) * scale, cy + (y - 340) * scale
    s.nine("shared/ui/popup_panel.svg", "c", cx, cy, 900, 680, (64, 64, 64, 76), scale)
    x, y = local(450, 316)
    card(s, 1, x, y, 1, 1.9 * scale)
    s.pic("shared/ui/button_play.svg", "c", *local(450, 650), 1.3 * scale)
    s.pic("shared/ui/button_close.svg", "c", *local(862, 44), 1.3 * scale)


def level_under(s):
    """A level seen under a popup: the operating room with the progress bar, tray and pause button."""
    backdrop(s, "shared/ui/theatre_backdrop.svg")
    s.pic("shared/ui/tray_sprite.svg", "r", 1150, 500)
    s.pic("shared/ui/target_marker.svg", "c", 600, 470)
    s.pic("shared/ui/progress_frame.svg", "c", 660, 46)
    s.raw('<clipPath id="mock-fill"><rect x="0" y="0" width="210" height="24"/></clipPath>')
    s.at("shared/ui/progress_fill.svg", "c", 660 - 190 + 16, 46 - 28 + 16, 1, ' clip-path="url(#mock-fill)"')
    s.pic("shared/ui/progress_heart.svg", "c", 660 - 182, 46)
    s.pic("shared/ui/button_pause.svg", "r", 1208, 68)


def well_done(s):
    level_under(s)
    s.raw(DIM)
    for path, x, y, sc in (("confetti_strip", 300, 180, 1.2), ("confetti_dot", 980, 150, 1), ("confetti_star", 1020, 520, 1.3),
                           ("confetti_curl", 250, 520, 1.2), ("confetti_triangle", 1060, 300, 1), ("sparkle_twinkle", 290, 330, 1),
                           ("sparkle_heart", 1000, 420, 1), ("confetti_dot", 330, 620, .8), ("confetti_strip", 960, 640, 1)):
        s.pic(f"shared/ui/{path}.svg", "c", x, y, sc)
    s.pic("shared/ui/welldone_panel.svg", "c", 640, 372)
    s.text("Well done!", "c", 640, 218, 50, "#fffdfa", "#47345c", 10)
    s.pic("shared/ui/welldone_star.svg", "c", 510, 354, 0.9)
    s.pic("shared/ui/welldone_star.svg", "c", 770, 354, 0.9)
    s.pic("shared/ui/welldone_star.svg", "c", 640, 328, 1.15)
    s.text("Great job, doctor!", "c", 640, 454, 34)
    s.pic("shared/ui/button_next_wide.svg", "c", 640, 562)
    s.text("Next", "c", 610, 557, 36, "#fffdfa", "#47345c", 8)


def pause(s):
    level_under(s)
    s.raw(DIM)
    s.pic("shared/ui/popup_pause.svg", "c", 640, 360)
    s.text("Paused", "c", 640, 290, 44)
    s.pic("shared/ui/button_home.svg", "c", 500, 410)
    s.pic("shared/ui/button_resume.svg", "c", 640, 410, 1.3)
    s.pic("shared/ui/button_music_on.svg", "c", 780, 410)


def exit_popup(s):
    menu(s)
    s.raw(DIM)
    s.pic("shared/ui/popup_exit.svg", "c", 640, 360)
    s.text("Do you want to quit?", "c", 640, 330, 40)
    s.pic("shared/ui/button_yes.svg", "c", 520, 450, 0.9)
    s.pic("shared/ui/button_no.svg", "c", 760, 450, 0.9)


def loading(s):
    backdrop(s, "shell/loading_backdrop.svg")
    for k in range(-1, s.width // 320 + 1):
        s.at("shell/loading_road.svg", "l", k * 320 + 100, 494)
    s.at("shell/loading_ambulance.svg", "c", 460, 351)
    s.pic("shell/loading_wheel.svg", "c", 546, 527)
    s.pic("shell/loading_wheel.svg", "c", 742, 527)
    s.pic("shell/loading_siren_red.svg", "c", 636, 373)
    s.pic("shell/loading_beat_frame.svg", "c", 640, 130)
    s.raw('<clipPath id="mock-beat"><rect x="0" y="0" width="330" height="64"/></clipPath>')
    s.at("shell/loading_beat_fill.svg", "c", 360 + 56, 70 + 26, 1, ' clip-path="url(#mock-beat)"')
    for k, lift in zip(range(-2, 3), (0, 4, 10, 4, 0)):
        s.pic("shell/loading_dot.svg", "c", 640 + k * 44, 232 - lift)


SCREENS = {"logo": logo, "main_menu": menu, "level_list": level_list, "level_popup": level_popup,
           "well_done": well_done, "pause": pause, "exit": exit_popup, "loading": loading}

if __name__ == "__main__":
    for name, draw in SCREENS.items():
        for width in (1280, 1600):
            s = Screen(width)
            draw(s)
            with open(os.path.join(HERE, f"{name}_{width}.svg"), "w") as f:
                f.write(s.svg())
