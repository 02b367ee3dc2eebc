#!/usr/bin/env python3
"""Writes the sound controller's prefab from sources.tsv: one child with an audio source for each
field, and the controller's fields pointing at them.  tools/audio/sound_prefab.py > PREFAB"""
import csv
import pathlib
import re

table = pathlib.Path(__file__).with_name("sources.tsv")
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
print("# Made by tools/audio/sound_prefab.py from tools/audio/sources.tsv.")
print("name: SoundController")
print("components:")
print("  - SoundController:")
print("".join(fields), end="")
print(f"        appriciateSounds: [{', '.join(praises)}]")
print("children:")
print("".join(children), end="")
