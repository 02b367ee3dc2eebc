#!/usr/bin/env python3
"""Writes a sound controller's prefab from its table: one child with an audio source for each
field, and the controller's fields pointing at them.
  tools/audio/sound_prefab.py > PREFAB                      (the main game's, from sources.tsv)
  tools/audio/sound_prefab.py TABLE COMPONENT > PREFAB      (another controller's)"""
import csv
import pathlib
import re
import sys

here = pathlib.Path(__file__).parent
table = here / (sys.argv[1] if len(sys.argv) > 1 else "sources.tsv")
component = sys.argv[2] if len(sys.argv) > 2 else "SoundController"
rows = list(csv.DictReader(table.open(), delimiter="\t"))
fields, praises, children = [], [], []
for row in rows:
    source = row["source"]
    name = re.sub(r"\W", "_", source).strip("_")
    clip = re.sub(r"^audio/|\.ogg$", "", row["clip"])
    children.append(
        f"  - name: {name}\n"
        f"    components: [AudioSource: {{clip: {clip}, volume: {row['volume']}, "
        f"loop: {'true' if row['loop'] == '1' else 'false'}}}]\n")
    if source.startswith("appriciateSounds"):
        praises.append(name)
    else:
        fields.append(f"        {source}: {name}\n")
print("# The sound controller with one audio source for each of its sounds.")
extra = f" {table.name} {component}" if len(sys.argv) > 1 else ""
print(f"# Made by tools/audio/sound_prefab.py{extra or ' from tools/audio/sources.tsv'}.")
print(f"name: {component}")
print("components:")
print(f"  - {component}:")
print("".join(fields), end="")
if praises:
    print(f"        appriciateSounds: [{', '.join(praises)}]")
print("children:")
print("".join(children), end="")
