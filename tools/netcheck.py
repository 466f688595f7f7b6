#!/usr/bin/env python3
"""netcheck: an independent client of the network game's server.

It speaks the wire format from the message tables alone (every message a
fixed-size little-endian record whose first four bytes are its type) and
checks how a server answers: the login decisions, the notices between
players, a player leaving, messages that cannot be read, keep-alives, a
login sent byte by byte, random bytes, and the login time limit.

    netcheck.py --nettool PATH      starts `PATH serve` on a free port (two
                                    servers: one with a password, one without
                                    and with a fast clock) and stops them by pid
    netcheck.py --port P [--password-file F] [--time-scale K]
                                    checks a server that is already running

Prints one line per case and "N passed, M failed"; exits 1 when any failed.
Only 127.0.0.1 is ever contacted; every wait is bounded.
"""

import argparse
import os
import queue
import random
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

HOST = "127.0.0.1"

# Message types and their whole sizes.
LOGIN_REQUEST, LOGIN_REPLY, CONNECT_NOTICE, PLAYER_STATES, KEEPALIVE = 1, 2, 3, 4, 5
SIZES = {LOGIN_REQUEST: 72, LOGIN_REPLY: 20, CONNECT_NOTICE: 60, KEEPALIVE: 16}

# Login results and notice statuses.
LOGIN_OK, SERVER_FULL, VERSION_MISMATCH, WRONG_PASSWORD, NAME_IN_USE = 0, 1, 2, 3, 4
ENTERED, ALREADY_PLAYING, LEFT = 1, 2, 3

MAX_PLAYERS = 8
LOGIN_TIME_LIMIT_S = 10.0
PASSWORD_DELAY_S = 1.0  # after a wrong password, the address waits (doubled with each)
WAIT = 2.0  # the longest wait for an answer that should come at once


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def text32(text):
    data = text.encode("latin-1") if isinstance(text, str) else bytes(text)
    return data[:32].ljust(32, b"\0")


def login_request(name, password, version1=0, version2=1):
    # type, version words (2 + 2), name (32), password (32)
    return struct.pack("<IHH32s32s", LOGIN_REQUEST, version1, version2, text32(name), text32(password))


def keepalive(player_id, packet):
    # type, the constant 1, player id, packet number
    return struct.pack("<iiii", KEEPALIVE, 1, player_id, packet)


def field_text(raw):
    return raw.split(b"\0", 1)[0]


def decode(message):
    kind = struct.unpack_from("<I", message)[0]
    if kind == LOGIN_REPLY:
        success, max_players, packet, player_id = struct.unpack_from("<iiii", message, 4)
        return {"type": kind, "success": success, "max": max_players, "packet": packet, "id": player_id}
    if kind == CONNECT_NOTICE:
        name = field_text(message[4:36])
        status, playing, player_id = struct.unpack_from("<iii", message, 36)
        return {"type": kind, "name": name, "status": status, "playing": playing, "id": player_id,
                "unused": message[48:60]}
    return {"type": kind, "raw": message}


class Peer:
    """One TCP connection to the server, read with bounded waits."""

    def __init__(self, port):
        self.sock = socket.create_connection((HOST, port), timeout=WAIT)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.buffer = b""
        self.eof = False
        self.reset = False

    def send(self, data):
        self.sock.sendall(data)

    def _fill(self, deadline):
        """Reads once, waiting until the deadline; False when nothing came."""
        remaining = deadline - time.monotonic()
        if remaining <= 0 or self.eof:
            return False
        self.sock.settimeout(remaining)
        try:
            data = self.sock.recv(4096)
        except socket.timeout:
            return False
        except ConnectionResetError:
            self.eof = self.reset = True
            return False
        if not data:
            self.eof = True
            return False
        self.buffer += data
        return True

    def message(self, wait=WAIT):
        """The next whole message, or None when none came in time."""
        deadline = time.monotonic() + wait
        while True:
            if len(self.buffer) >= 4:
                kind = struct.unpack_from("<I", self.buffer)[0]
                size = SIZES.get(kind)
                check(size is not None, "the server sent a message of type %d" % kind)
                if len(self.buffer) >= size:
                    message, self.buffer = self.buffer[:size], self.buffer[size:]
                    return decode(message)
            if not self._fill(deadline):
                return None

    def quiet(self, wait=0.2):
        """True when nothing at all arrives for `wait` seconds (and no end)."""
        deadline = time.monotonic() + wait
        while self._fill(deadline):
            pass
        return not self.buffer and not self.eof

    def ends(self, wait=WAIT):
        """True when the server closes the connection in time; what came before stays."""
        deadline = time.monotonic() + wait
        while not self.eof and time.monotonic() < deadline:
            self._fill(deadline)
        return self.eof

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass


class Checker:
    def __init__(self, port, password, free_port, time_scale, seed):
        self.port = port
        self.password = password
        self.free_port = free_port  # a server without a password (or None)
        self.time_scale = time_scale
        # The clock of the server at `port` (the one with the password).
        self.main_scale = 1.0 if free_port else time_scale
        self.seed = seed
        self.peers = []
        self.serial = 0
        self.passed = 0
        self.failed = 0

    def connect(self, port=None):
        peer = Peer(port or self.port)
        self.peers.append(peer)
        return peer

    def name(self, stem):
        self.serial += 1
        return "%s-%d" % (stem, self.serial)

    def close_all(self):
        for peer in self.peers:
            peer.close()
        self.peers = []
        time.sleep(0.05)  # for the server to see them go

    def login(self, name, password=None, version1=0, version2=1, port=None):
        peer = self.connect(port)
        peer.send(login_request(name, self.password if password is None else password, version1, version2))
        reply = peer.message()
        check(reply is not None and reply["type"] == LOGIN_REPLY, "no login reply for %s" % name)
        return peer, reply

    def player(self, stem):
        peer, reply = self.login(self.name(stem))
        check(reply["success"] == LOGIN_OK, "login refused with %d" % reply["success"])
        return peer, reply

    def expect_refusal(self, peer, reply, result, what):
        check(reply["success"] == result, "%s: answered %d, not %d" % (what, reply["success"], result))
        check(reply["max"] == MAX_PLAYERS, "%s: maximum %d" % (what, reply["max"]))
        check(peer.ends(), "%s: the connection was not closed after the refusal" % what)
        check(not peer.reset, "%s: the connection was reset, not closed" % what)
        check(not peer.buffer, "%s: more than the reply came" % what)

    def run(self, name, case):
        try:
            case()
            self.passed += 1
            print("ok    %s" % name)
        except (CheckFailed, OSError) as failure:
            self.failed += 1
            print("FAIL  %s: %s" % (name, failure))
        except Exception as failure:  # a fault of this script counts as a failure too
            self.failed += 1
            print("FAIL  %s: %r" % (name, failure))
        finally:
            self.close_all()

    # ---------------------------------------------------------------- cases

    def case_login_approved(self):
        peer, reply = self.player("Ann")
        check(reply["max"] == MAX_PLAYERS, "maximum %d" % reply["max"])
        check(reply["packet"] == 0, "packet number %d" % reply["packet"])
        check(reply["id"] > 0, "player id %d" % reply["id"])
        check(peer.quiet(), "a lone player should hear nothing more")

    def case_version_first(self):
        peer, reply = self.login(self.name("Ver"), "surely-wrong", 0, 2)
        self.expect_refusal(peer, reply, VERSION_MISMATCH, "version words 0 and 2")
        peer, reply = self.login(self.name("Ver"), None, 1, 1)
        self.expect_refusal(peer, reply, VERSION_MISMATCH, "version words 1 and 1")

    def case_wrong_password(self):
        if not self.password:
            raise CheckFailed("needs a server with a password")
        peer, reply = self.login(self.name("Pw"), self.password + "x")
        self.expect_refusal(peer, reply, WRONG_PASSWORD, "a wrong password")
        # Too soon after a refusal: the login waits for the delay's end and
        # is compared then, so the right password gets in.
        sent = time.monotonic()
        peer, reply = self.login(self.name("Pw"))
        check(reply["success"] == LOGIN_OK, "the right password sent during the delay got %d" % reply["success"])
        check(time.monotonic() - sent >= PASSWORD_DELAY_S / self.main_scale * 0.5,
              "the right password sent during the delay was answered before its end")
        peer.close()
        peer, reply = self.login("", "")
        self.expect_refusal(peer, reply, WRONG_PASSWORD, "an empty name and no password")
        time.sleep(PASSWORD_DELAY_S / self.main_scale + 0.2)  # the next cases log in from here

    def case_any_password_without_one(self):
        port = self.free_port if self.free_port else self.port
        if port == self.port and self.password:
            raise CheckFailed("needs a server without a password")
        peer, reply = self.login(self.name("Free"), "anything at all", port=port)
        check(reply["success"] == LOGIN_OK, "answered %d" % reply["success"])

    def case_names_in_use(self):
        peer, reply = self.login("")
        self.expect_refusal(peer, reply, NAME_IN_USE, "an empty name")
        base = "N" * 32
        first, reply = self.login(base + "-first")
        check(reply["success"] == LOGIN_OK, "first of the long names refused")
        second, reply = self.login(base + "-second")
        self.expect_refusal(second, reply, NAME_IN_USE, "a name equal in its first 32 bytes")

    def case_second_login(self):
        peer, first = self.player("Twice")
        peer.send(login_request(self.name("Renamed"), self.password))
        again = peer.message()
        check(again is not None and again["type"] == LOGIN_REPLY, "no reply to the second login")
        check(again["success"] == NAME_IN_USE, "a second login: answered %d, not %d" % (again["success"], NAME_IN_USE))
        check(peer.quiet(), "the player was closed after his second login")
        other, reply = self.player("Other")
        notice = other.message()
        check(notice is not None and notice["type"] == CONNECT_NOTICE and notice["id"] == first["id"],
              "a newcomer did not hear that the player is still in")

    def case_full_house(self):
        _silent = [self.connect() for _ in range(MAX_PLAYERS)]  # never log in: they take no place
        time.sleep(0.05)
        held = [self.player("Held")[0] for _ in range(MAX_PLAYERS)]
        ninth = self.connect()
        reply = ninth.message()  # it sends nothing: the answer comes anyway
        check(reply is not None and reply["type"] == LOGIN_REPLY, "the ninth got no reply")
        self.expect_refusal(ninth, reply, SERVER_FULL, "a ninth connection")
        held[1].close()  # a player leaves
        time.sleep(0.05)
        late, reply = self.login(self.name("Late"))
        check(reply["success"] == LOGIN_OK, "a place freed, yet the newcomer got %d" % reply["success"])

    def case_notices(self):
        ann, ann_reply = self.player("Ann")
        bo, bo_reply = self.player("Bo")
        told = bo.message()
        check(told is not None and told["type"] == CONNECT_NOTICE, "Bo was not told of Ann")
        check(told["status"] == ALREADY_PLAYING and told["playing"] == 1 and told["id"] == ann_reply["id"],
              "Bo's notice of Ann: %r" % told)
        entered = ann.message()
        check(entered is not None and entered["status"] == ENTERED and entered["id"] == bo_reply["id"],
              "Ann's notice of Bo: %r" % entered)
        cy_name = self.name("Cy")
        cy, cy_reply = self.login(cy_name)
        check(cy_reply["success"] == LOGIN_OK, "Cy refused")
        notices = [cy.message(), cy.message()]
        check(all(n is not None and n["type"] == CONNECT_NOTICE for n in notices), "Cy got fewer than two notices")
        for n in notices:
            check(n["status"] == ALREADY_PLAYING and n["playing"] == 1, "not an already-playing notice: %r" % n)
            check(n["unused"] == b"\0" * 12, "the unused bytes are not zero")
        check(sorted(n["id"] for n in notices) == sorted([ann_reply["id"], bo_reply["id"]]), "wrong ids")
        for peer, who in ((ann, "Ann"), (bo, "Bo")):
            n = peer.message()
            check(n is not None and n["status"] == ENTERED and n["playing"] == 0, "%s: %r" % (who, n))
            check(n["id"] == cy_reply["id"] and n["name"] == cy_name.encode(), "%s heard of someone else" % who)
            check(peer.quiet(), "%s heard more than one notice" % who)
        check(cy.quiet(), "Cy heard more than two notices")

    def case_client_closing(self):
        ann, _ = self.player("Ann")
        bo, bo_reply = self.player("Bo")
        ann.message()  # Bo entered
        bo.message()  # Ann is already playing
        outsider = self.connect()  # never logs in
        bo.close()
        left = ann.message()
        check(left is not None and left["status"] == LEFT, "Ann was not told that Bo left: %r" % left)
        check(left["id"] == bo_reply["id"] and left["name"] == b"" and left["playing"] == 0, "left notice %r" % left)
        check(outsider.quiet(), "a connection that never logged in heard of a player leaving")

    def case_unreadable_types(self):
        watcher, _ = self.player("Watcher")
        for data, what in ((struct.pack("<I", PLAYER_STATES) + bytes(16 + 24), "type 4"),
                           (struct.pack("<I", 99) + b"\x01\x02\x03\x04", "type 99"),
                           (struct.pack("<I", 0), "type 0")):
            peer = self.connect()
            peer.send(data)
            check(peer.ends(), "%s: the connection stayed open" % what)
            check(not peer.buffer, "%s: the server answered" % what)
        check(watcher.quiet(), "the watcher heard of connections that never logged in")
        late, reply = self.login(self.name("After"))
        check(reply["success"] == LOGIN_OK, "the server did not serve on")

    def case_keepalive(self):
        early = self.connect()
        early.send(keepalive(0, 2))  # before any login: taken silently
        check(early.quiet(0.1), "a keep-alive before the login was answered or closed")
        early.send(login_request(self.name("Early"), self.password))
        reply = early.message()
        check(reply is not None and reply["success"] == LOGIN_OK, "login after a keep-alive: %r" % reply)
        peer, reply = self.player("Alive")
        early.message()  # Alive entered
        told = peer.message()  # Early is already playing
        check(told is not None and told["status"] == ALREADY_PLAYING, "Alive was not told of Early: %r" % told)
        for i in range(20):
            peer.send(keepalive(reply["id"], 3 + i))
            time.sleep(0.005)
        check(peer.quiet(0.3), "keep-alives were answered or the link closed")
        newcomer, _ = self.player("Newcomer")
        n = peer.message()
        check(n is not None and n["status"] == ENTERED, "the link is not served after keep-alives")

    def case_byte_by_byte(self):
        peer = self.connect()
        for byte in login_request(self.name("Slow"), self.password):
            peer.send(bytes([byte]))
            time.sleep(0.001)
        reply = peer.message()
        check(reply is not None and reply["success"] == LOGIN_OK, "login byte by byte: %r" % reply)

    def case_random_bytes(self):
        rng = random.Random(self.seed)
        junk = bytes(rng.getrandbits(8) for _ in range(4096))
        peer = self.connect()
        try:
            peer.send(junk)
        except OSError:
            pass  # closed while sending: that is the point
        check(peer.ends(), "4 KB of random bytes did not close the connection")
        clean, reply = self.login(self.name("Clean"))
        check(reply["success"] == LOGIN_OK, "a clean login after the junk got %d" % reply["success"])

    def case_login_time_limit(self):
        port = self.free_port if self.free_port else self.port
        scale = self.time_scale if self.free_port else 1.0
        limit = LOGIN_TIME_LIMIT_S / scale
        silent = self.connect(port)
        started = time.monotonic()
        check(silent.quiet(limit * 0.5), "closed or answered long before the limit")
        check(silent.ends(limit * 0.5 + 2.0), "still open well after the limit")
        took = (time.monotonic() - started) * scale
        check(took >= LOGIN_TIME_LIMIT_S * 0.9, "closed after %.1f s of the server's clock" % took)
        check(not silent.buffer, "the server sent something before closing")


def start_server(nettool, extra):
    """Starts `nettool serve` on a free port; returns (process, port, output lines)."""
    process = subprocess.Popen([nettool, "serve", "--port", "0"] + extra, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, errors="replace")
    lines = queue.Queue()

    def drain():
        for line in process.stdout:
            lines.put(line)
        lines.put(None)

    threading.Thread(target=drain, daemon=True).start()
    output = []
    try:
        first = lines.get(timeout=10)
    except queue.Empty:
        first = None
    if first is not None:
        output.append(first)
    if not first or not first.startswith("Listening on "):
        stop_server(process)
        raise CheckFailed("nettool serve did not start: %r" % first)
    port = int(first.split()[-1])
    return process, port, lines, output


def stop_server(process):
    """Stops a server this script started, by its pid."""
    if process.poll() is None:
        os.kill(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.kill(process.pid, signal.SIGKILL)
            process.wait(timeout=5)


def collect(lines, output):
    while True:
        try:
            line = lines.get(timeout=2)
        except queue.Empty:
            return
        if line is None:
            return
        output.append(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--nettool", help="the nettool program to start servers with")
    parser.add_argument("--port", type=int, help="the port of a server already running on 127.0.0.1")
    parser.add_argument("--password-file", help="the password of that server, if it has one")
    parser.add_argument("--time-scale", type=float, default=1.0, help="how much faster that server's clock runs")
    parser.add_argument("--seed", type=int, default=60, help="seed of the random bytes")
    args = parser.parse_args()
    if bool(args.nettool) == bool(args.port):
        parser.error("give either --nettool or --port")

    started = []
    password = ""
    password_path = None
    free_port = None
    time_scale = args.time_scale
    try:
        if args.nettool:
            password = "netcheck-Secret-7"
            handle, password_path = tempfile.mkstemp(prefix="netcheck-", suffix=".txt")
            with os.fdopen(handle, "w") as f:
                f.write(password + "\n")
            main_server = start_server(args.nettool, ["--password-file", password_path])
            started.append(main_server)
            time_scale = 20.0
            free_server = start_server(args.nettool, ["--time-scale", "%d" % time_scale])
            started.append(free_server)
            port, free_port = main_server[1], free_server[1]
        else:
            port = args.port
            if args.password_file:
                with open(args.password_file, "r", encoding="latin-1") as f:
                    password = f.readline().rstrip("\r\n")
    except (CheckFailed, OSError) as failure:
        print("FAIL  start: %s" % failure)
        print("0 passed, 1 failed")
        for s in started:
            stop_server(s[0])
        if password_path:
            os.unlink(password_path)
        return 1

    checker = Checker(port, password, free_port, time_scale, args.seed)
    cases = [
        ("a login approved", checker.case_login_approved),
        ("the version is looked at before the password", checker.case_version_first),
        ("names in use", checker.case_names_in_use),
        ("a second login on one connection", checker.case_second_login),
        ("a ninth player while eight are in (silent connections take no place)", checker.case_full_house),
        ("notices to a newcomer and of him", checker.case_notices),
        ("a client closing", checker.case_client_closing),
        ("types 4, 99 and 0 close their connection", checker.case_unreadable_types),
        ("keep-alives", checker.case_keepalive),
        ("a login byte by byte", checker.case_byte_by_byte),
        ("random bytes, then a clean login", checker.case_random_bytes),
        ("the login time limit", checker.case_login_time_limit),
    ]
    if password:
        cases.insert(2, ("a wrong password", checker.case_wrong_password))
    if free_port or not password:
        cases.insert(2, ("any password when the server has none", checker.case_any_password_without_one))
    try:
        for name, case in cases:
            checker.run(name, case)
    finally:
        for s in started:
            stop_server(s[0])
        if password_path:
            os.unlink(password_path)

    if started:
        # What the servers printed: never the password.
        output = []
        for process, _, lines, first in started:
            output.extend(first)
            collect(lines, output)
        printed = "".join(output)
        if password and password in printed:
            checker.failed += 1
            print("FAIL  the server printed its password")
        else:
            checker.passed += 1
            print("ok    the server never printed its password")
        for process, _, _, _ in started:
            if process.returncode != 0:
                checker.failed += 1
                print("FAIL  a server stopped with exit code %s" % process.returncode)

    print("%d passed, %d failed" % (checker.passed, checker.failed))
    return 0 if checker.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
