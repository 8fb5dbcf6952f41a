# SPDX-License-Identifier: MIT
# Trying mutants: scratch copies of the work tree, each built once in full
# and then rebuilt incrementally for one mutant after another. The first
# tree is compiled through ccache, and the others take its objects from the
# cache instead of compiling them again; the cache stays in build/ for the
# next run. A mutant's objects are compared with the unchanged build's
# first: the same code cannot change what any test sees. Otherwise the tests
# run in phases, the quick tests that can see the changed file first (ctest
# labels name the libraries each test runs), then the slow ones, then the
# rest, and the first failing test ends the run. A mutant that every test
# passes in the trees of the preset gcc is tried again in trees of the
# presets sanitize and assertions (built when the first survivor needs
# them), whose checks see reads past a buffer and undefined behaviour that
# the -O3 build hides; it has survived only when it passes there too.
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

# The library of each source folder, as the tests' ctest labels name it.
LIBRARIES = {"valueio": "valueio", "console": "console", "app": "app"}
# A test that took longer than this in the unchanged tree runs in the second
# phase, after every quick one has passed.
SLOW_TEST_SECONDS = 2.0

KILLED, SURVIVED, NOT_BUILT, SAME_CODE, NOT_APPLIED = (
    "killed", "survived", "does not build", "same code", "no longer applies")

RESULT_LINE = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.*\s*(\**)(\S.*?)\s*$")


def library_of(path):
    return LIBRARIES.get(path.split("/", 1)[0])


# The presets a survivor of the first is tried in, in this order.
PRESETS = ("gcc", "sanitize", "assertions")


def _run(command, timeout, cwd=None, env=None):
    return subprocess.run(command, cwd=cwd, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          timeout=timeout, env=env)


def copy_work_tree(root, target):
    """The files git tracks or would track, as they are in the work tree."""
    files = subprocess.run(
        ["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        cwd=root, check=True, capture_output=True).stdout.split(b"\0")
    for name in filter(None, files):
        name = name.decode()
        if not os.path.isfile(os.path.join(root, name)):
            continue  # deleted in the work tree
        destination = os.path.join(target, name)
        os.makedirs(os.path.dirname(destination), exist_ok=True)
        shutil.copy2(os.path.join(root, name), destination)


def compile_environment(root, scratch):
    """The environment of the builds: ccache, where it is installed, with its
    cache in build/ and the paths of the scratch trees made relative, so that
    one tree's objects serve every other tree of the same preset."""
    if not shutil.which("ccache"):
        return dict(os.environ), []
    environment = dict(os.environ, CCACHE_DIR=os.path.join(root, "build", "mutants-ccache"),
                       CCACHE_BASEDIR=scratch, CCACHE_NOHASHDIR="true",
                       CCACHE_MAXSIZE="3G")
    return environment, ["-DCMAKE_C_COMPILER_LAUNCHER=ccache",
                         "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"]


# The sessions of the test runs going on, ended when the script is stopped.
_sessions = {}  # session: the folder of its tree
_sessions_lock = threading.Lock()
_stopping = threading.Event()


def stop_every_session():
    """Ends the test runs going on; no tree takes another mutant."""
    _stopping.set()
    with _sessions_lock:
        sessions = list(_sessions.items())
    for session, folder in sessions:
        _kill_session(session, folder)


def _kill_session(session, folder=None):
    """Ends every process of the session that a test run was started in, and
    every program of the folder: the tests start keyway in sessions of its
    own."""
    for _ in range(3):
        found = False
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat", encoding="utf-8", errors="replace") as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    program = f.read().split(b"\0", 1)[0].decode(errors="replace")
            except OSError:
                continue
            if int(fields[3]) == session or (folder and program.startswith(folder + "/")):
                try:
                    os.kill(int(entry), signal.SIGKILL)
                except OSError:
                    pass
        if not found:
            return
        time.sleep(0.05)


def _digest(path):
    with open(path, "rb") as f:
        return hashlib.blake2b(f.read(), digest_size=16).digest()


class Tree:
    """A scratch copy of the work tree and its build, at the settings of one
    preset: gcc (g++ at -O3, warnings as errors), sanitize or assertions."""

    def __init__(self, pristine, scratch, name, preset, jobs, environment, launcher):
        self.name, self.preset = name, preset
        self.source = os.path.join(scratch, name)
        self.build = os.path.join(self.source, "build")
        self.jobs = jobs
        self.environment = environment
        self.last_file = None
        self.plan = None
        # How many tests a phase runs at once, asked as each phase starts.
        self.test_jobs_now = lambda: self.plan.test_jobs
        shutil.copytree(pristine, self.source, symlinks=True)
        configured = _run(["cmake", "--preset", preset, "-B", self.build,
                           "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON", *launcher], 600,
                          cwd=self.source, env=environment)
        if configured.returncode != 0:
            sys.exit(configured.stdout.decode(errors="replace"))

    def build_all(self, jobs=None):
        built = _run(["cmake", "--build", self.build, "-j", str(jobs or self.jobs)], 3600,
                     env=self.environment)
        if built.returncode != 0:
            sys.exit(f"mutants: the unchanged {self.preset} tree does not build:\n" +
                     built.stdout.decode(errors="replace")[-4000:])
        targets = _run(["ninja", "-C", self.build, "-t", "targets", "all"], 60)
        self.objects = sorted(line.split(":")[0] for line in targets.stdout.decode().splitlines()
                              if line.split(":")[0].endswith(".o"))
        self.digests = self._object_digests()

    def _object_digests(self):
        return {o: _digest(os.path.join(self.build, o)) for o in self.objects}

    def compiled_sources(self):
        """The source files, relative to the tree, that the build compiles."""
        with open(os.path.join(self.build, "compile_commands.json"), encoding="utf-8") as f:
            return {os.path.relpath(entry["file"], self.source) for entry in json.load(f)}

    def test_list(self):
        """Each test's name and labels."""
        shown = _run(["ctest", "--test-dir", self.build, "--show-only=json-v1"], 120)
        tests = {}
        for test in json.loads(shown.stdout.decode())["tests"]:
            labels = set()
            for p in test.get("properties", []):
                if p["name"] == "LABELS":
                    labels = set(p["value"])
            tests[test["name"]] = labels
        return tests

    def run_tests(self, arguments, test_jobs, deadline, environment):
        """Runs ctest with the arguments and stops at the first test that
        fails. Returns (names of the tests that passed with their seconds,
        the first that failed or None)."""
        command = ["ctest", "--test-dir", self.build, "-j", str(test_jobs),
                   "--timeout", str(int(deadline)), "--no-tests=ignore", *arguments]
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, start_new_session=True,
                                   env=environment)
        with _sessions_lock:
            _sessions[process.pid] = self.source
        expired = threading.Event()

        def expire():
            expired.set()
            _kill_session(process.pid, self.source)

        timer = threading.Timer(deadline, expire)
        timer.start()
        passed, failed = {}, None
        try:
            for raw in process.stdout:
                match = RESULT_LINE.match(raw.decode(errors="replace"))
                if not match:
                    continue
                name, status = match.group(1), match.group(3)
                if not match.group(2) and status.startswith(("Passed", "Skipped")):
                    seconds = re.search(r"([\d.]+) sec", status)
                    passed[name] = float(seconds.group(1)) if seconds else 0.0
                else:
                    failed = f"{name} ({status.split('  ')[0].strip()})"
                    break
        finally:
            timer.cancel()
            if failed is not None or process.poll() is None:
                _kill_session(process.pid, self.source)
            process.stdout.close()
            process.wait()
            with _sessions_lock:
                _sessions.pop(process.pid, None)
        if failed is None and expired.is_set():
            failed = "the tests ran past their time"
        elif failed is None and process.returncode != 0:
            failed = f"ctest exit status {process.returncode}"
        return passed, failed

    def build_mutant(self, compare=True):
        """NOT_BUILT, SAME_CODE (only when compare) or None (built, code
        changed)."""
        if compare:
            objects = _run(["ninja", "-C", self.build, "-j", str(self.jobs), *self.objects], 900,
                           env=self.environment)
            if objects.returncode != 0:
                return NOT_BUILT
            if self._object_digests() == self.digests:
                return SAME_CODE
        built = _run(["ninja", "-C", self.build, "-j", str(self.jobs)], 900, env=self.environment)
        return NOT_BUILT if built.returncode != 0 else None

    def record_unchanged(self, answers, test_jobs):
        """Runs every test of the unchanged tree, which must pass, recording
        the model's answers for the mutants' runs, and plans the phases by
        the times the tests took."""
        os.makedirs(answers)
        self.test_environment = dict(os.environ, KEYWAY_MODEL_ANSWERS=answers)
        tests = self.test_list()
        passed, failed = self.run_tests([], test_jobs, 3600, self.test_environment)
        if failed:
            sys.exit(f"mutants: the unchanged {self.preset} tree fails a test: {failed}")
        self.plan = Plan(tests, passed, test_jobs)

    def adopt(self, first):
        """Takes the plan and the recorded answers of the first tree of its
        preset."""
        self.plan, self.test_environment = first.plan, first.test_environment

    def trial(self, mutant, compare=True):
        """(outcome, detail) of the mutant in this tree."""
        path = os.path.join(self.source, mutant.file)
        if not os.path.isfile(path):
            return NOT_APPLIED, ""
        with open(path, encoding="utf-8") as f:
            original = f.read()
        changed = mutant.apply(original)
        if changed is None:
            return NOT_APPLIED, ""
        with open(path, "w", encoding="utf-8") as f:
            f.write(changed)
        try:
            built = self.build_mutant(compare)
            if built:
                return built, ""
            for arguments, names in self.plan.phases(library_of(mutant.file)):
                _, failed = self.run_tests(arguments, self.test_jobs_now(),
                                           self.plan.deadline(names), self.test_environment)
                if failed:
                    return KILLED, failed
            return SURVIVED, ""
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)


class Plan:
    """Which tests run for a changed file, phase by phase, and how long a
    phase may take."""

    def __init__(self, tests, seconds, test_jobs):
        self.tests, self.seconds, self.test_jobs = tests, seconds, test_jobs
        self.slow = sorted(t for t, s in seconds.items() if s > SLOW_TEST_SECONDS)

    def phases(self, library):
        slow = "^(" + "|".join(re.escape(t) for t in self.slow) + ")$"
        others = "^(" + "|".join(sorted(set(LIBRARIES.values()))) + ")$"
        phases = []
        if library:
            label = f"^{library}$"
            phases.append((["-L", label, "-E", slow] if self.slow else ["-L", label],
                           [t for t, ls in self.tests.items() if library in ls and t not in self.slow]))
            if self.slow:
                phases.append((["-L", label, "-R", slow],
                               [t for t, ls in self.tests.items() if library in ls and t in self.slow]))
        phases.append((["-LE", others],
                       [t for t, ls in self.tests.items() if not ls & set(LIBRARIES.values())]))
        return [(arguments, names) for arguments, names in phases if names]

    def deadline(self, names):
        """Three times what the phase took in the unchanged tree, and 20 s."""
        times = [self.seconds.get(n, 1.0) for n in names]
        return 20 + 3 * (sum(times) / self.test_jobs + max(times, default=0))


class Runner:
    """Trees to try mutants in, N at once; a survivor of the gcc trees is
    tried in the other presets' trees too."""

    def __init__(self, root, scratch, jobs, cores, presets=PRESETS):
        self.jobs = jobs
        self.test_jobs = max(1, cores // jobs)
        # A survivor comes when most jobs are done or waiting on one test:
        # its trees of the other presets are built on every core, and their
        # tests run on half of them.
        self.survivor_jobs = max(self.test_jobs, cores // 2)
        self.cores = cores
        self.scratch = scratch
        self.presets = presets
        self.pristine = os.path.join(scratch, "pristine")
        copy_work_tree(root, self.pristine)
        self.environment, self.launcher = compile_environment(root, scratch)
        # One tree built in full, on every core; the others then take its
        # objects from the cache, while the first runs the unchanged tests.
        first = self._tree(presets[0], 0)
        first.build_all(cores)
        self.trees = [first]
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            recorded = pool.submit(first.record_unchanged,
                                   os.path.join(scratch, f"model-answers-{presets[0]}"),
                                   self.test_jobs)
            others = list(pool.map(lambda i: self._tree(presets[0], i), range(1, jobs)))
            list(pool.map(Tree.build_all, others))
            recorded.result()
        for tree in others:
            tree.adopt(first)
        self.trees += others
        # Once some trees have run out of mutants, the rest share their
        # cores: a survivor runs every test, the slow ones included.
        self.busy = 0
        for tree in self.trees:
            tree.test_jobs_now = lambda: max(self.test_jobs, self.cores // max(1, self.busy))
        self.compiled = first.compiled_sources()
        # The trees of the other presets, made when a survivor needs one.
        self.spare = {preset: [] for preset in presets[1:]}
        self.made = {preset: [] for preset in presets[1:]}
        self.making = {preset: threading.Lock() for preset in presets[1:]}
        self.spare_lock = threading.Lock()

    def _tree(self, preset, index, jobs=None):
        return Tree(self.pristine, self.scratch, f"{preset}{index}", preset,
                    jobs or self.test_jobs, self.environment, self.launcher)

    def _make_tree(self, preset):
        """A new tree of another preset, built on every core; the first of a
        preset runs the unchanged tests too. The caller holds making[preset]."""
        tree = self._tree(preset, len(self.made[preset]), self.survivor_jobs)
        tree.build_all(self.cores)
        if self.made[preset]:
            tree.adopt(self.made[preset][0])
        else:
            tree.record_unchanged(os.path.join(self.scratch, f"model-answers-{preset}"),
                                  self.survivor_jobs)
        self.made[preset].append(tree)
        return tree

    def _take_tree(self, preset):
        """A tree of the preset that no other job is using: a spare one, or
        one made now."""
        with self.making[preset]:
            with self.spare_lock:
                if self.spare[preset]:
                    return self.spare[preset].pop()
            return self._make_tree(preset)

    def _give_back(self, tree):
        with self.spare_lock:
            self.spare[tree.preset].append(tree)

    def try_mutant(self, tree, mutant):
        """(outcome, detail) of one mutant: in the gcc tree, then, while it
        survives, in a tree of each other preset."""
        outcome, detail = tree.trial(mutant)
        for preset in self.presets[1:]:
            if outcome != SURVIVED or _stopping.is_set():
                break
            other = self._take_tree(preset)
            try:
                outcome, detail = other.trial(mutant, compare=False)
            finally:
                self._give_back(other)
            if outcome != SURVIVED:
                detail = f"{preset}: {detail}" if detail else preset
        return outcome, detail

    def run(self, mutants, report):
        """Tries every mutant, calling report(mutant, outcome, detail) as each
        ends. A tree takes the next mutant of the file it last changed when
        there is one, so that fewer files are compiled again."""
        pending = {}
        for m in mutants:
            pending.setdefault(m.file, []).append(m)
        lock = threading.Lock()
        self.busy = len(self.trees)

        def take(tree):
            with lock:
                if not pending or _stopping.is_set():
                    return None
                file = tree.last_file if tree.last_file in pending else \
                    max(pending, key=lambda name: len(pending[name]))
                m = pending[file].pop(0)
                if not pending[file]:
                    del pending[file]
                tree.last_file = file
                return m

        def work(tree):
            while (m := take(tree)) is not None:
                started = time.monotonic()
                outcome, detail = self.try_mutant(tree, m)
                with lock:
                    report(m, outcome, detail, time.monotonic() - started)
            with lock:
                self.busy -= 1

        with concurrent.futures.ThreadPoolExecutor(len(self.trees)) as pool:
            for future in [pool.submit(work, tree) for tree in self.trees]:
                future.result()
