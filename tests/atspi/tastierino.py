#!/usr/bin/python3
"""A switch on the keypad ("avanza" the keypad's 4) on a compose screen in manual scanning, while
an AT-SPI client listens to the keys as a screen reader does, so that the accessibility bridge
hands every key on: the keypad's 4 still comes as the keypad's and moves the highlight one step
a press, and neither the 4 among the letters nor the arrow moves it. Run inside a D-Bus session
with the accessibility bus started, on an X display."""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

import ascolto

ATTESA_MS = 60000
QUIETE_MS = 800
# How long a key that must move nothing is watched.
FERMO_MS = 1500

# Each key as xdotool sends it, and the choice the highlight then stands on (None: where it was).
TASTI = [
    ("KP_4", "Il cane"),
    ("4", None),  # the 4 among the letters
    ("Left", None),  # the arrow beside the letters
    ("KP_4", "abbaia"),
]

errori = []
ciclo = GLib.MainLoop()
passo = -1


def su_tasto(_evento):
    return False


def premi():
    fuochi.oggetti.clear()
    tasto, atteso = TASTI[passo]
    subprocess.run(["xdotool", "key", tasto], check=True)
    if atteso is None:
        GLib.timeout_add(FERMO_MS, fermo)


def prossimo():
    global passo
    passo += 1
    if passo == len(TASTI):
        ciclo.quit()
        return
    premi()


def fermo():
    if fuochi.nomi():
        errori.append("%s: l'evidenziazione si è mossa su %r" % (TASTI[passo][0], fuochi.nomi()))
        ciclo.quit()
    else:
        prossimo()
    return False


def alla_quiete():
    nomi = fuochi.nomi()
    if passo < 0:
        if nomi[-1:] == ["abbaia"]:
            prossimo()
        return
    tasto, atteso = TASTI[passo]
    if atteso is None:
        return  # fermo() decides
    if nomi != [atteso]:
        errori.append("%s: scelte evidenziate %r, attesa %r" % (tasto, nomi[:8], atteso))
        ciclo.quit()
        return
    prossimo()


def scaduto():
    errori.append("tempo scaduto al tasto %d" % passo)
    ciclo.quit()


fuochi = ascolto.Fuochi(QUIETE_MS, alla_quiete)


def main():
    pyatspi.Registry.registerKeystrokeListener(
        su_tasto, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT), synchronous=True,
        preemptive=False)
    if not ascolto.esegui(sys.argv[1], ciclo, ATTESA_MS, scaduto, argomenti=("tastierino",)):
        return 1
    for e in errori:
        print("ERRORE:", e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
