#!/usr/bin/env python3
"""Load of the web interface (halvenor --serve): year pages per second with
16 concurrent clients (each on its own keep-alive connection, loopback only),
the median and 99th-percentile latency of one year page, and the server's
resident memory after 100 and after 10 000 requests.

Usage: bench/serve_load.py BUILD/halvenor [REQUESTS (10000)] [CLIENTS (16)] [EXTRA QUERY]
(for example "&sunset=-74.006,40.713&tz=America/New_York": pages with the
times table, whose zone requests take turns)"""
import http.client
import random
import re
import statistics
import subprocess
import sys
import threading
import time

binary = sys.argv[1]
total = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
clients = int(sys.argv[3]) if len(sys.argv) > 3 else 16
extra = sys.argv[4] if len(sys.argv) > 4 else ""


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))


def run(proc, host, port, count, latencies, errors):
    """count requests for random years over `clients` connections."""
    lock = threading.Lock()
    left = [count]

    def client(seed):
        rng = random.Random(seed)
        conn = http.client.HTTPConnection(host, port, timeout=30)
        while True:
            with lock:
                if left[0] == 0:
                    break
                left[0] -= 1
            year = rng.randint(1, 3000) if extra else rng.choice([y for y in (rng.randint(-2400, 3000),) if y != 0] or [2026])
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
            elapsed = time.perf_counter() - began
            with lock:
                latencies.append(elapsed)
                if not ok:
                    errors.append(year)
        conn.close()

    threads = [threading.Thread(target=client, args=(k,)) for k in range(clients)]
    began = time.perf_counter()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return time.perf_counter() - began


def main():
    proc = subprocess.Popen([binary, "--serve", "--port", "0"], stdout=subprocess.PIPE, text=True)
    m = re.search(r"http://([^/]+):(\d+)/", proc.stdout.readline())
    host, port = m.group(1), int(m.group(2))
    try:
        latencies, errors = [], []
        run(proc, host, port, 100, latencies, errors)
        rss_100 = rss_kib(proc.pid)
        latencies, errors2 = [], []
        seconds = run(proc, host, port, total - 100, latencies, errors2)
        rss_total = rss_kib(proc.pid)
        latencies.sort()
        p99 = latencies[min(len(latencies) - 1, int(0.99 * len(latencies)))]
        print(f"clients: {clients}, year pages: {total} ({len(errors) + len(errors2)} failed)")
        print(f"throughput: {len(latencies) / seconds:.0f} pages/s")
        print(f"latency: median {statistics.median(latencies) * 1000:.1f} ms, p99 {p99 * 1000:.1f} ms")
        print(f"resident memory: {rss_100} KiB after 100 requests, {rss_total} KiB after {total} "
              f"({(rss_total - rss_100) * 100 / rss_100:+.1f} %)")
    finally:
        proc.terminate()
        proc.wait(timeout=10)
    return 0


if __name__ == "__main__":
    sys.exit(main())
