#!/usr/bin/env python3
"""Serves the published game (see publish.py) on 127.0.0.1 and prints the address to open.

usage: serve.py DIR [--port N] [--log]   (port 0, the default, picks a free one)

`/` is the game's page. Files whose names carry a content hash may be kept by the browser for a
year; the page, the service worker, the manifest and the favicon are asked for again each time
(a repeat visit gets "not modified" for them). A file's .br or .gz twin goes out when the
browser accepts that encoding. Nothing else is served: no folder listings, no other names.
--log prints one line per answer: method, path, status, encoding and body bytes.
"""
import argparse
import email.utils
import hashlib
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
         ".png": "image/png", ".ico": "image/x-icon", ".json": "application/json"}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q > 0)."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        m = re.search(r"q\s*=\s*([0-9.]+)", params)
        if m:
            try:
                q = float(m.group(1))
            except ValueError:
                q = 0
        if name and q > 0:
            codings.add(name.strip().lower())
    return codings


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = "."
    log = False

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def answer(self, body):
        path = urllib.parse.urlsplit(self.path).path
        if path == "/tower.html":  # the page's old address
            query = urllib.parse.urlsplit(self.path).query
            return self.finish_answer(301, {"Location": "/" + ("?" + query if query else "")}, b"", body)
        name = "index.html" if path == "/" else path.lstrip("/")
        if "/" in name or name.startswith(".") or os.path.splitext(name)[1] not in TYPES:
            return self.finish_answer(404, {}, b"not found\n", body)
        full = os.path.join(self.root, name)
        if not os.path.isfile(full):
            return self.finish_answer(404, {}, b"not found\n", body)

        headers = {"Content-Type": TYPES[os.path.splitext(name)[1]]}
        if HASHED.search(name):
            headers["Cache-Control"] = "public, max-age=31536000, immutable"
        else:
            headers["Cache-Control"] = "no-cache"
        send, coding = full, None
        wanted = accepted(self.headers.get("Accept-Encoding"))
        for enc, ext in ENCODINGS:
            if os.path.isfile(full + ext):
                headers["Vary"] = "Accept-Encoding"
                if enc in wanted and coding is None:
                    send, coding = full + ext, enc
        if coding:
            headers["Content-Encoding"] = coding
        with open(send, "rb") as f:
            data = f.read()
        stat = os.stat(full)
        tag = '"%s%s"' % (hashlib.sha256(data).hexdigest()[:16], "-" + coding if coding else "")
        headers["ETag"] = tag
        headers["Last-Modified"] = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if tag in [t.strip() for t in (self.headers.get("If-None-Match") or "").split(",")]:
            return self.finish_answer(304, headers, b"", body, coding)
        return self.finish_answer(200, headers, data, body, coding)

    def finish_answer(self, status, headers, data, body, coding=None):
        self.send_response(status)
        for k, v in headers.items():
            self.send_header(k, v)
        if status != 304:
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        sent = len(data) if body and status != 304 else 0
        if sent:
            self.wfile.write(data)
        if self.log:
            print(f"{self.command} {self.path} {status} {coding or '-'} {sent}", flush=True)

    def log_message(self, fmt, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--log", action="store_true")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        print(f"serve.py: {args.dir} holds no published game (index.html)", file=sys.stderr)
        return 1
    Handler.root = os.path.abspath(args.dir)
    Handler.log = args.log
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler) as server:
        print(f"Open http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
