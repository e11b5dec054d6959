#!/usr/bin/python3
# The game read as a screen reader reads it: on an X server of its own (Xvfb), with the
# accessibility bus of a private session bus (run under dbus-run-session) and its launcher from
# at-spi2-core, through the AT-SPI client pyatspi. Reads the board's cells and one stone, moves
# the frame with a real key and hears the focus move, hears the hint panel and "Aufgabe
# beendet" announce themselves, and plays a small task to its end from the keyboard alone,
# reading the board through the bus, until the result is announced.
#
#   dbus-run-session -- zugang_bus.py GAME
#
# Exit code 77 (skipped) when a part of the stack is missing, unless CI=true, where that fails.
import os
import re
import subprocess
import sys
import tempfile
import time

SKIP = 77


def fehlt(was):
    print("missing: " + was, file=sys.stderr)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    fehlt("python3-pyatspi")
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
for programm in ("Xvfb", "xdotool", "xdpyinfo", "xprop"):
    if not any(os.access(os.path.join(p, programm), os.X_OK)
               for p in os.environ.get("PATH", "").split(":")):
        fehlt(programm)
if not os.access(LAUNCHER, os.X_OK):
    fehlt("at-spi2-core")
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    fehlt("a session bus (run under dbus-run-session)")

spiel_pfad = sys.argv[1]
fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FAIL: " + text, file=sys.stderr)
    return bedingung


def bis(bedingung, frist=15.0):
    """Polls `bedingung` (letting the bus's events in) until it holds or `frist` has passed."""
    ende = time.monotonic() + frist
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.iteration(False):
            pass
        wert = bedingung()
        if wert:
            return wert
        time.sleep(0.05)
    return None


kinder = []
ordner = tempfile.TemporaryDirectory()
try:
    # A display number of its own, away from the low numbers that servers choosing their own
    # (-displayfd, as the other real-window tests start them) take, so two tests starting at
    # the same moment never claim the same one; a number in use is skipped.
    display = None
    for versuch in range(8):
        nummer = 400 + (os.getpid() * 7 + versuch * 131) % 500
        if os.path.exists("/tmp/.X%d-lock" % nummer):
            continue
        xvfb = subprocess.Popen(["Xvfb", ":%d" % nummer, "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"], stderr=subprocess.DEVNULL)
        kandidat = ":%d" % nummer
        bereit = False
        ende = time.monotonic() + 10
        while time.monotonic() < ende and xvfb.poll() is None and not bereit:
            bereit = subprocess.run(["xdpyinfo", "-display", kandidat], stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL).returncode == 0
            if not bereit:
                time.sleep(0.05)
        if bereit and xvfb.poll() is None:
            display = kandidat
            kinder.append(xvfb)
            break
        xvfb.kill()
        xvfb.wait()
    if display is None:
        sys.exit("Xvfb did not start")
    os.environ["DISPLAY"] = display
    # The accessibility bus, which the game and this client find through the session bus.
    kinder.append(subprocess.Popen([LAUNCHER, "--launch-immediately"]))
    umgebung = dict(os.environ, QT_QPA_PLATFORM="xcb",
                    XDG_CONFIG_HOME=os.path.join(ordner.name, "konfig"),
                    XDG_DATA_HOME=os.path.join(ordner.name, "daten"))
    # Qt turns its bridge on when the desktop says a screen reader runs; no desktop here says
    # so, so the game is told as a desktop with one would tell it.
    umgebung["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    # The launcher publishes its bus on the display's root window; the game starts after that.
    bis(lambda: subprocess.run(["xprop", "-root", "AT_SPI_BUS"], capture_output=True,
                               text=True).stdout.startswith("AT_SPI_BUS(STRING)"), 10)
    # On a machine under heavy load a first connection to the display has been seen to fail
    # (the game then ends at once with its message that no display is reachable); such a
    # start is tried again, and said so.
    for versuch in range(3):
        spiel = subprocess.Popen([spiel_pfad], env=umgebung)
        try:
            status = spiel.wait(1.5)
        except subprocess.TimeoutExpired:
            break
        print("the game ended at its start with %d; started again" % status, file=sys.stderr)
    kinder.append(spiel)

    def anwendung():
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == "tavelo-allein":
                return a
        return None

    app = bis(anwendung, 30)
    if not pruefen(app is not None, "the game did not appear on the accessibility bus (%s)"
                   % ("running" if spiel.poll() is None else "ended with %s" % spiel.poll())):
        sys.exit(1)

    def finden(wurzel, passt):
        stapel = [wurzel]
        while stapel:
            o = stapel.pop()
            if passt(o):
                return o
            if o.getRoleName() != "table":
                stapel.extend(o[i] for i in range(o.childCount))
        return None

    brett = bis(lambda: finden(app, lambda o: o.getRoleName() == "table"
                               and o.name == "Spielbrett"))
    if not pruefen(brett is not None, "no table named Spielbrett"):
        sys.exit(1)

    # Every cell of the first task's board (set of six: 7 columns, 8 rows), by its coordinates,
    # with its number and free.
    tabelle = brett.queryTable()
    pruefen((tabelle.nColumns, tabelle.nRows) == (7, 8),
            "board is %d x %d" % (tabelle.nColumns, tabelle.nRows))
    for zeile in range(tabelle.nRows):
        for spalte in range(tabelle.nColumns):
            name = tabelle.getAccessibleAt(zeile, spalte).name
            koord = "%s%d" % (chr(ord("A") + spalte), zeile + 1)
            pruefen(re.fullmatch(koord + r": [0-6], frei", name) is not None,
                    "cell %s reads %r" % (koord, name))

    # One stone, and its press: the cells where it fits say so.
    stein = finden(app, lambda o: o.getRoleName() == "push button"
                   and o.name == "Stein 2|5, im Vorrat")
    if pruefen(stein is not None, "no button 'Stein 2|5, im Vorrat'"):
        pruefen(stein.getState().contains(pyatspi.STATE_SHOWING), "the tray stone is not showing")
        aktion = stein.queryAction()
        pruefen(aktion.nActions == 1 and aktion.getName(0) == "Press",
                "the stone's actions are not one press")
        aktion.doAction(0)
        pruefen(bis(lambda: any(
            tabelle.getAccessibleAt(z, s).name.endswith(", hier passt der Stein")
            for z in range(tabelle.nRows) for s in range(tabelle.nColumns))),
            "pressing the stone lit no cell")

    # A real key moves the frame: the focus moves to it, named by what it frames.
    gehoert = []

    def hoeren(ereignis):
        try:
            gehoert.append((ereignis.type, ereignis.detail1, ereignis.source.getRoleName(),
                            ereignis.source.name))
        except Exception:  # an object gone by the time it is asked
            pass

    pyatspi.Registry.registerEventListener(hoeren, "object:state-changed:focused",
                                           "object:state-changed:showing")
    bis(lambda: False, 0.5)  # the game learns of the new listener
    fenster = subprocess.run(["xdotool", "search", "--name", "^Tavelo allein$"],
                             capture_output=True, text=True).stdout.split()
    if pruefen(len(fenster) >= 1, "no window 'Tavelo allein'"):
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster[0]], check=False)
        subprocess.run(["xdotool", "key", "--delay", "100", "Escape", "Right"], check=False)
        fokus = bis(lambda: next((g for g in gehoert if g[0] == "object:state-changed:focused"
                                  and g[1] == 1 and g[3].startswith("Rahmen auf")), None))
        if pruefen(fokus is not None, "no focus event from the frame; heard %r" % gehoert):
            pruefen(re.fullmatch(r"Rahmen auf A1 und B1: \d und \d, passt zu \d\|\d", fokus[3])
                    is not None, "the frame reads %r" % fokus[3])
        rahmen = brett[brett.childCount - 1]
        pruefen(rahmen.getState().contains(pyatspi.STATE_FOCUSED), "the frame has no focus")
        pruefen(brett.querySelection is not None and tabelle.nSelectedRows == 0
                and [c.name[:2] for c in (tabelle.getAccessibleAt(0, 0),
                                          tabelle.getAccessibleAt(0, 1))] == ["A1", "B1"]
                and tabelle.getAccessibleAt(0, 0).getState().contains(pyatspi.STATE_SELECTED),
                "the framed cells are not selected")

        # "Tipp": the panel shows as an alert with the hint's sentence.
        gehoert.clear()
        subprocess.run(["xdotool", "key", "--delay", "100", "ctrl+t"], check=False)
        meldung = bis(lambda: next((g for g in gehoert if g[0] == "object:state-changed:showing"
                                    and g[1] == 1 and g[2] == "alert"), None))
        pruefen(meldung is not None and len(meldung[3]) > 10,
                "the hint panel announced nothing; heard %r" % gehoert)

        # "Lösung zeigen" from the keyboard: the ended task's panel is heard.
        gehoert.clear()
        subprocess.run(["xdotool", "key", "--delay", "150", "alt+s", "z"], check=False)
        beendet = bis(lambda: next((g for g in gehoert if g[0] == "object:state-changed:showing"
                                    and g[1] == 1 and g[2] == "alert"
                                    and g[3].startswith("Aufgabe beendet")), None))
        pruefen(beendet is not None, "no alert 'Aufgabe beendet'; heard %r" % gehoert)

        # A whole task from the keyboard, as a player who only hears it would play it: a new
        # task of size 1 ("Neues Spiel mit", 1), its cells read, the frame walked with the keys
        # until it frames a pair of a cover of the free cells, the stone laid with Return, until
        # the result is announced.
        gehoert.clear()
        # Escape closes the solution window, which has the focus now.
        subprocess.run(["xdotool", "key", "Escape"], check=False)
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster[0]], check=False)
        subprocess.run(["xdotool", "key", "--delay", "150", "alt+s", "m", "1"], check=False)
        pruefen(bis(lambda: (tabelle.nColumns, tabelle.nRows) == (2, 3)),
                "no task of size 1 after Neues Spiel mit 1")
        geloest = gelegt = None
        tasten = ["Right", "Down", "space", "Left", "Up"]
        for schritt in range(80):
            zellen = {}
            for z in range(tabelle.nRows):
                for sp in range(tabelle.nColumns):
                    n = tabelle.getAccessibleAt(z, sp).name
                    if n.split(", ")[1] == "frei":
                        zellen[(sp, z)] = int(n.split(": ")[1].split(",")[0])
            vorrat = {tuple(int(a) for a in b.name[6:b.name.index(",")].split("|"))
                      for b in [finden(app, lambda o, p=p: o.getRoleName() == "push button"
                                       and p in o.name) for p in ("0|0", "0|1", "1|1")]
                      if b is not None and b.name.endswith("im Vorrat")}

            def decken(frei, steine):
                """The pairs of one cover of the cells `frei` by `steine`, or None."""
                if not frei:
                    return []
                a = min(frei, key=lambda c: (c[1], c[0]))
                for b in ((a[0] + 1, a[1]), (a[0], a[1] + 1)):
                    if b in frei:
                        st = tuple(sorted((frei[a], frei[b])))
                        if st in steine:
                            rest = decken({c: v for c, v in frei.items() if c not in (a, b)},
                                          steine - {st})
                            if rest is not None:
                                return [{a, b}] + rest
                return None

            deckung = decken(zellen, vorrat)
            if not deckung:
                break
            name = brett[brett.childCount - 1].name
            m = re.match(r"Rahmen auf ([A-Z])(\d+) und ([A-Z])(\d+)", name)
            if m:
                paar = {(ord(m.group(1)) - 65, int(m.group(2)) - 1),
                        (ord(m.group(3)) - 65, int(m.group(4)) - 1)}
                if paar in deckung:
                    subprocess.run(["xdotool", "key", "Return"], check=False)
                    bis(lambda: brett[brett.childCount - 1].name != name, 2)
                    geloest = next((g for g in gehoert if g[2] == "alert"
                                    and g[3].startswith("Aufgabe gelöst")), None)
                    if geloest:
                        break
                    continue
            subprocess.run(["xdotool", "key", tasten[schritt % len(tasten)]], check=False)
            bis(lambda: brett[brett.childCount - 1].name != name, 1)
        geloest = geloest or bis(lambda: next((g for g in gehoert if g[2] == "alert"
                                               and g[3].startswith("Aufgabe gelöst")), None), 5)
        pruefen(geloest is not None, "a task played from the keyboard announced no result")
finally:
    for k in reversed(kinder):
        k.terminate()
    for k in reversed(kinder):
        try:
            k.wait(5)
        except subprocess.TimeoutExpired:
            k.kill()

sys.exit(1 if fehler else 0)
