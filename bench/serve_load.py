#!/usr/bin/env python3
"""Load of the web interface (halvenor --serve), loopback only, in one run:

  plain     year pages with CLIENTS concurrent clients (each a process of its
            own on one keep-alive connection, so that the client's
            interpreter is not what is measured): pages per second, median
            and 99th-percentile latency, and the server's resident memory;
  zone      the same with the user's place and zone (the times table);
  pinned    the plain load with the server pinned to 2 processors (taskset);
  download  one CSV download on a kept connection against one on a new
            connection (median of 200 each);
  start-up  `halvenor --year 2026 --format csv` and `--version` against
            /bin/true (the three in turn, 300 rounds, medians).

The years asked for are drawn from YEARS distinct years (default 400: the
years people look at again and again, as the server's cache of reckoned
years sees them); --years 0 draws from all of -2400..3000.

Usage: bench/serve_load.py BUILD/halvenor [--requests N (40000)] [--clients N (16)]
       [--years N (400)] [--only plain,zone,pinned,download,startup]"""
import argparse
import http.client
import multiprocessing
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import time

ZONE_QUERY = "&sunset=-74.006,40.713&tz=America/New_York"


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))


def start_server(binary, pin=None):
    cmd = ([shutil.which("taskset"), "-c", pin] if pin else []) + [binary, "--serve", "--port", "0"]
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, text=True)
    m = re.search(r"http://([^/]+):(\d+)/", proc.stdout.readline())
    return proc, m.group(1), int(m.group(2))


def client(args):
    """count requests over one connection; the latencies and the failures."""
    host, port, count, years, extra, seed = args
    rng = random.Random(seed)
    conn = http.client.HTTPConnection(host, port, timeout=30)
    latencies, failed = [], 0
    for _ in range(count):
        year = rng.choice(years)
        began = time.perf_counter()
        try:
            conn.request("GET", f"/year?y={year}{extra}")
            r = conn.getresponse()
            body = r.read()
            ok = r.status == 200 and body.endswith(b"</html>\n")
        except (OSError, http.client.HTTPException):
            ok = False
            conn.close()
            conn = http.client.HTTPConnection(host, port, timeout=30)
        latencies.append(time.perf_counter() - began)
        failed += 0 if ok else 1
    conn.close()
    return latencies, failed


def load(binary, requests, clients, years, extra="", pin=None):
    proc, host, port = start_server(binary, pin)
    try:
        with multiprocessing.Pool(clients) as pool:
            pool.map(client, [(host, port, 100 // clients + 1, years, extra, 1000 + k) for k in range(clients)])
            rss_before = rss_kib(proc.pid)
            per = requests // clients
            began = time.perf_counter()
            results = pool.map(client, [(host, port, per, years, extra, k) for k in range(clients)])
            seconds = time.perf_counter() - began
        rss_after = rss_kib(proc.pid)
    finally:
        proc.terminate()
        proc.wait(timeout=10)
    latencies = sorted(x for r in results for x in r[0])
    failed = sum(r[1] for r in results)
    p99 = latencies[min(len(latencies) - 1, int(0.99 * len(latencies)))]
    return {"rate": len(latencies) / seconds, "median_ms": statistics.median(latencies) * 1000,
            "p99_ms": p99 * 1000, "failed": failed, "count": len(latencies), "rss": (rss_before, rss_after)}


def report(name, r):
    print(f"{name:9s} {r['rate']:7.0f} pages/s, median {r['median_ms']:.1f} ms, p99 {r['p99_ms']:.1f} ms, "
          f"{r['failed']} of {r['count']} failed, resident {r['rss'][0]} -> {r['rss'][1]} KiB")


def download(binary):
    proc, host, port = start_server(binary)
    target = "/year.csv?y=2026&report=months"
    try:
        kept = http.client.HTTPConnection(host, port, timeout=30)
        kept.request("GET", target)
        kept.getresponse().read()
        kept_times, new_times = [], []
        for _ in range(200):
            began = time.perf_counter()
            kept.request("GET", target)
            kept.getresponse().read()
            kept_times.append(time.perf_counter() - began)
            began = time.perf_counter()
            c = http.client.HTTPConnection(host, port, timeout=30)
            c.request("GET", target)
            c.getresponse().read()
            c.close()
            new_times.append(time.perf_counter() - began)
        kept.close()
    finally:
        proc.terminate()
        proc.wait(timeout=10)
    k, n = statistics.median(kept_times) * 1000, statistics.median(new_times) * 1000
    print(f"download  kept connection {k:.2f} ms, new connection {n:.2f} ms ({k / n:.2f}x)")


def startup(binary, rounds=300):
    """The three commands run in turn, round after round, so that a change
    of the machine's load falls on all three alike; medians of each."""
    commands = {"true": ["/bin/true"], "version": [binary, "--version"],
                "csv": [binary, "--year", "2026", "--format", "csv"]}
    times = {name: [] for name in commands}
    for _ in range(rounds):
        for name, cmd in commands.items():
            began = time.perf_counter()
            subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            times[name].append(time.perf_counter() - began)
    true, version, csv = (statistics.median(times[n]) * 1000 for n in ("true", "version", "csv"))
    print(f"start-up  /bin/true {true:.2f} ms, --version {version:.2f} ms ({version / true:.2f}x), "
          f"--year 2026 --format csv {csv:.2f} ms ({csv / true:.2f}x); medians of {rounds} rounds")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    # Enough that the first request of each year (reckoned, not yet cached)
    # is not most of the run: at some 8,000 pages/s, 10,000 requests took
    # about a second, and the rate with a zone wandered from 0.4 to 0.7 of
    # the plain one from run to run.
    ap.add_argument("--requests", type=int, default=40000)
    ap.add_argument("--clients", type=int, default=16)
    ap.add_argument("--years", type=int, default=400)
    ap.add_argument("--only", default="plain,zone,pinned,download,startup")
    a = ap.parse_args()
    parts = a.only.split(",")
    rng = random.Random(7)
    every = [y for y in range(-2400, 3001) if y != 0]
    years = every if a.years == 0 else sorted(rng.sample(range(1, 3001), a.years))
    print(f"{os.cpu_count()} processors, {len(os.sched_getaffinity(0))} usable; {a.clients} clients; "
          f"{len(years)} distinct years")
    if "plain" in parts:
        report("plain", load(a.binary, a.requests, a.clients, years))
    if "zone" in parts:
        report("zone", load(a.binary, a.requests, a.clients, years, ZONE_QUERY))
    if "pinned" in parts:
        if shutil.which("taskset") and len(os.sched_getaffinity(0)) >= 2:
            cpus = ",".join(str(c) for c in sorted(os.sched_getaffinity(0))[-2:])
            report("pinned", load(a.binary, a.requests // 2, a.clients, years, pin=cpus))
        else:
            print("pinned    skipped: no taskset or fewer than 2 processors")
    if "download" in parts:
        download(a.binary)
    if "startup" in parts:
        startup(a.binary)
    return 0


if __name__ == "__main__":
    sys.exit(main())
