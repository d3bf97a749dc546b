#!/usr/bin/env python3
"""corpus.py BUILD SEEDS OUT: the starting corpus of each fuzz target, in OUT/<target>/.

It takes the small fixtures in SEEDS/<target>/ and what the game reads from the assets and server content of
the build folder BUILD: the level packages' entries, the sheets, tile maps, skeletons, the challenges'
catalogue and packs, and the translations that carry markup. An input of several files has them between part
breaks, as tests/fuzz/support/Parts.h says.

A level's pictures are large, and each input is decoded whole, so each image over LARGEST_IMAGE is replaced by
a small one of the assets in the same format, under its own name.
"""
import json
import shutil
import sys
import zipfile
from pathlib import Path

PART_BREAK = b"\n--part--\n"
LARGEST_IMAGE = 16 << 10
STAND_INS = {".png": "assets/particle/star.png", ".webp": "assets/spine/icon_tick.webp"}


def first_animation(skeleton):
    try:
        return next(iter(json.loads(skeleton).get("animations", {})), "").encode()
    except (ValueError, AttributeError):
        return b""


class Corpus:
    def __init__(self, out):
        self.out = out

    def add(self, target, name, content):
        folder = self.out / target
        folder.mkdir(parents=True, exist_ok=True)
        (folder / name.replace("/", "_")).write_bytes(content)

    def add_skeleton(self, name, atlas, skeleton):
        self.add("skeleton", name, PART_BREAK.join([atlas, skeleton, first_animation(skeleton)]))


def named_entries(entries):
    return [part for name, content in entries for part in (name.encode(), content)]


def level_pictures(build, level):
    """The entries that become textures: the images and the sprite sheets' property lists."""
    pictures = []
    for entry in sorted(level.namelist()):
        suffix = Path(entry).suffix
        content = level.read(entry)
        if suffix in STAND_INS and len(content) > LARGEST_IMAGE:
            content = (build / STAND_INS[suffix]).read_bytes()
        if suffix in STAND_INS or suffix == ".plist":
            pictures.append((entry, content))
    return pictures


def add_level(corpus, build, package):
    with zipfile.ZipFile(package) as level:
        names = set(level.namelist())
        read = lambda entry: level.read(entry) if entry in names else b""
        name = package.parent.name
        description = [read("data.bin"), read("i18n/en.json"), read("extra_1")]
        corpus.add("level", name, PART_BREAK.join(description + named_entries(level_pictures(build, level))))
        for entry in names:
            if entry.endswith(".plist"):
                corpus.add("sheet", f"level{name}-{entry}", level.read(entry))
            elif entry.startswith("tmx/") and entry.endswith(".tmx"):
                corpus.add("tilemap", f"level{name}-{entry}", level.read(entry))
        # A level's skeletons share the atlas of their folder.
        for entry in sorted(names):
            if entry.startswith("spine/") and entry.endswith(".json"):
                atlas = entry.rsplit("/", 1)[0] + ".atlas"
                if atlas in names:
                    corpus.add_skeleton(f"level{name}-{entry}", level.read(atlas), level.read(entry))
                    break


def add_pack(corpus, pack):
    with zipfile.ZipFile(pack) as zipped:
        names = zipped.namelist()
        entries = named_entries((entry, zipped.read(entry)) for entry in names)
        corpus.add("pack", pack.stem, PART_BREAK.join(entries))
        for entry in names:
            if entry.endswith(".json") and "items.atlas" in names:
                corpus.add_skeleton(f"{pack.stem}-{entry}", zipped.read("items.atlas"), zipped.read(entry))
                break


def main(build, seeds, out):
    shutil.rmtree(out, ignore_errors=True)
    corpus = Corpus(out)
    for fixtures in seeds.iterdir():
        for fixture in fixtures.iterdir():
            corpus.add(fixtures.name, fixture.name, fixture.read_bytes())

    for package in sorted(build.glob("server/files/levels/*/*.zip")):
        add_level(corpus, build, package)
    for pack in sorted(build.glob("server/files/challenge/*.zip")):
        add_pack(corpus, pack)
    for catalogue in sorted(build.glob("server/files/releases/challenge/*.zip")):
        with zipfile.ZipFile(catalogue) as entries:
            for entry in entries.namelist():
                corpus.add("challenge", entry, entries.read(entry))
    for translations in sorted(build.glob("assets/i18n/*.json")):
        texts = json.loads(translations.read_bytes())
        for key, text in texts.items() if isinstance(texts, dict) else []:
            if isinstance(text, str) and "<" in text:
                corpus.add("richtext", f"{translations.stem}-{key}", text.encode())
    for sheet in sorted(build.glob("assets/res/*.plist")):
        corpus.add("sheet", sheet.name, sheet.read_bytes())
    for skeleton in sorted(build.glob("assets/spine/**/*.json")):
        atlas = skeleton.with_suffix(".atlas")
        if atlas.exists():
            corpus.add_skeleton(skeleton.name, atlas.read_bytes(), skeleton.read_bytes())


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*(Path(argument) for argument in sys.argv[1:]))
