#!/usr/bin/env python3
"""Bounded fuzzer of zorvek's command line, touch scripts and preferences store.

Runs the real (sanitizer-built) game headless, over and over, with random options, --set
values, scenes, autopilot races, touch scripts (regular files, long and broken lines,
directories, /dev/zero, /dev/null, FIFOs fed by a writer thread, missing and huge files) and
data directories (fresh, read-only, with odd or corrupt prefs.sqlite files), weighted towards
the edges. Not part of CI: run it by hand against a sanitizer build.

    python3 tests/fuzz/fuzz_command_line.py [--binary build/test/zorvek] [--minutes 20]
        [--jobs N] [--seed S] [--timeout 120] [--rss-mb 3000] [--out build/fuzz]
    python3 tests/fuzz/fuzz_command_line.py --seed S --replay CASE   # one case again

Every case is numbered; its options and inputs follow from --seed and its number alone, so
--replay rebuilds and reruns exactly that case (FIFO writer included) and keeps its folder.

Reports the number of runs, every exit status seen with its count, and each run that ended
with a status other than 0 or 2, died of a signal, hung past --timeout, or printed an
AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer report. Such a run keeps its
folder OUT/case-N: command.sh (its environment and exact argument list, runnable as it is;
arguments point into the folder), stdout.txt, stderr.txt and its inputs (touch script,
data dir; files over 4 MB gzipped, and command.sh unpacks them). A clean run's folder is
deleted. The same report goes to OUT/report.txt. Exit status 0 when no run was such a
finding, 1 otherwise.

Bounds: no case starts after --minutes, and runs still going at that time are stopped and
counted as unfinished (not findings), so the whole run lasts --minutes plus a few seconds;
each run is killed after --timeout s; ASan's hard_rss_limit_mb caps its memory; files it
writes are capped at 512 MB (RLIMIT_FSIZE) and no core files are written; generated files
stay under 8 MB except a rare touch script over 64 MB, one at a time; kept findings stop
keeping their inputs once OUT holds --keep-mb.
"""

import argparse
import gzip
import os
import random
import re
import resource
import select
import shlex
import shutil
import signal
import sqlite3
import stat
import subprocess
import sys
import threading
import time
import traceback
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]

# ---------------------------------------------------------------------------------------
# Value tables

INT_EDGES = [
    "0", "1", "-1", "2", "3", "4", "5", "17", "18", "99", "500", "-500", "2147483647",
    "2147483648", "-2147483648", "-2147483649", "4294967296", "9223372036854775807",
    "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
    "18446744073709551616", "9" * 40, "1e3", "0x10", "010", " 1", "1 ", "+1", "--1", "-0",
    "1.5", "", "abc", "1abc", "\uff11", b"\xff", b"1\xc3", "nan", "inf",
]

FLOAT_EDGES = [
    "0", "-0", "1", "0.5", "-1", "60", "90", "3e38", "3.4028235e38", "3.5e38", "-1e30",
    "1e-45", "1e-46", "1e-320", "1e308", "1e309", "-1e309", "nan", "-nan", "NaN", "inf",
    "-inf", "infinity", " 1", "1 ", "+1", "1,5", "1e", "e1", ".5", "5.", "0x1p3", "", "abc",
    b"0.5\xff",
]

SCREEN_EDGES = [
    "1280x720", "16x16", "15x16", "16x15", "16384x16384", "16385x720", "1280x16385", "0x0",
    "-1280x720", "1280X720", "1280x", "x720", "1280x720x3", " 1280x720", "1280x 720", "1e3x720",
    "99999999999999999999x720", "1280*720", "", "x", "800x600", "3840x2160", "17x16384",
]

BOOL_VALUES = ["true", "false", "1", "0", "True", "TRUE", "yes", "no", "2", "-1", "", " true", "true "]

FIELD_GARBAGE = ["", "=", "==", "nope=1", "=1", "x" * 300, "TIPO_MODO_DESAFIO=libre", " desafio_activo=1",
                 b"campo\xff=1", "desafio_activo", "coche_seleccionado==1", "coche_seleccionado=1=2"]

UNKNOWN_OPTIONS = ["--frame", "--FRAMES", "-f", "--", "-", "", "--help", "-h", "--version", "--frames=10",
                   "frames", "--headless=1", "\u2014headless", b"--\xff", "--" + "x" * 5000, "--set=a=1",
                   "--screen-size", " --report"]

VALUE_OPTIONS = ["--scene", "--set", "--frames", "--seconds", "--dt", "--touches", "--data-dir", "--seed",
                 "--screen", "--screenshot"]
FLAGS = ["--headless", "--autopilot", "--report"]

# Frame times that keep a run short; a --seconds limit picks among those giving ≤ 600 frames.
SAFE_DTS = ["0.016666666666666666", "0.01", "0.02", "0.033", "0.05", "0.1", "0.2", "0.5", "1", "1e-3", "1e-6"]
FRAME_COUNTS = [0, 1, 2, 3, 5, 10, 30, 60, 120, 300, 600]
SECOND_COUNTS = ["0", "0.001", "0.5", "1", "2.5", "5", "10"]
HUGE_LIMITS = [("--frames", "9223372036854775807"), ("--frames", "99999999999999999999"),
               ("--frames", "1000000000000"), ("--seconds", "1e300"), ("--seconds", "1.7976931348623157e308"),
               ("--seconds", "1e12")]

# The on-screen controls at 1280x720, origin lower-left: x, y, width, height.
CONTROLS = {
    "frenar": (1098, 14, 182, 182), "acelerador": (1098, 205, 182, 182), "nitro": (958, 205, 127, 127),
    "izquierda": (25, 14, 182, 182), "derecha": (236, 14, 182, 182),
    "mitad_izquierda_volante": (25, 25, 213, 256), "mitad_derecha_volante": (238, 25, 213, 256),
    "voltear": (1177, 561, 77, 77), "pausa": (880, 610, 120, 110),
}
PHASES = ["began", "moved", "stationary", "ended", "cancelled"]
BAD_TOUCH_LINES = [
    "1 2 3", "0.1 1 100 100", "0.1 1 100 100 began extra", "x 1 2 3 began", "-1 1 2 3 began",
    "nan 1 2 3 began", "inf 1 1 1 began", "1e400 1 1 1 began", "0.1 1.5 1 1 began", "0.1 99999999999 1 1 began",
    "0.1 -5 1 1 began", "0.1 1 1e39 1 began", "0.1 1 1e30 -1e30 began", "0.1 1 100 100 BEGAN",
    "0.1 1 100 100 began\r", "0.1,1,100,100,began", "0x10 1 1 1 began", "1e-320 1 1 1 moved",
    "0.1 2147483647 1 1 began", "0.1 -2147483648 1 1 ended", "0.1 1 100 100 began # pulgar",
    "0.1\t1\t100\t100\tbegan", "  0.1   1 100 100   moved  ", "0.1 1 100 100 beg\x00an", "\x1b[2J\x07",
    b"0.1 1 100 100 began \xff\xfe", b"\xc3\x28 1 1 1 began", "# " + "c" * 200, "#", "",
    "0.1 1001 640 360 began", "0.1 1 -0 -0 ended",
]

PREF_KEYS_INT = ["Creditos", "Fichas", "Control", "Idioma", "IdiomaEstablecido", "CarrerasDisputadas"]
PREF_KEYS_FLOAT = ["SensibilidadControles", "AjustesInputFrenos"]
PREF_KEYS_STRING = ["AvisoCookiesAceptado", "NombrePiloto"]
PREF_ODD_VALUES = [None, 3e38, -1e30, 1e308, float("inf"), float("-inf"), 2147483647, -2147483648, 2147483648,
                   9223372036854775807, -9223372036854775808, -1, -5000000, 0, 1, 2, 99, 1.5, -0.0, "text", "12",
                   "", "x" * 100000, b"\xff\xfe\x00blob"]
PREF_KINDS = ["int", "float", "string", "INT", "Float", "", None, "blob", "int ", 42]

SANITIZER_REPORT = re.compile(rb"AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:")

MAX_FILE = 8 << 20
BIG_FILE = 65 << 20
KEEP_PLAIN = 4 << 20
LOG_KEEP = 256 << 10
FSIZE_LIMIT = 512 << 20


def as_bytes(value):
    return value if isinstance(value, bytes) else str(value).encode("utf-8", "surrogateescape")


def bash_quote(arg):
    """One argument as bash reads it back byte for byte."""
    if all(0x20 <= c < 0x7F for c in arg):
        return shlex.quote(arg.decode())
    escaped = "".join(chr(c) if 0x20 <= c < 0x7F and c not in b"'\\" else "\\x%02x" % c for c in arg)
    return "$'" + escaped + "'"


# ---------------------------------------------------------------------------------------
# What the binary knows: scenes, --set fields and the kind of each field


class Knowledge:
    def __init__(self, binary, env):
        self.binary, self.env = binary, env
        self.scenes = self._listed(["--scene", "\x01no-such-scene"], rb"known scenes: (.*)\)") or ["ESCENA_CIUDAD"]
        self.fields = {}
        for name in self._listed(["--set", "\x01no_such_field=1"], rb"known fields: (.*)$"):
            self.fields[name] = self._kind(name)

    def _ask(self, args):
        result = subprocess.run([self.binary, "--headless", *args], env=self.env, capture_output=True, timeout=60)
        return result.stderr.strip().splitlines()[-1] if result.stderr.strip() else b""

    def _listed(self, args, pattern):
        match = re.search(pattern, self._ask(args))
        return [n.strip() for n in match.group(1).decode().split(",")] if match else []

    def _kind(self, name):
        """The kind of a field, read from the message that rejects a control byte for it."""
        message = self._ask(["--set", name + "=\x01"]).decode(errors="replace")
        expected = message.split("expected ", 1)[-1]
        if expected.startswith("one of"):
            return ("enum", [m.strip() for m in expected[len("one of"):].split(",")])
        for start, kind in (("an integer", "int"), ("a finite number", "float"), ("true, false", "bool"),
                            ("two integers", "pair"), ("four numbers", "quat")):
            if expected.startswith(start):
                return (kind, [])
        return ("generic", [])


# ---------------------------------------------------------------------------------------
# One case: its arguments and its inputs, all drawn from its own random stream


class Case:
    def __init__(self, index, seed, folder, knowledge, big_gate):
        self.index, self.folder, self.know = index, folder, knowledge
        self.rng = random.Random(f"{seed}:{index}")
        self.body, self.tail, self.limit = [], [], None
        self.fifos = []  # (path, chunk, byte limit or None)
        self.big_gate, self.holds_big = big_gate, False
        self.duration = 10.0  # game seconds the run lasts, for touch times

    # Helpers used by the families.

    def fresh(self, name):
        """A path in the case folder that nothing else in the case uses yet."""
        path, n = self.folder / name, 1
        while os.path.lexists(path):
            n += 1
            path = self.folder / f"{name}-{n}"
        return path

    def file(self, name, data):
        path = self.fresh(name)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(as_bytes(data)[:MAX_FILE])
        return path

    def big_file(self, name, line):
        """A touch script just over 64 MB, one at a time across workers (disk and memory)."""
        self.big_gate.acquire()
        self.holds_big = True
        path = self.fresh(name)
        block = as_bytes(line) * ((1 << 20) // len(as_bytes(line)) + 1)
        with open(path, "wb") as out:
            while out.tell() < BIG_FILE:
                out.write(block)
        return path

    def pick(self, table):
        return self.rng.choice(table)

    def chance(self, p):
        return self.rng.random() < p

    def add(self, *args):
        self.body.extend(as_bytes(a) for a in args)

    def number_like(self, edges, low=-1, high=20):
        return self.pick(edges) if self.chance(0.6) else str(self.rng.randint(low, high))


def bounded_limit(case):
    """A last limit that ends the run by itself, with a frame time that keeps it short."""
    if case.chance(0.55):
        frames = case.pick(FRAME_COUNTS)
        dt = case.pick([d for d in SAFE_DTS if frames * float(d) <= 120])
        case.duration = frames * float(dt)
        return ["--dt", dt, "--frames", str(frames)]
    seconds = case.pick(SECOND_COUNTS)
    case.duration = float(seconds)
    return ["--dt", case.pick([d for d in SAFE_DTS if float(seconds) / float(d) <= 600]), "--seconds", seconds]


def field_value(case, kind, members):
    if kind == "enum":
        other = [m for f in case.know.fields.values() if f[0] == "enum" for m in f[1]]
        return case.pick(members) if case.chance(0.5) else case.pick(
            [m.upper() for m in members] + [m + " " for m in members] + other + ["", "0", "4", "-1", "x" * 1000])
    if kind == "int":
        return case.number_like(INT_EDGES)
    if kind == "float":
        return case.number_like(FLOAT_EDGES, -100, 200)
    if kind == "bool":
        return case.pick(BOOL_VALUES)
    if kind == "pair":
        if case.chance(0.2):
            return case.pick([",", "1", "1,2,3", "1;2", " 1, 2", "a,b", "1,"])
        return b",".join(as_bytes(case.number_like(INT_EDGES, -10, 5000)) for _ in range(2))
    if kind == "quat":
        if case.chance(0.3):
            return case.pick(["0,0,0,0", "1e38,1e38,1e38,1e38", "nan,0,0,1", "1,0,0", "0,0,0,1,0", "0,0,0,1"])
        return b",".join(as_bytes(case.number_like(FLOAT_EDGES, -2, 2)) for _ in range(4))
    return case.pick(INT_EDGES + FLOAT_EDGES + BOOL_VALUES)


def add_sets(case, count):
    fields = list(case.know.fields.items())
    for _ in range(count):
        if not fields or case.chance(0.1):
            case.add("--set", case.pick(FIELD_GARBAGE))
            continue
        name, (kind, members) = case.pick(fields)
        case.add("--set", as_bytes(name) + b"=" + as_bytes(field_value(case, kind, members)))


def option_value(case, option):
    table = {
        "--scene": lambda: case.pick(case.know.scenes + ["nope", "", "escena_ciudad", "ESCENA", "x" * 100000,
                                                         b"ESCENA_CIUDAD\xff", case.know.scenes[0] + " "]),
        "--set": lambda: case.pick(FIELD_GARBAGE),
        "--frames": lambda: case.number_like(INT_EDGES, 0, 600),
        "--seconds": lambda: case.number_like(FLOAT_EDGES, 0, 10),
        "--dt": lambda: case.pick(FLOAT_EDGES + SAFE_DTS + ["1.0000001", "1e-300", "2"]),
        "--touches": lambda: case.pick(["", "missing.txt", "/nonexistent/t", "."]),
        "--data-dir": lambda: case.pick(["", "data", "/dev/null", "x" * 5000]),
        "--seed": lambda: case.number_like(INT_EDGES, 0, 2**63 - 1),
        "--screen": lambda: case.pick(SCREEN_EDGES),
        "--screenshot": lambda: case.pick(["shot.png", "", "/nonexistent/shot.png"]),
    }
    return table[option]()


# ---------------------------------------------------------------------------------------
# Families of cases


def family_options(case):
    for _ in range(case.rng.randint(1, 3)):
        add_option(case, case.pick(VALUE_OPTIONS + FLAGS))


def add_option(case, option):
    if option in FLAGS:
        case.add(option)
    else:
        case.add(option, option_value(case, option))


def family_set(case):
    add_sets(case, case.rng.randint(1, 5))


def family_scene(case):
    case.add("--scene", option_value(case, "--scene"))
    if case.chance(0.4):
        add_sets(case, 2)


def family_race(case):
    fields = case.know.fields
    clase = fields.get("tipo_clase_seleccionada", (None, []))[1] or ["uno"]
    modos = fields.get("tipo_modo_desafio", (None, []))[1] or ["objetivo_cronometrado"]
    escenarios = fields.get("tipo_escenario_modo_libre", (None, []))[1] or ["ciudad"]
    case.add("--autopilot", "--set", "tipo_clase_seleccionada=" + case.pick(clase),
             "--set", "tipo_modo_desafio=" + case.pick(modos),
             "--set", "desafio_activo=" + case.pick([str(i) for i in range(18)] + ["18", "-1", "99"]))
    if case.chance(0.4):
        case.add("--set", "tipo_escenario_modo_libre=" + case.pick(escenarios))
    if case.chance(0.4):
        case.add("--set", "coche_seleccionado=" + case.pick(["0", "1", "2", "3", "5", "99", "-1"]))
    if case.chance(0.3):
        case.add("--set", "control_seleccionado=" + case.pick(["0", "1", "2", "-1"]))
    if case.chance(0.3):
        add_sets(case, 1)
    if case.chance(0.3):
        family_data(case)
    if case.chance(0.5):
        # Long enough in game time for a challenge's clock to run out (still ≤ 600 frames).
        dt = case.pick(["0.05", "0.1", "0.2"])
        case.duration = 600 * float(dt)
        case.limit = ["--dt", dt, "--frames", "600"]


def touch_line(case, t, finger, place, phase):
    x, y, w, h = CONTROLS[place]
    x, y = x + case.rng.uniform(0, w), y + case.rng.uniform(0, h)
    return f"{t:.4f} {finger} {x:.1f} {y:.1f} {phase}"


def valid_touches(case):
    duration = max(case.duration, 0.1)
    lines = []
    for finger in range(case.rng.randint(1, 6)):
        place = case.pick(list(CONTROLS))
        t = case.rng.uniform(0, duration)
        lines.append(touch_line(case, t, finger, place, "began"))
        for _ in range(case.rng.randint(0, 8)):
            t += case.rng.uniform(0, duration / 4)
            lines.append(touch_line(case, t, finger, case.pick(list(CONTROLS)), case.pick(["moved", "stationary"])))
        if case.chance(0.85):
            lines.append(touch_line(case, t + 0.1, finger, place, case.pick(["ended", "cancelled"])))
    if case.chance(0.3):
        lines.append(f"{case.rng.uniform(0, duration):.3f} {case.rng.randint(-3, 20)} "
                     f"{case.rng.uniform(-50, 1400):.1f} {case.rng.uniform(-50, 800):.1f} {case.pick(PHASES)}")
    if case.chance(0.3):
        case.rng.shuffle(lines)
    if case.chance(0.3):
        lines.insert(0, "# guion de toques")
    return [as_bytes(line) for line in lines]


def touch_text(case):
    lines = valid_touches(case)
    mode = case.rng.random()
    if mode < 0.35:
        lines.insert(case.rng.randint(0, len(lines)), as_bytes(case.pick(BAD_TOUCH_LINES)))
    elif mode < 0.45:
        filler = case.pick([b"7", b" ", b"a", b"0.1 1 1 1 moved ", bytes(range(1, 32))])
        lines.insert(case.rng.randint(0, len(lines)), filler * (case.rng.randint(1, 4 << 20) // len(filler)))
    elif mode < 0.55:
        lines = [bytes(case.rng.randrange(256) for _ in range(case.rng.randint(0, 4096)))]
    elif mode < 0.62:
        lines = lines * min(case.rng.randint(100, 20000), MAX_FILE // (len(b"\n".join(lines)) + 1))
    ending = case.pick([b"\n", b"\r\n", b"\n\n"])
    return ending.join(lines) + (ending if case.chance(0.8) else b"")


def touches_path(case):
    kind = case.rng.random()
    if kind < 0.6:
        return case.file("touches.txt", touch_text(case))
    if kind < 0.64:
        return case.file("empty.txt", b"")
    if kind < 0.68:
        path = case.fresh("touches.d")
        path.mkdir()
        return path
    if kind < 0.72:
        return Path("/dev/zero")
    if kind < 0.76:
        return Path("/dev/null")
    if kind < 0.78:
        return Path("/dev/urandom")
    if kind < 0.88:
        path = case.fresh("touches.fifo")
        os.mkfifo(path)
        forever = case.chance(0.5)
        chunk = case.pick([b"\n".join(valid_touches(case)) + b"\n", b"\0" * 65536, b"0.5 1 640 360 moved\n" * 3000])
        case.fifos.append((path, chunk, None if forever else case.rng.randint(0, 1 << 20)))
        return path
    if kind < 0.92:
        return case.pick([case.folder / "missing.txt", str(case.file("touches.txt", b"")) + "/", "/nonexistent/t",
                          case.folder / ("t" * 300), case.folder / b"toques\xff.txt".decode("utf-8", "surrogateescape")])
    if kind < 0.94:
        loop = case.fresh("loop")
        loop.symlink_to(loop)
        return loop
    if kind < 0.945:
        return case.big_file("big.txt", case.pick([b"0.5 1 640 360 moved\n", b"# relleno\n", b"9"]))
    return case.file("touches.txt", b"\n".join(valid_touches(case)) + b"\n")


def family_touches(case):
    path = touches_path(case)
    # Now and then relative to the run's working folder, which is its case folder.
    relative = isinstance(path, Path) and path.is_relative_to(case.folder) and case.chance(0.1)
    case.add("--touches", path.relative_to(case.folder) if relative else path)
    if case.chance(0.3):
        family_race(case)


def odd_row(case):
    classes, cars = case.pick(["1", "2", "3", "4", "0", "5", "-1"]), case.pick(["0", "1", "3", "7", "99", "-1"])
    keys = ([(k, "int") for k in PREF_KEYS_INT] + [(k, "float") for k in PREF_KEYS_FLOAT] +
            [(k, "string") for k in PREF_KEYS_STRING] + [
                (f"Desafio_{case.pick(['0', '17', '18', '-1'])}_Clase_{classes}_Desbloqueado", "int"),
                (f"EstrellasConseguidasDesafio_{case.pick(['0', '5', '18'])}_Clase_{classes}", "int"),
                (f"Coche_{cars}_Clase_{classes}_Desbloqueado", "int"),
                (f"NivelMejora_{case.pick(['0', '3', '4', '-1'])}_Coche_{cars}_Clase_{classes}", "int"),
                (f"Clase_{classes}_Coche_{cars}_Color_Carroceria", "int"),
                (f"Clase_{classes}_Coche_{cars}_Color_Llantas", "int"),
                (f"Clase_{classes}_Coche_{cars}_Textura_Neumaticos", "int"),
                (f"Color_{case.pick(['0', '7', '20', '999', '-1'])}_{case.pick(['Red', 'Green', 'Blue', 'Alpha'])}Color",
                 "float"),
                (None, "int"), ("", "int"), ("k" * 10000, "string"), (b"Creditos\xff", "int")])
    key, kind = case.pick(keys)
    if case.chance(0.3):
        kind = case.pick(PREF_KINDS)
    return key, kind, case.pick(PREF_ODD_VALUES)


SCHEMAS = [
    ("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value)", 3),
    ("CREATE TABLE prefs(key TEXT, kind TEXT, value)", 3),
    ("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", 2),
    ("CREATE TABLE prefs(value, kind, key)", 3),
    ("CREATE TABLE prefs(a, b, c, d)", 4),
    ("CREATE VIEW prefs AS SELECT 'Creditos' AS key, 'int' AS kind, 5 AS value", 0),
    ("CREATE TABLE otra(x)", 0),
]


def fill_prefs(case, path):
    schema, columns = SCHEMAS[0] if case.chance(0.8) else case.pick(SCHEMAS[1:])
    db = sqlite3.connect(path)
    db.execute(schema)
    if case.chance(0.4):
        db.execute("PRAGMA journal_mode=WAL")
    for _ in range(case.rng.randint(1, 40) if columns else 0):
        row = (list(odd_row(case)) + [None] * columns)[:columns]
        # Bytes are stored as a blob, or cast to text that is not UTF-8.
        casts = ", ".join("CAST(? AS TEXT)" if isinstance(v, bytes) and case.chance(0.5) else "?" for v in row)
        db.execute(f"INSERT OR REPLACE INTO prefs VALUES({casts})", row)
    db.commit()
    db.close()


def valid_db(case, path):
    db = sqlite3.connect(path)
    db.execute(SCHEMAS[0][0])
    db.executemany("INSERT INTO prefs VALUES(?, ?, ?)", [("Creditos", "int", 500), ("Control", "int", 1),
                                                        ("SensibilidadControles", "float", 2.5)])
    db.commit()
    db.close()


def data_dir(case):
    folder = case.fresh(case.pick(["data", "data dir", "datos/a/b", b"d\xffata".decode("utf-8", "surrogateescape")]))
    db = folder / "prefs.sqlite"
    kind = case.pick(["fresh", "missing", "odd", "odd", "odd", "corrupt", "header", "truncated", "flipped", "wal",
                      "readonly-file", "readonly-dir", "db-is-dir", "dir-is-file", "devnull", "long"])
    if kind not in ("missing", "dir-is-file", "devnull", "long"):
        folder.mkdir(parents=True)
    if kind == "odd" or kind == "readonly-dir":
        fill_prefs(case, db)
    elif kind == "corrupt":
        db.write_bytes(bytes(case.rng.randrange(256) for _ in range(case.rng.randint(0, 65536))))
    elif kind == "header":
        db.write_bytes(b"SQLite format 3\0" + bytes(case.rng.randrange(256) for _ in range(4096 * case.rng.randint(1, 4))))
    elif kind in ("truncated", "flipped", "wal", "readonly-file"):
        valid_db(case, db)
        data = bytearray(db.read_bytes())
        if kind == "truncated":
            db.write_bytes(data[:case.rng.randrange(len(data))])
        elif kind == "flipped":
            for _ in range(case.rng.randint(1, 64)):
                data[case.rng.randrange(len(data))] = case.rng.randrange(256)
            db.write_bytes(bytes(data))
        elif kind == "wal":
            (folder / case.pick(["prefs.sqlite-wal", "prefs.sqlite-shm"])).write_bytes(
                bytes(case.rng.randrange(256) for _ in range(case.rng.randint(0, 40000))))
        else:
            db.chmod(0o444)
    elif kind == "db-is-dir":
        db.mkdir()
    elif kind == "dir-is-file":
        folder.parent.mkdir(parents=True, exist_ok=True)
        folder.write_bytes(b"no soy un directorio")
    elif kind == "devnull":
        return Path("/dev/null")
    elif kind == "long":
        return case.folder / "/".join(["d" * 250] * 20)
    if kind == "readonly-dir":
        folder.chmod(0o555)
    return folder


def family_data(case):
    case.add("--data-dir", data_dir(case))
    if case.chance(0.4):
        add_sets(case, 1)


def family_syntax(case):
    choice = case.rng.random()
    if choice < 0.3:
        case.add(case.pick(UNKNOWN_OPTIONS))
    elif choice < 0.5:
        # A value option with nothing after it.
        case.tail = [as_bytes(case.pick(VALUE_OPTIONS))]
    elif choice < 0.8:
        option = case.pick(VALUE_OPTIONS + FLAGS)
        for _ in range(case.rng.randint(2, 200)):
            # Well under the kernel's 2 MB for a whole argument list.
            if sum(map(len, case.body)) < 1 << 20:
                add_option(case, option)
    else:
        case.add(*[case.pick(FLAGS)] * case.rng.randint(2, 5000))
    if case.chance(0.3):
        family_options(case)


def family_mixed(case):
    for family in case.rng.sample([family_options, family_set, family_touches, family_data, family_scene],
                                  case.rng.randint(2, 4)):
        family(case)


def family_huge_limit(case):
    """A limit past any use, then the bounded one: a value in range would run for years, as
    asked, so the bounded limit after it is what ends the run (or the huge one is refused)."""
    option, value = case.pick(HUGE_LIMITS)
    case.limit = [option, value, *case.limit]


FAMILIES = [
    ("options", 22, family_options), ("set", 18, family_set), ("scene", 6, family_scene),
    ("race", 14, family_race), ("touches", 18, family_touches), ("data", 12, family_data),
    ("syntax", 8, family_syntax), ("mixed", 10, family_mixed), ("huge-limit", 1, family_huge_limit),
]


def build_case(case, binary):
    """The argument list of a case; its inputs are written into its folder on the way."""
    case.limit = bounded_limit(case)
    name, _, family = case.rng.choices(FAMILIES, weights=[f[1] for f in FAMILIES])[0]
    family(case)
    if case.chance(0.3):
        case.add("--report")
    if case.chance(0.3):
        case.add("--seed", str(case.rng.randint(0, 1000)))
    argv = [as_bytes(binary), b"--headless", *case.body, *[as_bytes(a) for a in case.limit], *case.tail]
    return name, argv


# ---------------------------------------------------------------------------------------
# Running a case


def feed_fifo(path, chunk, limit, stop):
    """Writes chunk after chunk into a FIFO until the run ends or `limit` bytes are in."""
    fd = None
    while fd is None and not stop.is_set():
        try:
            fd = os.open(path, os.O_WRONLY | os.O_NONBLOCK)
        except OSError:
            stop.wait(0.02)
    written = 0
    try:
        while fd is not None and not stop.is_set() and (limit is None or written < limit):
            if not select.select([], [fd], [], 0.1)[1]:
                continue
            try:
                written += os.write(fd, chunk if limit is None else chunk[:limit - written])
            except BlockingIOError:
                continue
            except BrokenPipeError:
                break
    finally:
        if fd is not None:
            os.close(fd)


def limit_children():
    """No core files, and no file over FSIZE_LIMIT: set here, inherited by every run."""
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    resource.setrlimit(resource.RLIMIT_FSIZE, (FSIZE_LIMIT, FSIZE_LIMIT))


def sanitizer_lines(path):
    """The first few report lines of a log, read in pieces: a log may hold one huge line."""
    found, rest = [], b""
    with open(path, "rb") as log:
        while len(found) < 3:
            chunk = log.read(1 << 20)
            data = rest + chunk
            cut = data.rfind(b"\n") + 1 if chunk else len(data)
            found += [line.strip()[:300].decode(errors="replace")
                      for line in data[:cut].split(b"\n") if SANITIZER_REPORT.search(line)]
            rest = data[cut:][-(1 << 20):]
            if not chunk:
                break
    return found[:3]


def status_name(code):
    if code < 0:
        try:
            return signal.Signals(-code).name
        except ValueError:
            return f"signal {-code}"
    return str(code)


class Fuzzer:
    def __init__(self, options):
        self.opt = options
        self.binary = str(Path(options.binary).resolve())
        self.out = Path(options.out).resolve()
        self.env = self._environment()
        self.lock = threading.Lock()
        self.big_gate = threading.Semaphore(1)
        self.next_index = 0
        self.runs, self.unfinished = 0, 0
        self.statuses, self.findings = {}, []
        self.children, self.interrupted = set(), False
        self.deadline = time.monotonic() + options.minutes * 60

    def _environment(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update({
            "ALSOFT_DRIVERS": "null",
            "ASAN_OPTIONS": f"detect_leaks=1:abort_on_error=1:hard_rss_limit_mb={self.opt.rss_mb}",
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
            "LSAN_OPTIONS": f"suppressions={REPO / 'tests' / 'lsan.supp'}:print_suppressions=0",
        })
        return env

    def case_env(self, folder):
        env = dict(self.env)
        # A run without --data-dir keeps its store in its own folder, never in the user's.
        env.update({"XDG_DATA_HOME": str(folder / "xdg"), "HOME": str(folder / "home"), "TMPDIR": str(folder)})
        return env

    def run_case(self, index, knowledge, keep=False):
        folder = self.out / f"case-{index}"
        if folder.exists():
            remove_tree(folder)
        folder.mkdir(parents=True)
        case = Case(index, self.opt.seed, folder, knowledge, self.big_gate)
        try:
            family, argv = build_case(case, self.binary)
            outcome = self._execute(case, argv, folder)
        finally:
            if case.holds_big:
                case.big_gate.release()
        outcome.update(index=index, family=family, argv=argv, folder=folder)
        if outcome["reasons"] or keep:
            self._keep(outcome, case)
        else:
            remove_tree(folder)
        return outcome

    def _execute(self, case, argv, folder):
        stop = threading.Event()
        writers = [threading.Thread(target=feed_fifo, args=(*f, stop), daemon=True) for f in case.fifos]
        for writer in writers:
            writer.start()
        started = time.monotonic()
        timeout = min(self.opt.timeout, max(0.0, self.deadline - started) + 5)
        with open(folder / "stdout.txt", "wb") as out, open(folder / "stderr.txt", "wb") as err:
            try:
                child = subprocess.Popen(argv, cwd=folder, env=self.case_env(folder), stdin=subprocess.DEVNULL,
                                         stdout=out, stderr=err, start_new_session=True)
            except OSError as error:
                stop.set()
                return {"status": f"not started ({error.strerror})", "reasons": [], "seconds": 0}
            with self.lock:
                self.children.add(child)
            try:
                code, hung = child.wait(timeout=timeout), False
            except subprocess.TimeoutExpired:
                os.killpg(child.pid, signal.SIGKILL)
                code, hung = child.wait(), True
            with self.lock:
                self.children.discard(child)
        stop.set()
        for writer in writers:
            writer.join()
        seconds = time.monotonic() - started
        if hung and timeout < self.opt.timeout:
            return {"status": "unfinished", "reasons": [], "seconds": seconds}
        reasons = []
        if hung:
            reasons.append(f"hung past {self.opt.timeout:g} s")
        elif code < 0:
            reasons.append(f"killed by {status_name(code)}")
        elif code not in (0, 2):
            reasons.append(f"exit status {code}")
        reasons += sanitizer_lines(folder / "stderr.txt") + sanitizer_lines(folder / "stdout.txt")
        return {"status": "timeout" if hung else status_name(code), "reasons": reasons, "seconds": seconds}

    def _keep(self, outcome, case):
        folder = outcome["folder"]
        for log in ("stdout.txt", "stderr.txt"):
            shorten_log(folder / log)
        inputs_kept = folder_size(self.out) < self.opt.keep_mb << 20
        packed = []
        for path in sorted(folder.rglob("*")):
            if path.is_symlink() or not path.is_file() or path.name in ("stdout.txt", "stderr.txt"):
                continue
            if not inputs_kept:
                path.unlink()
            elif path.stat().st_size > KEEP_PLAIN:
                with open(path, "rb") as source, gzip.open(str(path) + ".gz", "wb", compresslevel=6) as target:
                    shutil.copyfileobj(source, target)
                path.unlink()
                packed.append(path)
        write_command(folder, outcome, case, self, packed, inputs_kept)

    def worker(self, knowledge):
        while time.monotonic() < self.deadline:
            with self.lock:
                index, self.next_index = self.next_index, self.next_index + 1
            try:
                outcome = self.run_case(index, knowledge)
            except Exception:  # a fault of the fuzzer itself: say so, and go on with the next case
                traceback.print_exc()
                outcome = {"status": "fuzzer error", "reasons": []}
            with self.lock:
                if self.interrupted:
                    return
                if outcome["status"] == "unfinished":
                    self.unfinished += 1
                    continue
                self.runs += 1
                self.statuses[outcome["status"]] = self.statuses.get(outcome["status"], 0) + 1
                if outcome["reasons"]:
                    self.findings.append(outcome)
                    print(f"finding: case {index}: {'; '.join(outcome['reasons'])}", file=sys.stderr, flush=True)

    def stop_children(self):
        with self.lock:
            for child in self.children:
                os.killpg(child.pid, signal.SIGKILL)

    def report(self):
        lines = [f"seed {self.opt.seed}, binary {self.binary}",
                 f"runs: {self.runs} (unfinished at the time limit: {self.unfinished})",
                 "exit statuses: " + ", ".join(f"{k}: {v}" for k, v in sorted(self.statuses.items()))]
        lines.append(f"findings: {len(self.findings)}")
        for f in sorted(self.findings, key=lambda f: f["index"]):
            lines.append(f"- case {f['index']} ({f['family']}, {f['seconds']:.1f} s): {'; '.join(f['reasons'])}")
            lines.append(f"    folder: {f['folder']}")
            lines.append("    command: " + " ".join(bash_quote(a) for a in f["argv"])[:2000])
        return "\n".join(lines) + "\n"


def write_command(folder, outcome, case, fuzzer, packed, inputs_kept):
    env = fuzzer.case_env(folder)
    text = ["#!/bin/bash", f"# case {outcome['index']} of seed {fuzzer.opt.seed} ({outcome['family']}): "
            + "; ".join(outcome["reasons"] or ["no finding"])]
    if case.fifos:
        text.append(f"# its touch script is a FIFO fed while it runs: replay with --seed {fuzzer.opt.seed} "
                    f"--replay {outcome['index']}")
    if not inputs_kept:
        text.append(f"# inputs not kept (output folder full): rebuild them with --replay {outcome['index']}")
    text += [f"gunzip -kf {shlex.quote(str(p))}.gz" for p in packed]
    text += [f"export {k}={shlex.quote(env[k])}" for k in
             ("ALSOFT_DRIVERS", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "XDG_DATA_HOME", "HOME", "TMPDIR")]
    text += ["unset DISPLAY WAYLAND_DISPLAY", f"cd {shlex.quote(str(folder))}",
             " ".join(bash_quote(a) for a in outcome["argv"])]
    (folder / "command.sh").write_text("\n".join(text) + "\n")
    (folder / "command.sh").chmod(0o755)


def shorten_log(path):
    size = path.stat().st_size
    if size <= 2 * LOG_KEEP:
        return
    with open(path, "rb") as log:
        head = log.read(LOG_KEEP)
        log.seek(size - LOG_KEEP)
        tail = log.read()
    path.write_bytes(head + f"\n[... {size - 2 * LOG_KEEP} bytes left out ...]\n".encode() + tail)


def folder_size(folder):
    return sum(p.stat().st_size for p in folder.rglob("*") if p.is_file() and not p.is_symlink())


def remove_tree(folder):
    # Read-only folders made for a case must be writable again before they can go.
    for path in [folder, *folder.rglob("*")]:
        try:
            if path.is_dir() and not path.is_symlink():
                path.chmod(stat.S_IRWXU)
        except OSError:
            pass  # a path past PATH_MAX: rmtree walks it by descriptors
    try:
        shutil.rmtree(folder)
    except OSError as error:
        print(f"warning: cannot remove {folder}: {error}", file=sys.stderr)


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=str(REPO / "build" / "test" / "zorvek"))
    parser.add_argument("--minutes", type=float, default=20)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--seed", type=int, default=None, help="seed of the fuzzer's own choices (default: random)")
    parser.add_argument("--timeout", type=float, default=120, help="seconds before a run counts as hung")
    parser.add_argument("--rss-mb", type=int, default=3000, help="memory of one run (ASan hard_rss_limit_mb)")
    parser.add_argument("--keep-mb", type=int, default=2000, help="output size past which findings keep no inputs")
    parser.add_argument("--out", default=str(REPO / "build" / "fuzz"))
    parser.add_argument("--replay", type=int, default=None, metavar="CASE", help="rerun one case and keep its folder")
    options = parser.parse_args()
    if options.seed is None:
        options.seed = random.SystemRandom().randrange(1 << 32)
    return options


def main():
    options = parse_options()
    fuzzer = Fuzzer(options)
    if not Path(fuzzer.binary).is_file():
        sys.exit(f"no binary at {fuzzer.binary} (build it, or give --binary)")
    fuzzer.out.mkdir(parents=True, exist_ok=True)
    limit_children()
    knowledge = Knowledge(fuzzer.binary, fuzzer.case_env(fuzzer.out))
    print(f"seed {options.seed}; scenes: {', '.join(knowledge.scenes)}; {len(knowledge.fields)} --set fields",
          file=sys.stderr, flush=True)
    if options.replay is not None:
        fuzzer.deadline = time.monotonic() + options.timeout + 60
        outcome = fuzzer.run_case(options.replay, knowledge, keep=True)
        print(f"case {options.replay}: {outcome['status']}; {'; '.join(outcome['reasons']) or 'no finding'}; "
              f"folder {outcome['folder']}")
        return 1 if outcome["reasons"] else 0
    workers = [threading.Thread(target=fuzzer.worker, args=(knowledge,), daemon=True) for _ in range(options.jobs)]
    for worker in workers:
        worker.start()
    try:
        while alive := [w for w in workers if w.is_alive()]:
            alive[0].join(timeout=30)
            with fuzzer.lock:
                print(f"{fuzzer.runs} runs, {len(fuzzer.findings)} findings", file=sys.stderr, flush=True)
    except KeyboardInterrupt:
        fuzzer.deadline, fuzzer.interrupted = 0, True
        fuzzer.stop_children()
        print("interrupted: report of the runs so far", file=sys.stderr)
    text = fuzzer.report()
    (fuzzer.out / "report.txt").write_text(text)
    print(text, end="")
    return 1 if fuzzer.findings else 0


if __name__ == "__main__":
    sys.exit(main())
