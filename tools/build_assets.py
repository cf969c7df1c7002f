#!/usr/bin/python3
"""Builds assets/ into the flat folder of files that the game loads.

    tools/build_assets.py OUTPUT [FOLDER ...]

Pictures are cut out of SVG sheets, zones come from lists, particle files and sounds are copied.
OUTPUT.index lists each picture's size and the box around what is drawn in it, for the tests.
Only what changed is rebuilt. Naming folders of assets/ limits the build to those.
docs/assets.md tells how to write a sheet.
"""

import argparse
import copy
import hashlib
import io
import json
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

SVG = "http://www.w3.org/2000/svg"
COMMON = "common"
URL_REFERENCE = re.compile(r"url\(#([^)]+)\)")
ZONE_LINE = re.compile(r"(.+?)\s+(box|disc)\s+(\d+)\s+(\d+)\s+(#[0-9A-Fa-f]{6})")
ZONE_SHAPES = {
    "box": '<rect x="-50%" y="-50%" width="100%" height="100%" fill="{}"/>',
    "disc": '<ellipse rx="50%" ry="50%" fill="{}"/>',
}

ET.register_namespace("", SVG)


class AssetError(Exception):
    """A fault in the sources, told to the user in one line."""


@dataclass
class Asset:
    """One output file and everything that it is made from."""

    name: str
    source: bytes
    is_drawing: bool
    as_jpeg: bool = False


class Folder:
    """The sheets of one folder. They share their ids, and fall back on those of common/."""

    def __init__(self, path, common=None):
        self.path = path
        self.common = common
        self.parts = {}
        self.pictures = []
        for sheet in sorted(path.glob("*.svg")):
            self._read(sheet)

    def _read(self, sheet):
        try:
            root = ET.parse(sheet).getroot()
        except ET.ParseError as error:
            raise AssetError(f"{sheet}: {error}") from error
        for element in root.iter():
            part = element.get("id")
            if part in self.parts:
                raise AssetError(f'{sheet}: id "{part}" is already taken in this folder')
            if part:
                self.parts[part] = element
            if "data-picture" in element.attrib:
                self.pictures.append(element)

    def owner_of(self, part):
        """The folder that defines an id."""
        if part in self.parts:
            return self
        if self.common and part in self.common.parts:
            return self.common
        raise AssetError(f'{self.path}: nothing has the id "{part}"')


class Drawing:
    """Gathers one picture and every part that it refers to."""

    def __init__(self, folder, picture):
        self.defs = {}
        self.body = self._adopt(folder, picture)

    def markup(self):
        defs = "".join(ET.tostring(part, encoding="unicode") for part in self.defs.values())
        return f"<defs>{defs}</defs>{ET.tostring(self.body, encoding='unicode')}"

    def _adopt(self, folder, original):
        adopted = copy.deepcopy(original)
        adopted.tail = None
        for element in adopted.iter():
            element.attrib.pop("id", None)
            for key, value in element.items():
                if key == "href":
                    value = "#" + self._require(folder, value.removeprefix("#"))
                else:
                    value = URL_REFERENCE.sub(
                        lambda match: f"url(#{self._require(folder, match[1])})", value)
                element.set(key, value)
        return adopted

    def _require(self, folder, part):
        owner = folder.owner_of(part)
        unique_id = f"{owner.path.name}.{part}"
        if unique_id not in self.defs:
            self.defs[unique_id] = None  # Claimed first, so that a cycle ends here.
            self.defs[unique_id] = self._adopt(owner, owner.parts[part])
            self.defs[unique_id].set("id", unique_id)
        return unique_id


def centred_svg(width, height, content):
    """A document of the given size with its origin in the middle."""
    return (f'<svg xmlns="{SVG}" width="{width}" height="{height}" '
            f'viewBox="{-width / 2} {-height / 2} {width} {height}" stroke-width="3.5" '
            f'stroke-linecap="round" stroke-linejoin="round">{content}</svg>').encode()


def pictures_of(folder, palette):
    for picture in folder.pictures:
        name = picture.get("data-picture")
        size = re.fullmatch(r"(\d+) (\d+)", picture.get("data-size", ""))
        if not size:
            raise AssetError(f'{folder.path}: "{name}" needs data-size="WIDTH HEIGHT"')
        kind = picture.get("data-format", "jpeg" if name.endswith(".jpg") else "png")
        if kind not in ("png", "jpeg"):
            raise AssetError(f'{folder.path}: "{name}" has data-format="{kind}", not png or jpeg')
        content = f"<style>{palette}</style>{Drawing(folder, picture).markup()}"
        yield Asset(name, centred_svg(int(size[1]), int(size[2]), content), is_drawing=True,
                    as_jpeg=kind == "jpeg")


def zones_of(folder):
    listing = folder.path / "zones.txt"
    for line in listing.read_text().splitlines() if listing.exists() else []:
        if not line.strip() or line.startswith("#"):
            continue
        zone = ZONE_LINE.fullmatch(line.strip())
        if not zone:
            raise AssetError(f'{listing}: expected "NAME box|disc WIDTH HEIGHT #COLOUR": {line}')
        name, shape, width, height, colour = zone.groups()
        source = centred_svg(int(width), int(height), ZONE_SHAPES[shape].format(colour))
        yield Asset(name, source, is_drawing=True)


def copies_of(folder):
    for pattern in ("*.plist", "*.mp3"):
        for file in sorted(folder.path.glob(pattern)):
            yield Asset(file.name, file.read_bytes(), is_drawing=False)


def collect(sources, folder_names):
    palette = (sources / COMMON / "palette.css").read_text()
    common = Folder(sources / COMMON)
    assets = {}
    for folder_name in folder_names:
        folder = common if folder_name == COMMON else Folder(sources / folder_name, common)
        for asset in [*pictures_of(folder, palette), *zones_of(folder), *copies_of(folder)]:
            if asset.name in assets:
                raise AssetError(f'{folder.path}: "{asset.name}" is made twice')
            assets[asset.name] = asset
    return assets


def render(asset):
    result = subprocess.run(["rsvg-convert"], input=asset.source, capture_output=True, check=False)
    if result.returncode != 0:
        raise AssetError(f"{asset.name}: {result.stderr.decode().strip()}")
    if not asset.as_jpeg:
        return result.stdout
    jpeg = io.BytesIO()
    Image.open(io.BytesIO(result.stdout)).convert("RGB").save(
        jpeg, "JPEG", quality=95, subsampling=0)
    return jpeg.getvalue()


def measure(file):
    """Width, height, and the left, bottom, right and top of what is drawn, with y up."""
    with Image.open(file) as picture:
        width, height = picture.size
        solid = picture.convert("RGBA").getchannel("A").point(lambda alpha: alpha > 100)
    left, top, right, bottom = solid.getbbox() or (0, 0, width, height)
    return f"{width} {height} {left} {height - bottom} {right} {height - top}"


def build(sources, output, folder_names):
    everything = sorted(path.name for path in sources.iterdir() if path.is_dir())
    assets = collect(sources, folder_names or everything)
    output.mkdir(parents=True, exist_ok=True)
    ledger_file = output.with_name(output.name + ".json")
    ledger = json.loads(ledger_file.read_text()) if ledger_file.exists() else {}
    recipe = Path(__file__).read_bytes()

    def update(asset):
        digest = hashlib.sha256(recipe + asset.source).hexdigest()
        file = output / asset.name
        if digest in ledger.get(asset.name, []) and file.exists():
            return False
        file.write_bytes(render(asset) if asset.is_drawing else asset.source)
        ledger[asset.name] = [digest, measure(file) if asset.is_drawing else None]
        return True

    try:
        with ThreadPoolExecutor() as pool:
            built = sum(pool.map(update, assets.values()))
        if not folder_names:
            for gone in ledger.keys() - assets.keys():
                (output / gone).unlink(missing_ok=True)
                del ledger[gone]
    finally:
        ledger_file.write_text(json.dumps(ledger, indent=0))
    output.with_name(output.name + ".index").write_text(
        "".join(f"{entry[1]} {name}\n" for name, entry in sorted(ledger.items()) if entry[1]))
    if built:
        print(f"Built {built} of {len(assets)} assets")


def main():
    parser = argparse.ArgumentParser(description="Builds the game's pictures and other assets.")
    parser.add_argument("output", type=Path)
    parser.add_argument("folders", nargs="*", help="folders of the sources; all if none is given")
    parser.add_argument("--sources", type=Path, default=Path(__file__).parent.parent / "assets")
    options = parser.parse_args()
    try:
        build(options.sources, options.output, options.folders)
    except (AssetError, OSError) as error:
        sys.exit(f"build_assets: {error}")


if __name__ == "__main__":
    main()
