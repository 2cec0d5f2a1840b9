#!/usr/bin/env python3
"""Plays the strength tournaments with quillan-cli and writes docs/strength.md,
its chart docs/strength.svg and the raw results docs/strength-results.jsonl.

Run it through scripts/strength-report.sh, which builds the tool first.
"""
import argparse
import datetime
import html
import json
import os
import re
import resource
import subprocess
import sys
import tempfile

# Every built-in player appears once in the all-seeing lines.
ALL_SEEING = [(0, 1, 2), (3, 4, 5), (6, 7, 8), (9, 10, 11), (12, 13, 14)]
# The fair player against two all-seeing copies of itself, default settings.
FAIR_PERSONALITIES = [10, 0]
# Samples, depth and node budget, one at a time, for the quick player 10.
SWEEP_PLAYER = 10
SWEEP = [
    {"samples": 1}, {"samples": 2}, {"samples": 8},
    {"fair-depth": 5}, {"fair-depth": 7}, {"fair-nodes": 250000},
]
# The fair strengths (after the f: 0 weak, 1 standard, 2 strong): the strongest
# against two all-seeing copies and against two standard fair copies, all
# three strengths at one table, and the weakest against two standard ones.
STRENGTH_LINES = ["10f2,10,10", "0f2,0,0", "10f2,10f,10f", "0f2,0f,0f", "10f2,10f1,10f0", "10f0,10f,10f"]
STRENGTH_NAMES = {0: "weak", 1: "standard", 2: "strong"}
# Names the strong player the strength lines measure; a line measured with
# an earlier one is marked as such until it is played again.
STRONG_VERSION = "inferred-passes-1"
# The earlier strong players, as a line's strongVersion names them (none: the first one).
EARLIER_STRONG = {None: ("earlier", "before inference"), "inferred-bids-1": ("bids only", "reading the bidding only")}


def earlier_mark(r):
    """The short and the long name of the earlier strong player a line measured."""
    return EARLIER_STRONG.get(r.get("strongVersion"), EARLIER_STRONG[None])
# What the window's 设置 → 电脑不看牌 strengths stand for, measured the same way.
STRONG_TIMING = ["3,5,7", "1", "fair", "2"]


def run_json(cmd):
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def tournament(cli, players, deals, threads, extra=None):
    cmd = [cli, "tournament", "--players", players, "--type", "1", "--deals", str(deals),
           "--threads", str(threads), "--clock", "1700000000"]
    for key, value in (extra or {}).items():
        cmd += ["--" + key, str(value)]
    print("  " + " ".join(cmd[1:]), file=sys.stderr, flush=True)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    result = run_json(cmd)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    result["command"] = " ".join(["quillan-cli"] + cmd[1:])
    # Processor time barely moves with other load on the machine, unlike deals per second.
    result["processorSeconds"] = round(after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime, 2)
    result["setting"] = extra or {}
    return result


def roster(cli):
    with tempfile.TemporaryDirectory() as empty:
        return run_json([cli, "roster", "--data-dir", empty])["virtualPlayers"]


def fmt(x, digits=3):
    return f"{x:+.{digits}f}"


def interval(p):
    lo, hi = p["ci95"]
    return f"{fmt(p['meanScore'])} ({fmt(lo)} … {fmt(hi)})"


def pct(n, d):
    return f"{100.0 * n / d:.1f}%" if d else "–"


def player_name(vps, p):
    v = vps[p["player"]]
    fair = f" (fair, {STRENGTH_NAMES[p['strength']]})" if p["fair"] and "strength" in p else " (fair)" if p["fair"] else ""
    return f"{p['player']} {v['nickname']}{fair}"


def personality(v):
    return f"{v['speed']}/{v['conservativeness']}/{v['cooperation']}/{v['randomness']}"


def setting_text(extra):
    if not extra:
        return "defaults"
    names = {"samples": "samples", "fair-depth": "depth at most", "fair-nodes": "node budget"}
    return ", ".join(f"{names[k]} {v:,}" if k == "fair-nodes" else f"{names[k]} {v}" for k, v in extra.items())


def svg_chart(rows, path):
    """rows: (label, mean, lo, hi). Horizontal bars with 95% whiskers."""
    width, left, right, top, bar, gap = 760, 300, 30, 50, 22, 10
    height = top + len(rows) * (bar + gap) + 50
    lo_all = min(min(r[2] for r in rows), 0.0)
    hi_all = max(max(r[3] for r in rows), 0.0)
    span = (hi_all - lo_all) or 1.0
    lo_all -= 0.05 * span
    hi_all += 0.05 * span
    span = hi_all - lo_all

    def x(v):
        return left + (v - lo_all) / span * (width - left - right)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="13">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{width / 2}" y="22" text-anchor="middle" font-size="15">'
           'Mean score per deal of the fair player against two all-seeing copies of itself</text>']
    step = 0.1 if span < 1.5 else 0.25
    t = round(lo_all / step) * step
    while t <= hi_all:
        out.append(f'<line x1="{x(t):.1f}" y1="{top - 8}" x2="{x(t):.1f}" y2="{height - 40}" '
                   f'stroke="{"#000" if abs(t) < 1e-9 else "#ddd"}"/>')
        out.append(f'<text x="{x(t):.1f}" y="{height - 24}" text-anchor="middle">{t:+.2f}</text>')
        t += step
    for i, (label, mean, lo, hi) in enumerate(rows):
        y = top + i * (bar + gap)
        x0, x1 = sorted((x(0.0), x(mean)))
        out.append(f'<text x="{left - 8}" y="{y + bar * 0.7:.1f}" text-anchor="end">{html.escape(label)}</text>')
        out.append(f'<rect x="{x0:.1f}" y="{y}" width="{max(x1 - x0, 1):.1f}" height="{bar}" fill="#6a8fc8"/>')
        ym = y + bar / 2
        out.append(f'<line x1="{x(lo):.1f}" y1="{ym}" x2="{x(hi):.1f}" y2="{ym}" stroke="#222" stroke-width="1.5"/>')
        for v in (lo, hi):
            out.append(f'<line x1="{x(v):.1f}" y1="{y + 4}" x2="{x(v):.1f}" y2="{y + bar - 4}" stroke="#222" '
                       'stroke-width="1.5"/>')
    out.append(f'<text x="{width / 2}" y="{height - 6}" text-anchor="middle">'
               'points per deal at base score 1, with the 95% interval; 0 = as strong as seeing every hand</text>')
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def cost_ms(r):
    """Processor milliseconds per deal when recorded, else None."""
    if r.get("processorSeconds"):
        return 1000.0 * r["processorSeconds"] / r["deals"]
    return None


def cost_ratio(r, base):
    """Line r's cost per deal as a multiple of line base's; wall-clock when processor time is missing."""
    a, b = cost_ms(r), cost_ms(base)
    if a and b:
        return a / b
    return base["dealsPerSecond"] / r["dealsPerSecond"] if r["dealsPerSecond"] else 0


def compare(a, b):
    """Words for how mean a stands to mean b, given their intervals."""
    (alo, ahi), (blo, bhi) = a["ci95"], b["ci95"]
    if ahi < blo:
        return "clearly lower than"
    if alo > bhi:
        return "clearly higher than"
    return "within the noise of"


def findings(vps, results, default_sweep):
    out = []
    for r in results["fair"]:
        f_ = r["players"][0]
        lo, hi = f_["ci95"]
        verdict = ("costs" if hi < 0 else "gains" if lo > 0 else "makes no measurable difference to")
        out.append(f"Not looking at the other hands {verdict} player {f_['player']} ({vps[f_['player']]['nickname']}, "
                   f"出牌速度 {vps[f_['player']]['speed']}): {fmt(f_['meanScore'])} points per deal, "
                   f"95% interval {fmt(lo)} … {fmt(hi)}, where an all-seeing copy scores 0.")
    base = default_sweep["players"][0]
    for extra, r in results["sweep"]:
        p = r["players"][0]
        out.append(f"{setting_text(extra)}: {fmt(p['meanScore'])} per deal, {compare(p, base)} the defaults "
                   f"({fmt(base['meanScore'])}), for {cost_ratio(r, default_sweep):.2f} times the defaults' cost per deal.")
    spread = [p["meanScore"] for r in results["all"] for p in r["players"]]
    out.append(f"Among the all-seeing built-in players the means per deal range from {fmt(min(spread))} to "
               f"{fmt(max(spread))}; each line is zero-sum, so a player's figure is relative to its two opponents.")
    return out


def timing(bench, deals, mode=("3,5,7", "1", "fair")):
    if not bench or not os.access(bench, os.X_OK):
        return None
    print(f"  selfplay_timing {deals} 1700000000 {' '.join(mode)}", file=sys.stderr, flush=True)
    return subprocess.run([bench, str(deals), "1700000000", *mode], check=True,
                          capture_output=True, text=True).stdout.strip()


def timed_deals(timed, fallback):
    """The number of deals a selfplay_timing output reports."""
    m = re.match(r"deals (\d+)", timed or "")
    return int(m.group(1)) if m else fallback


def timing_finding(timed):
    """Words for the strongest player's decision times against the aims (median 50 ms, slowest 1 s)."""
    m = re.search(r"processor time of the deciding thread: median ([\d.]+) ms, 99th percentile ([\d.]+) ms, "
                  r"slowest ([\d.]+) ms", timed or "")
    if not m:
        return []
    median, p99, slowest = (float(g) for g in m.groups())
    out = [f"A strong decision costs {median:.1f} ms of processor time at the median (aim: under 50 ms, "
           f"{'met' if median < 50 else 'missed'}), {p99:.0f} ms at the 99th percentile and {slowest:.0f} ms at "
           f"the slowest (aim: under 1 s, {'met' if slowest < 1000 else 'missed'}); the wall-clock figures "
           "also hold the waits for the machine's other work."]
    deals = timed_deals(timed, 0)
    if deals < 1000:
        out[0] += f" Measured over {deals:,} deals, not yet the 1,000 the aim asks for."
    b = re.search(r"bids (\d+), processor time: median ([\d.]+) ms, 99th percentile ([\d.]+) ms, "
                  r"slowest ([\d.]+) ms", timed or "")
    if b:
        out.append(f"A strong bid costs {float(b.group(2)):.1f} ms of processor time at the median and "
                   f"{float(b.group(4)):.0f} ms at the slowest ({b.group(1)} bids; aim for a slowest decision: "
                   f"under 1 s, {'met' if float(b.group(4)) < 1000 else 'missed'}).")
    return out


def strength_findings(vps, lines):
    """Words for the strength lines, against the aims of the strongest player."""
    out = []
    for r in lines:
        f_ = r["players"][0]
        others = r["players"][1:]
        kinds = ", ".join(("fair " + STRENGTH_NAMES[o.get("strength", 1)]) if o["fair"] else "all-seeing"
                          for o in others)
        lo, hi = f_["ci95"]
        text = (("" if current(r) else f"The earlier ({earlier_mark(r)[1]}) ") +
                f"{STRENGTH_NAMES[f_.get('strength', 1)] if not current(r) else STRENGTH_NAMES[f_.get('strength', 1)].capitalize()} player {f_['player']} "
                f"({vps[f_['player']]['nickname']}) against {kinds}: {fmt(f_['meanScore'])} per deal, "
                f"95% interval {fmt(lo)} … {fmt(hi)}, over {r['deals']:,} deals")
        aim = None
        if f_.get("strength") == 2 and not any(o["fair"] for o in others):
            aim = -0.15
        elif f_.get("strength") == 2 and all(o["fair"] and o.get("strength", 1) == 1 for o in others):
            aim = 0.25
        if current(r) and r.get("chunks"):
            text += f" (the first {r['dealsPerRotation']:,} clocks of each rotation)"
        before = next((e for e in lines if not current(e) and players_of(e) == players_of(r)), None)
        if current(r) and before:
            b = before["players"][0]
            text += (f"; the earlier strong player scored {fmt(b['meanScore'])} on this line over "
                     f"{before['deals']:,} deals, {compare(f_, b)} it")
        if current(r) and not any(o["fair"] for o in others):
            text += (f"; it wins {pct(f_['digsWon'], f_['digs'])} of its digs where its all-seeing copies win "
                     f"{pct(sum(o['digsWon'] for o in others), sum(o['digs'] for o in others))}, and "
                     f"{pct(f_['defencesWon'], f_['defences'])} of its defences where they win "
                     f"{pct(sum(o['defencesWon'] for o in others), sum(o['defences'] for o in others))}")
        if aim is not None:
            verdict = ("met" if lo >= aim else "met by the mean, not yet by the whole interval" if f_["meanScore"] >= aim
                       else "missed by the whole interval" if hi < aim else "missed by the mean, within the interval")
            text += f"; the aim of at least {fmt(aim, 2)} is {verdict} ({fmt(f_['meanScore'] - aim)} from it)"
        out.append(text + ".")
    return out


def play(args):
    results = {"all": [], "fair": [], "sweep": []}
    print("all-seeing players against each other", file=sys.stderr)
    for a, b, c in ALL_SEEING:
        results["all"].append(tournament(args.cli, f"{a},{b},{c}", args.deals, args.threads))
    print("fair against all-seeing", file=sys.stderr)
    for p in FAIR_PERSONALITIES:
        results["fair"].append(tournament(args.cli, f"{p}f,{p},{p}", args.deals, args.threads))
    print("samples and depth", file=sys.stderr)
    for extra in SWEEP:
        results["sweep"].append(
            (extra, tournament(args.cli, f"{SWEEP_PLAYER}f,{SWEEP_PLAYER},{SWEEP_PLAYER}", args.deals,
                               args.threads, extra)))
    print("fair strengths", file=sys.stderr)
    results["strength"] = [tournament(args.cli, players, args.strength_deals, args.threads)
                           for players in STRENGTH_LINES]
    merge_strength({"strength": []}, results["strength"])
    return results, timing(args.timing, args.timing_deals), timing(args.timing, args.timing_deals, STRONG_TIMING)


def players_of(r):
    """The --players argument a result was played with."""
    m = re.search(r"--players (\S+)", r.get("command", ""))
    return m.group(1) if m else None


def combine_chunks(chunks):
    """One line from lines of the same players played on consecutive clocks (each --deals D from --clock C):
    the line --deals sum from the first clock would give, its interval from each chunk's mean and interval."""
    chunks = sorted(chunks, key=lambda r: r["clock"])
    for a, b in zip(chunks, chunks[1:]):
        if b["clock"] != a["clock"] + a["dealsPerRotation"]:
            sys.exit(f"chunks of {players_of(a)} do not follow each other at clock {b['clock']}")
    out = dict(chunks[0])
    per_rotation = sum(r["dealsPerRotation"] for r in chunks)
    out["dealsPerRotation"] = per_rotation
    out["deals"] = sum(r["deals"] for r in chunks)
    out["processorSeconds"] = round(sum(r.get("processorSeconds", 0) for r in chunks), 2)
    out["dealsPerSecond"] = out["deals"] / sum(r["deals"] / r["dealsPerSecond"] for r in chunks)
    out["command"] = re.sub(r"--deals \d+", f"--deals {per_rotation}", chunks[0]["command"])
    out["chunks"] = len(chunks)
    players = []
    for i, first in enumerate(chunks[0]["players"]):
        ps = [r["players"][i] for r in chunks]
        p = dict(first)
        for key in ("deals", "digs", "digsWon", "defences", "defencesWon", "totalScore"):
            p[key] = sum(q[key] for q in ps)
        n = p["deals"]
        squares = 0.0
        for q in ps:
            half = (q["ci95"][1] - q["ci95"][0]) / 2
            variance = (half / 1.96) ** 2 * q["deals"]
            squares += variance * (q["deals"] - 1) + q["deals"] * q["meanScore"] ** 2
        mean = p["totalScore"] / n
        half = 1.96 * (max(0.0, (squares - n * mean * mean) / (n - 1)) / n) ** 0.5
        p["meanScore"], p["ci95"] = mean, [mean - half, mean + half]
        players.append(p)
    out["players"] = players
    return out


def merge_strength(results, added):
    """Puts lines played again in place of the lines of the same players and strong player; a line of the
    earlier strong player stays, after the new one (new players at the end)."""
    for r in added:
        r.setdefault("strongVersion", STRONG_VERSION)
        same = [i for i, old in enumerate(results["strength"]) if players_of(old) == players_of(r)]
        now = [i for i in same if current(results["strength"][i])]
        if now:
            results["strength"][now[0]] = r
        elif same:  # the earlier strong player's line stays below the new one, to compare
            results["strength"].insert(same[0], r)
        else:
            results["strength"].append(r)


def current(r):
    """Whether a strength line measured the strong player as it is now."""
    return r.get("strongVersion") == STRONG_VERSION or not any(p.get("strength") == 2 for p in r["players"])


def read_text(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read().strip()


def load_results(results_path, timing_path, strong_timing_path):
    """The lines of an earlier run, in the order play() writes them."""
    with open(results_path, encoding="utf-8") as f:
        lines = [json.loads(line) for line in f if line.strip()]
    n_all, n_fair, n_sweep = len(ALL_SEEING), len(FAIR_PERSONALITIES), len(SWEEP)
    expected = n_all + n_fair + n_sweep + len(STRENGTH_LINES)
    if len(lines) < expected:
        sys.exit(f"{results_path}: {len(lines)} lines, expected {expected}")
    results = {"all": lines[:n_all], "fair": lines[n_all:n_all + n_fair],
               "sweep": list(zip(SWEEP, lines[n_all + n_fair:n_all + n_fair + n_sweep])),
               "strength": lines[n_all + n_fair + n_sweep:]}
    return results, read_text(timing_path), read_text(strong_timing_path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", required=True)
    ap.add_argument("--timing", help="bench/selfplay_timing, to time the fair decisions")
    ap.add_argument("--deals", type=int, default=1000, help="deals per rotation (three rotations per line)")
    ap.add_argument("--timing-deals", type=int, default=1000)
    ap.add_argument("--strength-deals", type=int, default=1000,
                    help="deals per rotation of the fair strength lines")
    ap.add_argument("--threads", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--out", default="docs")
    ap.add_argument("--from-results", action="store_true",
                    help="write the report again from the results of an earlier run in --out, playing nothing")
    ap.add_argument("--strength-lines", nargs="+", metavar="PLAYERS",
                    help="play only these fair strength lines (e.g. 10f2,10,10) at --strength-deals and put "
                         "them in place of the same lines of the earlier run in --out")
    ap.add_argument("--add-results", metavar="FILE",
                    help="with --from-results: strength lines played apart (one result a line, as "
                         "tournament() writes them; lines of the same players on consecutive clocks are "
                         "combined) put in place of the same lines")
    args = ap.parse_args()

    vps = roster(args.cli)
    os.makedirs(args.out, exist_ok=True)
    results_path = os.path.join(args.out, "strength-results.jsonl")
    timing_path = os.path.join(args.out, "strength-timing.txt")
    strong_timing_path = os.path.join(args.out, "strength-timing-strong.txt")
    if args.from_results or args.strength_lines:
        results, timed, strong_timed = load_results(results_path, timing_path, strong_timing_path)
        added = []
        if args.add_results:
            with open(args.add_results, encoding="utf-8") as f:
                lines = [json.loads(line) for line in f if line.strip()]
            for players in dict.fromkeys(players_of(r) for r in lines):
                added.append(combine_chunks([r for r in lines if players_of(r) == players]))
        for players in args.strength_lines or []:
            added.append(tournament(args.cli, players, args.strength_deals, args.threads))
        if args.strength_lines:
            strong_timed = timing(args.timing, args.timing_deals, STRONG_TIMING) or strong_timed
        merge_strength(results, added)
        with open(results_path, "w", encoding="utf-8") as f:
            for r in results["all"] + results["fair"] + [r for _, r in results["sweep"]] + results["strength"]:
                f.write(json.dumps(r, ensure_ascii=False) + "\n")
        if strong_timed:
            with open(strong_timing_path, "w", encoding="utf-8") as f:
                f.write(strong_timed + "\n")
    else:
        results, timed, strong_timed = play(args)
        with open(results_path, "w", encoding="utf-8") as f:
            for r in results["all"] + results["fair"] + [r for _, r in results["sweep"]] + results["strength"]:
                f.write(json.dumps(r, ensure_ascii=False) + "\n")
        for text, path in ((timed, timing_path), (strong_timed, strong_timing_path)):
            if text:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text + "\n")

    first = results["fair"][0]
    defaults = {"samples": first["samples"], "fair-depth": first["fairDepth"], "fair-nodes": first["fairNodes"]}
    default_sweep = next(r for r in results["fair"] if r["players"][0]["player"] == SWEEP_PLAYER)
    chart = []
    for r in results["fair"]:
        p = r["players"][0]
        chart.append((f"{p['player']} {vps[p['player']]['nickname']}, defaults", p["meanScore"], *p["ci95"]))
    for extra, r in results["sweep"]:
        p = r["players"][0]
        chart.append((f"{SWEEP_PLAYER} {vps[SWEEP_PLAYER]['nickname']}, {setting_text(extra)}", p["meanScore"],
                      *p["ci95"]))
    for r in results["strength"]:
        p, *others = r["players"]
        if not any(o["fair"] for o in others):
            chart.append((f"{p['player']} {vps[p['player']]['nickname']}, {STRENGTH_NAMES[p.get('strength', 1)]}"
                          + ("" if current(r) else f" ({earlier_mark(r)[0]})"),
                          p["meanScore"], *p["ci95"]))
    svg_chart(chart, os.path.join(args.out, "strength.svg"))

    deals_per_line = results["all"][0]["deals"]
    md = []
    w = md.append
    w("# How strong the computer players are")
    w("")
    w(f"Made by `scripts/strength-report.sh` on {datetime.date.today().isoformat()}: every line is "
      f"`quillan-cli tournament` over {deals_per_line:,} deals ({args.deals:,} deals in each of the three "
      "rotations of the seats, so each player holds every hand in every seat; the fair strengths' lines "
      "give their own numbers), 三人挖坑, base score 1, "
      "deals seeded with the clocks 1700000000 onwards. The same command gives the same figures on any machine "
      "and any number of threads; only `dealsPerSecond` changes. The raw results are in "
      "[strength-results.jsonl](strength-results.jsonl).")
    w("")
    w("Scores are points per deal: the digger wins or loses 2 × bid, each other seat 1 × bid. The interval "
      "is the 95% interval of the mean (normal approximation). Personality = 出牌速度/保守度/合作度/随机度.")
    w("")
    w("## The built-in players against each other (all seeing every hand)")
    w("")
    w("| line | player | personality | digs | digger wins | defender wins | mean per deal (95% interval) |")
    w("|---|---|---|---|---|---|---|")
    for i, r in enumerate(results["all"], 1):
        for p in r["players"]:
            v = vps[p["player"]]
            w(f"| {i} | {player_name(vps, p)} | {personality(v)} | {pct(p['digs'], p['deals'])} | "
              f"{pct(p['digsWon'], p['digs'])} | {pct(p['defencesWon'], p['defences'])} | {interval(p)} |")
    w("")
    w("## What fair mode costs")
    w("")
    w("In fair mode (设置 → 电脑不看牌, `--fair 1`) a computer seat knows only its own hand, the cards "
      "played and by whom, the key card and the bottom cards once shown, every seat's count, the bidding and "
      "the clock. It deals the cards it cannot see at random over the other places (keeping their counts) "
      f"{defaults['samples']} times, searches each deal with the ordinary analysis and search, deepening a ply "
      f"at a time up to its own depth while a budget of {defaults['fair-nodes']:,} searched positions per "
      "decision lasts, and plays the move with the best total. It bids on the mean of the hand's evaluation "
      "over the same kind of deals.")
    w("")
    w("Each line puts one fair player against two all-seeing copies of itself. Three all-seeing copies "
      "would score exactly 0 each (each meets every hand in every seat), so the fair player's mean is "
      "what not looking costs it.")
    w("")
    w("| fair player | personality | fair player's mean per deal | all-seeing copies | fair digs | fair digger wins |")
    w("|---|---|---|---|---|---|")
    for r in results["fair"]:
        f_, a1, a2 = r["players"]
        v = vps[f_["player"]]
        w(f"| {player_name(vps, f_)} | {personality(v)} | {interval(f_)} | {fmt(a1['meanScore'])}, "
          f"{fmt(a2['meanScore'])} | {pct(f_['digs'], f_['deals'])} | {pct(f_['digsWon'], f_['digs'])} |")
    w("")
    w("![the fair player's mean score per deal](strength.svg)")
    w("")
    w(f"## Samples, depth and node budget (player {SWEEP_PLAYER}, {vps[SWEEP_PLAYER]['nickname']})")
    w("")
    w("One setting changed at a time from the defaults "
      f"({defaults['samples']} samples, depth up to the player's own, {defaults['fair-nodes']:,} positions). "
      "The cost of a line is the processor time of the whole line per deal (all three seats), which other "
      "work on the machine barely moves; deals per second are wall-clock and only a rough guide.")
    w("")
    w("| setting | fair player's mean per deal | processor ms per deal | deals per second |")
    w("|---|---|---|---|")
    for extra, r in [({}, default_sweep)] + results["sweep"]:
        ms = cost_ms(r)
        w(f"| {setting_text(extra)} | {interval(r['players'][0])} | {f'{ms:.0f}' if ms else '–'} | "
          f"{r['dealsPerSecond']:.1f} |")
    w("")
    if timed:
        w("## How long a fair decision takes")
        w("")
        w(f"`selfplay_timing {timed_deals(timed, args.timing_deals)} 1700000000 3,5,7 1 fair`: the three slowest built-in players "
          "(出牌速度 3, 7 and 15), every seat fair, default settings. Wall-clock time depends on what else the "
          "machine runs; the processor time of the deciding thread is what a decision costs on a core of its own.")
        w("")
        w("```")
        w(timed)
        w("```")
        w("")
    w("## The fair strengths")
    w("")
    w("A fair player plays at one of three strengths (after the f in `--players`: 0 weak, 1 standard, 2 "
      "strong; a plain f is standard, the player above). The weak one searches one deal of the unseen cards "
      "and at most 5 plies. The strong one reads the bidding: every seat is taken to bid by the computer "
      "players' rule, so who digs, at what bid, and who bid before and after bound each other seat's bid, and "
      "a deal of the unseen cards is kept with a chance that falls by 0.15 for each step its bid would be off "
      "(drawn again up to 10 times, the best fitting one standing when none is kept). It reads the passes in "
      "the trick on the table the same way: a seat that passed over an opponent's play (a defender passing "
      "over its partner's play says nothing) holds a higher row of the play's kind in a kept deal half as "
      "often, as the computer players who see every hand pass over an opponent's play about half the times "
      "they hold one (3,800 such turns of player 10 and 2,300 of player 0 in self-play, `pass_rates`; digger or defender "
      "alike, whatever the higher row). It searches such deals "
      "like the standard one, then solves more of them exactly (the solver, at most 8,000 positions a deal "
      "and 160,000 a decision): at least 8 solved deals, and more, up to 32, while the two moves winning in "
      "the most deals are too close to tell apart (the leader's lead under twice the square root of the deals "
      "only one of them wins); it plays a move that wins in the most solved deals, the search choosing among "
      "equals, so its personality still shows where winning does not depend on the move. It bids its usual "
      "bid (the standard one's, on deals that fit the bidding so far) unless another bid scores clearly "
      "better over 10 such deals, each finished by the review's judge (the rest of the bidding by the "
      "computer players' rule, then solved or played on by the search): a lead of at least twice its "
      "standard error, after a conservative player's small charge per step of a bid.")
    w("")
    w("How the bid rule was chosen (player 10 against two all-seeing copies, 600 deals, the first 200 clocks "
      "of each rotation, with the inference and adaptive votes in place): bidding the bid with the best mean "
      "score over the 10 deals dug in 36.2% of the deals and won 33.2% of its digs, -0.360 per deal "
      "(-0.578 … -0.142); the standard player's bid on deals fitting the bidding, -0.280 (-0.460 … -0.100); "
      "the rule above, -0.253 (-0.433 … -0.074). The three are within each other's noise; the plain best "
      "mean picks a risky bid that was lucky on a few deals too often, which the rule above guards against.")
    w("")
    w("Lines marked *earlier* measured the strong player before it read the bidding and before its adaptive "
      "votes and bids (16 solved deals, 100,000 positions a decision, the standard player's bids); lines "
      "marked *bids only* measured it reading the bidding but not the passes. They stay until played again.")
    w("")
    w("| players | deals | first player's mean per deal (95% interval) | the others | first player digs | its digger wins |")
    w("|---|---|---|---|---|---|")
    for r in results["strength"]:
        f_ = r["players"][0]
        others = "; ".join(f"{player_name(vps, o)} {fmt(o['meanScore'])}" for o in r["players"][1:])
        mark = "" if current(r) else f" *{earlier_mark(r)[0]}*"
        w(f"| {player_name(vps, f_)}{mark} | {r['deals']:,} | {interval(f_)} | {others} | "
          f"{pct(f_['digs'], f_['deals'])} | {pct(f_['digsWon'], f_['digs'])} |")
    w("")
    if strong_timed:
        w(f"`selfplay_timing {timed_deals(strong_timed, args.timing_deals)} 1700000000 {' '.join(STRONG_TIMING)}`: the same three slowest "
          "players, every seat fair and strong.")
        w("")
        w("```")
        w(strong_timed)
        w("```")
        w("")
    w("## What the figures say")
    w("")
    for line in (findings(vps, results, default_sweep) + strength_findings(vps, results["strength"]) +
                 timing_finding(strong_timed)):
        w(f"- {line}")
    w("")
    with open(os.path.join(args.out, "strength.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(md) + "\n")


if __name__ == "__main__":
    main()
