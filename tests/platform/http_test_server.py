#!/usr/bin/env python3
"""A small HTTP(S) server on loopback for the HTTP client's tests.

Prints its port on the first line of stdout, then serves until terminated:
  POST /echo  answers 200 with the request body
  POST /content-type  answers 200 with the request's content type ("none" when it had none)
  POST /fail  answers 500 Internal Server Error with a JSON body
  POST /slow  answers 200 after three seconds
"""
import argparse
import http.server
import ssl
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def handle(self):
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client under test stopped the request

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        if self.path == "/echo":
            self.answer(200, body)
        elif self.path == "/content-type":
            self.answer(200, self.headers.get("Content-Type", "none").encode())
        elif self.path == "/fail":
            self.answer(500, b'{"succeed":false,"error":"boom"}', [("Content-Type", "application/json")])
        elif self.path == "/slow":
            time.sleep(3)
            self.answer(200, b"late")
        else:
            self.answer(404, b"")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    options = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if options.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.cert, options.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
