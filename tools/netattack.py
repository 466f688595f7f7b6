#!/usr/bin/env python3
"""netattack: the network game's server under attack, seen from outside.

It starts `nettool serve` (the game's server, on the wall's clock) with a
password on a free port of 127.0.0.1, attacks it from a process of its own
with raw sockets from many loopback source addresses (127.x.y.z), written
from the message layouts alone, and meanwhile logs the owner in again and
again with `nettool connect` (the game's own client, from 127.0.0.1, an
address no attacker uses unless the shape says so). For each try it prints
how long the owner waited for his approval and whether he was still logged
in `--stay` seconds after it; then the server's figures: its log lines a
minute, whether the owner's approvals and closes are in its log, its CPU
time and descriptors, and what the attackers got.

    netattack.py --nettool PATH --shape SHAPE [options]

Shapes (several may be given, joined by '+', run at once):
    spread:N:K      N addresses, K connections each, a wrong password each,
                    awaiting the answer and reconnecting at once
    own:K           the same from 127.0.0.1, the owner's own address
    elsewhere:K     the same from one other address on K connections
    silent:S        S sockets from 127.0.0.1 that never send, renewed at once
    slow:S:MS       S connections from S addresses sending a wrong login one
                    byte every MS ms, renewed at once
    playerflood:N[:C]  players with the password from N addresses logging
                    in and leaving at once, again and again, C at once (4)
    junkflood:N[:C] the same, each sending a message of no type once in

Only 127.0.0.1 is ever contacted; the servers and clients it starts are
stopped by their pids; every wait is bounded.
"""

import argparse
import heapq
import multiprocessing
import os
import queue
import random
import selectors
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # nothing is left beside the scripts
from netcheck import stop_server as stop_process  # noqa: E402 (by its pid, SIGKILL when it will not stop)

LOGIN_REQUEST, LOGIN_REPLY = 1, 2
LOGIN_OK, WRONG_PASSWORD = 0, 3
IP_BIND_ADDRESS_NO_PORT = 24  # Linux: the port is chosen at connect, by the whole pair


def login_request(name, password):
    def text32(text):
        return text.encode("latin-1")[:32].ljust(32, b"\0")
    return struct.pack("<IHH32s32s", LOGIN_REQUEST, 0, 1, text32(name), text32(password))


def address(group, n):
    """The loopback address number n of a group of attackers."""
    return "127.%d.%d.%d" % (group, n // 250, n % 250 + 1)


class Attacker:
    """One attacking connection: what it sends and how it renews."""

    __slots__ = ("kind", "source", "sock", "buffer", "sent", "step", "serial")

    def __init__(self, kind, source):
        self.kind = kind
        self.source = source
        self.sock = None
        self.buffer = b""
        self.sent = 0
        self.step = 0
        self.serial = 0


class Attack:
    """Every attacker of the shapes, in one selector loop."""

    def __init__(self, port, password, shapes):
        self.port = port
        self.password = password
        self.selector = selectors.DefaultSelector()
        self.timers = []  # (when, serial, attacker, what)
        self.serial = 0
        self.names = 0
        self.counts = {"connects": 0, "wrong": 0, "ok": 0, "unanswered": 0, "failed": 0}
        self.attackers = []
        for shape in shapes:
            parts = shape.split(":")
            kind = parts[0]
            if kind == "spread":
                n, k = int(parts[1]), int(parts[2])
                self.attackers += [Attacker(("guess", 0), address(2, i)) for i in range(n) for _ in range(k)]
            elif kind == "own":
                self.attackers += [Attacker(("guess", 0), "127.0.0.1") for _ in range(int(parts[1]))]
            elif kind == "elsewhere":
                self.attackers += [Attacker(("guess", 0), "127.3.0.1") for _ in range(int(parts[1]))]
            elif kind == "silent":
                self.attackers += [Attacker(("silent", 0), "127.0.0.1") for _ in range(int(parts[1]))]
            elif kind == "slow":
                s, ms = int(parts[1]), int(parts[2])
                self.attackers += [Attacker(("slow", ms), address(4, i)) for i in range(s)]
            elif kind in ("playerflood", "junkflood"):
                # C at once (4 unless given), each from the next of N addresses when it goes again.
                n, c = int(parts[1]), int(parts[2]) if len(parts) > 2 else 4
                group = 5 if kind == "playerflood" else 6
                self.attackers += [Attacker(("player" if group == 5 else "junk", n), address(group, i % n))
                                   for i in range(c)]
            else:
                raise SystemExit("unknown shape %r" % shape)

    def later(self, seconds, attacker, what):
        self.serial += 1
        heapq.heappush(self.timers, (time.monotonic() + seconds, self.serial, attacker, what))

    def open(self, a):
        if a.kind[0] in ("player", "junk"):  # the next of its N addresses
            a.source = address(5 if a.kind[0] == "player" else 6, self.counts["connects"] % a.kind[1])
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.setblocking(False)
        s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        try:
            s.setsockopt(socket.IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, 1)
            s.bind((a.source, 0))
            s.connect_ex(("127.0.0.1", self.port))
        except OSError:
            s.close()
            self.counts["failed"] += 1
            self.later(0.05, a, "open")
            return
        a.sock, a.buffer, a.sent, a.step = s, b"", 0, 0
        a.serial += 1
        self.counts["connects"] += 1
        self.selector.register(s, selectors.EVENT_WRITE, a)

    def close(self, a, again_after=0.0):
        if a.sock is not None:
            try:
                self.selector.unregister(a.sock)
            except (KeyError, ValueError):
                pass
            a.sock.close()
            a.sock = None
        if again_after > 0:
            self.later(again_after, a, "open")
        else:
            self.open(a)

    def login_of(self, a):
        kind = a.kind[0]
        if kind in ("player", "junk"):
            self.names += 1
            return login_request("F%d" % self.names, self.password)
        return login_request("Guess", "guess-%d-%d" % (random.getrandbits(30), a.serial))

    def connected(self, a):
        error = a.sock.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR)
        if error != 0:
            self.counts["failed"] += 1
            self.close(a, 0.05)
            return
        self.selector.modify(a.sock, selectors.EVENT_READ, a)
        kind = a.kind[0]
        if kind == "silent":
            return
        a.buffer = self.login_of(a)
        if kind == "slow":
            self.later(0, a, ("byte", a.serial))
        else:
            self.send(a, a.buffer)

    def send(self, a, data):
        try:
            a.sock.sendall(data)
        except OSError:
            pass

    def readable(self, a):
        try:
            data = a.sock.recv(4096)
        except (BlockingIOError, InterruptedError):
            return
        except OSError:
            data = b""
        if not data:
            if a.kind[0] != "silent" and a.sent < 20:
                self.counts["unanswered"] += 1
            self.close(a)
            return
        a.sent += len(data)
        if a.sent >= 20:
            result = struct.unpack_from("<i", data, 4)[0] if len(data) >= 8 else -1
            if result == WRONG_PASSWORD:
                self.counts["wrong"] += 1
            elif result == LOGIN_OK:
                self.counts["ok"] += 1
                if a.kind[0] == "junk":
                    self.send(a, struct.pack("<I", 99))
                    return  # the server closes it
            self.close(a)

    def run(self, stop, results):
        random.seed(104)
        for a in self.attackers:
            self.open(a)
        while not stop.is_set():
            now = time.monotonic()
            while self.timers and self.timers[0][0] <= now:
                _, _, a, what = heapq.heappop(self.timers)
                if what == "open":
                    self.open(a)
                elif what[0] == "byte" and a.sock is not None and a.serial == what[1] and a.step < len(a.buffer):
                    self.send(a, a.buffer[a.step:a.step + 1])
                    a.step += 1
                    if a.step < len(a.buffer):
                        self.later(a.kind[1] / 1000.0, a, what)
            wait = 0.05
            if self.timers:
                wait = max(0.0, min(wait, self.timers[0][0] - time.monotonic()))
            for key, events in self.selector.select(wait):
                a = key.data
                if a.sock is None or key.fileobj is not a.sock:
                    continue
                if events & selectors.EVENT_WRITE:
                    self.connected(a)
                elif events & selectors.EVENT_READ:
                    self.readable(a)
        for a in self.attackers:
            if a.sock is not None:
                a.sock.close()
        results.put(self.counts)


def attack_process(port, password, shapes, stop, results):
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    Attack(port, password, shapes).run(stop, results)


class Lines:
    """A child's output lines with the time each came, read in a thread."""

    def __init__(self, process):
        self.items = []
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self.drain, args=(process,), daemon=True)
        self.thread.start()

    def drain(self, process):
        for line in process.stdout:
            with self.lock:
                self.items.append((time.monotonic(), line))

    def snapshot(self):
        with self.lock:
            return list(self.items)


def cpu_seconds(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except OSError:
        return 0.0


def descriptors(pid):
    try:
        return len(os.listdir("/proc/%d/fd" % pid))
    except OSError:
        return 0


def owner_try(nettool, port, password_file, name, patience, stay):
    """The game's client logs in as `name`: (approved after s or None, still in `stay` s later)."""
    process = subprocess.Popen([nettool, "connect", "--port", str(port), "--name", name, "--password-file",
                                password_file, "--seconds", str(int(patience + stay + 5))],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    start = time.monotonic()
    lines = Lines(process)
    approved = None
    try:
        while time.monotonic() - start < patience + stay + 2:
            seen = lines.snapshot()
            if approved is None:
                for at, line in seen:
                    if line.startswith("Login Approved"):
                        approved = at - start
                        break
                if approved is None and (time.monotonic() - start > patience or process.poll() is not None):
                    break
            elif time.monotonic() - start >= approved + stay:
                break
            if any(line.startswith("FD_CLOSE") for _, line in seen):
                break
            time.sleep(0.02)
        seen = lines.snapshot()
        closed = any(line.startswith("FD_CLOSE") or "Disconnect" in line for _, line in seen)
        still_in = approved is not None and not closed and process.poll() is None
        last = seen[-1][1].strip() if seen else ""
    finally:
        stop_process(process)
    return approved, still_in, last


def median(values):
    values = sorted(values)
    return values[len(values) // 2] if values else 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--nettool", required=True)
    parser.add_argument("--shape", required=True, help="shapes joined by '+' (see above)")
    parser.add_argument("--tries", type=int, default=8)
    parser.add_argument("--warmup", type=float, default=2.0, help="seconds of attack before the first try")
    parser.add_argument("--patience", type=float, default=30.0, help="the longest the owner waits for an answer")
    parser.add_argument("--stay", type=float, default=10.0)
    parser.add_argument("--pause", type=float, default=0.5, help="seconds between the owner's tries")
    parser.add_argument("--after", type=float, default=0.0, help="seconds the attack runs on after the last try")
    parser.add_argument("--keep-log", help="write the server's log here")
    args = parser.parse_args()

    password = "attack-Secret-104"
    handle, password_file = tempfile.mkstemp(prefix="netattack-", suffix=".txt")
    with os.fdopen(handle, "w") as f:
        f.write(password + "\n")
    server = subprocess.Popen([args.nettool, "serve", "--port", "0", "--password-file", password_file],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    try:
        first = server.stdout.readline()
        if not first.startswith("Listening on "):
            raise SystemExit("nettool serve did not start: %r" % first)
        port = int(first.split()[-1])
        log = Lines(server)
        stop = multiprocessing.Event()
        results = multiprocessing.Queue()
        attack = multiprocessing.Process(target=attack_process,
                                         args=(port, password, args.shape.split("+"), stop, results))
        attack.start()
        began = time.monotonic()
        cpu_began = cpu_seconds(server.pid)
        most_fds = 0
        time.sleep(args.warmup)
        tries = []
        for t in range(args.tries):
            most_fds = max(most_fds, descriptors(server.pid))
            sent = time.monotonic() - began
            approved, still_in, last = owner_try(args.nettool, port, password_file, "Owner%d" % t, args.patience,
                                                 args.stay)
            most_fds = max(most_fds, descriptors(server.pid))
            tries.append((sent, approved, still_in, last))
            print("  try %d at %5.1f s: %s, %s" % (
                t + 1, sent, "approved after %.2f s" % approved if approved is not None else "no approval",
                "still in %d s later" % args.stay if still_in else "not in %d s later (%s)" % (args.stay, last)),
                flush=True)
            time.sleep(args.pause)
        time.sleep(args.after)
        ran = time.monotonic() - began
        cpu = cpu_seconds(server.pid) - cpu_began
        stop.set()
        attack.join(timeout=30)
        counts = results.get(timeout=10) if not results.empty() else {}
    finally:
        stop_process(server)
        os.unlink(password_file)
    time.sleep(0.2)
    lines = log.snapshot()
    text = "".join(line for _, line in lines)
    if args.keep_log:
        with open(args.keep_log, "w") as f:
            f.write(text)
    per_minute = {}
    for at, _ in lines:
        minute = int((at - began) // 60)
        per_minute[minute] = per_minute.get(minute, 0) + 1
    approvals_logged = sum(1 for t in range(args.tries) if ("Login approved: Owner%d (" % t) in text)
    closes_logged = 0
    for t in range(args.tries):
        at = text.find("Login approved: Owner%d (" % t)
        if at >= 0:
            owner_id = text[text.index("(", at) + 1:text.index(")", at)]
            closes_logged += 1 if ("Closed connection %s: " % owner_id) in text[at:] else 0
    approved = [a for _, a, _, _ in tries if a is not None]
    within5 = sum(1 for a in approved if a <= 5.0)
    stayed = sum(1 for _, _, s, _ in tries if s)
    print("netattack: %s: owner approved within 5 s in %d of %d (approved %d; median %.2f s, slowest %.2f s), "
          "still in %g s later %d of %d; in the server's log: his approvals %d, his closes %d" % (
              args.shape, within5, len(tries), len(approved), median(approved), max(approved) if approved else 0.0,
              args.stay, stayed, len(tries), approvals_logged, closes_logged))
    print("netattack: %s: server CPU %.1f %% of a core over %.0f s, at most %d descriptors; log lines a minute %s; "
          "attackers: %s" % (args.shape, 100.0 * cpu / ran, ran, most_fds,
                             [per_minute[m] for m in sorted(per_minute)], counts))
    return 0


if __name__ == "__main__":
    sys.exit(main())
