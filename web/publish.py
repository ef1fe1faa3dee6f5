#!/usr/bin/env python3
"""Turns the compiler's output into the site the game is served from.

usage: publish.py --build DIR --icons DIR --out DIR

The large files get names carrying a hash of their contents (tower.<hash>.js, .wasm, .data and the
icons), so a browser may keep them for a year: a new build has new names. The page (index.html),
the service worker (sw.js), the web app manifest and the favicon keep their names and are small.
Each file that compresses is also written as .br and .gz beside it, for the server to pick from
by the browser's Accept-Encoding. The service worker lists exactly this build's files: it caches
them as one version and serves a page only with the files of its own version.
"""
import argparse
import concurrent.futures
import gzip
import hashlib
import json
import os
import shutil
import struct
import sys

import brotli

HERE = os.path.dirname(os.path.abspath(__file__))
HASHED = ["tower.js", "tower.wasm", "tower.data"]
ICONS = {"icon-192.png": "192x192", "icon-512.png": "512x512", "icon-maskable-512.png": "512x512"}
# The colours of the sky behind the tower: the browser's bar and the splash screen before the
# first frame.
THEME = "#5aaee8"
BACKGROUND = "#000000"
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".ico", ".json")


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}{ext}"


def favicon(pngs):
    """An .ico holding the given PNG pictures ((size, bytes) pairs) as they are."""
    head = struct.pack("<HHH", 0, 1, len(pngs))
    entries, offset = b"", 6 + 16 * len(pngs)
    for size, data in pngs:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return head + entries + b"".join(data for _, data in pngs)


def compress(path):
    """Writes path.br and path.gz where they are smaller than the file."""
    with open(path, "rb") as f:
        data = f.read()
    for ext, packed in ((".br", lambda d: brotli.compress(d, quality=11)),
                        (".gz", lambda d: gzip.compress(d, compresslevel=9, mtime=0))):
        out = packed(data)
        if len(out) < len(data) * 0.95:
            with open(path + ext, "wb") as f:
                f.write(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the compiler's output: tower.html, .js, .wasm, .data")
    parser.add_argument("--icons", required=True, help="the art generator's web icons")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    files = {}  # published name -> bytes
    renamed = {}  # compiler's name -> published name
    for name in HASHED:
        with open(os.path.join(args.build, name), "rb") as f:
            data = f.read()
        renamed[name] = hashed_name(name, data)
        files[renamed[name]] = data
    icons = {}
    for name in ICONS:
        with open(os.path.join(args.icons, name), "rb") as f:
            data = f.read()
        icons[name] = hashed_name(name, data)
        files[icons[name]] = data
    pngs = []
    for size in (16, 32):
        with open(os.path.join(args.icons, f"favicon-{size}.png"), "rb") as f:
            pngs.append((size, f.read()))
    files["favicon.ico"] = favicon(pngs)

    manifest = {
        "name": "Tower",
        "short_name": "Tower",
        "description": "Grow a tower floor by floor and carry its people in the elevator.",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "theme_color": THEME,
        "background_color": BACKGROUND,
        "icons": [{"src": icons[n], "sizes": ICONS[n], "type": "image/png",
                   "purpose": "maskable" if "maskable" in n else "any"} for n in ICONS],
    }
    files["manifest.webmanifest"] = (json.dumps(manifest, indent=2) + "\n").encode()

    # The version is the set of files the page starts with.
    version = hashlib.sha256(json.dumps(sorted(files)).encode()).hexdigest()[:12]
    with open(os.path.join(args.build, "tower.html"), encoding="utf-8") as f:
        page = f.read()
    replacements = {
        'src="tower.js"': f'src="{renamed["tower.js"]}"',
        "var towerFiles = {};": "var towerFiles = " + json.dumps(renamed) + ";",
        'content="tower-version"': f'content="{version}"',
        'href="icon-192.png"': f'href="{icons["icon-192.png"]}"',
    }
    for old, new in replacements.items():
        if old not in page:
            sys.exit(f"publish: the page has no {old}")
        page = page.replace(old, new)
    files["index.html"] = page.encode()

    with open(os.path.join(HERE, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    cached = ["./"] + sorted(n for n in files if n != "index.html")
    worker = worker.replace("'@VERSION@'", json.dumps(version)).replace("['@FILES@']", json.dumps(cached))
    files["sw.js"] = worker.encode()

    # Written beside the old site and swapped in whole, so a server never sees half of each.
    out = os.path.abspath(args.out)
    fresh = out + ".new"
    shutil.rmtree(fresh, ignore_errors=True)
    os.makedirs(fresh)
    for name, data in files.items():
        with open(os.path.join(fresh, name), "wb") as f:
            f.write(data)
    targets = [os.path.join(fresh, n) for n in files if n.endswith(COMPRESSED) or n == "sw.js"]
    with concurrent.futures.ProcessPoolExecutor() as pool:
        list(pool.map(compress, targets))
    old = out + ".old"
    shutil.rmtree(old, ignore_errors=True)
    if os.path.exists(out):
        os.rename(out, old)
    os.rename(fresh, out)
    shutil.rmtree(old, ignore_errors=True)
    print(f"publish: version {version} in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
