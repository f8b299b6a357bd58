#!/usr/bin/python3
"""Scanning by holding the switch on a compose screen, at one step a second, while an AT-SPI
client listens to the keys as a screen reader does (the accessibility bridge then hands every key
event on without its time): the highlight moves only while Space is held, and each release
selects once. Run inside a D-Bus session with the accessibility bus started, on an X display."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import ascolto

ATTESA_MS = 60000
QUIETE_MS = 1500

# Each use of Space, how long it is held, and the objects the highlight lands on from it. Held
# 1.5 s with the repeats as release and press pairs: one step, to the subject, and the release
# places it (the highlight goes on to the predicate). A tap: the predicate placed, "avanti" lit.
# Then the screen stands still: nothing moves while the switch is up.
USI = [
    ("coppie", 1.5, ["Il cane", "abbaia"]),
    ("tocco", 0.1, ["avanti"]),
]

errori = []
ciclo = GLib.MainLoop()
passo = -1


def su_tasto(_evento):
    # Listening is enough: the bridge asks the registry about every key, and waits.
    return False


def usa(come, secondi):
    subprocess.run(["xdotool", "keydown", "space"], check=True)
    fine = time.monotonic() + secondi
    if come == "coppie":
        time.sleep(0.5)
        while time.monotonic() < fine:
            subprocess.run(["xdotool", "keyup", "space", "keydown", "space"], check=True)
            time.sleep(0.04)
    else:
        time.sleep(secondi)
    subprocess.run(["xdotool", "keyup", "space"], check=True)


def avanza():
    global passo
    nomi = fuochi.nomi()
    if passo < 0:
        if nomi[-1:] != ["abbaia"]:
            return
    else:
        come, secondi, attesi = USI[passo]
        if nomi != attesi:
            errori.append("spazio (%s, %.1f s): scelte evidenziate %r, attese %r"
                          % (come, secondi, nomi[:8], attesi))
            ciclo.quit()
            return
    passo += 1
    if passo == len(USI):
        ciclo.quit()
        return
    fuochi.oggetti.clear()
    usa(*USI[passo][:2])


def scaduto():
    errori.append("tempo scaduto all'uso %d" % passo)
    ciclo.quit()


def fermo():
    # Nothing more once the switch is up.
    fuochi.oggetti.clear()
    fine = time.monotonic() + 2.5
    contesto = ciclo.get_context()
    while time.monotonic() < fine:
        contesto.iteration(False)
        time.sleep(0.05)
    if not errori and fuochi.nomi():
        errori.append("evidenziate a sensore alzato: %r" % fuochi.nomi()[:8])


fuochi = ascolto.Fuochi(QUIETE_MS, avanza)


def main():
    pyatspi.Registry.registerKeystrokeListener(
        su_tasto, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True,
        preemptive=False)
    if not ascolto.esegui(sys.argv[1], ciclo, ATTESA_MS, scaduto, fermo, ("tenendo",)):
        return 1
    for e in errori:
        print("ERRORE:", e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
