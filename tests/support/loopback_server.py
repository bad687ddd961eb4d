#!/usr/bin/env python3
"""A small HTTP(S) server on loopback for the tests of the HTTP client and the request layer:
fixed answers of the kinds the real service never gives.

Prints its port on the first line of stdout, then serves until terminated. The first path
segment picks the answer:
  POST /echo          200 with the request body
  POST /content-type  200 with the request's content type ("none" when it had none)
  POST /slow          200 after three seconds
  POST /ok/...        200 with a JSON answer fitting the endpoint named by the last segment
                      (/ok/pemble-app-v2/lobby_sync.php), {"succeed": true} for any other
  POST /fail/...      500 Internal Server Error with a JSON body that would parse as a success
  POST /garbage/...   200 with a body that is not JSON
  POST /silent/...    no answer at all: the request is read and the connection held open
With --record FILE every request is appended to FILE as one JSON line:
  {"path": "/ok/pemble-app-v2/lobby_sync.php", "fields": [["lang", "English"], ...]}
With --cert and --key it speaks HTTPS.
"""
import argparse
import email.parser
import email.policy
import http.server
import json
import ssl
import time

ANSWERS = {
    "server_check.php": {"can_play": True, "error": "", "description": "canned"},
    "lobby_sync.php": {"succeed": True, "is_found": True, "gid": "g1", "opponent_nickname": "Rival"},
    "set_nickname.php": {"succeed": True, "nickname": "Canned", "error": ""},
    "get_multiplayer_stats.php": {"succeed": True, "data": {"win": 3, "tie": 2, "lose": 1}},
}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    record = None

    def log_message(self, *args):
        pass

    def handle(self):
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client under test stopped the request

    def answer(self, status, body, content_type=None):
        self.send_response(status)
        if content_type:
            self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def form_fields(self, body):
        head = b"Content-Type: " + self.headers.get("Content-Type", "").encode() + b"\r\n\r\n"
        message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(head + body)
        if not message.is_multipart():
            return []
        return [[part.get_param("name", header="content-disposition"), part.get_payload(decode=True).decode()]
                for part in message.iter_parts()]

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        if Handler.record:
            with open(Handler.record, "a") as out:
                out.write(json.dumps({"path": self.path, "fields": self.form_fields(body)}) + "\n")
        parts = self.path.strip("/").split("/")
        mode, endpoint = parts[0], parts[-1]
        if mode == "echo":
            self.answer(200, body)
        elif mode == "content-type":
            self.answer(200, self.headers.get("Content-Type", "none").encode())
        elif mode == "slow":
            time.sleep(3)
            self.answer(200, b"late")
        elif mode == "ok":
            self.answer(200, json.dumps(ANSWERS.get(endpoint, {"succeed": True})).encode(), "application/json")
        elif mode == "fail":
            self.answer(500, b'{"succeed":true,"error":"canned failure"}', "application/json")
        elif mode == "garbage":
            self.answer(200, b"<html>no json here</html>", "text/html")
        elif mode == "silent":
            time.sleep(3600)
        else:
            self.answer(404, b"")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--record")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    options = parser.parse_args()
    Handler.record = options.record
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
