#!/usr/bin/env python3
"""What a run maps: a batch run (and --version) maps no TLS, HTTP or
compression library, nor the date library (the dynamic loader's own list,
LD_DEBUG=libs); the server maps libmicrohttpd once it serves (its
/proc/PID/maps). A run naming a zone opens the program's zone module, and
a copy of the program without its module refuses the zone with the reason
and still reckons without one. Where the program carries its C++ runtime
("static"), a run without a zone maps no shared C++ runtime either.

Usage: mapped_libraries_test.py HALVENOR_BINARY [static|shared]"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

BINARY = sys.argv[1]
STATIC_RUNTIME = len(sys.argv) > 2 and sys.argv[2] == "static"
ZONED = ["--year", "2026", "--sunset", "35.2,31.8", "--tz", "Asia/Jerusalem", "--format", "csv"]
# TLS, the HTTP library, and the compression libraries that came with it
# (Cairo, which would bring zlib and brotli too, is opened only to paint a
# PNG).
FOREIGN = re.compile(r"lib(ssl|crypto|gnutls|microhttpd|cpp-httplib|brotli\w*|z|cairo|date-tz)\.so|halvenor-zones")
# The shared C++ runtime, which a program carrying its own maps only with
# the zone module.
CXX_RUNTIME = re.compile(r"lib(stdc\+\+|gcc_s)\.so")


def loaded(args):
    """The shared objects the dynamic loader loads for a run, from LD_DEBUG=libs."""
    env = dict(os.environ, LD_DEBUG="libs")
    p = subprocess.run([BINARY] + args, capture_output=True, env=env, timeout=120)
    return sorted(set(re.findall(rb"calling init: (\S+)", p.stderr))), p.returncode


def main():
    failures = []
    for args in (["--version"], ["--year", "2026", "--format", "csv"], ["--year", "2026", "--report", "chart", "--format", "html"]):
        objects, rc = loaded(args)
        bad = [o.decode() for o in objects if FOREIGN.search(o.decode())]
        if rc != 0 or not objects or bad:
            failures.append(f"halvenor {' '.join(args)}: status {rc}, loads {bad or objects}")
        if STATIC_RUNTIME and any(CXX_RUNTIME.search(o.decode()) for o in objects):
            failures.append(f"halvenor {' '.join(args)} maps a shared C++ runtime: {objects}")
    if STATIC_RUNTIME:
        # The program's own C++ runtime stays its own: it exports no C++
        # symbol that the zone module's shared runtime could bind to.
        exported = subprocess.run(["nm", "-D", "--defined-only", BINARY], capture_output=True, text=True,
                                  timeout=60).stdout.split("\n")
        cxx = [line for line in exported if re.search(r" _Z", line)]
        if cxx:
            failures.append(f"the program exports C++ symbols: {cxx[:5]}")
    objects, rc = loaded(ZONED)
    if rc != 0 or not any(b"halvenor-zones.so" in o for o in objects):
        failures.append(f"a run with a zone did not open the zone module: status {rc}, loads {objects}")
    with tempfile.TemporaryDirectory(prefix=f"halvenor-alone-{os.getpid()}-") as alone:
        copy = os.path.join(alone, "halvenor")
        shutil.copy2(BINARY, copy)
        p = subprocess.run([copy] + ZONED, capture_output=True, text=True, timeout=120, cwd=alone)
        if p.returncode == 0 or "time zones are unavailable" not in p.stderr or "halvenor-zones.so" not in p.stderr:
            failures.append(f"a program without its zone module: status {p.returncode}, says {p.stderr[:300]!r}")
        p = subprocess.run([copy, "--year", "2026", "--format", "csv"], capture_output=True, text=True,
                           timeout=120, cwd=alone)
        if p.returncode != 0 or not p.stdout.startswith("year,"):
            failures.append(f"a program without its zone module does not reckon: status {p.returncode}")
    p = subprocess.Popen([BINARY, "--serve", "--port", "0"], stdout=subprocess.PIPE, text=True)
    try:
        line = p.stdout.readline()
        with open(f"/proc/{p.pid}/maps") as f:
            maps = f.read()
        if "serves the calendar" not in line or "libmicrohttpd.so" not in maps:
            failures.append(f"the server does not map libmicrohttpd: {line!r}")
    finally:
        p.terminate()
        p.wait(timeout=10)
    for f in failures:
        print("FAIL: " + f, file=sys.stderr)
    if failures:
        return 1
    print("a batch run maps no TLS, HTTP or date library; a zone opens the zone module; the server maps libmicrohttpd")
    return 0


if __name__ == "__main__":
    sys.exit(main())
