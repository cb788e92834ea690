"""Serves a folder on loopback for the browser test, with a few answers a plain file server cannot
give under /probe/: a server that never answers, a body that trickles, one far past any cap, a
redirect loop, a redirect off the web, a server error and pictures that are cut or claim to be huge."""
import argparse
import functools
import http.server
import struct
import time
import zlib


def png_declaring(width, height):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) + \
        chunk(b"IEND", b"")


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def plain(self, status, body, kind="text/plain", extra=()):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?")[0]
        if not path.startswith("/probe/"):
            return super().do_GET()
        name = path[len("/probe/"):]
        try:
            if name == "text":
                self.plain(200, b"hello from the test server")
            elif name == "silent":
                time.sleep(30)
            elif name == "trickle":
                self.send_response(200)
                self.send_header("Content-Length", "1000")
                self.end_headers()
                for _ in range(1000):
                    self.wfile.write(b"x")
                    self.wfile.flush()
                    time.sleep(0.1)
            elif name in ("huge", "declared"):
                # chunked without a length, or a length declared up front
                self.send_response(200)
                if name == "declared":
                    self.send_header("Content-Length", str(100 * 1024 * 1024))
                else:
                    self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                block = b"a" * 0x10000
                for _ in range(1600):
                    self.wfile.write(b"10000\r\n" + block + b"\r\n" if name == "huge" else block)
                if name == "huge":
                    self.wfile.write(b"0\r\n\r\n")
            elif name == "loop":
                self.plain(302, b"", extra=[("Location", "/probe/loop")])
            elif name == "to-file":
                self.plain(302, b"", extra=[("Location", "file:///etc/passwd")])
            elif name == "broken":
                self.plain(500, b"oops")
            elif name == "huge.png":
                self.plain(200, png_declaring(100000, 100000), "image/png")
            elif name == "cut.png":
                with open(self.translate_path("/feed/small.png"), "rb") as picture:
                    data = picture.read()
                self.plain(200, data[:-20], "image/png")
            elif name == "page.png":
                self.plain(200, b"<html></html>", "text/html")
            else:
                self.plain(404, b"no such probe")
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up, as it should


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("--directory", required=True)
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", args.port), functools.partial(Handler, directory=args.directory))
    server.daemon_threads = True
    server.serve_forever()


if __name__ == "__main__":
    main()
