"""The report: bench/run's tables and lines of figures, as lines of text,
and the file of a full run's report, bench/results.md, with a line that
says when and on which CPUs it was measured."""
import os
import statistics
import time

from common import BIG, COUNTS, EDGES_N, INSTR_N, MAKE_ONE_N, PROGS, SRAND_SEEDS, cpus, lines, say
from pymodule import python_lines


def report(runs, res, cons, seed, times, make, interface=None, formats=None, py=None):
    """The tables and the lines of figures that the targets do not give."""
    out = [f"{runs} runs per wall time; instructions by callgrind at n = {INSTR_N}", ""]
    out += programs_table(res)
    if cons:
        out += [""] + consumers_table(cons)
    if times:
        out += [""] + time_lines(res, times)
    if make:
        out.append(
            f"- doubling-chain-seed --make, n = {BIG}: {make['all']:.3f} s on {make['cores']} "
            f"cores, {make['one']:.3f} s on one, peak RSS {make['rss']} KiB; the largest "
            f"graph {make['largest']:.1f} s on {make['cores']} cores, on one "
            + (f"{make['largest_one']:.0f} s (scaled from n = {MAKE_ONE_N})"
               if make['largest_one'] else "not measured"))
    if formats:
        out += [""] + formats_table(formats)
    if interface:
        out.append(
            f"- the library, n = {EDGES_N}: edges() {interface['edges']:.3f} s, the same arrays "
            f"filled on every CPU {interface['arrays']:.3f} s, zeroed by one thread first "
            f"{interface['zeroed']:.3f} s; write() to a sink that drops it "
            f"{interface['write']:.3f} s, --make to /dev/null {interface['make']:.3f} s")
    out.append(f"- doubling-chain-seed, search and check of a graph of today on one CPU: "
               f"{seed['search_instr']} instructions; by the C library, another rand() "
               f"preloaded: {seed['library_instr']}")
    if py:
        out += python_lines(py)
    return out


def formats_table(t):
    """--make's seconds in each format, on every CPU and on one."""
    out = [f"| --make --format | n = {BIG}, every CPU | one CPU | n = {EDGES_N}, every CPU "
           "| one CPU |", "|---|---:|---:|---:|---:|"]
    for f in ("text", "wel", "wel0", "bin", "mtx", "dimacs", "metis"):
        cells = [f"{t[f, n, w]:.3f}" if (f, n, w) in t else "–"
                 for n in (BIG, EDGES_N) for w in ("all", "one")]
        out.append(f"| {f} | " + " | ".join(cells) + " |")
    out.append(f"- METIS, n = {BIG}, one CPU: peak RSS {t['metis_rss']} KiB; the largest "
               f"graph's last part of {BIG}: {t['metis_last']:.3f} s")
    return out


def programs_table(res):
    out = ["| program | n | lines | bytes | instr/line | × floor | writes | /dev/null s | pipe s "
           "| MB/s (pipe) | peak RSS KiB |",
           "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for n in COUNTS:
        for name in PROGS:
            if (name, n) not in res:
                continue
            r = res[name, n]
            il = fl = wr = ns = ps = mbs = "–"
            if "instr" in r:
                wr = r["writes"]
                il = f"{r['instr'] / lines(n):.1f}"
                fl = f"{r['instr'] / res['floor', n]['instr']:.2f}"
            if r["null"]:
                ns = f"{statistics.median(r['null']):.3f}"
                ps = f"{statistics.median(r['pipe']):.3f}"
                if r["bytes"]:
                    mbs = f"{r['bytes'] / statistics.median(r['pipe']) / 1e6:.0f}"
            out.append(f"| {name} | {n} | {lines(n)} | {r['bytes']} | {il} | {fl} | {wr} | {ns} "
                       f"| {ps} | {mbs} | {r['rss']} |")
    return out


def consumers_table(cons):
    return [f"| doubling-chain {BIG} piped into | median s | × cat |", "|---|---:|---:|"] + [
        f"| {name} | {t:.3f} | {t / cons['cat']:.1f} |" for name, t in cons.items()]


def time_lines(res, times):
    def med(k, w):
        return statistics.median(res[k, BIG][w])
    model = 2**32 / times["one"]
    lib = SRAND_SEEDS / times["srand"]
    cores = times["cores"]
    return [
        f"- wall, n = {BIG}, as measured: printf / doubling-chain = "
        f"{med('printf', 'null') / med('doubling-chain', 'null'):.1f} to /dev/null, "
        f"{med('printf', 'pipe') / med('doubling-chain', 'pipe'):.1f} through a pipe",
        f"- doubling-chain-seed, n = {BIG} (answer {times['answer']}), on {cores} cores: "
        f"check {times['check']:.3f} s, -c {times['check_c']:.3f} s, on one CPU "
        f"{times['check_one']:.3f} s, through a pipe {times['piped_check']:.3f} s, "
        f"write to /dev/null {times['write']:.3f} s, through a pipe to cat "
        f"{times['piped_write']:.3f} s",
        f"- doubling-chain-seed, whole 2^32 search: {times['all']:.2f} s on all {cores} cores, "
        f"{times['two']:.2f} s on 2, {times['one']:.2f} s on 1",
        f"- doubling-chain-seed on all cores: a graph no second wrote {times['none']:.2f} s, "
        f"one whose second is the last seed tried {times['last']:.2f} s",
        f"- doubling-chain-seed on 1 core: {model / 1e6:.0f} million seeds a second "
        f"({1e9 / model:.2f} ns a seed), the C library's srand and rand "
        f"{lib / 1e6:.2f} million ({1e9 / lib:.0f} ns a seed)",
    ]


def cpu_model():
    """The CPU's model name, as /proc/cpuinfo gives it."""
    with open("/proc/cpuinfo") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key.strip() == "model name":
                return value.strip()
    say("/proc/cpuinfo names no CPU model")
    return "a CPU whose model /proc/cpuinfo does not name"


def header():
    """When, on how many CPUs and on which model the figures were measured."""
    used, machine = len(cpus()), os.cpu_count()
    on = f"{used} CPUs" if used == machine else f"{used} of the machine's {machine} CPUs"
    return (f"Measured by `bench/run` on {time.strftime('%Y-%m-%d at %H:%M UTC', time.gmtime())}, "
            f"on {on}, {cpu_model()}.")


def write_results(path, text):
    """The report in the file at path, under its header; whole or not at all."""
    part = path + ".part"
    with open(part, "w", encoding="utf-8") as f:
        f.write(f"{header()}\n\n{text}")
    os.replace(part, path)
