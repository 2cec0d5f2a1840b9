#!/usr/bin/env python3
"""quillan-server and three quillan-cli join players, as separate programs on
loopback: whole deals that every client reports alike, and a client killed
mid-deal whose successor takes the seat back with the token.

usage: cli_join_test.py SERVER CLI
"""
import json
import subprocess
import sys

SERVER, CLI = sys.argv[1], sys.argv[2]
LIMIT = 60  # seconds any one step may take


def fail(what):
    print("FAIL:", what)
    sys.exit(1)


def start_server(*extra):
    proc = subprocess.Popen([SERVER, "--port", "0", "--next-deal-ms", "0", "--computer-strength", "0", *extra],
                            stdout=subprocess.PIPE, text=True)
    line = proc.stdout.readline()
    if not line:
        fail("the server did not start")
    return proc, json.loads(line)["listening"]


def join(url, *args):
    return subprocess.Popen([CLI, "join", "--server", url, "--strength", "0", *args],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def first_line(proc):
    line = proc.stdout.readline()
    if not line:
        fail("no seat: " + proc.stderr.read())
    return json.loads(line)


def finish(proc, read=()):
    """The whole output of a client, with the lines already read in front."""
    try:
        out, err = proc.communicate(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        proc.kill()
        fail("a client did not finish")
    if proc.returncode != 0:
        fail("a client ended with %d: %s" % (proc.returncode, err))
    return list(read) + [json.loads(l) for l in out.splitlines()]


def deals_of(lines):
    return {l["deal"]: l for l in lines if "deal" in l and "event" not in l}


def whole_deals():
    server, url = start_server("--computer-pause-ms", "0")
    try:
        creator = join(url, "--create", "--deals", "2", "--player", "0")
        seated = first_line(creator)
        others = [join(url, "--code", seated["code"], "--player", str(p)) for p in (1, 2)]
        results = [finish(creator, [seated])] + [finish(p) for p in others]
    finally:
        server.terminate()
        server.wait(timeout=LIMIT)
    seats = set()
    for lines in results:
        if lines[-1] != {"event": "table_over", "reason": "deals_done", "deals": 2}:
            fail("table not over after two deals: %s" % lines[-1])
        seats.add(next(l["seat"] for l in lines if l.get("event") == "seated"))
    if seats != {1, 2, 3}:
        fail("seats %s" % seats)
    reports = [deals_of(lines) for lines in results]
    for deal in (1, 2):
        told = [r[deal] for r in reports]
        for key in ("winner", "digger", "bid", "change"):
            if len({json.dumps(t[key]) for t in told}) != 1:
                fail("the clients tell deal %d differently: %s" % (deal, told))
        if sum(told[0]["change"]) != 0:
            fail("deal %d is not zero-sum: %s" % (deal, told[0]["change"]))
    print("whole deals: ok")


def killed_and_back():
    # The computer standing in for the killed client is slowed down, so that
    # the deal is still on when the new client comes back.
    server, url = start_server("--computer-pause-ms", "300")
    try:
        creator = join(url, "--create", "--deals", "1", "--player", "3")
        seated = first_line(creator)
        code = seated["code"]
        victim = join(url, "--code", code, "--player", "4", "--moves")
        lost = first_line(victim)
        third = join(url, "--code", code, "--player", "5")
        first_line(third)
        # Killed right after its first move in the play, a play or a pass
        # (a seat may never get to play a card): the deal is on.
        while first_line(victim).get("kind") not in ("play", "pass"):
            pass
        victim.kill()
        victim.wait()
        back = join(url, "--code", code, "--token", lost["token"], "--player", "4")
        again = first_line(back)
        if again.get("event") != "seated" or again["seat"] != lost["seat"]:
            fail("seat not taken back: %s" % again)
        lines = [finish(p) for p in (creator, third, back)]
    finally:
        server.terminate()
        server.wait(timeout=LIMIT)
    told = [deals_of(l).get(1) for l in lines]
    if None in told or len({json.dumps(t["change"]) for t in told}) != 1:
        fail("deal 1 not reported alike after the seat was taken back: %s" % told)
    print("killed and back: ok")


whole_deals()
killed_and_back()
